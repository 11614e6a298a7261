#pragma once
// Message dialogs.

#include <string>

namespace vcl {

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

}  // namespace vcl
