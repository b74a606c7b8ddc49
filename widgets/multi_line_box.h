#pragma once

// A read-only, borderless box of wrapped text. It has no border of its own to
// light up when it takes the keyboard focus, so it draws a focus frame inside
// its edges while it has the focus: a blinking caret alone is easily missed.

#include <QPlainTextEdit>

class MultiLineBox : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit MultiLineBox(QWidget *parent = nullptr);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
