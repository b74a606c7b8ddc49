#pragma once

// The keyword box: a single-line edit box whose text is always what it shows.
// A line edit draws a line break as a space and a Tab as a gap, but keeps
// them in its text, so a pasted "Flint\nBroadsword" would look like the typed
// "Flint Broadsword" and yet search for something else. This box turns them
// into what they look like when they come in, by paste, drop or input method.

#include <QLineEdit>
#include <QString>

// text as one line: a line break (CR-LF, CR, LF or a Unicode line or
// paragraph separator) at the start or the end goes; one inside, a Tab and
// any other control character become one space. position, a place in text,
// is moved to the same place in the result when given.
QString singleLineText(const QString &text, int *position = nullptr);

class KeywordBox : public QLineEdit {
    Q_OBJECT

public:
    explicit KeywordBox(QWidget *parent = nullptr);
};
