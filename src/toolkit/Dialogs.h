#pragma once
// Message dialogs and the dialog that asks where to save a file.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace vcl {

class TForm;

// Only the error dialog is used.
enum class TMsgDlgType {
    mtError
};

// Only the OK button is offered: it is both the default and the cancel button.
enum class TMsgDlgButtons {
    mbOK
};

// Shows a modal message dialog captioned after its type ("Error") with that
// type's icon (the stop sign), centred on the screen. Returns mrOk.
int MessageDlg(const std::string &message, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext);

// The same, with its top-left corner at screen pixel (x, y); a negative
// coordinate keeps the screen-centred value.
int MessageDlgPos(const std::string &message, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext, int x, int y);

// Where a window of the given size goes on a screen of the given size: a
// negative coordinate is replaced by the centred one.
struct ScreenPoint {
    int x;
    int y;
    friend bool operator==(const ScreenPoint &, const ScreenPoint &) = default;
};
ScreenPoint DialogPlace(int x, int y, int width, int height, int screenLeft, int screenTop, int screenWidth,
                        int screenHeight);

// One kind of file a save dialog offers: its description as the list shows
// it ("SVG picture (*.svg)") and its extension without the dot ("svg").
struct TFileType {
    std::string description;
    std::string extension;
};

// What a save dialog asks: its title, the kinds of file (at least one), the
// kind chosen at first and the name offered (may be empty).
struct TSaveRequest {
    std::string title;
    std::vector<TFileType> types;
    std::size_t typeIndex = 0;
    std::string fileName;
};

// The user's answer: the file's name, ending in one of the request's
// extensions, and the kind that extension names.
struct TSaveChoice {
    std::string fileName;
    std::size_t typeIndex = 0;
    friend bool operator==(const TSaveChoice &, const TSaveChoice &) = default;
};

// Shows the system's modal save dialog over `owner`; none when cancelled.
// A name chosen without one of the offered extensions gets the chosen
// kind's, so the extension always says what to write.
std::optional<TSaveChoice> PromptForSaveFile(TForm &owner, const TSaveRequest &request);

// The rule above on its own: the kind whose extension `fileName` ends in
// (any case), else `fileName` with the chosen kind's extension added.
TSaveChoice WithOfferedExtension(const std::string &fileName, std::size_t typeIndex,
                                 const std::vector<TFileType> &types);

}  // namespace vcl
