/*
 * Paints a white, outlined box and places the picture in it through pictureRect. Setting or
 * clearing the picture only stores the image and schedules a repaint; the placement is worked out
 * anew in paintEvent.
 */
#include "widgets/picture_box.h"

#include "widgets/pixel_outline.h"

#include <QPainter>
#include <algorithm>

QRect pictureRect(QSize picture, const QRect &area) {
    if (picture.isEmpty() || area.isEmpty()) {
        return {};
    }
    QSize shown = picture;
    if (shown.width() > area.width() || shown.height() > area.height()) {
        shown = picture.scaled(area.size(), Qt::KeepAspectRatio);
        // Integer scaling can round a side to zero: 1000 by 2 fitted into 100 by 100 gives 100 by
        // 0, raised here to 100 by 1.
        shown = shown.expandedTo(QSize(1, 1));
    }
    const QPoint offset((area.width() - shown.width()) / 2, (area.height() - shown.height()) / 2);
    return {area.topLeft() + offset, shown};
}

PictureBox::PictureBox(QWidget *parent) : QWidget(parent) {
    // Qt then leaves the background unerased, so paintEvent must fill the whole rect.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setPicture(const QImage &image) {
    picture_ = image;
    update();
}

void PictureBox::clearPicture() {
    picture_ = QImage();
    update();
}

void PictureBox::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    drawPixelOutline(painter, rect(), Qt::black);
    const QRect target = pictureRect(picture_.size(), rect().adjusted(1, 1, -1, -1));
    if (target.isEmpty()) {
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform, target.size() != picture_.size());
    painter.drawImage(target, picture_);
}
