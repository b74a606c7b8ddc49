#pragma once

// The main window's size and place on the screen.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

// The window with its frame.
inline constexpr QSize kWindowOuterSize{750, 527};
// The part of the client area the controls take: the page container's far corner.
inline constexpr QSize kClientContentSize{744, 496};

// The client area that makes the window kWindowOuterSize with the given frame,
// but never so small that it clips a control. Without a frame (no window
// manager), the client area is the whole kWindowOuterSize.
QSize clientSizeForFrame(const QMargins &frame);

// Top-left corner of a window of outer size in available: centred along each
// side where it fits; where it does not, the window starts at available's top
// or left edge, so that its caption bar and top-left controls stay reachable.
QPoint centredTopLeft(const QRect &available, QSize outer);
