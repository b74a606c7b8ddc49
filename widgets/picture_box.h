#pragma once

// A box with a single-line border and a white inside that shows one picture
// centred: at its own size, or scaled down to fit keeping its proportions,
// never scaled up.

#include <QImage>
#include <QRect>
#include <QSize>
#include <QWidget>

// Where a picture of the given size goes inside area.
QRect pictureRect(QSize picture, const QRect &area);

class PictureBox : public QWidget {
    Q_OBJECT

public:
    explicit PictureBox(QWidget *parent = nullptr);

    void setPicture(const QImage &image);
    void clearPicture();
    const QImage &picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage picture_;
};
