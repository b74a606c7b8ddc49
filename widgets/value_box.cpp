#include "widgets/value_box.h"

#include "widgets/focus_frame.h"

#include <QFocusEvent>
#include <QPainter>

using namespace Qt::StringLiterals;

ValueBox::ValueBox(const QString &text, QWidget *parent) : QLineEdit(text, parent) {
    setReadOnly(true);
}

void ValueBox::focusInEvent(QFocusEvent *event) {
    // Qt's line edit selects all of its text when Tab brings the focus; any
    // other reason leaves the selection and the caret as they are.
    QFocusEvent unselecting(event->type(), Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&unselecting);
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) {
        setCursorPosition(0);
    }
    update();
}

void ValueBox::focusOutEvent(QFocusEvent *event) {
    QLineEdit::focusOutEvent(event);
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
