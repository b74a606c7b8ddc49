/*
 * Measures the laid-out text to find what the bottom edge hides, marks the cut when painting and
 * offers the full text as a tooltip. lastWholeLine feeds cueRect, and both paintEvent and the
 * tooltip branch of viewportEvent go by its result, so the mark and the tooltip agree. Nothing is
 * cached: each call walks the blocks from the first visible one. characterRect and characterAt
 * convert between document positions and viewport points using the same block geometry.
 */
#include "widgets/multi_line_box.h"

#include <QHelpEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolTip>
#include <QtMath>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QString kCue = u"…"_s;

} // namespace

MultiLineBox::MultiLineBox(QWidget *parent) : QPlainTextEdit(parent) {
    setReadOnly(true);
}

void MultiLineBox::focusInEvent(QFocusEvent *event) {
    QPlainTextEdit::focusInEvent(event);
    // The focus frame lies outside this box, so the parent has to be repainted; updating this box
    // alone would leave the old frame state on screen.
    if (parentWidget() != nullptr) {
        parentWidget()->update();
    }
}

void MultiLineBox::focusOutEvent(QFocusEvent *event) {
    QPlainTextEdit::focusOutEvent(event);
    if (parentWidget() != nullptr) {
        parentWidget()->update();
    }
}

// Walks the lines downwards and remembers each one that fits, so the first line to cross the
// bottom edge ends the search with the one before it. When not even the first line fits, the
// result keeps its empty rect.
MultiLineBox::LastWholeLine MultiLineBox::lastWholeLine() const {
    LastWholeLine last;
    const qreal bottom = viewport()->height();
    const QPointF offset = contentOffset();
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        const QRectF blockRect = blockBoundingGeometry(block).translated(offset);
        const QTextLayout *layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const QRectF rect = line.rect().translated(blockRect.topLeft());
            if (rect.bottom() > bottom) {
                return last;
            }
            last.rect = rect;
            // Line offsets count from the start of the block, so the block's position is added to
            // get a document position. The paragraph break after the line is not included.
            last.end = block.position() + line.textStart() + line.textLength();
            // Kept apart from rect, which spans the whole width given to the line, not just its
            // text.
            last.textWidth = line.naturalTextWidth();
        }
        if (blockRect.top() > bottom) {
            break;
        }
    }
    return last;
}

QRect MultiLineBox::cueRect() const {
    const LastWholeLine last = lastWholeLine();
    if (last.rect.isEmpty()) {
        return {};
    }
    // Only text the user cannot see counts: line breaks and spaces at the
    // end of the text hide nothing.
    if (toPlainText().mid(last.end).trimmed().isEmpty()) {
        return {};
    }
    // For example, a line starting at x 4 with text 190.3 wide ends at 4 + 191 = 195; with a
    // viewport 200 wide and a cue 12 wide, the limit of 188 wins and the cue covers the end of the
    // text.
    const int width = fontMetrics().horizontalAdvance(kCue) + 1;
    const QRect line = last.rect.toAlignedRect();
    // Right after the line's text, or over its end where no room is left.
    const int left = std::min(line.left() + qCeil(last.textWidth), viewport()->width() - width);
    return {left, line.top(), width, line.height()};
}

QRect MultiLineBox::characterRect(int position) const {
    // characterCount() includes the final paragraph separator: "abc" counts 4, so positions 0 to 2
    // pass, and an empty document has none.
    if (position < 0 || position >= document()->characterCount() - 1) {
        return {};
    }
    const QTextBlock block = document()->findBlock(position);
    // Asked first, as it lays the block out when it is not yet.
    const QRectF blockRect = blockBoundingGeometry(block).translated(contentOffset());
    const QTextLayout *layout = block.layout();
    const int inBlock = position - block.position();
    const QTextLine line = layout->lineForTextPosition(inBlock);
    if (!line.isValid()) {
        return {};
    }
    const qreal start = line.cursorToX(inBlock);
    const qreal end = line.cursorToX(inBlock + 1);
    const QPointF origin = blockRect.topLeft() + layout->position();
    // In right-to-left text the cursor moves left as the position grows, so the smaller x is the
    // left edge and the width is an absolute value.
    return QRectF(origin.x() + std::min(start, end), origin.y() + line.y(), std::abs(end - start),
                  line.height())
        .toAlignedRect();
}

// Finds the line by height first, then the character by its two cursor edges. Both ranges leave
// out their far edge, so a point on a shared border matches one neighbour, not both.
int MultiLineBox::characterAt(const QPoint &point) const {
    const QPointF offset = contentOffset();
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        const QRectF blockRect = blockBoundingGeometry(block).translated(offset);
        if (blockRect.top() > point.y()) {
            break;
        }
        const QTextLayout *layout = block.layout();
        const QPointF origin = blockRect.topLeft() + layout->position();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            if (point.y() < origin.y() + line.y() ||
                point.y() >= origin.y() + line.y() + line.height()) {
                continue;
            }
            const int lineEnd = line.textStart() + line.textLength();
            for (int at = line.textStart(); at < lineEnd; ++at) {
                const qreal start = origin.x() + line.cursorToX(at);
                const qreal end = origin.x() + line.cursorToX(at + 1);
                if (point.x() >= std::min(start, end) && point.x() < std::max(start, end)) {
                    return block.position() + at;
                }
            }
            // The point is level with this line but beside its text, so no later line is tried.
            return -1;
        }
    }
    return -1;
}

void MultiLineBox::paintEvent(QPaintEvent *event) {
    QPlainTextEdit::paintEvent(event);
    const QRect cue = cueRect();
    if (cue.isEmpty()) {
        return;
    }
    QPainter painter(viewport());
    const QColor base = palette().color(QPalette::Base);
    // The line cut by the bottom edge goes, so the box ends with the cue.
    painter.fillRect(QRect(0, cue.bottom() + 1, viewport()->width(), viewport()->height()), base);
    // Wipes any characters under the cue, which overlap it when it was moved left for lack of
    // room.
    painter.fillRect(cue, base);
    painter.setPen(palette().color(QPalette::Text));
    painter.setFont(font());
    painter.drawText(cue, Qt::AlignLeft | Qt::AlignVCenter, kCue);
}

bool MultiLineBox::viewportEvent(QEvent *event) {
    if (event->type() != QEvent::ToolTip) {
        return QPlainTextEdit::viewportEvent(event);
    }
    // Asked when the pointer rests, so it is measured on the laid-out text.
    const bool scrolledDown = verticalScrollBar()->value() > 0;
    // isTextCut() sees only what is hidden below; text scrolled off the top needs the second test.
    if (isTextCut() || scrolledDown) {
        const auto *help = static_cast<QHelpEvent *>(event);
        QToolTip::showText(help->globalPos(), toPlainText(), viewport(), viewport()->rect());
    } else {
        QToolTip::hideText();
        event->ignore();
    }
    return true;
}
