#include "widgets/value_box.h"

#include "widgets/focus_frame.h"

#include <QFocusEvent>
#include <QPainter>

using namespace Qt::StringLiterals;

ValueBox::ValueBox(const QString &text, QWidget *parent) : QLineEdit(text, parent) {
    setReadOnly(true);
    setCursorPosition(0);
}

void ValueBox::focusInEvent(QFocusEvent *event) {
    // Qt's line edit selects all of its text when Tab brings the focus; any
    // other reason leaves the selection and the caret as they are. The caret
    // does not move here either: a screen reader that hears of the caret
    // before it hears of the focus takes the box as already announced.
    QFocusEvent unselecting(event->type(), Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&unselecting);
    update();
}

void ValueBox::focusOutEvent(QFocusEvent *event) {
    QLineEdit::focusOutEvent(event);
    // Back at the start for the next visit, as after a new value.
    deselect();
    setCursorPosition(0);
    update();
}

void ValueBox::paintEvent(QPaintEvent *event) {
    QLineEdit::paintEvent(event);
    if (hasFocus()) {
        QPainter painter(this);
        drawFocusFrame(painter, rect(), palette().color(QPalette::Base));
    }
}

QString spokenBoxText(const QString &shown) {
    static const QString kMissing = u"※"_s;
    if (shown.trimmed() != kMissing) {
        return shown;
    }
    QString spoken = shown;
    spoken.replace(kMissing, u"无"_s);
    return spoken;
}
