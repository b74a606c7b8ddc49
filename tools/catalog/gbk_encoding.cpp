#include "gbk_encoding.h"

#include <QList>
#include <QString>
#include <QStringEncoder>
#include <cstdio>

namespace {

std::string codePointName(char32_t codePoint) {
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(codePoint));
    return name;
}

} // namespace

GbkText utf8ToGbk(std::string_view utf8) {
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    QStringEncoder encoder("GBK", QStringConverter::Flag::Stateless);
    if (!encoder.isValid()) {
        return {{}, "this Qt has no GBK encoder"};
    }
    QByteArray bytes = encoder.encode(text);
    if (!encoder.hasError()) {
        return {bytes.toStdString(), {}};
    }
    for (uint unit : text.toUcs4()) {
        const char32_t codePoint = unit;
        QStringEncoder single("GBK", QStringConverter::Flag::Stateless);
        // encode() is lazy: the conversion to QByteArray does the work.
        const QByteArray ignored = single.encode(QString::fromUcs4(&codePoint, 1));
        if (single.hasError()) {
            return {{}, "character " + codePointName(codePoint) + " has no GBK form"};
        }
    }
    return {{}, "a character has no GBK form"};
}
