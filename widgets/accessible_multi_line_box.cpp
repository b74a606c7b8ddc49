#include "widgets/accessible_multi_line_box.h"

#include "widgets/accessible_text_pieces.h"
#include "widgets/multi_line_box.h"
#include "widgets/value_box.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessibleWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <vector>

namespace {

// Read-only multi-line text with the box's text, caret and selection, read
// line by line as the box wraps it. Qt's own description of a text box reads
// the text as it is, so "※" would be read out as a symbol.
class AccessibleMultiLineBox : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleMultiLineBox(MultiLineBox *box)
        : QAccessibleWidget(box, QAccessible::EditableText) {}

    void *interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface *>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) {
            return spoken();
        }
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.editable = false;
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    // The text is all there is to read: the viewport and the scroll bars,
    // which never show, are parts of the box, not things in it.
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override {
        const QTextCursor cursor = box()->textCursor();
        *startOffset = 0;
        *endOffset = 0;
        if (selectionIndex == 0 && cursor.hasSelection()) {
            *startOffset = cursor.selectionStart();
            *endOffset = cursor.selectionEnd();
        }
    }
    int selectionCount() const override { return box()->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int) override {
        QTextCursor cursor = box()->textCursor();
        cursor.clearSelection();
        box()->setTextCursor(cursor);
    }
    void setSelection(int, int startOffset, int endOffset) override {
        QTextCursor cursor(box()->document());
        cursor.setPosition(bounded(startOffset));
        cursor.setPosition(bounded(endOffset), QTextCursor::KeepAnchor);
        box()->setTextCursor(cursor);
    }
    int cursorPosition() const override { return box()->textCursor().position(); }
    void setCursorPosition(int position) override {
        QTextCursor cursor(box()->document());
        cursor.setPosition(bounded(position));
        box()->setTextCursor(cursor);
    }
    QString text(int startOffset, int endOffset) const override {
        return spoken().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(box()->toPlainText().size()); }

    QRect characterRect(int offset) const override {
        const QRect local = box()->characterRect(offset);
        if (local.isNull()) {
            return {};
        }
        return {box()->viewport()->mapToGlobal(local.topLeft()), local.size()};
    }

    int offsetAtPoint(const QPoint &point) const override {
        return box()->characterAt(box()->viewport()->mapFromGlobal(point));
    }

    void scrollToSubstring(int startIndex, int) override { setCursorPosition(startIndex); }

    QString attributes(int offset, int *startOffset, int *endOffset) const override {
        // One run of plain text with no attributes of its own.
        *startOffset = offset < 0 ? -1 : 0;
        *endOffset = offset < 0 ? -1 : characterCount();
        return {};
    }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType kind, int *startOffset,
                             int *endOffset) const override {
        return piece(offset, kind, -1, startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType kind, int *startOffset,
                         int *endOffset) const override {
        return piece(offset, kind, 0, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType kind, int *startOffset,
                            int *endOffset) const override {
        return piece(offset, kind, 1, startOffset, endOffset);
    }

private:
    MultiLineBox *box() const { return static_cast<MultiLineBox *>(widget()); }
    QString spoken() const { return spokenBoxText(box()->toPlainText()); }
    int bounded(int offset) const { return std::clamp(offset, 0, characterCount()); }

    QString piece(int offset, QAccessible::TextBoundaryType kind, int step, int *startOffset,
                  int *endOffset) const {
        const QString read = spoken();
        const TextPiece found = textPiece(
            read, kind == QAccessible::LineBoundary ? lineStarts() : pieceStarts(read, kind), kind,
            offset, step);
        *startOffset = found.start;
        *endOffset = found.end;
        return found.text;
    }

    // Where each line starts as the box lays its text out, each paragraph
    // wrapped at the box's width, and then the text's end. The line break
    // that ends a paragraph belongs to its last line; a text ending in one
    // ends with an empty line, where the caret goes after it.
    std::vector<int> lineStarts() const {
        std::vector<int> starts;
        QTextDocument *document = box()->document();
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            // Asked first, as it lays the block out when it is not yet.
            document->documentLayout()->blockBoundingRect(block);
            const QTextLayout *layout = block.layout();
            starts.push_back(block.position());
            for (int i = 1; layout != nullptr && i < layout->lineCount(); ++i) {
                starts.push_back(block.position() + layout->lineAt(i).textStart());
            }
        }
        starts.push_back(characterCount());
        return starts;
    }
};

} // namespace

QAccessibleInterface *accessibleMultiLineBox(MultiLineBox *box) {
    return new AccessibleMultiLineBox(box);
}
