#pragma once
// The peers behind the public objects, for backends only: the public API
// does not show them.

#include "toolkit/Controls.h"
#include "toolkit/Forms.h"
#include "toolkit/Menus.h"
#include "toolkit/backend/Peers.h"

namespace vcl::backend {

struct Access {
    static ControlPeer &Peer(const TControl &control) { return *control.peer_; }
    static FormPeer &Peer(const TForm &form) { return *form.peer_; }
    static MenuItemPeer &Peer(const TMenuItem &item) { return *item.peer_; }
    static MainMenuPeer &Peer(const TMainMenu &menu) { return *menu.peer_; }
};

inline ControlPeer &PeerOf(const TControl &control)
{
    return Access::Peer(control);
}
inline FormPeer &PeerOf(const TForm &form)
{
    return Access::Peer(form);
}
inline MenuItemPeer &PeerOf(const TMenuItem &item)
{
    return Access::Peer(item);
}
inline MainMenuPeer &PeerOf(const TMainMenu &menu)
{
    return Access::Peer(menu);
}

}  // namespace vcl::backend
