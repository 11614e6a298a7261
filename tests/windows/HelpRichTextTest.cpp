// The Windows help window's rich text: the help file's text always reads as
// text (never as rich text commands), every character survives, and long
// text goes in as short runs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/win32/HelpRichText.h"

namespace {

namespace help = keskor::platform::help;
using vcl::win32::HelpLook;

const HelpLook kLook{"MS Sans Serif", 16, 21, 120, 90, 30, 180, 135};

help::Topic TopicWith(const std::string &title, const std::vector<help::Block> &blocks)
{
    return help::Topic{1, title, blocks};
}

// Braces not escaped by a backslash, which must pair up.
int Depth(const std::string &rtf)
{
    int depth = 0;
    for (std::size_t i = 0; i < rtf.size(); ++i) {
        if (rtf[i] == '\\')
            ++i;
        else if (rtf[i] == '{')
            ++depth;
        else if (rtf[i] == '}' && --depth < 0)
            return -1;
    }
    return depth;
}

TEST(HelpRichText, TextIsNeverReadAsCommands)
{
    const std::string rtf =
        vcl::win32::TopicRtf(TopicWith("}{\\rtf1 \\par", {{help::Block::Kind::Paragraph, "a\\b{c}d"}}), kLook);
    EXPECT_EQ(Depth(rtf), 0) << rtf;
    EXPECT_NE(rtf.find("\\}\\{\\\\rtf1 \\\\par"), std::string::npos) << rtf;
    EXPECT_NE(rtf.find("a\\\\b\\{c\\}d"), std::string::npos) << rtf;
    EXPECT_EQ(Depth(vcl::win32::MessageRtf("{{{", kLook)), 0);
}

TEST(HelpRichText, EveryCharacterSurvives)
{
    // e acute, a bullet and a character beyond 16 bits (two UTF-16 units).
    const std::string rtf =
        vcl::win32::TopicRtf(TopicWith("T", {{help::Block::Kind::Bullet, "\xC3\xA9\xF0\x9F\x98\x80"}}), kLook);
    EXPECT_NE(rtf.find("\\u8226? \\u233?\\u-10179?\\u-8704?"), std::string::npos) << rtf;
}

TEST(HelpRichText, TitleBoldItemsIndented)
{
    const std::string rtf = vcl::win32::TopicRtf(
        TopicWith("Title", {{help::Block::Kind::Paragraph, "p"}, {help::Block::Kind::Bullet, "i"}}), kLook);
    EXPECT_NE(rtf.find("\\b\\fs21 Title\\b0\\fs16 "), std::string::npos) << rtf;
    EXPECT_NE(rtf.find("\\pard\\li315\\fi-135\\sa90 \\u8226? i"), std::string::npos) << rtf;
}

// A long word goes in as runs of alternating colours, never split inside a
// character of two UTF-16 units.
TEST(HelpRichText, LongTextInShortRuns)
{
    std::string word;
    for (int i = 0; i < 500; ++i)
        word += "\xF0\x9F\x98\x80";
    const std::string rtf = vcl::win32::TopicRtf(TopicWith("T", {{help::Block::Kind::Paragraph, word}}), kLook);
    std::size_t switches = 0;
    for (std::size_t at = rtf.find("\\cf"); at != std::string::npos; at = rtf.find("\\cf", at + 1)) {
        ++switches;
        EXPECT_NE(rtf.compare(at - 9, 9, "\\u-10179?"), 0) << "split at " << at;
    }
    EXPECT_GE(switches, 1000u / 64);
}

}  // namespace
