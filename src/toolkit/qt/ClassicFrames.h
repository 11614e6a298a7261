#pragma once
// The base style's classic frames and bevels, filled a line at a time: the
// base strokes each corner as a polyline or each edge as a line, at many
// times the cost of a filled rectangle, and the main window shows some
// twenty of them in its first frame. Each gives the base style's very
// pixels (tests/toolkit compares them), and only on an unscaled painter
// with opaque colours; elsewhere it draws nothing and returns false, and
// the base style draws.

class QPainter;
class QStyleOption;

namespace vcl {

// The Frame element two pixels thick and sunken: the edit fields' frame.
bool FillSunkenFrame(QPainter &painter, const QStyleOption &option);

// The raised panel of a push button that is not pressed.
bool FillRaisedButtonPanel(QPainter &painter, const QStyleOption &option);

// A group box's frame, one pixel dark over one pixel light.
bool FillGroupBoxFrame(QPainter &painter, const QStyleOption &option);

}  // namespace vcl
