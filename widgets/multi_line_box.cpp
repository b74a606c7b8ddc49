#include "widgets/multi_line_box.h"

#include "widgets/focus_frame.h"

#include <QPainter>

MultiLineBox::MultiLineBox(QWidget *parent) : QPlainTextEdit(parent) {}

void MultiLineBox::focusInEvent(QFocusEvent *event) {
    QPlainTextEdit::focusInEvent(event);
    viewport()->update();
}

void MultiLineBox::focusOutEvent(QFocusEvent *event) {
    QPlainTextEdit::focusOutEvent(event);
    viewport()->update();
}

void MultiLineBox::paintEvent(QPaintEvent *event) {
    QPlainTextEdit::paintEvent(event);
    if (hasFocus()) {
        QPainter painter(viewport());
        drawFocusFrame(painter, viewport()->rect(), palette().color(QPalette::Base));
    }
}
