#pragma once
// Places top-level windows by their outer frame, the way the program's
// positions are meant: a window's left and top are those of its frame.
//
// Under a window manager the frame is added around a window only once it is
// mapped, and a plain move of a made window places its inside where its
// frame belongs. So a window not yet made is given its frame's corner (the
// window manager is then asked to keep that corner for the frame), and a
// made one has its inside placed where the frame will leave room for it.
// The frame is expected to be like that of a window already framed.

#include <QMargins>
#include <QPoint>
#include <QSize>

class QWidget;

namespace vcl {

// The frame around the window: the one it has, or, while it has none yet,
// the one around another shown top-level window (none without a window
// manager).
QMargins ExpectedFrameMargins(const QWidget &window);

// The window's outer size, frame included (expected, as above).
QSize ExpectedFrameSize(const QWidget &window);

// Puts the window's outer top-left corner at `corner` on the screen.
void MoveFrameTo(QWidget &window, QPoint corner);

// The corner nearest to `corner` at which a frame of the given size lies
// wholly on the available area of the screen at `corner`; where it cannot,
// its left and top edges are kept on it.
QPoint KeptOnScreen(QPoint corner, QSize frame);

}  // namespace vcl
