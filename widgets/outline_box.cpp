#include "widgets/outline_box.h"

#include "widgets/focus_frame.h"
#include "widgets/pixel_outline.h"

#include <QPainter>

OutlineBox::OutlineBox(QWidget *parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void OutlineBox::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    drawPixelOutline(painter, rect(), Qt::black);
    // The box inside has no border and its text reaches its edges: the
    // focus frame goes round it, on the white between it and the outline.
    for (QObject *child : children()) {
        auto *box = qobject_cast<QWidget *>(child);
        if (box != nullptr && box->hasFocus()) {
            const int w = kFocusFrameWidth;
            drawFocusFrame(painter, box->geometry().adjusted(-w, -w, w, w) & rect(), Qt::white);
        }
    }
}
