#include "toolkit/qt/FaceText.h"

#include <QFont>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QPainter>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>

#include "toolkit/qt/PixelExactPainting.h"

namespace vcl {

namespace {

// The flags whose effect the layout below reproduces. The mnemonic flags
// change nothing for a text without '&', expanding tabs nothing for one
// without tabs, and absolute alignment nothing left to right.
constexpr int kPlacedFlags = Qt::AlignAbsolute | Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter | Qt::AlignTop |
                             Qt::AlignBottom | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip |
                             Qt::TextShowMnemonic | Qt::TextHideMnemonic | Qt::TextExpandTabs |
                             Qt::TextIncludeTrailingSpaces;

// Qt's text layout keeps its places in 1/64 pixel, and takes a real number
// there by cutting off what is finer.
qreal InLayoutUnits(qreal value)
{
    return std::trunc(value * 64) / 64;
}

bool PlacedByAdvances(const QFont &font)
{
    // Letter spacing in pixels is added to every glyph's advance.
    const bool spacing = font.letterSpacing() != 0;
    return (font.styleStrategy() & QFont::NoFontMerging) && !font.underline() && !font.overline() &&
           !font.strikeOut() && font.capitalization() == QFont::MixedCase && font.wordSpacing() == 0 &&
           (!spacing || font.letterSpacingType() == QFont::AbsoluteSpacing);
}

bool HasShapingTables(const QRawFont &font)
{
    for (const char *table : {"GSUB", "GPOS", "kern", "morx", "mort", "kerx"}) {
        if (!font.fontTable(table).isEmpty())
            return true;
    }
    return false;
}

// Printable ASCII other than the mnemonic mark, with no space at either end.
bool IsPlainLine(QStringView line)
{
    if (line.isEmpty() || line.front() == u' ' || line.back() == u' ')
        return false;
    return std::ranges::all_of(line, [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7F && c != u'&'; });
}

}  // namespace

std::optional<FaceText> FaceText::LayOut(const QPainter &painter, const QRect &rect, int flags, QStringView text)
{
    const QFont &font = painter.font();
    if ((flags & ~kPlacedFlags) || !PlacedByAdvances(font) || !PaintsUnscaled(painter) ||
        painter.layoutDirection() == Qt::RightToLeft || painter.backgroundMode() == Qt::OpaqueMode ||
        painter.pen().style() == Qt::NoPen)
        return std::nullopt;
    QList<QStringView> lines;
    for (qsizetype start = 0;;) {
        const qsizetype end = text.indexOf(u'\n', start);
        const QStringView line = text.sliced(start, (end < 0 ? text.size() : end) - start);
        if (!IsPlainLine(line))
            return std::nullopt;
        lines.append(line);
        if (end < 0)
            break;
        if (flags & Qt::TextSingleLine)
            return std::nullopt;  // Qt draws the line break as a space
        start = end + 1;
    }

    FaceText laidOut;
    laidOut.font_ = QRawFont::fromFont(font, QFontDatabase::Latin);
    if (!laidOut.font_.isValid() || HasShapingTables(laidOut.font_))
        return std::nullopt;
    const qreal ascent = laidOut.font_.ascent();
    const qreal lineHeight = ascent + laidOut.font_.descent();
    const qreal leading = laidOut.font_.leading();
    const bool clips = !(flags & Qt::TextDontClip);
    laidOut.letterSpacing_ = InLayoutUnits(font.letterSpacing());

    // Lines and their widths as Qt's drawText lays them out: each line on a
    // whole pixel below the one before and the leading.
    struct Line {
        qsizetype first = 0;  // of the glyphs
        qsizetype count = 0;
        qreal y = 0;
        qreal width = 0;
    };
    QVarLengthArray<Line, 8> laidLines;
    QVarLengthArray<qreal, 64> advances;  // of every glyph, spacing included
    qreal height = -leading;
    qreal width = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QList<quint32> glyphs = laidOut.font_.glyphIndexesForString(lines[i].toString());
        if (glyphs.size() != lines[i].size() || glyphs.contains(0u))
            return std::nullopt;  // a character the face lacks
        QVarLengthArray<QPointF, 64> glyphAdvances(glyphs.size());
        if (!laidOut.font_.advancesForGlyphIndexes(glyphs.constData(), glyphAdvances.data(), int(glyphs.size())))
            return std::nullopt;
        Line line{.first = laidOut.glyphs_.size(), .count = glyphs.size()};
        laidOut.glyphs_.append(glyphs);
        for (const QPointF &advance : glyphAdvances) {
            advances.append(advance.x() + laidOut.letterSpacing_);
            line.width += advances.back();
        }
        height = std::ceil(height + leading);
        line.y = height;
        height += lineHeight;
        width = std::max(width, line.width);
        // drawText lays out no more lines once the rectangle is full.
        if (clips && height >= rect.height() && i + 1 < lines.size())
            return std::nullopt;
        laidLines.append(line);
    }

    qreal yOffset = 0;
    if (flags & Qt::AlignBottom)
        yOffset = rect.height() - height;
    else if (flags & Qt::AlignVCenter)
        yOffset = (rect.height() - height) / 2;
    const auto xOffset = [&](qreal lineWidth) -> qreal {
        if (flags & Qt::AlignRight)
            return rect.width() - lineWidth;
        if (flags & Qt::AlignHCenter)
            return (rect.width() - lineWidth) / 2;
        return 0;
    };
    laidOut.bounds_ = QRectF(rect.x() + xOffset(width), rect.y() + yOffset, width, height);
    if (clips && !QRectF(rect).contains(laidOut.bounds_))
        return std::nullopt;

    const qreal top = InLayoutUnits(rect.y() + yOffset);
    laidOut.positions_.reserve(laidOut.glyphs_.size());
    for (const Line &line : laidLines) {
        qreal x = InLayoutUnits(rect.x() + xOffset(line.width));
        const qreal baseline = top + InLayoutUnits(line.y) + ascent;
        for (qsizetype g = line.first; g < line.first + line.count; ++g) {
            laidOut.positions_.append(QPointF(x, baseline));
            x += advances[g];
        }
    }
    laidOut.advances_ = QList<qreal>(advances.begin(), advances.begin() + laidLines.front().count);
    return laidOut;
}

int FaceText::Advance(qsizetype count) const
{
    qreal sum = 0;
    for (qsizetype i = 0; i < std::min(count, advances_.size()); ++i)
        sum += advances_[i];
    return qRound(sum);
}

int FaceText::CharacterAdvance(qsizetype index) const
{
    // A character measured alone is measured without letter spacing.
    return index >= 0 && index < advances_.size() ? qRound(advances_[index] - letterSpacing_) : 0;
}

void FaceText::Draw(QPainter &painter) const
{
    QGlyphRun run;
    run.setRawFont(font_);
    run.setGlyphIndexes(glyphs_);
    run.setPositions(positions_);
    painter.drawGlyphRun(QPointF(0, 0), run);
}

}  // namespace vcl
