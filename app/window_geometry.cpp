#include "app/window_geometry.h"

QSize clientSizeForFrame(const QMargins &frame) {
    const QSize inside(kWindowOuterSize.width() - frame.left() - frame.right(),
                       kWindowOuterSize.height() - frame.top() - frame.bottom());
    return inside.expandedTo(kClientContentSize);
}

QPoint centredTopLeft(const QRect &available, QSize outer) {
    return {available.x() + (available.width() - outer.width()) / 2,
            available.y() + (available.height() - outer.height()) / 2};
}
