#pragma once
// When the classic look's shortcuts (a run of pixels filled at once, a bold
// caption drawn twice) give exactly the pixels of the slower drawing they
// replace: on a painter that only moves, never scales, and with colours
// that cover what is under them.

#include <QColor>
#include <QPainter>
#include <QTransform>

#include <initializer_list>

namespace vcl {

inline bool PaintsUnscaled(const QPainter &painter)
{
    return painter.deviceTransform().type() <= QTransform::TxTranslate;
}

inline bool AllOpaque(std::initializer_list<QColor> colours)
{
    for (const QColor &colour : colours) {
        if (colour.alpha() != 255)
            return false;
    }
    return true;
}

}  // namespace vcl
