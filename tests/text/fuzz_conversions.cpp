// Any bytes through the text readers and the text search, with what must
// hold checked on every input: results in range, agreement with plain
// reference readings on short inputs, and matches that are really there.

#include "text/conversions.h"
#include "text/gbk_codec.h"

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>
#include <string_view>

namespace {

void check(bool holds, const char *what) {
    if (!holds) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

// The text as the readers are meant to see it, done the long way: full-width
// forms to ASCII, other two-byte characters to a byte no reader takes, a
// trailing lead byte dropped.
std::string foldForReading(std::string_view text) {
    std::string folded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            folded += static_cast<char>(lead);
            continue;
        }
        if (i + 1 == text.size()) {
            break;
        }
        const auto trail = static_cast<unsigned char>(text[++i]);
        if (lead == 0xA3 && trail >= 0xA1 && trail <= 0xFE) {
            folded += static_cast<char>(trail - 0x80);
        } else if (lead == 0xA1 && trail == 0xA1) {
            folded += ' ';
        } else if (lead == 0xA1 && trail == 0xAB) {
            folded += '~';
        } else if (lead == 0xA1 && (trail == 0xEE || trail == 0xEF)) {
            folded += '*';
        } else {
            folded += '\x80';
        }
    }
    const std::size_t start = folded.find_first_not_of(" \t\n\v\f\r");
    return start == std::string::npos ? std::string() : folded.substr(start);
}

// The longest prefix that reads as a decimal, tried longest first.
double referenceNumber(const std::string &folded) {
    static const std::regex decimal(R"([+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eEdD][+-]?[0-9]+)?)");
    for (std::size_t length = folded.size(); length > 0; --length) {
        std::string prefix = folded.substr(0, length);
        if (std::regex_match(prefix, decimal)) {
            for (char &c : prefix) {
                if (c == 'd' || c == 'D') {
                    c = 'e';
                }
            }
            return std::strtod(prefix.c_str(), nullptr);
        }
    }
    return 0.0;
}

void checkReaders(std::string_view text) {
    const std::int64_t wide = textToInt64(text);
    check(textToInt(text) == static_cast<std::int32_t>(static_cast<std::uint32_t>(wide)),
          "textToInt is textToInt64 modulo 2^32");

    const double number = textToNumber(text);
    check(!std::isnan(number), "textToNumber never gives NaN");

    if (text.size() > 40) {
        return;
    }
    const std::string folded = foldForReading(text);
    const double expected = referenceNumber(folded);
    check(number == expected && std::signbit(number) == std::signbit(expected),
          "textToNumber agrees with the reference");

    std::size_t pos = 0;
    bool negative = false;
    if (pos < folded.size() && (folded[pos] == '+' || folded[pos] == '-')) {
        negative = folded[pos++] == '-';
    }
    const std::size_t digitsStart = pos;
    while (pos < folded.size() && folded[pos] >= '0' && folded[pos] <= '9') {
        ++pos;
    }
    if (pos - digitsStart <= 18) {
        const long long magnitude =
            pos == digitsStart ? 0 : std::stoll(folded.substr(digitsStart, pos - digitsStart));
        check(wide == (negative ? -magnitude : magnitude), "textToInt64 agrees with the reference");
    }
}

bool matchesAt(std::string_view haystack, std::string_view needle, std::size_t pos,
               bool ignoreCase) {
    const auto fold = [ignoreCase](char c) {
        return ignoreCase && c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    };
    for (std::size_t i = 0; i < needle.size(); ++i) {
        if (fold(haystack[pos + i]) != fold(needle[i])) {
            return false;
        }
    }
    return true;
}

void checkSearch(std::string_view haystack, std::string_view needle, bool ignoreCase) {
    const int found = findText(haystack, needle, ignoreCase);
    if (needle.empty()) {
        check(found == (haystack.empty() ? -1 : 1), "an empty needle is found at 1");
        return;
    }
    // Every character start in turn: the first match is the answer, a lone
    // lead byte at the end stops the search.
    int expected = -1;
    for (std::size_t pos = 0; pos < haystack.size();) {
        const bool lead = static_cast<unsigned char>(haystack[pos]) >= 0x80;
        if (lead && pos + 1 == haystack.size()) {
            break;
        }
        if (pos + needle.size() <= haystack.size() &&
            matchesAt(haystack, needle, pos, ignoreCase)) {
            expected = static_cast<int>(pos) + 1;
            break;
        }
        pos += lead ? 2 : 1;
    }
    check(found == expected, "findText finds the first match at a character start");
}

void checkNumberText(double number) {
    if (!std::isfinite(number) || std::fabs(number) < 1e-300) {
        return;
    }
    // Thirteen digits: the text reads back within a few parts in 10^13.
    const double back = textToNumber(numberToText(number));
    check(std::fabs(back - number) <= 6e-13 * std::fabs(number),
          "numberToText reads back close to the value");
}

void checkCodec(std::string_view text) {
    const QString unicode = gbkToUnicode(text);
    check(unicode.size() <= static_cast<qsizetype>(text.size()), "no more characters than bytes");
    if (!unicode.contains(QChar::ReplacementCharacter)) {
        const std::optional<std::string> back = unicodeToGbk(unicode);
        check(back.has_value() && *back == text, "valid GBK comes back unchanged");
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    std::setlocale(LC_NUMERIC, "C");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    checkReaders(input);
    checkNumberText(textToNumber(input));
    checkCodec(input);

    if (size == 0) {
        return 0;
    }
    // First byte: needle length and case flag; then the needle, then the haystack.
    const auto control = static_cast<unsigned char>(input[0]);
    const std::string_view rest = input.substr(1);
    const std::size_t needleLength = std::min<std::size_t>(control >> 1, rest.size());
    checkSearch(rest.substr(needleLength), rest.substr(0, needleLength), (control & 1) != 0);
    return 0;
}
