#pragma once
// A hook through which tests see every modal window once it is on screen,
// and can read it and close it, so no test blocks in a modal loop.

#include <functional>

class QWidget;

namespace vcl {

using ModalHook = std::function<void(QWidget *modal)>;

// Installs the hook (an empty one removes it); returns the previous one.
ModalHook SetModalHook(ModalHook hook);

// Called by the layer from inside a modal loop, once the window is shown.
void NotifyModalShown(QWidget *modal);

}  // namespace vcl
