#include "gbk_encoding.h"

#include "text/gbk_codec.h"

#include <QList>
#include <QString>
#include <cstdio>

namespace {

std::string codePointName(char32_t codePoint) {
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(codePoint));
    return name;
}

} // namespace

// The program's own encoder, so the catalog holds exactly the bytes the program would make of
// the same characters.
GbkText utf8ToGbk(std::string_view utf8) {
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    if (std::optional<std::string> bytes = unicodeToGbk(text)) {
        return {std::move(*bytes), {}};
    }
    for (const char32_t codePoint : text.toUcs4()) {
        if (!unicodeToGbk(QString::fromUcs4(&codePoint, 1))) {
            return {{}, "character " + codePointName(codePoint) + " has no GBK form"};
        }
    }
    return {{}, "a character has no GBK form"};
}
