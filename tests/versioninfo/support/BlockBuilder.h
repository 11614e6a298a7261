/*
 * Turns a tree of records into bytes, depth first: each record writes its key, value and children,
 * then fills in its six-byte header once its size is known. Padding is counted from a record's own
 * start, so each child is appended at a multiple of four to keep its inner alignment true within
 * the parent. The free functions only assemble trees; bytes appear when Bytes runs on the root.
 */
#pragma once

// Builds version blocks (VS_VERSIONINFO records) by hand, including broken
// ones: any record's length fields can be overridden.

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace keskor::testing_support {

struct Record {
    std::u16string key;
    std::vector<std::uint8_t> value;  // raw bytes (UTF-16LE for text)
    bool text = false;
    std::vector<Record> children;
    std::optional<std::uint16_t> length;       // overrides wLength
    std::optional<std::uint16_t> valueLength;  // overrides wValueLength
    bool unterminatedKey = false;              // omit the key's NUL

    std::vector<std::uint8_t> Bytes() const
    {
        std::vector<std::uint8_t> out(6, 0);
        for (const char16_t c : key)
            Put16(out, c);
        if (!unterminatedKey)
            Put16(out, 0);
        // The value starts on a four-byte boundary: the key Translation ends at 6 + 22 + 2 = 30,
        // so two zero bytes follow.
        Align(out);
        out.insert(out.end(), value.begin(), value.end());
        for (std::size_t i = 0; i < children.size(); ++i) {
            // Padding goes before a child, never after the last one, so the parent's length leaves
            // out trailing padding.
            Align(out);
            const auto child = children[i].Bytes();
            out.insert(out.end(), child.begin(), child.end());
        }
        // An override changes only the number written, not the bytes that follow.
        const std::uint16_t total = length.value_or(static_cast<std::uint16_t>(out.size()));
        // Text is counted in UTF-16 units, NUL included: "abc" takes 8 bytes and gives 4. Binary
        // values count bytes.
        const std::uint16_t values =
            valueLength.value_or(static_cast<std::uint16_t>(text ? value.size() / 2 : value.size()));
        Set16(out, 0, total);
        Set16(out, 2, values);
        Set16(out, 4, text ? 1 : 0);
        return out;
    }

    static void Put16(std::vector<std::uint8_t> &out, std::uint16_t v)
    {
        out.push_back(static_cast<std::uint8_t>(v & 0xFF));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    }
    static void Set16(std::vector<std::uint8_t> &out, std::size_t at, std::uint16_t v)
    {
        out[at] = static_cast<std::uint8_t>(v & 0xFF);
        out[at + 1] = static_cast<std::uint8_t>(v >> 8);
    }
    static void Align(std::vector<std::uint8_t> &out)
    {
        while (out.size() % 4 != 0)
            out.push_back(0);
    }
};

// A text value's bytes, with its terminating NUL.
inline std::vector<std::uint8_t> TextValue(const std::u16string &text)
{
    std::vector<std::uint8_t> bytes;
    for (const char16_t c : text + u'\0')
        Record::Put16(bytes, c);
    return bytes;
}

inline Record Text(const std::u16string &key, const std::u16string &value)
{
    return Record{key, TextValue(value), true, {}, {}, {}, false};
}

inline Record Node(const std::u16string &key, std::vector<Record> children)
{
    return Record{key, {}, true, std::move(children), {}, {}, false};
}

inline std::vector<std::uint8_t> FixedPart()
{
    std::vector<std::uint8_t> fixed(52, 0);
    const std::uint8_t signature[] = {0xBD, 0x04, 0xEF, 0xFE};
    std::copy(std::begin(signature), std::end(signature), fixed.begin());
    return fixed;
}

// A well-formed block: fixed part, one string table 040904E4 with strings,
// and the translation pair 0x0409/0x04E4.
inline Record StandardBlock(std::vector<Record> strings)
{
    Record root{u"VS_VERSION_INFO", FixedPart(), false, {}, {}, {}, false};
    root.children.push_back(Node(u"StringFileInfo", {Node(u"040904E4", std::move(strings))}));
    // Each number is stored low byte first, so 09 04 reads as 0x0409.
    Record translation{u"Translation", {0x09, 0x04, 0xE4, 0x04}, false, {}, {}, {}, false};
    root.children.push_back(Node(u"VarFileInfo", {translation}));
    return root;
}

}  // namespace keskor::testing_support
