#include "widgets/pixel_outline.h"

#include <QPainter>
#include <QPen>

QRect devicePixels(const QPainter &painter, const QRect &area) {
    const QRectF mapped = painter.deviceTransform().mapRect(QRectF(area));
    // Rounded as the painter rounds the edges of a filled rectangle, so the
    // outline lies on the outermost pixels of the control's background.
    const int left = qRound(mapped.left());
    const int top = qRound(mapped.top());
    const int right = qRound(mapped.right()) - 1;
    const int bottom = qRound(mapped.bottom()) - 1;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

void drawPixelOutline(QPainter &painter, const QRect &area, QColor colour) {
    const QRect pixels = devicePixels(painter, area);
    if (pixels.isEmpty()) {
        return;
    }
    painter.save();
    // Draw in device pixels: undo the scale and the offset the painter adds.
    painter.setWorldTransform(painter.deviceTransform().inverted() * painter.worldTransform());
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    // Filled one-pixel strips rather than a pen: their pixels are exact.
    painter.fillRect(QRect(pixels.left(), pixels.top(), pixels.width(), 1), colour);
    painter.fillRect(QRect(pixels.left(), pixels.bottom(), pixels.width(), 1), colour);
    painter.fillRect(QRect(pixels.left(), pixels.top(), 1, pixels.height()), colour);
    painter.fillRect(QRect(pixels.right(), pixels.top(), 1, pixels.height()), colour);
    painter.restore();
}
