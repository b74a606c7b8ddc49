#pragma once

// A read-only, borderless box of wrapped text. It has no border of its own to
// light up when it takes the keyboard focus, and its text runs up to its
// edges: the frame that holds it draws the focus frame round it (a blinking
// caret alone is easily missed), and is told when to.

#include <QPlainTextEdit>

class MultiLineBox : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit MultiLineBox(QWidget *parent = nullptr);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};
