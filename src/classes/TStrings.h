#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vcl {

// An ordered list of 8-bit strings. An item may be a "name=value" pair: its
// name is the text before the first '='.
class TStrings {
public:
    virtual ~TStrings() = default;

    virtual void Clear() = 0;
    virtual int Add(std::string text) = 0;
    virtual int Count() const = 0;
    virtual const std::string &Strings(int index) const = 0;

    int AddPair(std::string_view name, std::string_view value);
    std::string Names(int index) const;
    std::string ValueFromIndex(int index) const;
    int IndexOfName(std::string_view name) const;  // -1 when absent

    // Replaces the contents with a copy of source's items.
    void Assign(const TStrings &source);
    std::vector<std::string> ToVector() const;
};

class TStringList final : public TStrings {
public:
    TStringList() = default;

    void Clear() override { items_.clear(); }
    int Add(std::string text) override;
    int Count() const override { return static_cast<int>(items_.size()); }
    const std::string &Strings(int index) const override;

private:
    std::vector<std::string> items_;
};

}  // namespace vcl
