/*
 * Judges one field value at a time against its schema row and returns the complaint as text, or an
 * empty string for no complaint. checkValue chooses the check by the row's kind. Numbers are read
 * by integerValue and fractionThousandths, which both answer -1 for text they do not accept, while
 * texts and recipes share one scan for line breaks. Each check stops at its first complaint, so
 * the order of its tests decides which message a value with several faults gets.
 */
#include "catalog_rules.h"

#include "gbk_encoding.h"

#include <algorithm>
#include <cstddef>

namespace {

// Integers larger than every bound all read as this, so that a long run of
// digits is out of range rather than no integer, and never overflows.
constexpr std::int64_t kBeyondEveryBound = 1'000'000'000;
constexpr std::string_view kCrLf = "\r\n";

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Values here are GBK bytes; a message shows them as the catalog wrote them.
std::string quoted(std::string_view text) {
    return gbkExcerpt(text);
}

std::string rangeText(const PositionRule &rule) {
    auto show = [&](std::int64_t v) {
        if (rule.kind == ValueKind::Integer) {
            return std::to_string(v);
        }
        // Bounds are in thousandths here. Adding 1000 to the remainder and dropping the first
        // digit keeps its leading zeros: 1050 splits into 1 and 50, the 50 becomes "050", the
        // trailing zero goes, and the text is "1.05".
        std::string text = std::to_string(v / 1000);
        if (std::int64_t part = v % 1000; part != 0) {
            std::string digits = std::to_string(1000 + part).substr(1);
            digits.erase(digits.find_last_not_of('0') + 1);
            text += "." + digits;
        }
        return text;
    };
    return show(rule.min) + " to " + show(rule.max);
}

// A lone CR or LF, or a count of CR LF line breaks.
struct LineBreaks {
    bool stray = false;
    int count = 0;
};

// Steps over the LF of each pair it counts, so that it is not then taken for a stray one:
// "a\r\nb\n" gives one break and stray set.
LineBreaks lineBreaks(std::string_view text) {
    LineBreaks breaks;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++breaks.count;
            ++i;
        } else if (text[i] == '\r' || text[i] == '\n') {
            breaks.stray = true;
        }
    }
    return breaks;
}

std::string checkText(const PositionRule &rule, std::string_view value) {
    if (value.find('\0') != std::string_view::npos) {
        return "holds a zero byte";
    }
    if (rule.kind == ValueKind::AsciiText &&
        std::any_of(value.begin(), value.end(), [](char c) { return (c & 0x80) != 0; })) {
        return "holds a byte that is not ASCII";
    }
    LineBreaks breaks = lineBreaks(value);
    if (breaks.stray) {
        return "holds a lone CR or LF (a line break is CR LF)";
    }
    // n breaks separate n + 1 lines, so a limit of 3 lines allows at most 2 breaks.
    if (breaks.count >= rule.maxLines) {
        return rule.maxLines == 1 ? "holds a line break"
                                  : "holds more than " + std::to_string(rule.maxLines) + " lines";
    }
    if (breaks.count > 0 && (value.starts_with(kCrLf) || value.ends_with(kCrLf))) {
        return "has an empty line (a line break belongs between two lines)";
    }
    if (std::int64_t size = static_cast<std::int64_t>(value.size());
        size < rule.min || size > rule.max) {
        return "is " + std::to_string(size) + " bytes long, not " + std::to_string(rule.min) +
               " to " + std::to_string(rule.max);
    }
    return {};
}

// Compares value and bounds on one scale: whole units for Integer, thousandths for the other
// kinds. -1 marks text of the wrong form, so 0 remains a valid number.
std::string checkNumber(const PositionRule &rule, std::string_view value) {
    std::int64_t number = -1;
    switch (rule.kind) {
    case ValueKind::Integer:
        number = integerValue(value);
        break;
    case ValueKind::Fraction:
        number = fractionThousandths(value);
        break;
    default:
        number = integerValue(value);
        // The integer form is tried first: "5" becomes 5000, and "5.5", which is no integer,
        // becomes 5500. The capped 10^9 times 1000 still fits in 64 bits.
        number = number >= 0 ? number * 1000 : fractionThousandths(value);
        break;
    }
    if (number < 0) {
        // An irregular value has no number to compare, so it skips the range test.
        if (rule.irregularAllowed && isIrregularValue(value)) {
            return {};
        }
        static constexpr std::string_view kForms[] = {
            "an integer (digits only, no leading zero)",
            "a fraction (digits, a point, one to three digits)",
            "an integer or a fraction",
        };
        std::string_view form = rule.kind == ValueKind::Integer    ? kForms[0]
                                : rule.kind == ValueKind::Fraction ? kForms[1]
                                                                   : kForms[2];
        return quoted(value) + " is not " + std::string(form) +
               (rule.irregularAllowed ? ", nor an irregular value" : "");
    }
    if (number < rule.min || number > rule.max) {
        return quoted(value) + " is out of range " + rangeText(rule);
    }
    return {};
}

} // namespace

const std::array<PositionRule, kPositionsPerRecord> &positionRules() {
    return recordSchema();
}

const PositionRule *findPositionRule(std::string_view field) {
    return findFieldSchema(field);
}

// Capping after each digit keeps the next multiplication within 64 bits for text of any length.
// "0" is accepted, "007" is not.
std::int64_t integerValue(std::string_view text) {
    if (text.empty() || !std::all_of(text.begin(), text.end(), isDigit)) {
        return -1;
    }
    if (text.size() > 1 && text.front() == '0') {
        return -1;
    }
    std::int64_t value = 0;
    for (char c : text) {
        value = std::min(value * 10 + (c - '0'), kBeyondEveryBound);
    }
    return value;
}

// Digits are needed on both sides of the point: ".5" fails because integerValue refuses empty
// text, "1." because nothing follows. "1.2.3" fails because its second point is not a digit.
std::int64_t fractionThousandths(std::string_view text) {
    std::size_t point = text.find('.');
    if (point == std::string_view::npos) {
        return -1;
    }
    std::int64_t whole = integerValue(text.substr(0, point));
    std::string_view digits = text.substr(point + 1);
    if (whole < 0 || digits.empty() || digits.size() > 3 ||
        !std::all_of(digits.begin(), digits.end(), isDigit)) {
        return -1;
    }
    std::int64_t part = 0;
    // Missing places count as zeros, so "1.5" has a part of 500 and gives 1500, the same as
    // "1.500".
    for (std::size_t i = 0; i < 3; ++i) {
        part = part * 10 + (i < digits.size() ? digits[i] - '0' : 0);
    }
    return whole * 1000 + part;
}

// Recognises an expression by its shape, without working it out: 17 to 20 bytes with a letter, an
// operator and balanced parentheses. An opening parenthesis counts as an operator, so a call-like
// form needs no arithmetic sign.
bool isIrregularValue(std::string_view value) {
    if (value.size() < 17 || value.size() > 20 || value.front() == ' ' || value.back() == ' ') {
        return false;
    }
    constexpr std::string_view kPunctuation = " _.,()+-*/";
    constexpr std::string_view kOperators = "+-*/(";
    bool letter = false;
    bool operation = false;
    int depth = 0;
    for (char c : value) {
        if (!isLetter(c) && !isDigit(c) && kPunctuation.find(c) == std::string_view::npos) {
            return false;
        }
        letter = letter || isLetter(c);
        operation = operation || kOperators.find(c) != std::string_view::npos;
        depth += c == '(' ? 1 : c == ')' ? -1 : 0;
        // Refuses a closing parenthesis that comes before its opener; the final depth alone would
        // miss it, since ")(" ends at 0.
        if (depth < 0) {
            return false;
        }
    }
    return letter && operation && depth == 0;
}

// Takes each line without brackets as a station and any other as an ingredient. Up to 2 stations
// come first, then 1 to 12 ingredients.
std::string checkRecipe(std::string_view recipe) {
    if (recipe.find('\0') != std::string_view::npos) {
        return "holds a zero byte";
    }
    if (lineBreaks(recipe).stray) {
        return "holds a lone CR or LF (a line break is CR LF)";
    }
    if (!recipe.ends_with(kCrLf)) {
        return "does not end with CR LF (every line of a recipe does)";
    }
    int stations = 0;
    int ingredients = 0;
    int lineNumber = 0;
    for (std::size_t start = 0; start < recipe.size();) {
        // The recipe is known to end with CR LF, so this search succeeds from any line start and
        // end is never npos.
        std::size_t end = recipe.find(kCrLf, start);
        std::string_view line = recipe.substr(start, end - start);
        start = end + kCrLf.size();
        ++lineNumber;
        std::string where = "line " + std::to_string(lineNumber) + " " + quoted(line);
        std::size_t open = line.find('[');
        if (open == std::string_view::npos && line.find(']') == std::string_view::npos) {
            if (line.empty()) {
                return where + " is empty";
            }
            if (ingredients > 0) {
                return where + " names a station after an ingredient line";
            }
            if (++stations > 2) {
                return "has more than 2 station lines";
            }
            continue;
        }
        std::string_view count = line.substr(open == std::string_view::npos ? 0 : open + 1);
        // The single bracket pair must close the line, so "a[1][2]" and "a]b[3]" are refused. The
        // name before it may be empty, as in "[5]".
        if (open == std::string_view::npos || !line.ends_with(']') || line.find(']') < open ||
            line.find_first_of("[]", open + 1) != line.size() - 1) {
            return where + " is neither a station nor an ingredient \"name[count]\"";
        }
        count.remove_suffix(1);
        std::int64_t number = integerValue(count);
        // The placeholder words read as -1, so they are let through by name before the range is
        // tested.
        if (count != "num1" && count != "num2" && (number < 1 || number > 3996)) {
            return where + ": the count is not 1 to 3996, num1 or num2";
        }
        if (++ingredients > 12) {
            return "has more than 12 ingredient lines";
        }
    }
    if (ingredients == 0) {
        return "has no ingredient line";
    }
    // The length includes the CR LF of every line. It is tested last so that a fault in a
    // particular line is reported first.
    if (recipe.size() < 9 || recipe.size() > 274) {
        return "is " + std::to_string(recipe.size()) + " bytes long, not 9 to 274";
    }
    return {};
}

std::string checkValue(const PositionRule &rule, std::string_view value) {
    switch (rule.kind) {
    case ValueKind::None:
        return "must be absent: this field is empty in every record";
    case ValueKind::Integer:
    case ValueKind::Fraction:
    case ValueKind::IntegerOrFraction:
        return checkNumber(rule, value);
    case ValueKind::Flag:
        return value == "true" ? std::string() : "a flag is JSON true or absent";
    case ValueKind::AsciiText:
    case ValueKind::Text:
        return checkText(rule, value);
    case ValueKind::Recipe:
        return checkRecipe(value);
    case ValueKind::Png:
        return {}; // the icon is a file; see png_check.h
    }
    return {};
}
