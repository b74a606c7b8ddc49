#include "widgets/value_box.h"

ValueBox::ValueBox(const QString &text, QWidget *parent) : QLineEdit(text, parent) {
    setReadOnly(true);
}
