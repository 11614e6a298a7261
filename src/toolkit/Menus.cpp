#include "Menus.h"

namespace vcl {

void TMenuItem::Click()
{
    InvokeHandler(OnClick, this);
}

}  // namespace vcl
