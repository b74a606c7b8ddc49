#pragma once

// A caption with a black single-line border, its text centred on one line in
// the colours of its page.

#include <QLabel>

class CaptionLabel : public QLabel {
    Q_OBJECT

public:
    CaptionLabel(const QString &text, QColor background, QColor foreground,
                 QWidget *parent = nullptr);

    // Changes the caption and tells the controls named after it, so a screen
    // reader announces them by the caption shown.
    void setCaption(const QString &caption);

signals:
    void captionChanged(const QString &caption);

protected:
    void paintEvent(QPaintEvent *event) override;
};
