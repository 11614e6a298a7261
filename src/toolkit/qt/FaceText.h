#pragma once
// Captions in a bitmap face, placed glyph by glyph from the face's
// advances. Qt lays each text out anew (script runs, shaping, line
// breaking) every time it is drawn or measured, at many times the cost of
// the drawing, and the main window shows some twenty captions in its first
// frame, most of them measured too. A bitmap face has no kerning, ligatures
// or substitutions, so each glyph's place is the sum of the advances before
// it, and the layout below gives the very pixels and bounds of
// QPainter::drawText and QFontMetrics::boundingRect (tests/toolkit compares
// them). It takes only what it can place so: anything else is left to Qt.

#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QRect>
#include <QRectF>
#include <QStringView>

#include <optional>

class QPainter;

namespace vcl {

class FaceText {
public:
    // The text laid out in the painter's font within the rectangle, with
    // drawText's flags; empty when it needs Qt's own layout: a font that
    // may use fallback fonts, is decorated, spaced other than by whole
    // pixels between letters, or has shaping tables; a painter that scales, fills behind text or draws right to
    // left; a mnemonic mark, tab, control character or character beyond
    // ASCII; spaces at a line's ends or empty lines; word wrapping; or text
    // that drawText would clip.
    static std::optional<FaceText> LayOut(const QPainter &painter, const QRect &rect, int flags, QStringView text);

    // What QFontMetrics::boundingRect gives for the same rectangle, flags
    // and text.
    QRect BoundingRect() const { return bounds_.toAlignedRect(); }

    // What QFontMetrics::horizontalAdvance gives for the first count
    // characters of the first line, and for its character at index alone.
    int Advance(qsizetype count) const;
    int CharacterAdvance(qsizetype index) const;

    // Draws the glyphs in the painter's pen, as drawText would.
    void Draw(QPainter &painter) const;

private:
    QRawFont font_;
    QList<quint32> glyphs_;
    QList<QPointF> positions_;  // each glyph's origin on its baseline
    QList<qreal> advances_;     // of the first line's glyphs, letter spacing included
    qreal letterSpacing_ = 0;
    QRectF bounds_;
};

}  // namespace vcl
