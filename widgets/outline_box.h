#pragma once

// A white rectangle with a solid black one-pixel outline that holds one
// multi-line box. It draws its outline itself rather than being a QFrame: a
// QFrame reads as a window of its own to assistive technology, which then
// ignores the box inside it. While the box has the keyboard focus, the focus
// frame is drawn round it.

#include <QWidget>

class OutlineBox : public QWidget {
    Q_OBJECT

public:
    explicit OutlineBox(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
