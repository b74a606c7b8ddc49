#pragma once

// A button down the window's left edge that draws itself in one of three
// looks: hot (under the mouse or pressed), focused (the page's theme colours),
// or plain. The button of the page showing is its page's current button:
// assistive technology reads it as checked and pressed, while its looks stay
// the same.

#include <QAbstractButton>
#include <QColor>

class SideButton : public QAbstractButton {
    Q_OBJECT

public:
    enum class Look { Hot, Focused, Plain };

    static constexpr QRgb kPlainBackground = qRgb(243, 243, 243);

    SideButton(const QString &caption, QColor themeBackground, QColor themeText,
               QWidget *parent = nullptr);

    Look look() const;
    bool isCurrent() const { return current_; }
    void setCurrent(bool current);
    QColor themeBackground() const { return themeBackground_; }
    QColor themeText() const { return themeText_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QColor themeBackground_;
    QColor themeText_;
    bool current_ = false;
};

SideButton::Look sideButtonLook(bool underMouse, bool pressed, bool focused);
