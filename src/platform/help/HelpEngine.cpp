/*
 * Turns a help command into a page for the display: OpenHelp locates the file, reads it, parses it
 * and picks the topic. A stage that fails ends the work with a page holding a message, so the
 * display has something to show either way. Once parsing succeeds the page keeps the document,
 * even when the topic asked for is not in it. RunHelpCommand passes the page on and reports
 * whether it shows a topic.
 */
#include "platform/help/HelpEngine.h"

#include <filesystem>
#include <system_error>

#include "platform/help/HelpFileReader.h"

namespace keskor::platform::help {

namespace {

namespace fs = std::filesystem;

// Paths are UTF-8 on every platform; a path made from a plain string would
// read it in the system's code page on Windows.
fs::path PathOf(const std::string &utf8)
{
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string Utf8Of(const fs::path &path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

std::string WhyNotRead(const ReadFailure &failure, const std::string &path)
{
    const std::string file = "The help file " + path;
    switch (failure.kind) {
    // Leaves the switch to share the closing return, which also ends the function for a value that
    // matches no case.
    case ReadFailure::Kind::Missing:
        break;
    case ReadFailure::Kind::Directory:
        return file + " is a folder, not a file.";
    case ReadFailure::Kind::Fifo:
        return file + " is a named pipe (FIFO), not a file.";
    case ReadFailure::Kind::NotAFile:
        return file + " is not a regular file.";
    case ReadFailure::Kind::Unreadable:
        return file + " cannot be read: " + failure.reason + ".";
    case ReadFailure::Kind::TooLarge:
        // The shift turns bytes into KiB: 131072 >> 10 is 128.
        return file + " is larger than " + std::to_string(kMaxFileSize >> 10) + " KiB.";
    }
    return file + " was not found.";
}

std::string WhyNotParsed(const ParseError &error, const std::string &path)
{
    const std::string where = error.line ? " (line " + std::to_string(error.line) + ")" : std::string();
    return "The help file " + path + " cannot be shown: " + error.message + where + ".";
}

HelpPage Message(std::string text, const std::string &windowTitle)
{
    return HelpPage{nullptr, ShownMessage{std::move(text)}, windowTitle};
}

}  // namespace

const Topic *HelpPage::ShownTopicOrNull() const
{
    const auto *topic = std::get_if<ShownTopic>(&shown);
    // The pointer leads into the shared document and is valid only while something still holds
    // that document.
    return topic && document && topic->index < document->topics.size() ? &document->topics[topic->index] : nullptr;
}

std::string LocateHelpFile(const std::string &file, const std::vector<std::string> &folders)
{
    const fs::path name = PathOf(file);
    // Returned without looking at the disk; if nothing is there, ReadHelpFile reports it. An empty
    // name comes back empty, which OpenHelp treats as not found.
    if (file.empty() || name.has_parent_path())
        return file;
    std::string other;
    for (const std::string &folder : folders) {
        const fs::path candidate = PathOf(folder) / name;
        std::error_code error;
        const fs::file_status status = fs::status(candidate, error);
        if (fs::is_regular_file(status))
            return Utf8Of(candidate);
        // Only the first such thing is remembered and the search goes on: a folder by that name in
        // the first place loses to a regular file in the second.
        if (fs::exists(status) && other.empty())
            other = Utf8Of(candidate);
    }
    return other;
}

HelpPage OpenHelp(const HelpRequest &request)
{
    const std::string fallbackTitle = request.programTitle.empty() ? "Help" : request.programTitle + " Help";
    const std::string path = LocateHelpFile(request.file, request.folders);
    if (path.empty())
        return Message("The help file " + request.file + " was not found.", fallbackTitle);

    ReadResult read = ReadHelpFile(path);
    if (const auto *failure = std::get_if<ReadFailure>(&read))
        return Message(WhyNotRead(*failure, path), fallbackTitle);
    ParseResult parsed = Parse(std::get<std::string>(read));
    if (const auto *error = std::get_if<ParseError>(&parsed))
        return Message(WhyNotParsed(*error, path), fallbackTitle);

    auto document = std::make_shared<const Document>(std::move(std::get<Document>(parsed)));
    // The empty message is a placeholder; each path below replaces it before the page is returned.
    HelpPage page{document, ShownMessage{}, document->title.empty() ? fallbackTitle : document->title};
    if (request.command == kHelpContents) {
        // Checked first because index 0 would point at nothing in a document without topics.
        if (document->topics.empty())
            page.shown = ShownMessage{"The help file " + path + " has no topics."};
        else
            page.shown = ShownTopic{0};
        return page;
    }
    // The data is wider than a context number where long is 64 bits.
    const Topic *topic =
        request.data <= 0xFFFFFFFFul ? document->Find(static_cast<std::uint32_t>(request.data)) : nullptr;
    // Find returns a pointer into the topics vector, so its distance from data() is the index: the
    // third topic gives 2.
    if (topic)
        page.shown = ShownTopic{static_cast<std::size_t>(topic - document->topics.data())};
    else
        page.shown = ShownMessage{"The help file " + path + " has no topic with context number " +
                                  std::to_string(request.data) + "."};
    return page;
}

bool RunHelpCommand(const HelpRequest &request, HelpDisplay &display)
{
    switch (request.command) {
    case kHelpQuit:
        display.Close();
        return true;
    case kHelpContext:
    case kHelpContents: {
        // A failure to open is shown too; the return value alone tells the caller that it was a
        // message.
        const HelpPage page = OpenHelp(request);
        display.Show(page);
        return page.ShowsTopic();
    }
    default:
        return false;
    }
}

}  // namespace keskor::platform::help
