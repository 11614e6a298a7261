// The Qt side of message dialogs: the layer's one message box.

#include "Dialogs.h"
#include "MessageBox.h"
#include "StdCtrls.h"

namespace vcl {

int MessageDlgPos(const std::string &message, TMsgDlgType /*type: always an error*/, TMsgDlgButtons /*buttons*/,
                  int /*helpContext*/, int x, int y)
{
    RunMessageBox("Error", message, QMessageBox::Critical, x, y);
    return mrOk;
}

}  // namespace vcl
