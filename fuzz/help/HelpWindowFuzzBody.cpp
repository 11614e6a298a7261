/*
 * Passes each input through a real file, since the help command is given a name and a search
 * folder, not bytes. The command's return value is then checked against the state of the window it
 * leaves under the owner, and a mismatch aborts. Calls share one folder and file name, so they
 * must not overlap.
 */
#include "HelpWindowFuzzBody.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>

#include <QWidget>

#include "toolkit/qt/QtHelpWindow.h"

namespace {

// The help file is written to a folder of this process's own, taken away
// again when the process ends so that runs leave nothing behind.
class ScratchFolder {
public:
    ScratchFolder() : path_(std::filesystem::temp_directory_path() / ("keskor-help-fuzz-" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder()
    {
        // The error_code overload reports failure without throwing; an exception leaving a
        // destructor would end the process.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder &) = delete;
    ScratchFolder &operator=(const ScratchFolder &) = delete;

    const std::filesystem::path &Path() const { return path_; }

private:
    std::filesystem::path path_;
};

const std::filesystem::path &Directory()
{
    // Made on the first call and destroyed at normal exit; abort() skips that, leaving the failing
    // input on disk.
    static const ScratchFolder folder;
    return folder.Path();
}

}  // namespace

int HelpWindowFuzzBody(const std::uint8_t *data, std::size_t size)
{
    const std::filesystem::path file = Directory() / "KESKOR.HLP";
    {
        // The inner scope closes the stream, so the bytes are flushed before the help command
        // reads them.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char *>(data), static_cast<std::streamsize>(size));
    }
    // A new owner for each input destroys its child help window on return, so findChild cannot
    // pick up an earlier one.
    QWidget owner;
    const bool shown = vcl::qt::RunHelpCommand(
        &owner, {"KESKOR.HLP", {Directory().string()}, keskor::platform::help::kHelpContext, 1, "Keskor"});
    const auto *window = owner.findChild<vcl::qt::HelpWindow *>();
    if (window == nullptr || !window->isVisible())
        std::abort();
    if (shown != window->CurrentContext().has_value())
        std::abort();  // a topic on show, or else a message
    // With a topic shown, the context must be the requested 1; without one, the message must not
    // be empty.
    if (shown ? window->CurrentContext() != 1u : window->Message().empty())
        std::abort();
    std::filesystem::remove(file);
    return 0;
}
