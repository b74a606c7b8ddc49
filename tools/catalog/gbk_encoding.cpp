#include "gbk_encoding.h"

#include "message_text.h"
#include "text/gbk_codec.h"

#include <QList>
#include <QString>
#include <algorithm>
#include <cstdio>

namespace {

constexpr char32_t kByteOrderMark = 0xfeff;

std::string codePointName(char32_t codePoint) {
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(codePoint));
    return name;
}

std::string lacking(char32_t codePoint) {
    return "character " + codePointName(codePoint) + " has no GBK form";
}

bool isAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

// The program's own encoder, so the catalog holds exactly the bytes the program would make of
// the same characters.
GbkText utf8ToGbk(std::string_view utf8) {
    // GBK keeps ASCII as it is; most values are numbers and English names, and opening the
    // encoder costs far more than converting them.
    if (isAscii(utf8)) {
        return {std::string(utf8), {}};
    }
    if (utf8.find("\xef\xbb\xbf") != std::string_view::npos) {
        return {{}, lacking(kByteOrderMark)};
    }
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    if (std::optional<std::string> bytes = unicodeToGbk(text)) {
        return {std::move(*bytes), {}};
    }
    for (const char32_t codePoint : text.toUcs4()) {
        if (!unicodeToGbk(QString::fromUcs4(&codePoint, 1))) {
            return {{}, lacking(codePoint)};
        }
    }
    return {{}, "a character has no GBK form"};
}

std::string gbkExcerpt(std::string_view gbk) {
    if (isAscii(gbk)) {
        return quotedExcerpt(gbk);
    }
    return quotedExcerpt(gbkToUnicode(gbk).toUtf8().toStdString());
}
