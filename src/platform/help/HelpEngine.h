#pragma once
// The help engine, without any window: finds the help file in the help
// folders, reads and parses it, chooses the topic for a help command, and
// says what the help window is to show: a topic, or one message saying why
// there is none. Each platform's help window only displays that.

#include <cstddef>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/help/HelpFile.h"

namespace keskor::platform::help {

// The help commands the program gives, with what their data means.
inline constexpr unsigned kHelpContext = 1;   // data: the topic's context number
inline constexpr unsigned kHelpQuit = 2;      // closes the help window
inline constexpr unsigned kHelpContents = 3;  // the first topic

struct HelpRequest {
    std::string file;                  // UTF-8; a name without a folder is looked for in `folders`
    std::vector<std::string> folders;  // in order
    unsigned command = kHelpContext;
    unsigned long data = 0;
    std::string programTitle;  // names the window when the help file gives no title
};

struct ShownTopic {
    std::size_t index = 0;  // in the document's topics
};
struct ShownMessage {
    std::string text;
};

// What the help window shows for a help command.
struct HelpPage {
    // The file's topics for the window's list; null when the file could not
    // be read.
    std::shared_ptr<const Document> document;
    std::variant<ShownTopic, ShownMessage> shown;
    std::string windowTitle;

    bool ShowsTopic() const { return std::holds_alternative<ShownTopic>(shown); }
    const Topic *ShownTopicOrNull() const;
};

// The page for kHelpContext or kHelpContents (any other command reads as
// kHelpContext).
HelpPage OpenHelp(const HelpRequest &request);

// Where the help file is: a name with a folder as given; otherwise the
// first regular file by that name in the folders, else the first other
// thing by that name (a folder, a pipe), whose page then says what it is;
// "" when the folders hold nothing by that name.
std::string LocateHelpFile(const std::string &file, const std::vector<std::string> &folders);

// What a platform's help window does for the engine.
class HelpDisplay {
public:
    virtual ~HelpDisplay() = default;
    // Shows the page in the help window, made on first use, and brings it
    // to the front.
    virtual void Show(const HelpPage &page) = 0;
    // Closes the help window if there is one.
    virtual void Close() = 0;
};

// Runs a help command on the display. True when a topic is shown, or the
// window closed for kHelpQuit; false when it shows a message instead, and
// for a command the engine does not know (the display is then left alone).
bool RunHelpCommand(const HelpRequest &request, HelpDisplay &display);

}  // namespace keskor::platform::help
