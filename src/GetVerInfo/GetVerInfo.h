#pragma once

// TProjInfo: a non-visual component that reads the string values of a
// file's version-information block into its properties.

#include "classes/TComponent.h"
#include "classes/TStrings.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace keskor {

// The keys looked up, in lookup order; also the order of their values in
// AllItems and of the matching properties.
inline constexpr std::array<std::string_view, 10> VersionKeys{
    "FileVersion",  "FileDescription", "LegalCopyright",   "Comments",    "CompanyName",
    "InternalName", "LegalTrademarks", "OriginalFilename", "ProductName", "ProductVersion",
};

// A key by its place in VersionKeys.
enum class VersionKey : std::size_t {
    FileVersion,
    FileDescription,
    LegalCopyright,
    Comments,
    CompanyName,
    InternalName,
    LegalTrademarks,
    OriginalFilename,
    ProductName,
    ProductVersion,
};
static_assert(static_cast<std::size_t>(VersionKey::ProductVersion) + 1 == VersionKeys.size());

class TProjInfo : public vcl::TComponent {
public:
    explicit TProjInfo(vcl::TComponent *owner);
    ~TProjInfo() override;

    // Keeps the path only when it names an existing file (not a directory);
    // otherwise EXEName becomes empty. Reads nothing.
    const std::string &EXEName() const { return exeName_; }
    void SetEXEName(const std::string &path);

    // The value read for one key; each key's property below is a view of it.
    const std::string &Value(VersionKey key) const { return values_[static_cast<std::size_t>(key)]; }
    void SetValue(VersionKey key, std::string value) { values_[static_cast<std::size_t>(key)] = std::move(value); }

    const std::string &FileVersion() const { return Value(VersionKey::FileVersion); }
    void SetFileVersion(std::string value) { SetValue(VersionKey::FileVersion, std::move(value)); }
    const std::string &FileDescription() const { return Value(VersionKey::FileDescription); }
    void SetFileDescription(std::string value) { SetValue(VersionKey::FileDescription, std::move(value)); }
    const std::string &LegalCopyright() const { return Value(VersionKey::LegalCopyright); }
    void SetLegalCopyright(std::string value) { SetValue(VersionKey::LegalCopyright, std::move(value)); }
    const std::string &Comments() const { return Value(VersionKey::Comments); }
    void SetComments(std::string value) { SetValue(VersionKey::Comments, std::move(value)); }
    const std::string &CompanyName() const { return Value(VersionKey::CompanyName); }
    void SetCompanyName(std::string value) { SetValue(VersionKey::CompanyName, std::move(value)); }
    const std::string &InternalName() const { return Value(VersionKey::InternalName); }
    void SetInternalName(std::string value) { SetValue(VersionKey::InternalName, std::move(value)); }
    const std::string &LegalTrademarks() const { return Value(VersionKey::LegalTrademarks); }
    void SetLegalTrademarks(std::string value) { SetValue(VersionKey::LegalTrademarks, std::move(value)); }
    const std::string &OriginalFilename() const { return Value(VersionKey::OriginalFilename); }
    void SetOriginalFilename(std::string value) { SetValue(VersionKey::OriginalFilename, std::move(value)); }
    const std::string &ProductName() const { return Value(VersionKey::ProductName); }
    void SetProductName(std::string value) { SetValue(VersionKey::ProductName, std::move(value)); }
    const std::string &ProductVersion() const { return Value(VersionKey::ProductVersion); }
    void SetProductVersion(std::string value) { SetValue(VersionKey::ProductVersion, std::move(value)); }
    const std::string &Language() const;
    void SetLanguage(std::string value);

    // The component's own list; the caller does not own it.
    vcl::TStrings &AllItems() const;
    // Replaces the list's contents with a copy of items.
    void SetAllItems(const vcl::TStrings &items);

    // Reads the file named by EXEName. A read that finds nothing changes
    // nothing; otherwise every value, Language and AllItems are replaced.
    void LoadVersionInfo();

private:
    // Empties list, then adds "key=value" for each key found, in key order,
    // and returns the translation's language id when any was found.
    std::optional<std::uint16_t> ReadVersionStrings(vcl::TStrings &list) const;
    // The display name of the loaded translation's language. Looking it up
    // loads locale data, so it waits until Language or AllItems is read
    // (the About window never reads either).
    const std::string &LanguageName() const;

    std::string exeName_;
    std::array<std::string, VersionKeys.size()> values_;
    mutable std::string language_;
    std::unique_ptr<vcl::TStringList> allItems_;
    // The loaded language, named on first need; until then Language and the
    // last line of AllItems wait for its name.
    std::uint16_t languageId_ = 0;
    mutable std::optional<std::string> languageName_;
    mutable bool languagePending_ = false;
    mutable bool itemsPending_ = false;
};

}  // namespace keskor
