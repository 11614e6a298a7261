// The Qt side of controls: what every control's widget does lives in
// Peers.h (WidgetPeer); here the widgets are found for Qt-only code.

#include <QWidget>

#include "toolkit/Controls.h"
#include "toolkit/qt/Peers.h"
#include "toolkit/qt/QtAccess.h"

namespace vcl::qt {

WidgetHolder &HolderOf(const TControl &control)
{
    return dynamic_cast<WidgetHolder &>(backend::PeerOf(control));
}

QWidget *Widget(const TControl *control)
{
    return HolderOf(*control).widget;
}

QWidget *FocusWidget(const TControl *control)
{
    return HolderOf(*control).FocusWidget();
}

}  // namespace vcl::qt
