#include "toolkit/qt/ModalHook.h"

#include <utility>

namespace vcl {

namespace {

ModalHook &CurrentHook()
{
    static ModalHook hook;
    return hook;
}

}  // namespace

ModalHook SetModalHook(ModalHook hook)
{
    return std::exchange(CurrentHook(), std::move(hook));
}

void NotifyModalShown(QWidget *modal)
{
    // A copy: the hook may replace itself while it runs.
    const ModalHook hook = CurrentHook();
    if (hook)
        hook(modal);
}

}  // namespace vcl
