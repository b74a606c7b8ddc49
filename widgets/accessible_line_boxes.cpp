#include "widgets/accessible_line_boxes.h"

#include "widgets/accessible_text_pieces.h"
#include "widgets/keyword_box.h"
#include "widgets/value_box.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A line edit's text, selection and caret. Character places are worked out
// from the font, as the box lays its text out: on one line, aligned as the
// box says while it fits, and moved along with the caret when it does not.
class AccessibleLineBox : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleLineBox(QLineEdit *box)
        : QAccessibleWidget(box, QAccessible::EditableText) {}

    void *interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface *>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) {
            return read();
        }
        return QAccessibleWidget::text(kind);
    }

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override {
        *startOffset = 0;
        *endOffset = 0;
        if (selectionIndex == 0 && box()->hasSelectedText()) {
            *startOffset = box()->selectionStart();
            *endOffset = *startOffset + box()->selectionLength();
        }
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int) override { box()->deselect(); }
    void setSelection(int, int startOffset, int endOffset) override {
        box()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override {
        return read().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(box()->text().size()); }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType kind, int *startOffset,
                             int *endOffset) const override {
        return answerTextPiece(read(), kind, offset, -1, startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType kind, int *startOffset,
                         int *endOffset) const override {
        return answerTextPiece(read(), kind, offset, 0, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType kind, int *startOffset,
                            int *endOffset) const override {
        return answerTextPiece(read(), kind, offset, 1, startOffset, endOffset);
    }

    QRect characterRect(int offset) const override {
        const QString text = box()->text();
        if (offset < 0 || offset >= text.size()) {
            return {};
        }
        const QFontMetrics metrics(box()->font());
        const QRect area = textArea();
        const int left = textLeft(metrics, area) + metrics.horizontalAdvance(text.left(offset));
        const QRect local(left, area.center().y() - metrics.height() / 2,
                          metrics.horizontalAdvance(text.at(offset)), metrics.height());
        return QRect(box()->mapToGlobal(local.topLeft()), local.size());
    }

    int offsetAtPoint(const QPoint &point) const override {
        const QPoint local = box()->mapFromGlobal(point);
        const QString text = box()->text();
        const QFontMetrics metrics(box()->font());
        const QRect area = textArea();
        if (!area.contains(local)) {
            return -1;
        }
        int right = textLeft(metrics, area);
        for (int i = 0; i < text.size(); ++i) {
            right += metrics.horizontalAdvance(text.at(i));
            if (local.x() < right) {
                return i;
            }
        }
        return -1;
    }

    void scrollToSubstring(int startIndex, int) override { box()->setCursorPosition(startIndex); }

    QString attributes(int offset, int *startOffset, int *endOffset) const override {
        // One run of plain text with no attributes of its own.
        *startOffset = offset < 0 ? -1 : 0;
        *endOffset = offset < 0 ? -1 : characterCount();
        return {};
    }

protected:
    QLineEdit *box() const { return static_cast<QLineEdit *>(widget()); }
    // The text as it is read, one character for each the box holds.
    virtual QString read() const { return box()->text(); }

private:
    // The line edit leaves two pixels on either side of its text.
    static constexpr int kTextMargin = 2;

    // Where the line edit lays its text out: inside the frame its style
    // draws, less the text margins and two pixels at either side.
    QRect textArea() const {
        QStyleOptionFrame frame;
        frame.initFrom(box());
        frame.rect = box()->contentsRect();
        frame.lineWidth =
            box()->hasFrame()
                ? box()->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, box())
                : 0;
        frame.midLineWidth = 0;
        frame.state |= QStyle::State_Sunken;
        if (box()->isReadOnly()) {
            frame.state |= QStyle::State_ReadOnly;
        }
        return box()
            ->style()
            ->subElementRect(QStyle::SE_LineEditContents, &frame, box())
            .marginsRemoved(box()->textMargins())
            .adjusted(kTextMargin, 0, -kTextMargin, 0);
    }

    // Where the line edit puts its text: aligned as it is while the text
    // and one pixel more fit the area; otherwise moved along so that the
    // caret shows, which the box reports as the caret's place.
    int textLeft(const QFontMetrics &metrics, const QRect &area) const {
        const QString text = box()->text();
        const int used = metrics.horizontalAdvance(text) + 1;
        if (used > area.width()) {
            // The caret is drawn with its middle on the place between characters.
            const QRect caretRect = box()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
            const int caret = caretRect.left() + caretRect.width() / 2;
            const int unmoved =
                area.left() + metrics.horizontalAdvance(text.left(box()->cursorPosition()));
            return area.left() + std::min(0, caret - unmoved);
        }
        const Qt::Alignment alignment = box()->alignment() & Qt::AlignHorizontal_Mask;
        if (alignment & Qt::AlignRight) {
            return area.left() + area.width() - used - 1;
        }
        if (alignment & Qt::AlignHCenter) {
            // Halved towards zero, as the line edit halves the negative overhang.
            return area.left() - (used - area.width()) / 2;
        }
        return area.left();
    }
};

// Read-only text; "※" reads as "无".
class AccessibleValueBox : public AccessibleLineBox {
public:
    explicit AccessibleValueBox(ValueBox *box) : AccessibleLineBox(box) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.editable = false;
        state.selectableText = true;
        return state;
    }

protected:
    QString read() const override { return spokenBoxText(box()->text()); }
};

// Editable text, changed through the box as typing would change it, so the
// box keeps its text on one line.
class AccessibleKeywordBox : public AccessibleLineBox, public QAccessibleEditableTextInterface {
public:
    explicit AccessibleKeywordBox(KeywordBox *box) : AccessibleLineBox(box) {}

    void *interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::EditableTextInterface) {
            return static_cast<QAccessibleEditableTextInterface *>(this);
        }
        return AccessibleLineBox::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        QString text = AccessibleLineBox::text(kind);
        if (kind == QAccessible::Description && text.isEmpty()) {
            text = box()->placeholderText();
        }
        return text;
    }

    void setText(QAccessible::Text kind, const QString &text) override {
        if (kind == QAccessible::Value) {
            box()->setText(text);
            return;
        }
        AccessibleLineBox::setText(kind, text);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = box()->isReadOnly();
        state.editable = !state.readOnly;
        state.selectableText = true;
        return state;
    }

    void deleteText(int startOffset, int endOffset) override {
        replaceText(startOffset, endOffset, QString());
    }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString &text) override {
        if (box()->isReadOnly()) {
            return;
        }
        const int length = characterCount();
        const int start = std::clamp(startOffset, 0, length);
        const int end = std::clamp(endOffset, start, length);
        box()->setText(box()->text().replace(start, end - start, text));
        box()->setCursorPosition(start + static_cast<int>(text.size()));
    }
};

} // namespace

QAccessibleInterface *accessibleLineBox(const QString &className, QObject *object) {
    if (className == u"ValueBox"_s) {
        if (auto *box = qobject_cast<ValueBox *>(object)) {
            return new AccessibleValueBox(box);
        }
    }
    if (className == u"KeywordBox"_s) {
        if (auto *box = qobject_cast<KeywordBox *>(object)) {
            return new AccessibleKeywordBox(box);
        }
    }
    return nullptr;
}
