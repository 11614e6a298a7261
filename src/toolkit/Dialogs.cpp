#include "toolkit/Dialogs.h"

#include "toolkit/StdCtrls.h"
#include "toolkit/backend/Factory.h"

namespace vcl {

int MessageDlg(const std::string &message, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext)
{
    return MessageDlgPos(message, type, buttons, helpContext, -1, -1);
}

int MessageDlgPos(const std::string &message, TMsgDlgType /*type: always an error*/, TMsgDlgButtons /*buttons*/,
                  int /*helpContext*/, int x, int y)
{
    backend::ShowErrorBox("Error", message, x, y);
    return mrOk;
}

ScreenPoint DialogPlace(int x, int y, int width, int height, int screenLeft, int screenTop, int screenWidth,
                        int screenHeight)
{
    return {x >= 0 ? x : screenLeft + (screenWidth - width) / 2, y >= 0 ? y : screenTop + (screenHeight - height) / 2};
}

}  // namespace vcl
