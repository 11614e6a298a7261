#include "toolkit/qt/ClassicLookStyle.h"

#include <QPainter>
#include <QPen>
#include <QStyleOption>

#include <optional>

#include "toolkit/qt/AcceleratorMarks.h"
#include "toolkit/qt/ClassicFrames.h"
#include "toolkit/qt/FaceText.h"
#include "toolkit/qt/PixelExactPainting.h"

namespace vcl {

namespace {

// The classic radio indicator, 12 by 12: outer ring dark above and white
// below, inner ring black above and light below, white inside.
constexpr const char *kRadioRings[12] = {
    "....oooo....", "..ooiiiioo..", ".oii    iiO.", ".oi      IO.", "oi        IO", "oi        IO",
    "oi        IO", "oi        IO", ".oI      IO.", ".OII    IIO.", "..OOIIIIOO..", "....OOOO....",
};
constexpr const char *kRadioDot[4] = {
    " XX ",
    "XXXX",
    "XXXX",
    " XX ",
};

// The colour of one letter of kRadioRings; invalid where nothing is drawn.
QColor RingColour(char letter, const QPalette &palette, const QColor &inside)
{
    switch (letter) {
    case 'o':
        return palette.dark().color();
    case 'i':
        return palette.shadow().color();
    case 'O':
        return palette.light().color();
    case 'I':
        return palette.midlight().color();
    case ' ':
        return inside;
    default:
        return {};
    }
}

// Fills a pattern's pixels, a run of one colour in a row with one
// rectangle: the same pixels as one per pixel, each covered once, at a
// fraction of the painter calls. A scaled painter rounds each rectangle's
// edges on its own, so there every pixel keeps its own rectangle.
template <typename ColourOf>
void FillRuns(QPainter &painter, QPoint origin, const char *const *rows, int height, const ColourOf &colourOf)
{
    const bool merge = PaintsUnscaled(painter);
    for (int y = 0; y < height; ++y) {
        const char *row = rows[y];
        for (int x = 0; row[x] != '\0';) {
            int end = x + 1;
            while (merge && row[end] == row[x])
                ++end;
            if (const QColor colour = colourOf(row[x]); colour.isValid())
                painter.fillRect(QRect(origin + QPoint(x, y), QSize(end - x, 1)), colour);
            x = end;
        }
    }
}

void DrawRadio(QPainter &painter, const QStyleOption &option)
{
    const QPalette &palette = option.palette;
    const bool enabled = option.state & QStyle::State_Enabled;
    const QColor inside =
        enabled && !(option.state & QStyle::State_Sunken) ? palette.base().color() : palette.button().color();
    const QPoint origin(option.rect.x(), option.rect.y() + (option.rect.height() - 12) / 2);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    FillRuns(painter, origin, kRadioRings, 12, [&](char letter) { return RingColour(letter, palette, inside); });
    if (option.state & QStyle::State_On) {
        const QColor dot = enabled ? palette.text().color() : palette.dark().color();
        FillRuns(painter, origin + QPoint(4, 4), kRadioDot, 4,
                 [&](char letter) { return letter == 'X' ? dot : QColor(); });
    }
    painter.restore();
}

// The accelerator's underline, one pixel thick, just below the baseline.
void FillUnderline(QPainter &painter, int left, int baseline, int width, const QColor &colour)
{
    painter.fillRect(QRect(left, baseline + 1, width, 1), colour);
}

void DrawAcceleratorUnderline(QPainter &painter, const FaceText &text, qsizetype accelerator, const QColor &colour)
{
    const QRect bounds = text.BoundingRect();
    FillUnderline(painter, bounds.left() + text.Advance(accelerator), bounds.top() + painter.fontMetrics().ascent(),
                  text.CharacterAdvance(accelerator), colour);
}

}  // namespace

ClassicLookStyle::ClassicLookStyle(QStyle *base) : QProxyStyle(base) {}

void ClassicLookStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                   const QWidget *widget) const
{
    const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
    if (element == CE_PushButtonBevel && button && (button->features & QStyleOptionButton::DefaultButton)) {
        // The default button: a black frame, the usual button inside it.
        painter->save();
        painter->setPen(button->palette.shadow().color());
        painter->setBrush(Qt::NoBrush);
        // A one-pixel outline reaches one pixel further right and down than the rectangle's size,
        // so the size is cut by one to keep the frame inside the button.
        painter->drawRect(button->rect.adjusted(0, 0, -1, -1));
        painter->restore();
        QStyleOptionButton inner = *button;
        inner.rect = button->rect.adjusted(1, 1, -1, -1);
        // Without this flag the base style draws an ordinary button, one pixel smaller on each
        // side, within the frame.
        inner.features &= ~QStyleOptionButton::DefaultButton;
        QProxyStyle::drawControl(element, &inner, painter, widget);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void ClassicLookStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                     const QWidget *widget) const
{
    if (element == PE_IndicatorRadioButton) {
        DrawRadio(*painter, *option);
        return;
    }
    if (painter && option) {
        if ((element == PE_Frame && FillSunkenFrame(*painter, *option)) ||
            (element == PE_PanelButtonCommand && FillRaisedButtonPanel(*painter, *option)) ||
            (element == PE_FrameGroupBox && FillGroupBoxFrame(*painter, *option)))
            return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void ClassicLookStyle::drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette,
                                    bool enabled, const QString &text, QPalette::ColorRole textRole) const
{
    qsizetype accelerator = -1;
    const QString shown = WithoutMarks(text, accelerator);
    const bool underline = (flags & Qt::TextShowMnemonic) && accelerator >= 0 && !shown.contains(QLatin1Char('\n')) &&
                           !(flags & Qt::TextWordWrap);
    // Enabled text in the window face, placed by its advances: the base
    // style's pen and drawText, without laying the text out.
    if (enabled) {
        if (const std::optional<FaceText> laidOut = FaceText::LayOut(*painter, rect, flags, underline ? shown : text)) {
            const QPen pen = painter->pen();
            if (textRole != QPalette::NoRole)
                painter->setPen(QPen(palette.brush(textRole), pen.widthF()));
            laidOut->Draw(*painter);
            painter->setPen(pen);
            if (underline)
                DrawAcceleratorUnderline(*painter, *laidOut, accelerator,
                                         textRole == QPalette::NoRole ? pen.color() : palette.color(textRole));
            return;
        }
    }
    if (!underline) {
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
        return;
    }
    // The text without its mark, then the accelerator's underline, one
    // pixel thick, just below the baseline.
    const int plainFlags = (flags & ~Qt::TextShowMnemonic) | Qt::TextHideMnemonic;
    QString escaped = shown;
    escaped.replace(QLatin1Char('&'), QStringLiteral("&&"));
    QProxyStyle::drawItemText(painter, rect, plainFlags, palette, enabled, escaped, textRole);

    const QFontMetrics metrics = painter->fontMetrics();
    const QRect textRect = metrics.boundingRect(rect, plainFlags, escaped);
    const int left = textRect.left() + metrics.horizontalAdvance(shown.left(accelerator));
    const int width = metrics.horizontalAdvance(shown.at(accelerator));
    const int baseline = textRect.top() + metrics.ascent();
    QColor colour = textRole == QPalette::NoRole ? painter->pen().color() : palette.color(textRole);
    if (!enabled)
        colour = palette.color(QPalette::Disabled, textRole == QPalette::NoRole ? QPalette::WindowText : textRole);
    FillUnderline(*painter, left, baseline, width, colour);
}

}  // namespace vcl
