#include "widgets/multi_line_box.h"

MultiLineBox::MultiLineBox(QWidget *parent) : QPlainTextEdit(parent) {}

void MultiLineBox::focusInEvent(QFocusEvent *event) {
    QPlainTextEdit::focusInEvent(event);
    if (parentWidget() != nullptr) {
        parentWidget()->update();
    }
}

void MultiLineBox::focusOutEvent(QFocusEvent *event) {
    QPlainTextEdit::focusOutEvent(event);
    if (parentWidget() != nullptr) {
        parentWidget()->update();
    }
}
