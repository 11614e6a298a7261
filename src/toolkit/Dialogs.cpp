#include "Dialogs.h"

#include "MessageBox.h"
#include "StdCtrls.h"

namespace vcl {

namespace {

const char *TypeCaption(TMsgDlgType type)
{
    switch (type) {
    case TMsgDlgType::mtWarning: return "Warning";
    case TMsgDlgType::mtError: return "Error";
    case TMsgDlgType::mtInformation: return "Information";
    case TMsgDlgType::mtConfirmation: return "Confirm";
    case TMsgDlgType::mtCustom: break;
    }
    return "";
}

QMessageBox::Icon TypeIcon(TMsgDlgType type)
{
    switch (type) {
    case TMsgDlgType::mtWarning: return QMessageBox::Warning;
    case TMsgDlgType::mtError: return QMessageBox::Critical;
    case TMsgDlgType::mtInformation: return QMessageBox::Information;
    case TMsgDlgType::mtConfirmation: return QMessageBox::Question;
    case TMsgDlgType::mtCustom: break;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

int MessageDlg(const std::string &message, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext)
{
    return MessageDlgPos(message, type, buttons, helpContext, -1, -1);
}

int MessageDlgPos(const std::string &message, TMsgDlgType type, TMsgDlgButtons /*buttons*/,
                  int /*helpContext*/, int x, int y)
{
    RunMessageBox(TypeCaption(type), message, TypeIcon(type), x, y);
    return mrOk;
}

ScreenPoint DialogPlace(int x, int y, int width, int height, int screenLeft, int screenTop, int screenWidth,
                        int screenHeight)
{
    return {x >= 0 ? x : screenLeft + (screenWidth - width) / 2,
            y >= 0 ? y : screenTop + (screenHeight - height) / 2};
}

}  // namespace vcl
