#pragma once
// A help topic, or a message, as rich text (RTF) for the help window's rich
// edit control: read in one go, laid out once.

#include <string>

#include "platform/help/HelpFile.h"

namespace vcl::win32 {

struct HelpLook {
    const char *fontName;
    int fontHalfPoints;   // the text's size
    int titleHalfPoints;  // the title's, in bold
    int titleSpaceAfter;  // twips
    int paragraphSpaceAfter;
    int itemSpaceAfter;
    int itemIndent;   // the bullet's place, twips
    int itemHanging;  // how much further an item's lines after the first start
};

// The title in bold and larger, then the paragraphs and the items, each item
// with a bullet. Text goes in as runs of at most a few dozen characters in
// two colours that look the same: a rich edit control measures a run of one
// format again for each line it lays out, and one endless run would cost
// the whole run for every line of a long paragraph.
std::string TopicRtf(const keskor::platform::help::Topic &topic, const HelpLook &look);
// One plain paragraph.
std::string MessageRtf(const std::string &message, const HelpLook &look);

}  // namespace vcl::win32
