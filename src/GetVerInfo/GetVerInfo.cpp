/*
 * Reads the version strings of a program file and keeps them for later queries. LoadVersionInfo
 * works on the path that SetEXEName accepted, collects the strings through ReadVersionStrings, and
 * replaces the stored values when at least one was found. The language name is looked up later, on
 * the first call that needs it: two pending flags mark that Language and AllItems still have to
 * take it in, and setting either by hand clears its flag.
 */
#include "GetVerInfo/GetVerInfo.h"

#include "platform/process/Process.h"
#include "platform/versioninfo/VersionInfo.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace keskor {

namespace {

namespace platform = keskor::platform;

constexpr std::uint32_t kLanguageNameCapacity = 256;

}  // namespace

TProjInfo::TProjInfo(vcl::TComponent *owner) : vcl::TComponent(owner), allItems_(std::make_unique<vcl::TStringList>())
{}

TProjInfo::~TProjInfo() = default;

void TProjInfo::SetEXEName(const std::string &path)
{
    // A path with no file behind it clears the name rather than keeping the former one.
    exeName_ = platform::FileExists(path) ? path : std::string();
}

std::optional<std::uint16_t> TProjInfo::ReadVersionStrings(vcl::TStrings &list) const
{
    list.Clear();
    std::uint32_t handle = 0;
    const std::uint32_t size = platform::GetFileVersionInfoSizeA(exeName_.c_str(), &handle);
    if (size == 0)
        return std::nullopt;
    // The buffer is released on every way out, an exception included.
    std::vector<std::uint8_t> buffer(size);
    if (platform::GetFileVersionInfoA(exeName_.c_str(), handle, size, buffer.data()) == 0)
        return std::nullopt;

    void *value = nullptr;
    unsigned length = 0;
    // A translation shorter than one pair names nothing to look up.
    if (platform::VerQueryValueA(buffer.data(), "\\VarFileInfo\\Translation", &value, &length) == 0 || length < 4)
        return std::nullopt;
    std::uint16_t pair[2];
    // Copied out because the value is a pointer into a byte buffer, with no promise of alignment;
    // pairs after the first are not looked at.
    std::memcpy(pair, value, sizeof pair);
    const std::uint16_t language = pair[0];
    const std::uint16_t codePage = pair[1];

    bool anyFound = false;
    for (const std::string_view key : VersionKeys) {
        char table[32];
        // Language 0x0409 with code page 0x04E4 gives StringFileInfo\040904E4\, 24 characters and
        // a NUL, within the 32.
        std::snprintf(table, sizeof table, "StringFileInfo\\%04X%04X\\", static_cast<unsigned>(language),
                      static_cast<unsigned>(codePage));
        const std::string path = std::string(table) + std::string(key);
        if (platform::VerQueryValueA(buffer.data(), path.c_str(), &value, &length) == 0)
            continue;
        // A value typed as binary has no NUL of its own: its length is all there is.
        const auto *text = static_cast<const char *>(value);
        list.AddPair(key, std::string(text, ::strnlen(text, length)));
        anyFound = true;
    }
    if (!anyFound)
        return std::nullopt;
    return language;
}

const std::string &TProjInfo::LanguageName() const
{
    // Kept until LoadVersionInfo resets it, so the lookup runs once per load however often the
    // name is asked for.
    if (!languageName_) {
        std::array<char, kLanguageNameCapacity> name{};
        platform::VerLanguageNameA(languageId_, name.data(), kLanguageNameCapacity);
        languageName_ = name.data();
    }
    return *languageName_;
}

const std::string &TProjInfo::Language() const
{
    if (languagePending_) {
        language_ = LanguageName();
        languagePending_ = false;
    }
    return language_;
}

void TProjInfo::SetLanguage(std::string value)
{
    language_ = std::move(value);
    languagePending_ = false;
}

vcl::TStrings &TProjInfo::AllItems() const
{
    // The language name always stands last.
    if (itemsPending_) {
        // The flag keeps a second call from adding the name again.
        allItems_->Add(LanguageName());
        itemsPending_ = false;
    }
    return *allItems_;
}

void TProjInfo::SetAllItems(const vcl::TStrings &items)
{
    allItems_->Assign(items);
    itemsPending_ = false;
}

void TProjInfo::LoadVersionInfo()
{
    vcl::TStringList found;
    const std::optional<std::uint16_t> language = ReadVersionStrings(found);
    // No member has been changed up to here, so a failed read leaves the values of an earlier load
    // standing.
    if (!language)
        return;

    vcl::TStringList values;
    for (std::size_t i = 0; i < VersionKeys.size(); ++i) {
        const int at = found.IndexOfName(VersionKeys[i]);
        // A key the file lacks blanks its slot but adds nothing to the list, so list positions
        // need not match VersionKeys.
        values_[i] = at >= 0 ? found.ValueFromIndex(at) : std::string();
        if (at >= 0)
            values.Add(found.ValueFromIndex(at));
    }
    allItems_->Assign(values);
    languageId_ = *language;
    languageName_.reset();
    languagePending_ = true;
    itemsPending_ = true;
}

}  // namespace keskor
