#pragma once

// A read-only single-line box that shows one value. Assistive technology reads
// it as read-only text: Qt would also call every line edit editable.

#include <QLineEdit>

class ValueBox : public QLineEdit {
    Q_OBJECT

public:
    explicit ValueBox(const QString &text, QWidget *parent = nullptr);

protected:
    // Taking the focus leaves the text unselected, so that a screen reader
    // reads the value rather than announcing a selection on every Tab.
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

// The text a screen reader reads for a box showing shown: the mark of a
// missing value, "※", is a symbol whose name means nothing to the listener,
// so it reads as "无". Same length as shown, so character places stay right.
QString spokenBoxText(const QString &shown);
