#pragma once

// Text and number conversions used wherever the program shows, compares or
// searches a value from the item data. Texts are GBK byte strings; the empty
// text and a missing text are the same thing. None of these functions
// allocates more than its result, and all of them accept any byte string.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// Decimal digits, "-" before a negative value, no leading zeros or grouping.
std::string intToText(std::int32_t value);
std::string int64ToText(std::int64_t value);

// "%.13g" with the digits rounded first to 17 significant digits and then to
// 13, half away from zero each time; exponents are written with three digits
// ("1e-005", "1e+013"); 0 and -0 give "0".
std::string numberToText(double value);

// Full-width GBK characters fold to ASCII first; leading white space is
// skipped; then an optional sign and digits. The integers wrap modulo 2^32 and
// 2^64; no digits give 0.
std::int32_t textToInt(std::string_view text);
std::int64_t textToInt64(std::string_view text);

// The longest valid prefix (sign, digits, point, digits, exponent with e, E, d
// or D) rounded correctly to the nearest double; no digits give 0.
double textToNumber(std::string_view text);

// Truncation toward zero. Values outside the target range give the lowest
// value of the type, as the processor's own conversion does.
std::int32_t numberToInt(double value);
std::int64_t numberToInt64(double value);

// a - b * trunc(a / b), with the sign of a. b = 0 ends the program.
double numberRemainder(double a, double b);

// 1-based byte position of the first match of needle in haystack, or -1.
// Matches start only at character starts; ignoreCase folds A-Z to a-z.
int findText(std::string_view haystack, std::string_view needle, bool ignoreCase);

bool textEquals(std::string_view a, std::string_view b);

std::string concatText(std::initializer_list<std::string_view> parts);
