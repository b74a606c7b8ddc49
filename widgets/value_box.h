#pragma once

// A read-only single-line box that shows one value. Assistive technology reads
// it as read-only text: Qt would also call every line edit editable.

#include <QLineEdit>

class ValueBox : public QLineEdit {
    Q_OBJECT

public:
    explicit ValueBox(const QString &text, QWidget *parent = nullptr);
};
