#pragma once

// The one place where the program's GBK texts meet Qt's Unicode strings.

#include <QString>
#include <optional>
#include <string>
#include <string_view>

// GBK bytes to Unicode, for showing a text on a widget.
QString gbkToUnicode(std::string_view gbk);

// Unicode to GBK bytes, for text the user typed. No value when a character
// has no GBK form: the caller decides what that means, nothing is replaced.
std::optional<std::string> unicodeToGbk(const QString &text);
