// numberToText against a reference built on the C library's exact decimal
// expansions: rounding done on decimal strings, layout by "%.13g".

#include "text/conversions.h"

#include <QTest>

#include <cfenv>
#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

// Random bit patterns per run; fewer under the sanitizers, which slow the
// function under test several times over.
constexpr int kRandomValues = kSanitized ? 400'000 : 2'000'000;
constexpr int kShortDecimals = kSanitized ? 60'000 : 300'000;

// A positive decimal: significant digits (the first not 0) and the exponent
// of the first one.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

// The first 18 digits and the exponent of "d.ddd...e±x" as printf writes it.
Decimal parseScientific(const char *text) {
    Decimal decimal;
    const char *p = text;
    for (; *p != 'e' && decimal.digits.size() < 18; ++p) {
        if (*p != '.') {
            decimal.digits += *p;
        }
    }
    decimal.exponent = std::atoi(std::strchr(p, 'e') + 1);
    return decimal;
}

// The first 18 significant digits of |value|, cut off, from every digit of
// its exact expansion (no double needs more than 767).
Decimal truncatedFromExactExpansion(double value) {
    static char buffer[1000];
    std::snprintf(buffer, sizeof buffer, "%.800e", std::fabs(value));
    return parseScientific(buffer);
}

// The same from the C library rounding toward zero at 18 digits.
Decimal truncatedTowardZero(double value) {
    char buffer[64];
    const int mode = std::fegetround();
    std::fesetround(FE_TOWARDZERO);
    std::snprintf(buffer, sizeof buffer, "%.17e", std::fabs(value));
    std::fesetround(mode);
    return parseScientific(buffer);
}

// Keeps `keep` digits, rounding half away from zero on the next one, as a
// schoolchild would on paper.
Decimal roundHalfUp(Decimal decimal, std::size_t keep) {
    const bool up = decimal.digits[keep] >= '5';
    decimal.digits.resize(keep);
    if (up) {
        std::size_t i = keep;
        while (i > 0 && decimal.digits[i - 1] == '9') {
            decimal.digits[--i] = '0';
        }
        if (i == 0) {
            decimal.digits.insert(decimal.digits.begin(), '1');
            decimal.digits.pop_back();
            ++decimal.exponent;
        } else {
            ++decimal.digits[i - 1];
        }
    }
    return decimal;
}

// "e+13" as printf writes it becomes "e+013".
std::string widenExponent(std::string text) {
    const auto e = text.find('e');
    if (e == std::string::npos) {
        return text;
    }
    std::string magnitude = text.substr(e + 2);
    while (magnitude.size() < 3) {
        magnitude.insert(magnitude.begin(), '0');
    }
    return text.substr(0, e + 2) + magnitude;
}

// Lays out a 13-digit decimal with the C library's own "%.13g": the decimal
// read back as a double prints as itself, since 13 digits survive the trip.
// Below the normal range that no longer holds, so there the mantissa is
// printed alone and the exponent added.
std::string layOut(bool negative, const Decimal &decimal) {
    char buffer[64];
    const std::string mantissa = decimal.digits.substr(0, 1) + "." + decimal.digits.substr(1);
    std::string text;
    if (decimal.exponent >= -307) {
        const std::string scientific = mantissa + "e" + std::to_string(decimal.exponent);
        std::snprintf(buffer, sizeof buffer, "%.13g", std::strtod(scientific.c_str(), nullptr));
        text = widenExponent(buffer);
    } else {
        std::snprintf(buffer, sizeof buffer, "%.13g", std::strtod(mantissa.c_str(), nullptr));
        text = widenExponent(std::string(buffer) + "e" + std::to_string(decimal.exponent));
    }
    return negative ? "-" + text : text;
}

Decimal roundedTwice(const Decimal &truncated) {
    return roundHalfUp(roundHalfUp(truncated, 17), 13);
}

std::string expectedFrom(double value, const Decimal &truncated) {
    if (value == 0.0) {
        return "0";
    }
    return layOut(std::signbit(value), roundedTwice(truncated));
}

// Reads the digits and exponent back out of a text in "%.13g" form, trailing
// zeros of the digits dropped: cheaper than laying out the reference.
Decimal shownDecimal(const std::string &text) {
    Decimal decimal;
    const std::size_t e = text.find('e');
    const std::string mantissa = text.substr(0, e);
    const std::size_t point = mantissa.find('.');
    const std::size_t integerDigits =
        (point == std::string::npos ? mantissa.size() : point) - (mantissa[0] == '-' ? 1 : 0);
    for (const char c : mantissa) {
        if (c >= '0' && c <= '9' && (c != '0' || !decimal.digits.empty())) {
            decimal.digits += c;
        } else if (c == '0') {
            --decimal.exponent; // a zero before the first significant digit
        }
    }
    decimal.exponent += static_cast<int>(integerDigits) - 1;
    if (e != std::string::npos) {
        decimal.exponent += std::atoi(text.c_str() + e + 1);
    }
    while (decimal.digits.size() > 1 && decimal.digits.back() == '0') {
        decimal.digits.pop_back();
    }
    return decimal;
}

double fromBits(std::uint64_t bits) {
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

double parse(const std::string &text) {
    return std::strtod(text.c_str(), nullptr);
}

// Positive values where a slip in the rounding or the layout shows: ties at
// the 13th and 17th digit and the near-ties between, powers of ten, the ends
// of the range, whole numbers where the layout switches.
std::vector<double> adversarialValues() {
    std::vector<double> values;
    const auto addWithNeighbours = [&values](double value, int ulps) {
        values.push_back(value);
        double below = value;
        double above = value;
        for (int i = 0; i < ulps; ++i) {
            below = std::nextafter(below, -INFINITY);
            above = std::nextafter(above, INFINITY);
            values.push_back(below);
            values.push_back(above);
        }
    };

    for (int exponent = -324; exponent <= 308; ++exponent) {
        const std::string power = "e" + std::to_string(exponent);
        addWithNeighbours(parse("1" + power), 3);
        addWithNeighbours(parse("9.9999999999995" + power), 3);
        addWithNeighbours(parse("9.99999999999995" + power), 3);
        addWithNeighbours(parse("9.9999999999999999" + power), 3);
        addWithNeighbours(parse("5" + power), 1);
    }

    std::mt19937_64 random(12345);
    for (int i = 0; i < 600; ++i) {
        const std::string digits13 =
            std::to_string(1'000'000'000'000ULL + random() % 9'000'000'000'000ULL);
        const std::string digits17 = digits13 + std::to_string(1000 + random() % 9000);
        const std::string power = "e" + std::to_string(static_cast<int>(random() % 630) - 320);
        for (const char *tail : {"5", "49995", "4999", "50001", "499999"}) {
            addWithNeighbours(parse("0." + digits13 + tail + power), 2);
        }
        for (const char *tail : {"5", "49", "51"}) {
            addWithNeighbours(parse("0." + digits17 + tail + power), 2);
        }
    }

    for (const double centre : {1e13, 1e15, 1e16, 1e17, 9007199254740992.0, 1e12}) {
        for (int offset = -40; offset <= 40; ++offset) {
            values.push_back(centre + offset);
            values.push_back(centre + offset + 0.5);
        }
    }
    for (int k = 0; k < 300; ++k) {
        values.push_back(1234567890000.0 + k + 0.5);
    }

    addWithNeighbours(DBL_MAX, 0);
    addWithNeighbours(std::nextafter(DBL_MAX, 0.0), 3);
    addWithNeighbours(DBL_MIN, 3);
    addWithNeighbours(std::numeric_limits<double>::denorm_min(), 0);
    values.push_back(std::nextafter(std::numeric_limits<double>::denorm_min(), 1.0));
    addWithNeighbours(fromBits(0x000FFFFFFFFFFFFFULL), 3); // largest subnormal
    for (int i = 0; i < 2000; ++i) {
        values.push_back(fromBits(random() & 0x000FFFFFFFFFFFFFULL));
    }
    // Neighbours past either end of the range
    std::erase_if(values, [](double value) { return !(value > 0.0 && std::isfinite(value)); });
    return values;
}

} // namespace

class TestNumberToText : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { std::setlocale(LC_NUMERIC, "C"); }

    void examples_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("0.07 x 100") << 0.07 * 100 << QByteArray("7");
        QTest::newRow("2/3 x 100") << 2.0 / 3.0 * 100 << QByteArray("66.66666666667");
        QTest::newRow("13 digits and a half") << 1234567890123.5 << QByteArray("1234567890124");
        QTest::newRow("tie after an even digit rounds up")
            << 1234567890122.5 << QByteArray("1234567890123");
        QTest::newRow("negative tie rounds away")
            << -1234567890122.5 << QByteArray("-1234567890123");
        QTest::newRow("just below 1e13 rounds up") << 9999999999999.5 << QByteArray("1e+013");
        QTest::newRow("1e13") << 1e13 << QByteArray("1e+013");
        QTest::newRow("largest plain whole number")
            << 9999999999999.0 << QByteArray("9999999999999");
        QTest::newRow("1e-5") << 0.00001 << QByteArray("1e-005");
        QTest::newRow("1e-4 stays plain") << 0.0001 << QByteArray("0.0001");
        QTest::newRow("small plain") << 0.00012345 << QByteArray("0.00012345");
        QTest::newRow("zero") << 0.0 << QByteArray("0");
        QTest::newRow("negative zero") << -0.0 << QByteArray("0");
        QTest::newRow("whole") << 100.0 << QByteArray("100");
        QTest::newRow("negative") << -2.5 << QByteArray("-2.5");
        QTest::newRow("one tenth") << 0.1 << QByteArray("0.1");
        QTest::newRow("one third") << 1.0 / 3.0 << QByteArray("0.3333333333333");
        QTest::newRow("three-digit exponent") << 1.5e100 << QByteArray("1.5e+100");
        QTest::newRow("largest") << DBL_MAX << QByteArray("1.797693134862e+308");
        QTest::newRow("smallest normal") << DBL_MIN << QByteArray("2.225073858507e-308");
        QTest::newRow("smallest subnormal")
            << std::numeric_limits<double>::denorm_min() << QByteArray("4.940656458412e-324");
        // Rounding once would give ...857 and ...359: the 17-digit step carries first.
        QTest::newRow("rounded twice") << 1.2694716248575 << QByteArray("1.269471624858");
        QTest::newRow("rounded twice to fewer digits")
            << 1.1258840743595 << QByteArray("1.12588407436");
        // Exact digits after the 13th: 4999 4 9999999 9...; the 18th digit must not
        // see a carry from the nines behind it.
        QTest::newRow("nines behind the 18th digit")
            << 0.25005346347315 << QByteArray("0.2500534634731");
        QTest::newRow("nines behind the 18th digit, small")
            << 0.062514573599755 << QByteArray("0.06251457359975");
        QTest::newRow("2^53") << 9007199254740992.0 << QByteArray("9.007199254741e+015");
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << QByteArray("inf");
        QTest::newRow("minus infinity")
            << -std::numeric_limits<double>::infinity() << QByteArray("-inf");
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << QByteArray("nan");
    }
    void examples() {
        QFETCH(double, value);
        QFETCH(QByteArray, expected);
        QCOMPARE(QByteArray::fromStdString(numberToText(value)), expected);
    }

    // Each value against both references, which must also agree with each
    // other: that shows the faster one fit to stand alone for random values.
    // Its negative must read the same behind a minus sign.
    void adversarialValuesMatchReference() {
        int checked = 0;
        for (const double value : adversarialValues()) {
            const Decimal exact = truncatedFromExactExpansion(value);
            const Decimal towardZero = truncatedTowardZero(value);
            QCOMPARE(QByteArray::fromStdString(towardZero.digits),
                     QByteArray::fromStdString(exact.digits));
            QCOMPARE(towardZero.exponent, exact.exponent);
            const std::string expected = expectedFrom(value, exact);
            const std::string actual = numberToText(value);
            const std::string negative = numberToText(-value);
            if (actual != expected || negative != "-" + expected) {
                const std::string shown = " for " + std::to_string(value);
                QCOMPARE(QByteArray::fromStdString(actual + " " + negative + shown),
                         QByteArray::fromStdString(expected + " -" + expected + shown));
            }
            ++checked;
        }
        QVERIFY(checked > 30'000);
    }

    // Every value's digits and exponent against the reference; every 16th
    // value's whole text, laid out by the C library; every 256th also
    // against the exact expansion.
    void randomValuesMatchReference() {
        std::mt19937_64 random(20240615);
        int checked = 0;
        while (checked < kRandomValues) {
            const double value = fromBits(random());
            if (!std::isfinite(value) || value == 0.0) {
                continue;
            }
            const std::string actual = numberToText(value);
            if (checked % 256 == 0) {
                const Decimal exact = truncatedFromExactExpansion(value);
                const Decimal towardZero = truncatedTowardZero(value);
                QCOMPARE(QByteArray::fromStdString(towardZero.digits),
                         QByteArray::fromStdString(exact.digits));
                QCOMPARE(towardZero.exponent, exact.exponent);
            }
            if (checked % 16 == 0) {
                const std::string expected = expectedFrom(value, truncatedTowardZero(value));
                QCOMPARE(QByteArray::fromStdString(actual), QByteArray::fromStdString(expected));
            } else {
                Decimal expected = roundedTwice(truncatedTowardZero(value));
                while (expected.digits.size() > 1 && expected.digits.back() == '0') {
                    expected.digits.pop_back();
                }
                const Decimal shown = shownDecimal(actual);
                if (shown.digits != expected.digits || shown.exponent != expected.exponent ||
                    (actual[0] == '-') != std::signbit(value)) {
                    QCOMPARE(QByteArray::fromStdString(actual),
                             QByteArray::fromStdString(expected.digits + "e" +
                                                       std::to_string(expected.exponent)));
                }
            }
            ++checked;
        }
    }

    // Values as item data hold them: a few digits, a point, a few more.
    void shortDecimalsMatchReference() {
        std::mt19937_64 random(31);
        for (int i = 0; i < kShortDecimals; ++i) {
            const double value =
                static_cast<double>(random() % 10'000'000) / std::pow(10.0, random() % 8);
            const std::string expected = expectedFrom(value, truncatedTowardZero(value));
            const std::string actual = numberToText(value);
            if (actual != expected) {
                QCOMPARE(QByteArray::fromStdString(actual), QByteArray::fromStdString(expected));
            }
        }
    }
};

QTEST_APPLESS_MAIN(TestNumberToText)
#include "test_number_to_text.moc"
