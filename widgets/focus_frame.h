#pragma once

// The frame that shows which control has the keyboard focus: two pixels wide,
// in black or white, whichever stands out more against what it is drawn on,
// so that it keeps a contrast of at least 3:1 (the usual floor for a focus
// indicator) on any background.

#include <QColor>
#include <QRect>

class QPainter;

inline constexpr int kFocusFrameWidth = 2;

// The contrast ratio of two colours, from 1 (equal) to 21 (black on white),
// from their relative luminance in sRGB.
double contrastRatio(QColor a, QColor b);

// Black or white, whichever contrasts more with background.
QColor focusFrameColour(QColor background);

// Draws the frame just inside area, over background.
void drawFocusFrame(QPainter &painter, const QRect &area, QColor background);
