#pragma once
// The help file format, read without any window.
//
// A help file is UTF-8 text in lines (LF or CR LF):
//
//   KESKOR HELP 1            first line, exactly: names the format
//   # a comment              ignored anywhere
//   = Title                  the file's title, once, before the first topic
//   @1 Topic title           starts the topic with context number 1
//   Text lines...            joined into one paragraph
//                            (a blank line ends a paragraph)
//   - An item                a bulleted item; following indented lines
//                            continue it
//
// Context numbers are decimal, 0 to 4294967295, each used once. Text before
// the first topic, other than the title, is an error. Every error names its
// line. The reader accepts at most kMaxFileSize bytes and kMaxTopics topics.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace keskor::platform::help {

// Far above any real help file, and small enough that the help window shows
// the largest topic it allows within a second.
inline constexpr std::size_t kMaxFileSize = 128 << 10;
inline constexpr std::size_t kMaxTopics = 4096;
inline constexpr std::string_view kMagic = "KESKOR HELP 1";

struct Block {
    enum class Kind {
        Paragraph,
        Bullet
    };
    Kind kind = Kind::Paragraph;
    std::string text;

    friend bool operator==(const Block &, const Block &) = default;
};

struct Topic {
    std::uint32_t context = 0;
    std::string title;
    std::vector<Block> blocks;
};

struct Document {
    std::string title;
    std::vector<Topic> topics;  // in file order

    // The topic with this context number, or null.
    const Topic *Find(std::uint32_t context) const;
};

struct ParseError {
    std::size_t line = 0;  // from 1; 0 for the file as a whole
    std::string message;   // what is wrong, as a clause: no capital, no full stop
};

// Either the document or the first error.
using ParseResult = std::variant<Document, ParseError>;

ParseResult Parse(std::string_view text);

}  // namespace keskor::platform::help
