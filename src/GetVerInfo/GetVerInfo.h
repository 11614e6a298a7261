#pragma once

// TProjInfo: a non-visual component that reads the string values of a
// file's version-information block into its properties.

#include "TComponent.h"
#include "TStrings.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace keskor {

// The keys looked up, in lookup order; also the order of their values in
// AllItems and of the matching properties.
inline constexpr std::array<std::string_view, 10> VersionKeys{
    "FileVersion",  "FileDescription", "LegalCopyright",   "Comments",    "CompanyName",
    "InternalName", "LegalTrademarks", "OriginalFilename", "ProductName", "ProductVersion",
};

class TProjInfo : public vcl::TComponent {
public:
    explicit TProjInfo(vcl::TComponent *owner);
    ~TProjInfo() override;

    // Keeps the path only when it names an existing file (not a directory);
    // otherwise EXEName becomes empty. Reads nothing.
    const std::string &EXEName() const { return exeName_; }
    void SetEXEName(const std::string &path);

    const std::string &FileVersion() const { return fileVersion_; }
    void SetFileVersion(std::string value) { fileVersion_ = std::move(value); }
    const std::string &FileDescription() const { return fileDescription_; }
    void SetFileDescription(std::string value) { fileDescription_ = std::move(value); }
    const std::string &LegalCopyright() const { return legalCopyright_; }
    void SetLegalCopyright(std::string value) { legalCopyright_ = std::move(value); }
    const std::string &Comments() const { return comments_; }
    void SetComments(std::string value) { comments_ = std::move(value); }
    const std::string &CompanyName() const { return companyName_; }
    void SetCompanyName(std::string value) { companyName_ = std::move(value); }
    const std::string &InternalName() const { return internalName_; }
    void SetInternalName(std::string value) { internalName_ = std::move(value); }
    const std::string &LegalTrademarks() const { return legalTrademarks_; }
    void SetLegalTrademarks(std::string value) { legalTrademarks_ = std::move(value); }
    const std::string &OriginalFilename() const { return originalFilename_; }
    void SetOriginalFilename(std::string value) { originalFilename_ = std::move(value); }
    const std::string &ProductName() const { return productName_; }
    void SetProductName(std::string value) { productName_ = std::move(value); }
    const std::string &ProductVersion() const { return productVersion_; }
    void SetProductVersion(std::string value) { productVersion_ = std::move(value); }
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

    std::string &ValueOfKey(std::size_t keyIndex);

    std::string exeName_;
    std::string fileVersion_;
    std::string fileDescription_;
    std::string legalCopyright_;
    std::string comments_;
    std::string companyName_;
    std::string internalName_;
    std::string legalTrademarks_;
    std::string originalFilename_;
    std::string productName_;
    std::string productVersion_;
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
