/*
 * Presents a line edit to assistive technology as text that can be read, selected and edited.
 * InstallFieldAccessibility registers FieldInterface, through which Qt obtains a FieldAccessible
 * for a field. That object keeps no copy of the text: each request reads or changes the QLineEdit
 * itself. Positions on the screen are worked out from the caret's rectangle, and changes to the
 * text are ignored while the field is read-only.
 */
#include "toolkit/qt/FieldAccessible.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>

#include <algorithm>

namespace vcl {

namespace {

class FieldAccessible final : public QAccessibleWidget,
                              public QAccessibleTextInterface,
                              public QAccessibleEditableTextInterface {
public:
    explicit FieldAccessible(QLineEdit *edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // Qt reaches the text interfaces through this call. Each cast must name its base class,
        // because the bases sit at different addresses in the object and a void pointer can't be
        // adjusted afterwards.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (Edit()->isReadOnly())
            state.readOnly = true;
        else
            state.editable = true;
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Value)
            return Edit()->text();
        QString text = QAccessibleWidget::text(type);
        // The placeholder stands in only where the base class has no description, so one set by
        // the program takes precedence.
        if (text.isEmpty() && type == QAccessible::Description)
            text = Edit()->placeholderText();
        return text;
    }

    void setText(QAccessible::Text type, const QString &text) override
    {
        // Only the value is the field's content; names and descriptions are the base class's
        // business and may be set on a read-only field too.
        if (type != QAccessible::Value) {
            QAccessibleWidget::setText(type, text);
            return;
        }
        if (!Edit()->isReadOnly())
            Edit()->setText(text);
    }

    // ---- the text: selection, caret, characters ----

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        // A line edit has at most one selection, index 0. Any other index, or no selection,
        // reports the empty range 0 to 0.
        if (selectionIndex != 0 || !Edit()->hasSelectedText())
            return;
        *startOffset = Edit()->selectionStart();
        *endOffset = Edit()->selectionEnd();
    }

    int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }

    // With room for one selection, adding one replaces the present one.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }

    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            Edit()->deselect();
    }

    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex != 0)
            return;
        const int start = Clamped(startOffset), end = Clamped(endOffset);
        // QLineEdit takes a start and a length. A reversed range selects backwards: 5 to 2 becomes
        // start 5, length -3, and leaves the caret at 2.
        Edit()->setSelection(start, end - start);
    }

    int cursorPosition() const override { return Edit()->cursorPosition(); }

    void setCursorPosition(int position) override { Edit()->setCursorPosition(Clamped(position)); }

    QString text(int startOffset, int endOffset) const override
    {
        // Offsets beyond the text are pulled in: for "abc", 1 to 9 becomes 1 to 3 and gives "bc".
        // A reversed range gives an empty string.
        const int start = Clamped(startOffset), end = Clamped(endOffset);
        return start < end ? Edit()->text().mid(start, end - start) : QString();
    }

    // -2 stands for the caret.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                             int *endOffset) const override
    {
        // The base class finds the boundary; here, as in the two methods below, -2 is first turned
        // into the caret's position.
        return QAccessibleTextInterface::textBeforeOffset(AtCaret(offset), boundary, startOffset, endOffset);
    }

    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                            int *endOffset) const override
    {
        return QAccessibleTextInterface::textAfterOffset(AtCaret(offset), boundary, startOffset, endOffset);
    }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                         int *endOffset) const override
    {
        return QAccessibleTextInterface::textAtOffset(AtCaret(offset), boundary, startOffset, endOffset);
    }

    // Counts UTF-16 units, as the offsets do, so a character outside the basic plane counts as
    // two.
    int characterCount() const override { return static_cast<int>(Edit()->text().size()); }

    // The fault worked around: one run over the whole text, which carries
    // no attributes of its own (it is all in the field's one font).
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        static_cast<void>(offset);
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }

    // In screen coordinates. The caret's place anchors the text, wherever
    // the field has scrolled it to.
    QRect characterRect(int offset) const override
    {
        const QString shown = Edit()->text();
        // The offset just past the last character is valid for the caret but has no character to
        // measure, so it gives an empty rectangle.
        if (offset < 0 || offset >= shown.size())
            return QRect();
        const QFontMetrics metrics(Edit()->font());
        // The start of the text plus the width of all that precedes the character; top and height
        // come from the caret, which stands on the same line.
        const int left = TextLeft(metrics) + metrics.horizontalAdvance(shown.left(offset));
        const QRect caret = Edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const QRect local(left, caret.top(), metrics.horizontalAdvance(shown.at(offset)), caret.height());
        return QRect(Edit()->mapToGlobal(local.topLeft()), local.size());
    }

    int offsetAtPoint(const QPoint &point) const override
    {
        const QPoint local = Edit()->mapFromGlobal(point);
        // -1 means no character here: the point is outside the field or, at the end of the method,
        // to the right of the text.
        if (!Edit()->rect().contains(local))
            return -1;
        const QString shown = Edit()->text();
        const QFontMetrics metrics(Edit()->font());
        const int left = TextLeft(metrics);
        for (int offset = 0; offset < shown.size(); ++offset) {
            // Takes the first character whose right edge lies beyond the point. With text starting
            // at 10 and characters 8 wide, x = 18 is not below 18, so offset 0 is passed over and
            // 1 returned. A point left of the text gives 0.
            if (local.x() < left + metrics.horizontalAdvance(shown.left(offset + 1)))
                return offset;
        }
        return -1;
    }

    void scrollToSubstring(int startIndex, int endIndex) override
    {
        // A line edit scrolls to keep its caret in view, so moving the caret does the work. It is
        // left at startIndex.
        Edit()->setCursorPosition(Clamped(endIndex));
        Edit()->setCursorPosition(Clamped(startIndex));
    }

    // ---- editing, unless read-only ----

    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, QString()); }

    // An empty range removes nothing, so the text goes in before the character at offset.
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }

    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        if (Edit()->isReadOnly())
            return;
        // An end before the start is raised to it: in a text of ten characters, 5 to 2 becomes an
        // insertion at 5 and removes nothing.
        const int start = Clamped(startOffset), end = std::max(start, Clamped(endOffset));
        // setText sets the content as a whole: it moves the caret to the end, clears the undo
        // history and emits textChanged but not textEdited.
        Edit()->setText(Edit()->text().replace(start, end - start, text));
    }

private:
    // The cast holds because the constructor accepts nothing but a QLineEdit.
    QLineEdit *Edit() const { return static_cast<QLineEdit *>(widget()); }

    // The upper bound is the length itself, not the last index, since the caret and the end of a
    // range may stand after the last character.
    int Clamped(int offset) const { return std::clamp(offset, 0, characterCount()); }

    int AtCaret(int offset) const { return offset == -2 ? cursorPosition() : offset; }

    // Where the text's first character starts, in the field's coordinates.
    int TextLeft(const QFontMetrics &metrics) const
    {
        const QRect caret = Edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        // Works back from the caret: with its middle at x = 50 and 24 pixels of text before it,
        // the text starts at 26. In a field scrolled to the right the result can be negative.
        return caret.center().x() - metrics.horizontalAdvance(Edit()->text().left(cursorPosition()));
    }
};

// Only fields that show their text: a password field keeps Qt's own
// description, which hides it.
QAccessibleInterface *FieldInterface(const QString &className, QObject *object)
{
    // Qt asks with the object's class name and then with those of its base classes, so a class
    // derived from QLineEdit can match here as well. Null lets Qt go on looking.
    if (className != QLatin1String(QLineEdit::staticMetaObject.className()))
        return nullptr;
    auto *edit = qobject_cast<QLineEdit *>(object);
    return edit && edit->echoMode() == QLineEdit::Normal ? new FieldAccessible(edit) : nullptr;
}

}  // namespace

void InstallFieldAccessibility()
{
    // The static's initialiser runs once, so repeated calls register one factory. Qt asks the
    // factory installed last first, which puts this one ahead of Qt's own handling of line edits.
    static const bool installed = [] {
        QAccessible::installFactory(FieldInterface);
        return true;
    }();
    static_cast<void>(installed);
}

}  // namespace vcl
