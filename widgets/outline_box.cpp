#include "widgets/outline_box.h"

#include "widgets/pixel_outline.h"

#include <QPainter>

OutlineBox::OutlineBox(QWidget *parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void OutlineBox::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    drawPixelOutline(painter, rect(), Qt::black);
}
