/*
 * Picks black or white by the contrast each has with the background, then paints the frame as four
 * filled strips. A colour passes from linearChannel through relativeLuminance to contrastRatio,
 * which takes its arguments in either order.
 */
#include "widgets/focus_frame.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

double linearChannel(int value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double relativeLuminance(QColor colour) {
    return 0.2126 * linearChannel(colour.red()) + 0.7152 * linearChannel(colour.green()) +
           0.0722 * linearChannel(colour.blue());
}

} // namespace

double contrastRatio(QColor a, QColor b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The hardest background has a luminance near 0.18, where both ratios are about 4.6; on a tie
// black wins.
QColor focusFrameColour(QColor background) {
    return contrastRatio(Qt::black, background) >= contrastRatio(Qt::white, background)
               ? QColor(Qt::black)
               : QColor(Qt::white);
}

void drawFocusFrame(QPainter &painter, const QRect &area, QColor background) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QColor colour = focusFrameColour(background);
    const int w = kFocusFrameWidth;
    painter.fillRect(QRect(area.left(), area.top(), area.width(), w), colour);
    // QRect::bottom() is the last row inside: for rows 0 to 17 this strip starts at 16.
    painter.fillRect(QRect(area.left(), area.bottom() - w + 1, area.width(), w), colour);
    painter.fillRect(QRect(area.left(), area.top(), w, area.height()), colour);
    painter.fillRect(QRect(area.right() - w + 1, area.top(), w, area.height()), colour);
    painter.restore();
}
