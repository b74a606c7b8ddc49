#include "message_text.h"

#include <cstdint>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace {

constexpr std::string_view kCutMark = "...";

// Characters that move the cursor, change colours or reorder text on a
// terminal: C0 and C1 controls, DEL, the line and paragraph separators, and
// the marks and overrides of text direction.
bool actsOnTerminal(char32_t c) {
    return c < 0x20 || (c >= 0x7f && c <= 0x9f) || (c >= 0x200b && c <= 0x200f) ||
           (c >= 0x2028 && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069) || c == 0xfeff;
}

// The length of the well-formed UTF-8 sequence at the start of text, or 0.
std::size_t utf8Length(std::string_view text, char32_t &codePoint) {
    const auto byte = [&](std::size_t i) {
        return static_cast<std::uint8_t>(text[i]);
    };
    const std::uint8_t lead = byte(0);
    std::size_t length = lead < 0x80                    ? 1
                         : lead >= 0xc2 && lead <= 0xdf ? 2
                         : lead >= 0xe0 && lead <= 0xef ? 3
                         : lead >= 0xf0 && lead <= 0xf4 ? 4
                                                        : 0;
    if (length == 0 || length > text.size()) {
        return 0;
    }
    codePoint = length == 1 ? lead : lead & (0x7f >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xc0) != 0x80) {
            return 0;
        }
        codePoint = codePoint << 6 | (byte(i) & 0x3f);
    }
    const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < smallest[length] || codePoint > 0x10ffff ||
        (codePoint >= 0xd800 && codePoint <= 0xdfff)) {
        return 0;
    }
    return length;
}

std::string hexEscape(const char *format, unsigned value) {
    char text[16];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The escape that shows c, or nothing when c is shown as it is.
std::string escapeOf(char32_t c) {
    switch (c) {
    case '\r':
        return "\\r";
    case '\n':
        return "\\n";
    case '\t':
        return "\\t";
    case '"':
        return "\\\"";
    case '\\':
        return "\\\\";
    default:
        return actsOnTerminal(c) ? hexEscape("\\u%04x", static_cast<unsigned>(c)) : std::string();
    }
}

// Appends the escaped text to out as long as out shows at most limit
// characters, an escape counting with its length; whether all of it fitted.
bool appendEscaped(std::string &out, std::size_t &shown, std::string_view text, std::size_t limit) {
    while (!text.empty()) {
        char32_t c = 0;
        const std::size_t length = utf8Length(text, c);
        const std::string escape =
            length == 0 ? hexEscape("\\x%02x", static_cast<std::uint8_t>(text[0])) : escapeOf(c);
        const std::size_t width = escape.empty() ? 1 : escape.size();
        if (shown > limit || limit - shown < width) {
            return false;
        }
        if (escape.empty()) {
            out.append(text.substr(0, length));
        } else {
            out += escape;
        }
        shown += width;
        text.remove_prefix(length == 0 ? 1 : length);
    }
    return true;
}

std::string escaped(std::string_view text, std::size_t limit) {
    std::string out;
    std::size_t shown = 0;
    if (!appendEscaped(out, shown, text, limit)) {
        out += kCutMark;
    }
    return out;
}

// Writes value as JSON until limit characters are shown; whether all of it
// fitted. Every level of nesting shows at least one character, so the depth
// of the recursion stays below the limit.
bool appendJson(std::string &out, std::size_t &shown, const nlohmann::json &value,
                std::size_t limit) {
    // Quotes, brackets and numbers as they are; only the strings are escaped.
    auto plain = [&](std::string_view text) {
        if (shown >= limit) {
            return false;
        }
        out += text;
        shown += text.size();
        return true;
    };
    if (value.is_string()) {
        return plain("\"") &&
               appendEscaped(out, shown, value.get_ref<const std::string &>(), limit) &&
               plain("\"");
    }
    if (value.is_array()) {
        if (!plain("[")) {
            return false;
        }
        bool first = true;
        for (const nlohmann::json &element : value) {
            if (!(first || plain(",")) || !appendJson(out, shown, element, limit)) {
                return false;
            }
            first = false;
        }
        return plain("]");
    }
    if (value.is_object()) {
        if (!plain("{")) {
            return false;
        }
        bool first = true;
        for (const auto &[key, element] : value.items()) {
            if (!(first || plain(",")) || !plain("\"") || !appendEscaped(out, shown, key, limit) ||
                !plain("\":") || !appendJson(out, shown, element, limit)) {
                return false;
            }
            first = false;
        }
        return plain("}");
    }
    return plain(value.dump()); // a number, true, false or null: no nesting
}

} // namespace

std::string printable(std::string_view text) {
    return escaped(text, std::string_view::npos);
}

std::string excerpt(std::string_view text) {
    return escaped(text, kExcerptLength);
}

std::string quotedExcerpt(std::string_view text) {
    return "\"" + excerpt(text) + "\"";
}

std::string jsonExcerpt(const nlohmann::json &value) {
    std::string out;
    std::size_t shown = 0;
    if (!appendJson(out, shown, value, kExcerptLength)) {
        out += kCutMark;
    }
    return out;
}

std::string jsonErrorExcerpt(std::string_view message) {
    // The library quotes the input it stopped at in single quotes, which may
    // hold quotes of their own; a list of what it expected may follow.
    const std::size_t open = message.find('\'');
    if (open == std::string_view::npos) {
        return printable(message);
    }
    std::size_t close = message.rfind("'; expected ");
    if (close == std::string_view::npos || close <= open) {
        close = message.rfind('\'');
    }
    if (close <= open) {
        return printable(message.substr(0, open)) + "'" + excerpt(message.substr(open + 1));
    }
    return printable(message.substr(0, open)) + "'" +
           excerpt(message.substr(open + 1, close - open - 1)) + printable(message.substr(close));
}
