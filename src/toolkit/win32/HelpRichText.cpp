/*
 * Builds RTF strings through one small writer that appends to a single buffer. A caller opens a
 * paragraph, sets the font, adds text and takes the finished string last. Font and colour carry
 * over from one paragraph to the next, so the topic's body needs just one font change after the
 * title.
 */
#include "toolkit/win32/HelpRichText.h"

#include "toolkit/win32/Win32Text.h"

namespace vcl::win32 {

namespace {

namespace help = keskor::platform::help;

constexpr std::size_t kLongestRun = 64;  // UTF-16 units of one format

class RtfWriter {
public:
    explicit RtfWriter(const HelpLook &look)
    {
        out_ = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss " + std::string(look.fontName) +
               ";}}{\\colortbl;\\red0\\green0\\blue0;\\red0\\green0\\blue1;}\\f0\\cf1 ";
    }

    // The left indent holds for the later lines, and the negative first-line indent pulls the
    // first one back: firstLine 200 and hanging 150 give \li350\fi-150, so the first line starts
    // at 200 and the rest at 350.
    void Paragraph(int firstLine, int hanging, int spaceAfter)
    {
        if (started_)
            out_ += "\\par";
        started_ = true;
        out_ += "\\pard\\li" + std::to_string(firstLine + hanging) + "\\fi" + std::to_string(-hanging) + "\\sa" +
                std::to_string(spaceAfter) + ' ';
    }
    void Font(bool bold, int halfPoints) { out_ += (bold ? "\\b\\fs" : "\\b0\\fs") + std::to_string(halfPoints) + ' '; }

    void Text(const std::string &utf8)
    {
        for (const wchar_t unit : Widen(utf8)) {
            const bool lowSurrogate = unit >= 0xDC00 && unit <= 0xDFFF;
            // A low surrogate stays in the run of its high one, since a colour command between
            // them would split the character. Plain text changes colour at its 65th unit; if that
            // is a low surrogate, the change waits for the next unit.
            if (++run_ > kLongestRun && !lowSurrogate) {
                colour_ = colour_ == 1 ? 2 : 1;
                out_ += "\\cf" + std::to_string(colour_) + ' ';
                run_ = 1;
            }
            if (unit == L'\\' || unit == L'{' || unit == L'}')
                out_ += {'\\', static_cast<char>(unit)};
            else if (unit >= 0x20 && unit < 0x7F)
                out_ += static_cast<char>(unit);
            else if (unit == L'\t')
                out_ += "\\tab ";
            else if (unit >= 0x20)
                out_ += "\\u" + std::to_string(static_cast<short>(unit)) + '?';
            // other control characters are left out
        }
    }

    // The last paragraph ends with a mark of its own too: without one, the
    // control gives it the format of the paragraph before.
    std::string Finish() { return out_ + (started_ ? "\\par}" : "}"); }

private:
    std::string out_;
    bool started_ = false;
    std::size_t run_ = 0;
    int colour_ = 1;
};

}  // namespace

std::string TopicRtf(const help::Topic &topic, const HelpLook &look)
{
    RtfWriter rtf(look);
    rtf.Paragraph(0, 0, look.titleSpaceAfter);
    rtf.Font(true, look.titleHalfPoints);
    rtf.Text(topic.title);
    rtf.Font(false, look.fontHalfPoints);
    for (std::size_t i = 0; i < topic.blocks.size(); ++i) {
        const help::Block &block = topic.blocks[i];
        if (block.kind == help::Block::Kind::Bullet) {
            // The text after a list stands apart from it as from a paragraph.
            const bool last = i + 1 == topic.blocks.size() || topic.blocks[i + 1].kind != block.kind;
            rtf.Paragraph(look.itemIndent, look.itemHanging, last ? look.paragraphSpaceAfter : look.itemSpaceAfter);
            rtf.Text("\u2022 ");
        } else {
            rtf.Paragraph(0, 0, look.paragraphSpaceAfter);
        }
        rtf.Text(block.text);
    }
    return rtf.Finish();
}

std::string MessageRtf(const std::string &message, const HelpLook &look)
{
    RtfWriter rtf(look);
    rtf.Paragraph(0, 0, look.paragraphSpaceAfter);
    rtf.Font(false, look.fontHalfPoints);
    rtf.Text(message);
    return rtf.Finish();
}

}  // namespace vcl::win32
