/*
 * Parses help text in one pass into a document or the first error. Run splits and trims the lines,
 * Line decides what each one is, and StartTopic and Append build the result. The paragraph or item
 * being gathered sits in block_ while open_ is set, until EndBlock moves it to the last topic. It
 * must therefore be closed before a new topic is added, or its text would land under the wrong
 * one. Parse makes a fresh Parser for each text, since the state is not reset.
 */
#include "platform/help/HelpFile.h"

#include <charconv>
#include <optional>
#include <unordered_set>

namespace keskor::platform::help {

namespace {

std::string NotAHelpFile()
{
    return "it does not start with \"" + std::string(kMagic) + "\"";
}

std::string_view TrimRight(std::string_view s)
{
    // Dropping the carriage return makes CR LF lines read like LF ones. A line of blanks alone
    // becomes empty and so ends a paragraph.
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

std::string_view TrimLeft(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    return s;
}

std::optional<std::uint32_t> ParseContext(std::string_view digits)
{
    // Ten digits are enough for 4294967295, so a longer number is refused even if it only has
    // leading zeros.
    if (digits.empty() || digits.size() > 10)
        return std::nullopt;
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars reports 4294967296 as out of range, and stops early at "12a", which the
    // comparison with the end catches.
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

class Parser {
public:
    ParseResult Run(std::string_view text)
    {
        if (text.size() > kMaxFileSize)
            return ParseError{0, "the file is larger than 128 KiB"};
        std::size_t pos = 0;
        // The equal sign lets empty text count as one empty line, which then fails the first-line
        // check.
        while (pos <= text.size()) {
            const std::size_t end = text.find('\n', pos);
            const std::string_view line =
                TrimRight(text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos));
            ++lineNumber_;
            if (!Line(line))
                return error_;
            if (end == std::string_view::npos)
                break;
            pos = end + 1;
        }
        if (lineNumber_ == 0 || !sawMagic_)
            return ParseError{1, NotAHelpFile()};
        // Text that does not end in a newline can leave its last block open; without this it would
        // be lost.
        EndBlock();
        return std::move(document_);
    }

private:
    bool Fail(std::string message)
    {
        error_ = ParseError{lineNumber_, std::move(message)};
        return false;
    }

    void EndBlock()
    {
        if (open_ && !document_.topics.empty())
            document_.topics.back().blocks.push_back(std::move(block_));
        open_ = false;
        block_ = Block{};
    }

    void Append(Block::Kind kind, std::string_view text, bool startNew)
    {
        if (startNew || !open_) {
            EndBlock();
            block_.kind = kind;
            open_ = true;
        } else if (!block_.text.empty()) {
            // Lines arrive trimmed at both ends, so a single space joins them: "one" and "two"
            // become "one two".
            block_.text += ' ';
        }
        block_.text.append(text);
    }

    bool Line(std::string_view line)
    {
        if (lineNumber_ == 1) {
            if (line.size() >= 3 && line.substr(0, 3) == "\xEF\xBB\xBF")  // byte order mark
                line.remove_prefix(3);
            if (line != kMagic)
                return Fail(NotAHelpFile());
            sawMagic_ = true;
            return true;
        }
        // Tested before the empty line, so a comment inside a paragraph does not split it. An
        // indented # is ordinary text.
        if (!line.empty() && line.front() == '#')
            return true;
        if (line.empty()) {
            EndBlock();
            return true;
        }
        // Markers count only in the first column. The line is not empty and does not end in a
        // blank, so content has at least one character and front() is valid.
        const bool indented = line.front() == ' ' || line.front() == '\t';
        const std::string_view content = TrimLeft(line);
        if (!indented && content.front() == '@')
            return StartTopic(content.substr(1));
        if (!indented && content.front() == '=') {
            if (!document_.topics.empty() || !document_.title.empty())
                return Fail("the title must come once, before the first topic");
            document_.title = std::string(TrimLeft(content.substr(1)));
            return true;
        }
        if (document_.topics.empty())
            return Fail("text comes before the first topic");
        if (!indented && content.size() >= 2 && content[0] == '-' && content[1] == ' ') {
            Append(Block::Kind::Bullet, TrimLeft(content.substr(2)), true);
            return true;
        }
        // An indented line continues a bulleted item; other lines a paragraph.
        const bool continuesBullet = indented && open_ && block_.kind == Block::Kind::Bullet;
        // A new block is forced only when an unindented line follows an open item. When an
        // indented line continues an item, Append keeps the block's kind and ignores the one given
        // here.
        Append(Block::Kind::Paragraph, content, !continuesBullet && open_ && block_.kind != Block::Kind::Paragraph);
        return true;
    }

    bool StartTopic(std::string_view rest)
    {
        EndBlock();
        const std::size_t space = rest.find_first_of(" \t");
        const std::string_view digits = rest.substr(0, space);
        const auto context = ParseContext(digits);
        if (!context)
            return Fail("a topic needs a context number from 0 to 4294967295 after \"@\"");
        // The insertion both records the number and detects a repeat, which keeps Find
        // unambiguous.
        if (!contexts_.insert(*context).second)
            return Fail("context number " + std::to_string(*context) + " is used twice");
        if (document_.topics.size() >= kMaxTopics)
            return Fail("there are more than " + std::to_string(kMaxTopics) + " topics");
        Topic topic;
        topic.context = *context;
        // Without a blank after the number there is no title, and substr would throw if given
        // npos.
        topic.title = space == std::string_view::npos ? std::string() : std::string(TrimLeft(rest.substr(space)));
        if (topic.title.empty())
            return Fail("topic " + std::to_string(*context) + " has no title");
        document_.topics.push_back(std::move(topic));
        return true;
    }

    Document document_;
    ParseError error_;
    std::unordered_set<std::uint32_t> contexts_;
    Block block_;
    bool open_ = false;
    bool sawMagic_ = false;
    std::size_t lineNumber_ = 0;
};

}  // namespace

const Topic *Document::Find(std::uint32_t context) const
{
    // A linear search in file order; in a parsed document the numbers are unique, so the first
    // match is the only one.
    for (const Topic &topic : topics) {
        if (topic.context == context)
            return &topic;
    }
    return nullptr;
}

ParseResult Parse(std::string_view text)
{
    return Parser().Run(text);
}

}  // namespace keskor::platform::help
