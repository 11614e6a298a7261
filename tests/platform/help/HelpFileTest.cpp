// The help file reader: what it builds from good files, how it names the
// fault in bad ones, and that the program's own help file reads cleanly.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <variant>

#include "HelpFileFuzzBody.h"
#include "platform/help/HelpFile.h"

namespace help = keskor::platform::help;

namespace {

// Unwraps the variant that help::Parse returns. A parse error is recorded as a non-fatal failure
// with its line and message, and the caller gets an empty Document and runs on, so callers must
// check the topics before they index or dereference them.
help::Document ParseOk(std::string_view text)
{
    auto result = help::Parse(text);
    if (auto *error = std::get_if<help::ParseError>(&result))
        ADD_FAILURE() << "line " << error->line << ": " << error->message;
    return std::holds_alternative<help::Document>(result) ? std::get<help::Document>(result) : help::Document{};
}

using Kind = help::Block::Kind;

TEST(HelpFile, BuildsTopicsParagraphsAndItems)
{
    // The first line ends in CRLF and the rest in LF, so both endings are covered in one input.
    // The runs of spaces around "Second topic" must be trimmed from the title.
    const help::Document doc = ParseOk("KESKOR HELP 1\r\n"
                                       "# comment\n"
                                       "= The Title\n"
                                       "@1 First topic\n"
                                       "One line\n"
                                       "and the next.\n"
                                       "\n"
                                       "- An item\n"
                                       "  continued\n"
                                       "- Second item\n"
                                       "After the list.\n"
                                       "@42   Second topic  \n"
                                       "Text.\n");
    EXPECT_EQ(doc.title, "The Title");
    ASSERT_EQ(doc.topics.size(), 2u);
    EXPECT_EQ(doc.topics[0].context, 1u);
    EXPECT_EQ(doc.topics[0].title, "First topic");
    // Neighbouring lines join with a single space, and so does the indented line after "- An
    // item". An unindented line after a bullet starts a paragraph of its own.
    const std::vector<help::Block> expected = {{Kind::Paragraph, "One line and the next."},
                                               {Kind::Bullet, "An item continued"},
                                               {Kind::Bullet, "Second item"},
                                               {Kind::Paragraph, "After the list."}};
    EXPECT_EQ(doc.topics[0].blocks, expected);
    EXPECT_EQ(doc.topics[1].title, "Second topic");
    // Find goes by context number, not position: 42 is at index 1. Comparing addresses proves that
    // it points into doc's own topics.
    EXPECT_EQ(doc.Find(42), &doc.topics[1]);
    EXPECT_EQ(doc.Find(2), nullptr);
}

struct BadCase {
    const char *name;
    std::string text;
    // Expected ParseError line, counted from 1; 0 means the fault belongs to the whole file, as in
    // TooLarge.
    std::size_t line;
};

// The case's name, so that the test's name reads the same on every run.
void PrintTo(const BadCase &c, std::ostream *os)
{
    *os << c.name;
}

class BadHelpFile : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadHelpFile, NamesTheLine)
{
    const auto result = help::Parse(GetParam().text);
    // Must stop the test here on a wrong result, as std::get below would throw.
    ASSERT_TRUE(std::holds_alternative<help::ParseError>(result));
    const auto &error = std::get<help::ParseError>(result);
    EXPECT_EQ(error.line, GetParam().line);
    // A clause that the engine's message puts in a sentence of its own.
    ASSERT_FALSE(error.message.empty());
    EXPECT_NE(error.message.back(), '.') << error.message;
}

// DuplicateContext expects the line of the second use: header 1, "@1 A" 2, "@2 B" 3, "@1 C" 4.
// 4294967296 is 2^32, one more than 32 bits hold. The case names become part of the test names, so
// they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, BadHelpFile,
                         ::testing::Values(BadCase{"Empty", "", 1}, BadCase{"OtherFormat", "{\\rtf1 hello}\n", 1},
                                           BadCase{"TextBeforeTopic", "KESKOR HELP 1\nhello\n", 2},
                                           BadCase{"NoContext", "KESKOR HELP 1\n@ Title\n", 2},
                                           BadCase{"ContextNotANumber", "KESKOR HELP 1\n@x1 Title\n", 2},
                                           BadCase{"ContextTooBig", "KESKOR HELP 1\n@4294967296 Title\n", 2},
                                           BadCase{"NegativeContext", "KESKOR HELP 1\n@-1 Title\n", 2},
                                           BadCase{"NoTitle", "KESKOR HELP 1\n@7\n", 2},
                                           BadCase{"DuplicateContext", "KESKOR HELP 1\n@1 A\n@2 B\n@1 C\n", 4},
                                           BadCase{"TitleAfterTopic", "KESKOR HELP 1\n@1 A\n= Late\n", 3},
                                           BadCase{"TooLarge",
                                                   "KESKOR HELP 1\n@1 A\n" + std::string(help::kMaxFileSize, 'x'), 0}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(HelpFile, LimitsTheNumberOfTopics)
{
    std::ostringstream text;
    text << "KESKOR HELP 1\n";
    // The <= writes one topic too many, numbered 0 to kMaxTopics so that no duplicate is reported
    // first. Topic i stands on line i + 2, which puts the surplus one on line kMaxTopics + 2. The
    // text must also stay within kMaxFileSize, or the size error would come instead.
    for (std::size_t i = 0; i <= help::kMaxTopics; ++i)
        text << '@' << i << " T\n";
    const auto result = help::Parse(text.str());
    ASSERT_TRUE(std::holds_alternative<help::ParseError>(result));
    EXPECT_EQ(std::get<help::ParseError>(result).line, help::kMaxTopics + 2);
}

TEST(HelpFile, ProgramHelpFileHasTheTopicTheProgramOpens)
{
    // Binary mode hands the parser the file's bytes with line endings untranslated.
    std::ifstream in(KESKOR_HELP_FILE, std::ios::binary);
    ASSERT_TRUE(in) << KESKOR_HELP_FILE;
    // The extra parentheses keep this from being read as a function declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const help::Document doc = ParseOk(text);
    // Points into doc, so doc has to outlive it.
    const help::Topic *first = doc.Find(1);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->blocks.empty());
    EXPECT_GE(doc.topics.size(), 5u);  // overview, modes, fields, keys, messages
}

TEST(HelpFileFuzzCorpus, ReplaysEverySavedInput)
{
    std::size_t replayed = 0;
    for (const auto &entry : std::filesystem::directory_iterator(KESKOR_HELP_FUZZ_CORPUS)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The path is printed on failure to tell which input broke; the loop then goes on to the
        // rest.
        EXPECT_EQ(HelpFileFuzzBody(reinterpret_cast<const std::uint8_t *>(bytes.data()), bytes.size()), 0)
            << entry.path();
        ++replayed;
    }
    // Without this count an empty corpus folder would pass with nothing replayed.
    EXPECT_GT(replayed, 0u);
}

}  // namespace
