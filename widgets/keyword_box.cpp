#include "widgets/keyword_box.h"

#include <QValidator>

namespace {

bool isLineBreak(QChar c) {
    return c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// A line edit shows these as blank space; only the plain space stays as it is.
bool showsAsSpace(QChar c) {
    return c.unicode() < 0x20 || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// Every change of the text passes through a validator, whichever way it came,
// and the validator may rewrite the text: the one place to catch them all.
class SingleLine : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString &input, int &position) const override {
        input = singleLineText(input, &position);
        return Acceptable;
    }
};

} // namespace

QString singleLineText(const QString &text, int *position) {
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && isLineBreak(text.at(first))) {
        ++first;
    }
    while (end > first && isLineBreak(text.at(end - 1))) {
        --end;
    }
    QString line;
    line.reserve(end - first);
    qsizetype newPosition = 0;
    const qsizetype oldPosition = position != nullptr ? *position : 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i == oldPosition) {
            newPosition = line.size();
        }
        if (i < first || i >= end) {
            continue;
        }
        const QChar c = text.at(i);
        // CR-LF is one line break, hence one space.
        if (c == u'\r' && i + 1 < end && text.at(i + 1) == u'\n') {
            continue;
        }
        line.append(showsAsSpace(c) ? QChar(u' ') : c);
    }
    if (position != nullptr) {
        *position = static_cast<int>(oldPosition >= text.size() ? line.size() : newPosition);
    }
    return line;
}

KeywordBox::KeywordBox(QWidget *parent) : QLineEdit(parent) {
    setValidator(new SingleLine(this));
}
