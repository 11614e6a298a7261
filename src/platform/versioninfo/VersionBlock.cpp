/*
 * Finds values in a version block by walking its tree of nested records. QueryVersionBlock parses
 * the root, then descends one path component at a time: FindChild steps through the siblings,
 * ReadRecord parses and clamps each one, and KeyEquals tests its key. All offsets, including those
 * in a returned BlockValue, count from the start of the block, and so does the 4-byte alignment.
 */
#include "platform/versioninfo/VersionBlock.h"

#include "platform/versioninfo/UnicodeText.h"

#include <algorithm>
#include <vector>

namespace keskor::platform {

namespace {

constexpr std::size_t kRecordHeaderSize = 6;  // wLength, wValueLength, wType
constexpr std::uint16_t kTypeText = 1;

constexpr std::size_t Align4(std::size_t offset)
{
    return (offset + 3) & ~std::size_t{3};
}

// Little-endian and unchecked: the caller must know that offset + 1 lies inside the block.
std::uint16_t Unit(std::span<const std::uint8_t> block, std::size_t offset)
{
    return static_cast<std::uint16_t>(block[offset] | (block[offset + 1] << 8));
}

// One record of the block, with every part clamped to the record's length
// and the record clamped to its parent.
struct Record {
    std::size_t start = 0;
    std::size_t declaredEnd = 0;  // start + wLength, where the next sibling starts
    std::size_t end = 0;          // declaredEnd clamped to the parent
    std::size_t keyStart = 0;
    // Counts UTF-16 units, without the terminating NUL.
    std::size_t keyUnits = 0;
    bool keyTerminated = false;
    BlockValue value;
    std::size_t childrenStart = 0;
};

// parentEnd must not exceed block.size(), since every later bound derives from it.
std::optional<Record> ReadRecord(std::span<const std::uint8_t> block, std::size_t start, std::size_t parentEnd)
{
    if (start > parentEnd || parentEnd - start < kRecordHeaderSize)
        return std::nullopt;
    const std::uint16_t length = Unit(block, start);
    if (length < kRecordHeaderSize)
        return std::nullopt;  // a zero length ends the list: it could never advance
    Record r;
    r.start = start;
    r.declaredEnd = start + length;
    r.end = std::min(r.declaredEnd, parentEnd);
    const std::uint16_t valueLength = Unit(block, start + 2);
    r.value.text = Unit(block, start + 4) == kTypeText;

    r.keyStart = start + kRecordHeaderSize;
    std::size_t at = r.keyStart;
    while (at + 2 <= r.end) {
        if (Unit(block, at) == 0) {
            r.keyTerminated = true;
            break;
        }
        at += 2;
        ++r.keyUnits;
    }
    // A key running to the record's end leaves an empty value and no children, and KeyEquals
    // rejects it.
    if (!r.keyTerminated) {
        r.value.offset = r.end;
        r.childrenStart = r.end;
        return r;
    }
    // Padding follows the key's NUL: a 15-unit key starting at 6 has its NUL at 36, so the value
    // starts at Align4(38) = 40.
    const std::size_t valueStart = std::min(Align4(at + 2), r.end);
    // Text records count their value in UTF-16 units, others in bytes.
    const std::size_t valueBytes = r.value.text ? std::size_t{valueLength} * 2 : valueLength;
    r.value.offset = valueStart;
    r.value.size = std::min(valueBytes, r.end - valueStart);
    // Clamping can cut a unit in half; the odd byte is dropped.
    if (r.value.text)
        r.value.size &= ~std::size_t{1};
    // Uses the declared value length, not the clamped one, so an oversized value leaves no
    // children instead of having its bytes parsed as records.
    r.childrenStart = std::min(Align4(valueStart + valueBytes), r.end);
    return r;
}

bool KeyEquals(std::span<const std::uint8_t> block, const Record &r, std::u16string_view name)
{
    if (!r.keyTerminated || r.keyUnits != name.size())
        return false;
    std::u16string key(r.keyUnits, u'\0');
    for (std::size_t i = 0; i < r.keyUnits; ++i)
        key[i] = static_cast<char16_t>(Unit(block, r.keyStart + 2 * i));
    return EqualIgnoringCase(key, name);
}

std::optional<Record> FindChild(std::span<const std::uint8_t> block, const Record &parent, std::u16string_view name)
{
    std::size_t at = parent.childrenStart;
    // Each record is at least 6 bytes long, so every step moves forward.
    while (at < parent.end) {
        const auto child = ReadRecord(block, at, parent.end);
        // Without a usable length the next sibling cannot be located, so the search ends here.
        if (!child)
            return std::nullopt;
        if (KeyEquals(block, *child, name))
            return child;
        // The padding between siblings need not be counted in wLength: a record at 40 of length 34
        // ends at 74, and the next starts at 76. A declaredEnd beyond the parent ends the loop.
        at = Align4(child->declaredEnd);
    }
    return std::nullopt;
}

}  // namespace

std::optional<BlockValue> QueryVersionBlock(std::span<const std::uint8_t> block, std::u16string_view path)
{
    auto current = ReadRecord(block, 0, block.size());
    if (!current)
        return std::nullopt;
    std::size_t pos = 0;
    while (pos < path.size()) {
        if (path[pos] == u'\\') {
            ++pos;
            continue;
        }
        // For the last component find returns npos, which min turns into the path's length.
        const std::size_t slash = std::min(path.find(u'\\', pos), path.size());
        current = FindChild(block, *current, path.substr(pos, slash - pos));
        if (!current)
            return std::nullopt;
        pos = slash;
    }
    return current->value;
}

std::string VersionTextToUtf8(std::span<const std::uint8_t> block, const BlockValue &value)
{
    std::u16string units;
    // value must come from this same block, as its offset is used without a further check.
    for (std::size_t at = value.offset; at + 2 <= value.offset + value.size; at += 2) {
        const char16_t unit = static_cast<char16_t>(Unit(block, at));
        if (unit == 0)
            break;
        units.push_back(unit);
    }
    return Utf16ToUtf8(units);
}

}  // namespace keskor::platform
