// Conversions between texts and numbers, and the text tests the item list
// relies on. Texts here are GBK bytes written as escapes.

#include "text/conversions.h"

#include <QTest>

#include <bit>
#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Borrows the bytes without copying, so the byte array must outlive the view. The size is passed
// on explicitly, which keeps a NUL inside the text from ending it.
std::string_view view(const QByteArray &bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// Copies the text into a type that QCOMPARE can compare and print, again by size and not up to the
// first NUL.
QByteArray bytes(std::string_view text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// Bit patterns, so that -0 differs from 0 and NaN equals NaN.
std::uint64_t bitsOf(double value) {
    return std::bit_cast<std::uint64_t>(value);
}

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr int kInt32Min = std::numeric_limits<int>::min();
constexpr int kInt32Max = std::numeric_limits<int>::max();
constexpr qint64 kInt64Min = std::numeric_limits<qint64>::min();
constexpr qint64 kInt64Max = std::numeric_limits<qint64>::max();

// The C library's reading of a plain ASCII decimal, with d exponents as e.
double referenceReading(std::string text) {
    // strtod knows only e as the exponent letter of a decimal, so "1D-2" is handed to it as
    // "1e-2". The text is taken by value because it is changed here.
    for (char &c : text) {
        if (c == 'd' || c == 'D') {
            c = 'e';
        }
    }
    return std::strtod(text.c_str(), nullptr);
}

// The defaults stand for a child that did not end by itself: they remain when the pipe or the fork
// fails and when a signal kills the child. A test must therefore check exited before exitCode
// means anything.
struct ChildOutcome {
    bool exited = false;
    int exitCode = -1;
    std::string standardError;
};

// Runs work in a child process and reports how it ended and what it wrote to
// standard error: the way to test a function that ends the program.
template <typename Work> ChildOutcome runInChild(Work work) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        return {};
    }
    const pid_t child = fork();
    if (child == 0) {
        // Standard error becomes the write end of the pipe, after which both original descriptors
        // are surplus in the child and are closed.
        dup2(pipeEnds[1], STDERR_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        work();
        // Reached only if work returns. The code 99 differs from the 1 that the caller expects,
        // and _exit skips the exit handlers and stream buffers the child inherited from the test
        // program.
        _exit(99); // the work was expected to end the process itself
    }
    // The parent has to close its own copy of the write end first. While it is open, read would
    // never report the end of the data and the loop below would hang after the child is gone.
    close(pipeEnds[1]);
    ChildOutcome outcome;
    char buffer[256];
    ssize_t got = 0;
    // The pipe is drained before waitpid. Waiting first could lock up both processes if the child
    // wrote more than the pipe can hold and blocked on the write.
    while ((got = read(pipeEnds[0], buffer, sizeof buffer)) > 0) {
        outcome.standardError.append(buffer, static_cast<std::size_t>(got));
    }
    close(pipeEnds[0]);
    int status = 0;
    // A failed fork gives -1 and must not reach waitpid, where -1 means whichever child ends next.
    // WIFEXITED keeps death by a signal apart from a normal exit.
    if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status)) {
        outcome.exited = true;
        outcome.exitCode = WEXITSTATUS(status);
    }
    return outcome;
}

} // namespace

// Qt Test runs each private slot as a test and calls it once for each row of the slot with the
// same name plus _data. Several slots are named like the function they test, and inside the class
// the slot hides that function, so those calls need the leading :: to reach the global one.
class TestConversions : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // strtod serves as the reference reader and must see '.' as the point.
        std::setlocale(LC_NUMERIC, "C");
    }

    void integerToText_data() {
        QTest::addColumn<qint64>("value");
        QTest::addColumn<bool>("fitsInt32");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("zero") << qint64{0} << true << QByteArray("0");
        QTest::newRow("positive") << qint64{42} << true << QByteArray("42");
        QTest::newRow("negative") << qint64{-1} << true << QByteArray("-1");
        QTest::newRow("int32 max") << qint64{kInt32Max} << true << QByteArray("2147483647");
        QTest::newRow("int32 min") << qint64{kInt32Min} << true << QByteArray("-2147483648");
        QTest::newRow("int64 max")
            << qint64{kInt64Max} << false << QByteArray("9223372036854775807");
        QTest::newRow("int64 min")
            << qint64{kInt64Min} << false << QByteArray("-9223372036854775808");
    }
    void integerToText() {
        QFETCH(qint64, value);
        QFETCH(bool, fitsInt32);
        QFETCH(QByteArray, expected);
        QCOMPARE(bytes(int64ToText(value)), expected);
        // Only values that fit go through the 32-bit function, since the cast would change the two
        // int64 limits before the function saw them.
        if (fitsInt32) {
            QCOMPARE(bytes(intToText(static_cast<std::int32_t>(value))), expected);
        }
    }

    // Each row gives one text and both readings of it. The 32-bit result is the low 32 bits of the
    // 64-bit one taken as signed, so the two columns agree while the value fits and part once it
    // does not.
    void textToInteger_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("expected32");
        QTest::addColumn<qint64>("expected64");
        QTest::newRow("stops at point") << QByteArray("6.5") << 6 << qint64{6};
        QTest::newRow("space and letters") << QByteArray(" 12abc") << 12 << qint64{12};
        QTest::newRow("empty") << QByteArray() << 0 << qint64{0};
        QTest::newRow("letters only") << QByteArray("abc") << 0 << qint64{0};
        QTest::newRow("full-width one two") << QByteArray("\xA3\xB1\xA3\xB2") << 12 << qint64{12};
        // The text is joined from two pieces because a hex escape takes all hex digits that
        // follow: written as one literal, the 2 would become part of the escape before it.
        QTest::newRow("full-width then ascii")
            << (QByteArray("\xA3\xB1") + "2") << 12 << qint64{12};
        QTest::newRow("full-width minus") << (QByteArray("\xA3\xAD") + "5") << -5 << qint64{-5};
        QTest::newRow("ideographic space") << (QByteArray("\xA1\xA1") + "3") << 3 << qint64{3};
        QTest::newRow("every white space") << QByteArray("\t\n\v\f\r 5") << 5 << qint64{5};
        QTest::newRow("minus") << QByteArray("-12") << -12 << qint64{-12};
        QTest::newRow("plus") << QByteArray("+7") << 7 << qint64{7};
        // The digits must follow the sign directly. A space or a second sign after it ends the
        // reading with no digits, which gives 0.
        QTest::newRow("sign then space") << QByteArray("- 5") << 0 << qint64{0};
        QTest::newRow("two signs") << QByteArray("--5") << 0 << qint64{0};
        QTest::newRow("leading zeros") << QByteArray("007") << 7 << qint64{7};
        QTest::newRow("no hexadecimal") << QByteArray("0x1A") << 0 << qint64{0};
        QTest::newRow("chinese first") << (QByteArray("\xB0\xA1") + "5") << 0 << qint64{0};
        // 0x81 opens a two-byte character and takes the 5 as its second byte, so no digit is left
        // to read. Without this pairing the result would be 5.
        QTest::newRow("lead byte takes an ascii digit")
            << (QByteArray("\x81") + "5") << 0 << qint64{0};
        QTest::newRow("lone lead byte at end") << QByteArray("5\xB0") << 5 << qint64{5};
        QTest::newRow("only a lead byte") << QByteArray("\xB0") << 0 << qint64{0};
        // The literal is split because \0 followed by 2 would be read as one octal escape. The
        // length 3 is given because the constructor would otherwise stop at the NUL.
        QTest::newRow("embedded nul") << QByteArray("1\0"
                                                    "2",
                                                    3)
                                      << 1 << qint64{1};
        QTest::newRow("int32 max") << QByteArray("2147483647") << kInt32Max << qint64{2147483647};
        // 2147483648 is 2^31, whose low 32 bits are just the sign bit, hence the int32 minimum.
        // One step past the other limit, -2147483649 wraps to the int32 maximum in the same way.
        QTest::newRow("int32 max + 1 wraps")
            << QByteArray("2147483648") << kInt32Min << qint64{2147483648};
        QTest::newRow("2^32 wraps to 0") << QByteArray("4294967296") << 0 << qint64{4294967296};
        QTest::newRow("2^32 + 1") << QByteArray("4294967297") << 1 << qint64{4294967297};
        QTest::newRow("below int32 min")
            << QByteArray("-2147483649") << kInt32Max << qint64{-2147483649};
        // The int64 maximum has its low 32 bits all set, which is -1 as an int32.
        QTest::newRow("int64 max") << QByteArray("9223372036854775807") << -1 << kInt64Max;
        QTest::newRow("int64 max + 1 wraps") << QByteArray("9223372036854775808") << 0 << kInt64Min;
        QTest::newRow("int64 min") << QByteArray("-9223372036854775808") << 0 << kInt64Min;
        QTest::newRow("2^64 wraps to 0") << QByteArray("18446744073709551616") << 0 << qint64{0};
        QTest::newRow("2^64 + 1") << QByteArray("18446744073709551617") << 1 << qint64{1};
        // Five times 2^64 is 92233720368547758080; taking it from twenty nines leaves
        // 7766279631452241919, which is still below 2^63 and so stays positive.
        QTest::newRow("twenty nines")
            << QByteArray("99999999999999999999") << 1661992959 << qint64{7766279631452241919};
        // Here 2^64 goes in 669 times and the rest is 4807115922877859019. The wrap has to hold
        // over many turns, not just the first.
        QTest::newRow("23 digits")
            << QByteArray("12345678901234567890123") << 1900168395 << qint64{4807115922877859019};
    }
    void textToInteger() {
        QFETCH(QByteArray, text);
        QFETCH(int, expected32);
        QFETCH(qint64, expected64);
        QCOMPARE(textToInt(view(text)), expected32);
        QCOMPARE(textToInt64(view(text)), expected64);
    }

    // Carries the wrap rule to inputs of about a megabyte, once in ASCII and once in full-width
    // digits, which take two bytes each, so that 500,000 nines fill the same space.
    void textToIntegerOfAMegabyte() {
        // 10^k wraps to 10^k mod 2^32; a million zeros after a 1 leave
        // 2^(10^6) * 5^(10^6) mod 2^32 = 0, and a trailing 7 makes it 7.
        const std::string digits = "1" + std::string(1'000'000, '0') + "7";
        QCOMPARE(textToInt(digits), 7);
        QCOMPARE(textToInt64(digits), qint64{7});
        std::string fullWidth;
        for (int i = 0; i < 500'000; ++i) {
            fullWidth += "\xA3\xB9"; // full-width 9
        }
        // 10^500000 - 1 modulo 2^64 is -1 because 2^64 divides 10^500000.
        QCOMPARE(textToInt64(fullWidth), qint64{-1});
        QCOMPARE(textToInt(fullWidth), -1);
    }

    // The expected values are compared bit by bit, so a row with -0.0 also demands the sign, and
    // the rows near a rounding limit allow no error in the last place.
    void textToNumber_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<double>("expected");
        QTest::newRow("plain") << QByteArray("1.5") << 1.5;
        QTest::newRow("space sign exponent") << QByteArray("  -2.25e3") << -2250.0;
        QTest::newRow("plus sign") << QByteArray("+4") << 4.0;
        QTest::newRow("d exponent") << QByteArray("1d2") << 100.0;
        QTest::newRow("D exponent") << QByteArray("1D-2") << 0.01;
        QTest::newRow("E with plus") << QByteArray("1E+2") << 100.0;
        // An exponent letter counts only when digits follow it, with or without a sign between.
        // Otherwise the number ends before the letter, and "1e+" reads as 1.
        QTest::newRow("e without digits") << QByteArray("1e") << 1.0;
        QTest::newRow("e and sign without digits") << QByteArray("1e+") << 1.0;
        QTest::newRow("e then letter") << QByteArray("1ex") << 1.0;
        QTest::newRow("second exponent ignored") << QByteArray("1e5e5") << 1e5;
        QTest::newRow("second point ignored") << QByteArray("1.2.3") << 1.2;
        QTest::newRow("point first") << QByteArray(".5") << 0.5;
        QTest::newRow("point last") << QByteArray("5.") << 5.0;
        QTest::newRow("signed point first") << QByteArray("-.5e1") << -5.0;
        QTest::newRow("point only") << QByteArray(".") << 0.0;
        // A sign with no digit is no number and gives plain 0, while "-0" has a digit and keeps
        // its sign as -0.0.
        QTest::newRow("sign only") << QByteArray("-") << 0.0;
        QTest::newRow("no digits before exponent") << QByteArray("+.e3") << 0.0;
        QTest::newRow("negative zero") << QByteArray("-0") << -0.0;
        // The reading stops at the x, so just the leading 0 counts.
        QTest::newRow("no hexadecimal") << QByteArray("0x10") << 0.0;
        QTest::newRow("no infinity word") << QByteArray("inf") << 0.0;
        QTest::newRow("no nan word") << QByteArray("nan") << 0.0;
        QTest::newRow("trailing letters") << QByteArray("123abc") << 123.0;
        QTest::newRow("one tenth") << QByteArray("0.1") << 0.1;
        QTest::newRow("full-width one point five") << QByteArray("\xA3\xB1\xA3\xAE\xA3\xB5") << 1.5;
        QTest::newRow("full-width exponent") << (QByteArray("2\xA3\xE5") + "3") << 2000.0;
        // A full-width byte pair stands for the ASCII character 0x80 below its second byte: 0xC4
        // gives D and 0xAD gives the minus, so the text reads as 2D-1, which is 0.2.
        QTest::newRow("full-width D exponent") << (QByteArray("2\xA3\xC4\xA3\xAD") + "1") << 0.2;
        QTest::newRow("ideographic space") << (QByteArray("\xA1\xA1") + "8") << 8.0;
        QTest::newRow("chinese first") << (QByteArray("\xB0\xA1") + "1") << 0.0;
        QTest::newRow("lone lead byte at end") << QByteArray("12\xB0") << 12.0;
        QTest::newRow("overflow") << QByteArray("1e400") << kInf;
        QTest::newRow("negative overflow") << QByteArray("-1e400") << -kInf;
        QTest::newRow("underflow") << QByteArray("1e-400") << 0.0;
        QTest::newRow("negative underflow") << QByteArray("-1e-400") << -0.0;
        QTest::newRow("largest double") << QByteArray("1.7976931348623157e308") << DBL_MAX;
        // The limit between the largest double and infinity lies halfway to 2^1024, at about
        // 1.7976931348623158079e308. This text is just below it and rounds down, the next row is
        // above it and overflows.
        QTest::newRow("just below overflow midpoint")
            << QByteArray("1.797693134862315807e308") << DBL_MAX;
        QTest::newRow("past overflow midpoint") << QByteArray("1.7976931348623159e308") << kInf;
        QTest::newRow("smallest normal") << QByteArray("2.2250738585072014e-308") << DBL_MIN;
        QTest::newRow("smallest subnormal")
            << QByteArray("4.9406564584124654e-324") << std::numeric_limits<double>::denorm_min();
        // Half of the smallest subnormal is about 2.47032822920623272e-324. The last digit 8 puts
        // the text above it, so it rounds up to the subnormal; the 7 in the next row puts it
        // below, and it rounds to 0.
        QTest::newRow("just above half the smallest subnormal")
            << QByteArray("2.4703282292062328e-324") << std::numeric_limits<double>::denorm_min();
        QTest::newRow("just below half the smallest subnormal")
            << QByteArray("2.4703282292062327e-324") << 0.0;
        // 9007199254740993 is 2^53 + 1, midway between the neighbouring doubles ending in 992 and
        // 994. The tie goes to the one with the even significand, 992, but a nonzero digit
        // anywhere later lifts it to 994.
        QTest::newRow("tie rounds to even") << QByteArray("9007199254740993") << 9007199254740992.0;
        QTest::newRow("just above a tie")
            << QByteArray("9007199254740993.0000000001") << 9007199254740994.0;
        QTest::newRow("huge exponent") << QByteArray("1e99999999999999999999999") << kInf;
        QTest::newRow("huge negative exponent") << QByteArray("1e-99999999999999999999") << 0.0;
        // A zero stays zero whatever the exponent; it must not be taken for an overflow as in the
        // row for 1e99999999999999999999999.
        QTest::newRow("zero with huge exponent") << QByteArray("0e99999999999999999") << 0.0;
        QTest::newRow("leading zeros with exponent") << QByteArray("000.00012e4") << 1.2;
    }
    void textToNumber() {
        QFETCH(QByteArray, text);
        QFETCH(double, expected);
        QCOMPARE(bitsOf(::textToNumber(view(text))), bitsOf(expected));
    }

    void textToNumberOfAMegabyte_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<double>("expected");
        const QByteArray million(1'000'000, '0');
        QTest::newRow("tie broken by the last of a million digits")
            << QByteArray("9007199254740993.") + million + "1" << 9007199254740994.0;
        QTest::newRow("tie kept over a million zeros")
            << QByteArray("9007199254740993.") + million << 9007199254740992.0;
        // The 1 is the 1,000,001st digit after the point, so its value is 10^-1000001, and the
        // exponent brings it to 10^-1. Neither the zeros nor the exponent alone may decide on
        // underflow or overflow.
        QTest::newRow("a million leading zeros") << QByteArray("0.") + million + "1e1000000" << 0.1;
        QTest::newRow("a million trailing zeros") << QByteArray("1") + million + "e-1000000" << 1.0;
        QTest::newRow("a million digits overflow") << QByteArray("1") + million << kInf;
        QTest::newRow("a million zeros") << million << 0.0;
    }
    void textToNumberOfAMegabyte() {
        QFETCH(QByteArray, text);
        QFETCH(double, expected);
        QCOMPARE(bitsOf(::textToNumber(view(text))), bitsOf(expected));
    }

    // Long and short random decimals against the C library's correctly rounded reading.
    void textToNumberMatchesReference() {
        // The fixed seed makes each run read the same texts, so a failure can be repeated.
        std::mt19937_64 random(20240601);
        const auto digitsOf = [&random](std::size_t count) {
            std::string digits;
            for (std::size_t i = 0; i < count; ++i) {
                digits += static_cast<char>('0' + random() % 10);
            }
            return digits;
        };
        std::string long_ = digitsOf(1'000'000);
        QCOMPARE(bitsOf(::textToNumber(long_)), bitsOf(referenceReading(long_)));
        // As a whole number the million digits lie far beyond the largest double. With the point
        // after the third digit the value is back in range, and the rounding must cope with the
        // long tail of digits.
        long_.insert(3, ".");
        QCOMPARE(bitsOf(::textToNumber(long_)), bitsOf(referenceReading(long_)));

        for (int i = 0; i < 200'000; ++i) {
            std::string text;
            // Sign, point with fraction, and exponent each appear about half the time, and
            // digitsOf may return nothing. This also produces texts without a digit before the
            // exponent, such as "-.e5", for which strtod gives 0 as well.
            if (random() % 2) {
                text += random() % 2 ? '-' : '+';
            }
            text += digitsOf(random() % 25);
            if (random() % 2) {
                text += '.';
                text += digitsOf(random() % 25);
            }
            if (random() % 2) {
                text += "eEdD"[random() % 4];
                if (random() % 2) {
                    text += random() % 2 ? '-' : '+';
                }
                // Exponents up to 699 reach past both ends of the range of a double, so
                // infinities, subnormals and zeros occur among the expected values.
                text += std::to_string(random() % 700);
            }
            const double expected = referenceReading(text);
            const double actual = ::textToNumber(text);
            if (bitsOf(actual) != bitsOf(expected)) {
                QFAIL(qPrintable(QString::fromStdString("reading " + text)));
            }
        }
    }

    // Fractions are cut off toward zero, and a value that is out of range then, or is no number,
    // gives the minimum of the target type. This differs from the text readers, which wrap:
    // -2147483649 gives the int32 minimum here but the maximum when read from text.
    void numberToInt_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("expected32");
        QTest::addColumn<qint64>("expected64");
        QTest::newRow("zero") << 0.0 << 0 << qint64{0};
        QTest::newRow("negative zero") << -0.0 << 0 << qint64{0};
        QTest::newRow("truncates up") << 6.9 << 6 << qint64{6};
        QTest::newRow("truncates down") << -6.9 << -6 << qint64{-6};
        QTest::newRow("minus a half") << -0.5 << 0 << qint64{0};
        // The cut comes before the range limit: 2147483647.9 becomes 2147483647 and still fits, as
        // -2147483648.9 does at the other end.
        QTest::newRow("int32 max and a bit") << 2147483647.9 << kInt32Max << qint64{kInt32Max};
        QTest::newRow("2^31") << 2147483648.0 << kInt32Min << qint64{2147483648};
        QTest::newRow("int32 min and a bit") << -2147483648.9 << kInt32Min << qint64{kInt32Min};
        QTest::newRow("below int32 min") << -2147483649.0 << kInt32Min << qint64{-2147483649};
        // Doubles just below 2^63 are 1024 apart, so this is the last one that fits an int64. The
        // int64 maximum itself has no exact double.
        QTest::newRow("largest below 2^63")
            << 9223372036854774784.0 << kInt32Min << qint64{9223372036854774784};
        QTest::newRow("2^63") << 9223372036854775808.0 << kInt32Min << kInt64Min;
        QTest::newRow("-2^63") << -9223372036854775808.0 << kInt32Min << kInt64Min;
        // The next double below -2^63. The row before it fits exactly and has the minimum as its
        // true value; here the minimum marks a value out of range.
        QTest::newRow("below -2^63") << -9223372036854777856.0 << kInt32Min << kInt64Min;
        QTest::newRow("1e300") << 1e300 << kInt32Min << kInt64Min;
        QTest::newRow("infinity") << kInf << kInt32Min << kInt64Min;
        QTest::newRow("minus infinity") << -kInf << kInt32Min << kInt64Min;
        QTest::newRow("nan") << kNaN << kInt32Min << kInt64Min;
    }
    void numberToInt() {
        QFETCH(double, value);
        QFETCH(int, expected32);
        QFETCH(qint64, expected64);
        QCOMPARE(::numberToInt(value), expected32);
        QCOMPARE(numberToInt64(value), expected64);
    }

    // The quotient is cut toward zero, so the result takes the sign of the dividend and the sign
    // of the divisor has no effect: -7 by 3 gives -1, and 7 by -3 gives 1.
    void numberRemainder_data() {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<double>("expected");
        QTest::newRow("positive") << 7.0 << 3.0 << 1.0;
        QTest::newRow("negative dividend") << -7.0 << 3.0 << -1.0;
        QTest::newRow("negative divisor") << 7.0 << -3.0 << 1.0;
        QTest::newRow("both negative") << -7.0 << -3.0 << -1.0;
        QTest::newRow("fraction") << 5.5 << 2.0 << 1.5;
        QTest::newRow("keeps the sign of a zero result") << -4.0 << 2.0 << -0.0;
        QTest::newRow("exact for a huge quotient") << 1e300 << 7.0 << 1.0;
        // The double for 0.3 is slightly below 0.3 and the one for 0.1 slightly above 0.1, so 0.1
        // fits only twice and nearly a whole 0.1 remains, not 0.
        QTest::newRow("exact for inexact operands") << 0.3 << 0.1 << 0.09999999999999998;
        // 2147483647 times 10^6 plus 999999. The number is below 2^53, so the double holds it
        // exactly and no unit is lost.
        QTest::newRow("largest coin amount") << 2147483647999999.0 << 1e6 << 999999.0;
        QTest::newRow("divisor larger") << 3.0 << 10.0 << 3.0;
    }
    void numberRemainder() {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(double, expected);
        QCOMPARE(bitsOf(::numberRemainder(a, b)), bitsOf(expected));
    }

    void numberRemainderByZeroEndsTheProgram_data() {
        QTest::addColumn<double>("divisor");
        QTest::newRow("zero") << 0.0;
        QTest::newRow("negative zero") << -0.0;
    }
    void numberRemainderByZeroEndsTheProgram() {
        QFETCH(double, divisor);
        // The call ends its own process, which would take the whole test program with it, so it is
        // made in a child.
        const ChildOutcome outcome = runInChild([divisor] { ::numberRemainder(5.0, divisor); });
        QVERIFY(outcome.exited);
        QCOMPARE(outcome.exitCode, 1);
        QCOMPARE(outcome.standardError, std::string("不能求余数于零\n"));
    }

    // Results are byte positions counted from 1, not character positions, with -1 for no match. A
    // match may begin only where a character begins, and a byte of 0x80 or above takes the byte
    // after it into its character.
    void findText_data() {
        QTest::addColumn<QByteArray>("haystack");
        QTest::addColumn<QByteArray>("needle");
        QTest::addColumn<bool>("ignoreCase");
        QTest::addColumn<int>("expected");
        QTest::newRow("case folded") << QByteArray("ABCD") << QByteArray("bc") << true << 2;
        QTest::newRow("upper needle folded") << QByteArray("abcd") << QByteArray("BC") << true << 2;
        QTest::newRow("case kept") << QByteArray("ABCD") << QByteArray("bc") << false << -1;
        QTest::newRow("empty needle") << QByteArray("abc") << QByteArray() << false << 1;
        // The empty haystack is decided before the empty needle: nothing is found in it, while any
        // byte at all, even a lone lead byte, lets an empty needle match at 1.
        QTest::newRow("empty needle and haystack") << QByteArray() << QByteArray() << false << -1;
        QTest::newRow("empty needle, lone lead byte")
            << QByteArray("\xB0") << QByteArray() << false << 1;
        QTest::newRow("empty haystack") << QByteArray() << QByteArray("a") << false << -1;
        QTest::newRow("needle longer") << QByteArray("abc") << QByteArray("abcd") << false << -1;
        QTest::newRow("first of two") << QByteArray("abcabc") << QByteArray("bc") << false << 2;
        QTest::newRow("overlapping start") << QByteArray("aab") << QByteArray("ab") << false << 2;
        QTest::newRow("at the very end") << QByteArray("xyz") << QByteArray("yz") << false << 2;
        QTest::newRow("whole") << QByteArray("xyz") << QByteArray("xyz") << false << 1;
        QTest::newRow("chinese needle")
            << QByteArray("\xCD\xAD\xBD\xA3") << QByteArray("\xBD\xA3") << false << 3;
        // The bytes A1 B0 do stand at position 2, but they are the end of one character and the
        // start of the next, so they are no match.
        QTest::newRow("not inside a character")
            << QByteArray("\xB0\xA1\xB0\xA1") << QByteArray("\xA1\xB0") << false << -1;
        QTest::newRow("second byte is no start")
            << QByteArray("a\xB0\x41") << QByteArray("A") << false << -1;
        QTest::newRow("found before a lone lead byte")
            << QByteArray("ab\xB0") << QByteArray("b") << false << 2;
        QTest::newRow("lone lead byte at end ends search")
            << QByteArray("ab\xB0") << QByteArray("\xB0") << false << -1;
        // 0x80 and the first a form one character, which leaves the second a at position 3 as the
        // first real match.
        QTest::newRow("0x80 takes the next byte")
            << (QByteArray("\x80") + "aa") << QByteArray("a") << false << 3;
        // Folding works on single bytes and also reaches the second byte of a character, so two
        // different characters match here once case is ignored.
        QTest::newRow("second bytes folded")
            << QByteArray("\x81\x41") << QByteArray("\x81\x61") << true << 1;
        QTest::newRow("second bytes kept")
            << QByteArray("\x81\x41") << QByteArray("\x81\x61") << false << -1;
        // 0xC1 and 0xE1 are 0x20 apart, just like A and a, but folding must leave bytes outside A
        // to Z alone.
        QTest::newRow("only A to Z fold")
            << QByteArray("\xC1\xA1") << QByteArray("\xE1\xA1") << true << -1;
        QTest::newRow("no fold past Z") << QByteArray("[") << QByteArray("{") << true << -1;
        // The letters at both ends of the folded range, and the bytes just
        // outside it: '@' and '[' beside 'A' and 'Z', '`' and '{' beside 'a' and 'z'.
        QTest::newRow("Z folds") << QByteArray("ZINC BAR") << QByteArray("zinc") << true << 1;
        QTest::newRow("z finds Z") << QByteArray("xZ") << QByteArray("z") << true << 2;
        QTest::newRow("A folds") << QByteArray("bA") << QByteArray("ba") << true << 1;
        QTest::newRow("a finds A") << QByteArray("A") << QByteArray("a") << true << 1;
        QTest::newRow("Z kept without folding")
            << QByteArray("Z") << QByteArray("z") << false << -1;
        QTest::newRow("no fold before A") << QByteArray("@") << QByteArray("`") << true << -1;
        QTest::newRow("no fold of backquote") << QByteArray("`") << QByteArray("@") << true << -1;
        QTest::newRow("no fold of open brace") << QByteArray("{") << QByteArray("[") << true << -1;
        QTest::newRow("bytes beside the letters match themselves")
            << QByteArray("a@[`{z") << QByteArray("@[`{") << true << 2;
        QTest::newRow("embedded nul") << QByteArray("a\0b", 3) << QByteArray("b") << false << 3;
        QTest::newRow("digits") << QByteArray("1234") << QByteArray("23") << true << 2;
    }
    void findText() {
        QFETCH(QByteArray, haystack);
        QFETCH(QByteArray, needle);
        QFETCH(bool, ignoreCase);
        QFETCH(int, expected);
        QCOMPARE(::findText(view(haystack), view(needle), ignoreCase), expected);
    }

    // Short random texts over an alphabet rich in lead bytes and letters,
    // against a search that tries every character start in turn.
    void findTextMatchesPlainSearch() {
        // The length is given with the literal. The escapes 0x41 and 0x61 are A and a again, so
        // these letters, which can also be second bytes, come up twice as often as the others.
        const std::string_view alphabet("aAbBzZ@[`{\xB0\xA1\x81\x41\x61\x80", 16);
        std::mt19937 random(7);
        const auto randomText = [&](std::size_t maxLength) {
            std::string text;
            const std::size_t length = random() % (maxLength + 1);
            for (std::size_t i = 0; i < length; ++i) {
                text += alphabet[random() % alphabet.size()];
            }
            return text;
        };
        const auto fold = [](std::string text) {
            for (char &c : text) {
                if (c >= 'A' && c <= 'Z') {
                    c = static_cast<char>(c - 'A' + 'a');
                }
            }
            return text;
        };
        for (int i = 0; i < 200'000; ++i) {
            // Short texts over few characters make matches, near matches and empty needles
            // frequent. The needle has at most 3 bytes and the haystack at most 12, both possibly
            // none.
            const std::string haystack = randomText(12);
            const std::string needle = randomText(3);
            const bool ignoreCase = random() % 2;
            int expected = -1;
            if (needle.empty()) {
                expected = haystack.empty() ? -1 : 1;
            } else {
                const std::string h = ignoreCase ? fold(haystack) : haystack;
                const std::string n = ignoreCase ? fold(needle) : needle;
                for (std::size_t pos = 0; pos < h.size();) {
                    const bool lead = static_cast<unsigned char>(h[pos]) >= 0x80;
                    if (lead && pos + 1 == h.size()) {
                        break;
                    }
                    // Near the end compare sees fewer bytes than the needle has and reports a
                    // difference, so no separate length check is needed.
                    if (h.compare(pos, n.size(), n) == 0) {
                        expected = static_cast<int>(pos) + 1;
                        break;
                    }
                    pos += lead ? 2 : 1;
                }
            }
            const int actual = ::findText(haystack, needle, ignoreCase);
            if (actual != expected) {
                // The left side holds at least the " / " and can never equal an empty array. The
                // comparison therefore fails on purpose, prints both texts and leaves the test.
                QCOMPARE(bytes(haystack) + " / " + bytes(needle), QByteArray());
            }
        }
    }

    void textEquals_data() {
        QTest::addColumn<QByteArray>("a");
        QTest::addColumn<QByteArray>("b");
        QTest::addColumn<bool>("expected");
        QTest::newRow("same") << QByteArray("true") << QByteArray("true") << true;
        QTest::newRow("case differs") << QByteArray("true") << QByteArray("True") << false;
        QTest::newRow("both empty") << QByteArray() << QByteArray() << true;
        QTest::newRow("prefix") << QByteArray("tru") << QByteArray("true") << false;
        // The length 2 keeps the NUL in the text. Equality counts it as a byte like others, so the
        // two texts differ in length.
        QTest::newRow("trailing nul") << QByteArray("a") << QByteArray("a\0", 2) << false;
        QTest::newRow("gbk") << QByteArray("\xCD\xAD") << QByteArray("\xCD\xAD") << true;
    }
    void textEquals() {
        QFETCH(QByteArray, a);
        QFETCH(QByteArray, b);
        QFETCH(bool, expected);
        QCOMPARE(::textEquals(view(a), view(b)), expected);
        // Compared both ways round, so that a prefix is told apart whether it is the first or the
        // second argument.
        QCOMPARE(::textEquals(view(b), view(a)), expected);
    }

    void concatText() {
        QCOMPARE(bytes(::concatText({})), QByteArray());
        QCOMPARE(bytes(::concatText({"a", "", "bc"})), QByteArray("abc"));
        // The view is built with its length so that the NUL survives the joining; the result must
        // have all 3 + 2 bytes.
        QCOMPARE(bytes(::concatText({std::string_view("x\0y", 3), "\xCD\xAD"})),
                 QByteArray("x\0y\xCD\xAD", 5));
    }
};

// Supplies a main that creates no Qt application object.
QTEST_APPLESS_MAIN(TestConversions)
#include "test_conversions.moc"
