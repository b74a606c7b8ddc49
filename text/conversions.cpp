#include "text/conversions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace {

// ---------------------------------------------------------------------------
// Reading texts as numbers
// ---------------------------------------------------------------------------

constexpr int kEndOfText = -1;
// A two-byte character without an ASCII form: no number reader accepts it.
constexpr int kOtherCharacter = 0x100;

struct FoldedCharacter {
    int byte;          // ASCII byte, kOtherCharacter or kEndOfText
    std::size_t width; // bytes of the text it takes
};

// The character at pos as the number readers see it. Full-width forms type the
// same numbers as their ASCII twins, so they read as those.
FoldedCharacter foldedCharacterAt(std::string_view text, std::size_t pos) {
    if (pos >= text.size()) {
        return {kEndOfText, 0};
    }
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) {
        return {lead, 1};
    }
    if (pos + 1 == text.size()) {
        return {kEndOfText, 1}; // half a character: the text ends before it
    }
    const auto trail = static_cast<unsigned char>(text[pos + 1]);
    if (lead == 0xA3 && trail >= 0xA1 && trail <= 0xFE) {
        return {trail - 0x80, 2}; // full-width ASCII block
    }
    if (lead == 0xA1) {
        switch (trail) {
        case 0xA1: // ideographic space
            return {' ', 2};
        case 0xAB: // wave dash
            return {'~', 2};
        case 0xEE: // stars
        case 0xEF:
            return {'*', 2};
        default:
            break;
        }
    }
    return {kOtherCharacter, 2};
}

// A forward cursor over the folded characters of a text. Cheap to copy, so a
// reader can look ahead and go back.
class FoldedCursor {
public:
    explicit FoldedCursor(std::string_view text) : text_(text) { load(); }

    int current() const { return current_.byte; }
    bool atDigit() const { return current_.byte >= '0' && current_.byte <= '9'; }
    int digitValue() const { return current_.byte - '0'; }
    void advance() {
        pos_ += current_.width;
        load();
    }

    void skipSpace() {
        while (current_.byte == ' ' || (current_.byte >= '\t' && current_.byte <= '\r')) {
            advance();
        }
    }

    // Takes an optional '+' or '-'; true for '-'.
    bool takeSign() {
        if (current_.byte == '+' || current_.byte == '-') {
            const bool negative = current_.byte == '-';
            advance();
            return negative;
        }
        return false;
    }

private:
    void load() { current_ = foldedCharacterAt(text_, pos_); }

    std::string_view text_;
    std::size_t pos_ = 0;
    FoldedCharacter current_{kEndOfText, 0};
};

// Integer reading wraps like the processor's own register arithmetic; unsigned
// types make that defined behaviour.
template <typename Unsigned> Unsigned readWrappedInteger(std::string_view text) {
    FoldedCursor in(text);
    in.skipSpace();
    const bool negative = in.takeSign();
    Unsigned value = 0;
    while (in.atDigit()) {
        value = static_cast<Unsigned>(value * 10u + static_cast<Unsigned>(in.digitValue()));
        in.advance();
    }
    return negative ? static_cast<Unsigned>(Unsigned{0} - value) : value;
}

// Enough significant digits to decide the rounding of any decimal: every
// double and every midpoint between two doubles has at most 767 of them.
constexpr std::size_t kKeptDigits = 800;
// Exponents are read no further: beyond this no text of any length changes
// what a reading gives, and the sums below stay far from overflowing.
constexpr std::int64_t kExponentCap = 1'000'000'000'000;
// 10^310 is above the largest double, 10^-330 below half the smallest one.
constexpr std::int64_t kOverflowExponent = 310;
constexpr std::int64_t kUnderflowExponent = -330;

// The significant digits of a decimal reading and where its point falls:
// value = 0.digits * 10^pointExponent.
class SignificantDigits {
public:
    void addIntegerDigit(int digit) {
        add(digit);
        if (count_ > 0) {
            ++pointExponent_;
        }
    }
    void addFractionDigit(int digit) {
        add(digit);
        if (count_ == 0) {
            --pointExponent_; // a zero between the point and the first significant digit
        }
    }
    void scale(std::int64_t exponent) { pointExponent_ += exponent; }

    bool isZero() const { return count_ == 0; }
    std::int64_t pointExponent() const { return pointExponent_; }

    // "<digits>e<exponent>" for a correctly rounding parser. Digits past the
    // kept ones leave a trailing 1 when any of them is not 0: that keeps the
    // value on the same side of every midpoint between two doubles.
    std::size_t write(char *out, std::size_t capacity) const {
        std::size_t digitCount = count_;
        std::copy(digits_.begin(), digits_.begin() + static_cast<std::ptrdiff_t>(count_), out);
        if (droppedNonZero_) {
            out[digitCount++] = '1';
        }
        out[digitCount] = 'e';
        const std::int64_t exponent = pointExponent_ - static_cast<std::int64_t>(digitCount);
        const auto end = std::to_chars(out + digitCount + 1, out + capacity, exponent).ptr;
        return static_cast<std::size_t>(end - out);
    }

private:
    void add(int digit) {
        if (count_ == 0 && digit == 0) {
            return; // leading zeros are not significant
        }
        if (count_ < kKeptDigits) {
            digits_[count_++] = static_cast<char>('0' + digit);
        } else if (digit != 0) {
            droppedNonZero_ = true;
        }
    }

    std::array<char, kKeptDigits> digits_; // only the first count_ are set
    std::size_t count_ = 0;
    bool droppedNonZero_ = false;
    std::int64_t pointExponent_ = 0;
};

// The exponent part after e, E, d or D; leaves the cursor unmoved and returns
// false when no digits follow.
bool readExponent(FoldedCursor &in, std::int64_t &exponent) {
    const int marker = in.current();
    if (marker != 'e' && marker != 'E' && marker != 'd' && marker != 'D') {
        return false;
    }
    FoldedCursor ahead = in;
    ahead.advance();
    const bool negative = ahead.takeSign();
    if (!ahead.atDigit()) {
        return false;
    }
    std::int64_t magnitude = 0;
    while (ahead.atDigit()) {
        if (magnitude < kExponentCap) {
            magnitude = magnitude * 10 + ahead.digitValue();
        }
        ahead.advance();
    }
    exponent = negative ? -magnitude : magnitude;
    in = ahead;
    return true;
}

double magnitudeOf(const SignificantDigits &digits) {
    if (digits.isZero()) {
        return 0.0;
    }
    if (digits.pointExponent() > kOverflowExponent) {
        return std::numeric_limits<double>::infinity();
    }
    if (digits.pointExponent() < kUnderflowExponent) {
        return 0.0;
    }
    std::array<char, kKeptDigits + 32> buffer;
    const std::size_t length = digits.write(buffer.data(), buffer.size());
    double value = 0.0;
    const auto result = std::from_chars(buffer.data(), buffer.data() + length, value);
    if (result.ec == std::errc::result_out_of_range) {
        // The parser leaves the value alone when it rounds to infinity or to zero.
        return digits.pointExponent() > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return value;
}

// ---------------------------------------------------------------------------
// Writing numbers as texts
// ---------------------------------------------------------------------------

template <typename Integer> std::string integerToText(Integer value) {
    std::array<char, 24> buffer;
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    return std::string(buffer.data(), end);
}

constexpr std::uint64_t kTenPow13 = 10'000'000'000'000ULL;
constexpr std::uint64_t kTenPow17 = 100'000'000'000'000'000ULL;

// A positive decimal as its first significant digits and the decimal exponent
// of the first one.
struct LeadingDigits {
    std::uint64_t digits;
    int exponent;
};

constexpr int kExactDigitsWanted = 18;
// First try: a few digits more than wanted, so that a rounding carry into the
// wanted ones shows as a run of zeros behind them.
constexpr int kProbePrecision = 24;
// Every double's exact decimal expansion has at most 767 significant digits.
constexpr int kExactPrecision = 766;

// Parses "d.ddd...e±xx" from to_chars into the first kExactDigitsWanted
// digits (truncated) and the exponent. False when the digits after the wanted
// ones are all zero, which a rounding carry could have made.
bool leadingDigitsFrom(const char *text, const char *end, int precision, LeadingDigits &out) {
    std::uint64_t digits = static_cast<std::uint64_t>(text[0] - '0');
    for (int i = 1; i < kExactDigitsWanted; ++i) {
        digits = digits * 10 + static_cast<std::uint64_t>(text[i + 1] - '0');
    }
    bool restIsZero = true;
    for (int i = kExactDigitsWanted; i <= precision; ++i) {
        if (text[i + 1] != '0') {
            restIsZero = false;
            break;
        }
    }
    const char *exponentText = text + precision + 3; // past "d." + digits + 'e'
    if (*exponentText == '+') {
        ++exponentText;
    }
    int exponent = 0;
    std::from_chars(exponentText, end, exponent);
    out = {digits, exponent};
    return !restIsZero;
}

// The first 18 significant digits of the exact value of a positive finite
// double, cut off (not rounded), and the exponent of the first one.
LeadingDigits truncatedLeadingDigits(double magnitude) {
    std::array<char, kExactPrecision + 16> buffer;
    const auto format = std::chars_format::scientific;
    auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude, format,
                             kProbePrecision)
                   .ptr;
    LeadingDigits result{};
    if (leadingDigitsFrom(buffer.data(), end, kProbePrecision, result)) {
        return result;
    }
    // Short exact values (whole numbers, halves) and rare runs of nines: take
    // every digit, which involves no rounding at all.
    end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude, format,
                        kExactPrecision)
              .ptr;
    leadingDigitsFrom(buffer.data(), end, kExactPrecision, result);
    return result;
}

// Divides the digits by divisor, a power of ten, rounding half away from zero
// on the first digit dropped. When the carry reaches limit, the decimal has
// gained a digit: it drops that last zero and moves the exponent.
void roundAwayFromZero(LeadingDigits &decimal, std::uint64_t divisor, std::uint64_t limit) {
    const std::uint64_t kept = decimal.digits / divisor;
    const std::uint64_t firstDropped = (decimal.digits / (divisor / 10)) % 10;
    decimal.digits = kept + (firstDropped >= 5 ? 1 : 0);
    if (decimal.digits == limit) {
        decimal.digits /= 10;
        ++decimal.exponent;
    }
}

constexpr int kShownDigits = 13;

std::string layOutGeneral(bool negative, LeadingDigits decimal) {
    // 13 digits, then without the trailing zeros
    std::array<char, kShownDigits> digits;
    std::uint64_t rest = decimal.digits;
    for (int i = kShownDigits - 1; i >= 0; --i) {
        digits[static_cast<std::size_t>(i)] = static_cast<char>('0' + rest % 10);
        rest /= 10;
    }
    int count = kShownDigits;
    while (count > 1 && digits[static_cast<std::size_t>(count - 1)] == '0') {
        --count;
    }
    const std::string_view significant(digits.data(), static_cast<std::size_t>(count));
    const int exponent = decimal.exponent;

    std::string text;
    text.reserve(24);
    if (negative) {
        text += '-';
    }
    if (exponent < -4 || exponent >= kShownDigits) {
        text += significant[0];
        if (count > 1) {
            text += '.';
            text += significant.substr(1);
        }
        text += exponent < 0 ? "e-" : "e+";
        const int magnitude = std::abs(exponent);
        text += static_cast<char>('0' + magnitude / 100);
        text += static_cast<char>('0' + magnitude / 10 % 10);
        text += static_cast<char>('0' + magnitude % 10);
    } else if (exponent < 0) {
        text += "0.";
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        text += significant;
    } else {
        const auto integerDigits = static_cast<std::size_t>(exponent + 1);
        if (significant.size() <= integerDigits) {
            text += significant;
            text.append(integerDigits - significant.size(), '0');
        } else {
            text += significant.substr(0, integerDigits);
            text += '.';
            text += significant.substr(integerDigits);
        }
    }
    return text;
}

unsigned char foldAsciiCase(unsigned char byte) {
    return (byte >= 'A' && byte <= 'Z') ? static_cast<unsigned char>(byte + ('a' - 'A')) : byte;
}

} // namespace

std::string intToText(std::int32_t value) {
    return integerToText(value);
}

std::string int64ToText(std::int64_t value) {
    return integerToText(value);
}

std::string numberToText(double value) {
    // No item value is infinite or not a number; these read plainly if one ever is.
    if (std::isnan(value)) {
        return "nan";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-inf" : "inf";
    }
    if (value == 0.0) {
        return "0";
    }
    LeadingDigits decimal = truncatedLeadingDigits(std::fabs(value));
    roundAwayFromZero(decimal, 10, kTenPow17);
    roundAwayFromZero(decimal, 10'000, kTenPow13);
    return layOutGeneral(std::signbit(value), decimal);
}

std::int32_t textToInt(std::string_view text) {
    return static_cast<std::int32_t>(readWrappedInteger<std::uint32_t>(text));
}

std::int64_t textToInt64(std::string_view text) {
    return static_cast<std::int64_t>(readWrappedInteger<std::uint64_t>(text));
}

double textToNumber(std::string_view text) {
    FoldedCursor in(text);
    in.skipSpace();
    const bool negative = in.takeSign();

    SignificantDigits digits;
    bool anyDigit = false;
    while (in.atDigit()) {
        digits.addIntegerDigit(in.digitValue());
        anyDigit = true;
        in.advance();
    }
    if (in.current() == '.') {
        in.advance();
        while (in.atDigit()) {
            digits.addFractionDigit(in.digitValue());
            anyDigit = true;
            in.advance();
        }
    }
    if (!anyDigit) {
        return 0.0;
    }
    std::int64_t exponent = 0;
    if (readExponent(in, exponent)) {
        digits.scale(exponent);
    }
    const double magnitude = magnitudeOf(digits);
    return negative ? -magnitude : magnitude;
}

std::int32_t numberToInt(double value) {
    // Compared before converting: outside the range the conversion would be undefined.
    if (value > -2147483649.0 && value < 2147483648.0) {
        return static_cast<std::int32_t>(value);
    }
    return std::numeric_limits<std::int32_t>::min();
}

std::int64_t numberToInt64(double value) {
    constexpr double kTwoPow63 = 9223372036854775808.0;
    if (value >= -kTwoPow63 && value < kTwoPow63) {
        return static_cast<std::int64_t>(value);
    }
    return std::numeric_limits<std::int64_t>::min();
}

double numberRemainder(double a, double b) {
    if (b == 0.0) {
        // Ends at once, from whatever handler called: running static
        // destructors under a live window could fail on their own.
        std::fputs("不能求余数于零\n", stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    return std::fmod(a, b);
}

int findText(std::string_view haystack, std::string_view needle, bool ignoreCase) {
    if (needle.empty()) {
        return haystack.empty() ? -1 : 1;
    }
    if (needle.size() > haystack.size()) {
        return -1;
    }
    const auto *hay = reinterpret_cast<const unsigned char *>(haystack.data());
    const auto *pattern = reinterpret_cast<const unsigned char *>(needle.data());
    const std::size_t size = haystack.size();
    const std::size_t lastStart = size - needle.size();
    const unsigned char first = ignoreCase ? foldAsciiCase(pattern[0]) : pattern[0];

    for (std::size_t pos = 0; pos <= lastStart;) {
        const unsigned char byte = hay[pos];
        if (byte >= 0x80 && pos + 1 == size) {
            return -1; // a lead byte without its second half ends the text
        }
        if ((ignoreCase ? foldAsciiCase(byte) : byte) == first) {
            std::size_t i = 1;
            if (ignoreCase) {
                while (i < needle.size() &&
                       foldAsciiCase(hay[pos + i]) == foldAsciiCase(pattern[i])) {
                    ++i;
                }
            } else {
                while (i < needle.size() && hay[pos + i] == pattern[i]) {
                    ++i;
                }
            }
            if (i == needle.size()) {
                return static_cast<int>(pos + 1);
            }
        }
        pos += byte >= 0x80 ? 2 : 1;
    }
    return -1;
}

bool textEquals(std::string_view a, std::string_view b) {
    return a == b;
}

std::string concatText(std::initializer_list<std::string_view> parts) {
    std::size_t length = 0;
    for (const std::string_view part : parts) {
        length += part.size();
    }
    std::string text;
    text.reserve(length);
    for (const std::string_view part : parts) {
        text += part;
    }
    return text;
}
