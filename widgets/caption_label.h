#pragma once

// A caption with a black single-line border, its text centred on one line in
// the colours of its page.

#include <QLabel>

class CaptionLabel : public QLabel {
    Q_OBJECT

public:
    CaptionLabel(const QString &text, QColor background, QColor foreground,
                 QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
