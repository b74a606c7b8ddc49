#include "app/window_geometry.h"

#include <algorithm>

QSize clientSizeForFrame(const QMargins &frame) {
    const QSize inside(kWindowOuterSize.width() - frame.left() - frame.right(),
                       kWindowOuterSize.height() - frame.top() - frame.bottom());
    return inside.expandedTo(kClientContentSize);
}

namespace {

// Start of a length centred in room beginning at start, or start itself when
// the length does not fit.
int centredStart(int start, int room, int length) {
    return start + std::max(0, (room - length) / 2);
}

} // namespace

QPoint centredTopLeft(const QRect &available, QSize outer) {
    return {centredStart(available.x(), available.width(), outer.width()),
            centredStart(available.y(), available.height(), outer.height())};
}
