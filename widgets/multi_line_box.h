#pragma once

// A read-only multi-line box without scroll bars, of a fixed size. A text
// longer than the box would simply stop at its bottom edge, with nothing to
// say that more follows; so while text lies below the last whole line shown,
// the box ends with that line and closes it with "…"; and while any of its
// text is out of sight, it gives its whole text as its tooltip.
//
// It has no border of its own to light up when it takes the keyboard focus,
// and its text runs up to its edges: the frame that holds it draws the focus
// frame round it (a blinking caret alone is easily missed), and is told when to.

#include <QPlainTextEdit>
#include <QRect>

class MultiLineBox : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit MultiLineBox(QWidget *parent = nullptr);

    // Where "…" is drawn, in viewport coordinates: at the end of the last
    // whole line shown while text follows it; empty when nothing is hidden below.
    QRect cueRect() const;
    // Whether some of the text lies below the part shown.
    bool isTextCut() const { return !cueRect().isEmpty(); }

    // Where the character at position is drawn, in viewport coordinates, also
    // when it is out of sight; empty when position is outside the text.
    QRect characterRect(int position) const;
    // The place of the character drawn at point, in viewport coordinates; -1
    // where no character is drawn.
    int characterAt(const QPoint &point) const;

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    // The last line wholly inside the viewport (empty when none) and the
    // document position just after it.
    struct LastWholeLine {
        QRectF rect;
        int end = 0;
        qreal textWidth = 0;
    };
    LastWholeLine lastWholeLine() const;
};
