#pragma once

// A one-pixel outline that sits on whole device pixels at every scale.
// A logical one-pixel pen at a scale of 1.5 is a pixel and a half wide and
// straddles the edge of the control: the left and top lines fall outside the
// control and are clipped away, and the right and bottom ones smear over two
// pixels. This outline is one device pixel wide on each of the four sides,
// on the outermost pixels the control paints.

#include <QColor>
#include <QRect>

class QPainter;

// Outlines area (logical coordinates of the painter) in colour.
void drawPixelOutline(QPainter &painter, const QRect &area, QColor colour);

// The device pixels the painter fills for area.
QRect devicePixels(const QPainter &painter, const QRect &area);
