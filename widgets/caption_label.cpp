#include "widgets/caption_label.h"

#include "widgets/pixel_outline.h"

#include <QPainter>

CaptionLabel::CaptionLabel(const QString &text, QColor background, QColor foreground,
                           QWidget *parent)
    : QLabel(text, parent) {
    setAlignment(Qt::AlignCenter);
    setWordWrap(false);
    setTextFormat(Qt::PlainText);
    // The border is drawn in black whatever the text colour, so it is not a
    // QFrame border (which takes the text colour).
    setContentsMargins(1, 1, 1, 1);
    QPalette colours = palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colours.setColor(group, QPalette::Window, background);
        colours.setColor(group, QPalette::WindowText, foreground);
    }
    setPalette(colours);
    setAutoFillBackground(true);
}

void CaptionLabel::setCaption(const QString &caption) {
    if (caption == text()) {
        return;
    }
    setText(caption);
    emit captionChanged(caption);
}

void CaptionLabel::paintEvent(QPaintEvent *event) {
    QLabel::paintEvent(event);
    QPainter painter(this);
    drawPixelOutline(painter, rect(), Qt::black);
}
