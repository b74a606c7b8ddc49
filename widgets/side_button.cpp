/*
 * Paints a button in a look worked out afresh at each paint from the mouse, the pressed state and
 * the focus, so no look is stored that could go stale. Being current is separate state, which is
 * reported to assistive technology and does not affect painting.
 */
#include "widgets/side_button.h"

#include "widgets/return_key.h"

#include <QAccessible>
#include <QPainter>

// Hot wins over focus: a focused button under the mouse is drawn hot.
SideButton::Look sideButtonLook(bool underMouse, bool pressed, bool focused) {
    if (underMouse || pressed) {
        return SideButton::Look::Hot;
    }
    return focused ? SideButton::Look::Focused : SideButton::Look::Plain;
}

SideButton::SideButton(const QString &caption, QColor themeBackground, QColor themeText,
                       QWidget *parent)
    : QAbstractButton(parent), themeBackground_(themeBackground), themeText_(themeText) {
    setText(caption);
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer clears the background, so paintEvent has to cover the whole rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    clickOnReturn(this);
}

SideButton::Look SideButton::look() const {
    return sideButtonLook(underMouse(), isDown(), hasFocus());
}

void SideButton::setCurrent(bool current) {
    if (current == current_) {
        return;
    }
    // Set before the event goes out, so that a listener asking isCurrent() in response gets the
    // new value.
    current_ = current;
    QAccessible::State changed;
    // These flags name the states that changed, not their new values, so they are true when
    // current is turned off too.
    changed.checked = true;
    changed.pressed = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

QSize SideButton::sizeHint() const {
    return {32, 32};
}

void SideButton::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    // The rest of the window is white; the corners of the hot look show it.
    painter.fillRect(rect(), Qt::white);
    QColor caption = Qt::black;
    switch (look()) {
    case Look::Hot:
        // The half-pixel inset below keeps the one-pixel outline inside the widget: at 32 pixels
        // wide it runs from 0.5 to 31.5.
        painter.setPen(Qt::black);
        painter.setBrush(Qt::white);
        // A corner ellipse of 8 x 8 pixels is a corner radius of 4.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
        break;
    case Look::Focused:
        painter.fillRect(rect(), themeBackground_);
        caption = themeText_;
        break;
    case Look::Plain:
        painter.fillRect(rect(), QColor(kPlainBackground));
        break;
    }
    painter.setPen(caption);
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text());
}

void SideButton::enterEvent(QEnterEvent *event) {
    QAbstractButton::enterEvent(event);
    // look() depends on underMouse(), so crossing the edge calls for a repaint.
    update();
}

void SideButton::leaveEvent(QEvent *event) {
    QAbstractButton::leaveEvent(event);
    update();
}
