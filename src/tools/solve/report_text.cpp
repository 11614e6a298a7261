/*
 * Translates between the solver's values and the words used for them, in both directions, and
 * prepares messages for printing. Captions and column names are looked up by the field's number
 * and base names by an index from 0 to 2, while the parsers compare text without regard to case.
 * The views returned point at constants and stay valid throughout the run.
 */
#include "report_text.h"

#include <array>
#include <cstddef>

namespace keskor::solve {
namespace {

using solver::Field;

// The entries of this table and the next must stand in the order of the Field values, because the
// value itself is the index.
constexpr std::array<std::string_view, solver::kFieldCount> kCaptions = {
    "Side A", "Side B", "Side C", "Angle a", "Angle b", "Angle c", "Area", "Height:"};
constexpr std::array<std::string_view, solver::kFieldCount> kColumns = {
    "side_a", "side_b", "side_c", "angle_a", "angle_b", "angle_c", "area", "height"};
constexpr std::array<std::string_view, 3> kBaseLetters = {"A", "B", "C"};
constexpr std::array<std::string_view, 3> kBaseCaptions = {"Base A", "Base B", "Base C"};

// Changes ASCII letters only and does not depend on the locale.
char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Only `text` is folded, so `upper` must already be in capitals.
bool SameLetters(std::string_view text, std::string_view upper) {
    if (text.size() != upper.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (Upper(text[i]) != upper[i]) return false;
    }
    return true;
}

}  // namespace

std::string_view FieldCaption(Field field) { return kCaptions[static_cast<std::size_t>(field)]; }
std::string_view ColumnName(Field field) { return kColumns[static_cast<std::size_t>(field)]; }

std::string_view BaseLetter(int base) {
    // An index outside 0..2, such as -1, gives an empty view instead of reading past the table.
    return base >= 0 && base <= 2 ? kBaseLetters[static_cast<std::size_t>(base)] : std::string_view();
}

std::string_view BaseCaption(int base) {
    return base >= 0 && base <= 2 ? kBaseCaptions[static_cast<std::size_t>(base)] : std::string_view();
}

std::optional<solver::Mode> ParseMode(std::string_view text) {
    if (SameLetters(text, "SSS")) return solver::Mode::SSS;
    if (SameLetters(text, "SSA")) return solver::Mode::SSA;
    if (SameLetters(text, "SAA")) return solver::Mode::SAA;
    if (SameLetters(text, "SAS")) return solver::Mode::SAS;
    if (SameLetters(text, "ASA")) return solver::Mode::ASA;
    return std::nullopt;
}

std::optional<int> ParseBase(std::string_view text) {
    for (int base = 0; base < 3; ++base) {
        if (SameLetters(text, kBaseLetters[static_cast<std::size_t>(base)])) return base;
    }
    return std::nullopt;
}

std::string ErrorReportText(std::string_view message) {
    std::string text(message);
    // Compared as unsigned bytes, so a message ending in a non-ASCII character also gets its ".";
    // an empty message stays empty.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.')) text += '.';
    return text;
}

std::string Printable(std::string_view text, std::size_t limit) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    // The limit counts input bytes, and one byte can become four characters.
    const std::size_t shown = text.size() > limit ? limit : text.size();
    for (std::size_t i = 0; i < shown; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // The backslash is escaped too, as \x5c, so that it can't be mistaken for the start of an
        // escape.
        if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
            out += static_cast<char>(byte);
        } else {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        }
    }
    if (shown < text.size()) out += "...";
    return out;
}

}  // namespace keskor::solve
