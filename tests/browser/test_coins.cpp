// Copper amounts as platinum, gold, silver and copper coins.

#include "browser/coins.h"
#include "text/gbk_codec.h"

#include <QTest>

#include <limits>
#include <random>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// 2,147,483,647 platinum, the largest 32-bit signed count, plus 999,999 copper, the most that does
// not make another platinum.
constexpr qint64 kLargestSplitAmount = 2'147'483'647'999'999;
// The smallest 32-bit signed count times the 1,000,000 copper in a platinum.
constexpr qint64 kSmallestSplitAmount = -2'147'483'648'000'000;

// Decodes the GBK result so that a failed comparison prints readable coin names.
QString shown(qint64 copper) {
    return gbkToUnicode(formatCoins(copper));
}

// The same split in integers, which the floating-point steps must match
// over the whole range they cover.
std::string splitInIntegers(qint64 copper) {
    if (copper <= 0) {
        return {};
    }
    // Each remainder drops the larger coins before the division counts the next one. 1,234,567
    // gives 1 platinum, 234,567 / 10,000 = 23 gold, 4,567 / 100 = 45 silver and 67 copper.
    const qint64 counts[] = {copper / 1'000'000, copper % 1'000'000 / 10'000, copper % 10'000 / 100,
                             copper % 100};
    // In the same order as the counts, since one index serves both arrays.
    const char *const units[] = {"\xB2\xAC", "\xBD\xF0", "\xD2\xF8", "\xCD\xAD"};
    std::string text;
    for (int i = 0; i < 4; ++i) {
        // A coin with a zero count is left out altogether, so 1,000,050 shows platinum and copper
        // with nothing between.
        if (counts[i] != 0) {
            text += std::to_string(counts[i]) + units[i];
        }
    }
    return text;
}

} // namespace

// Qt Test runs each private slot as a test; examples() runs once per row of examples_data().
class TestCoins : public QObject {
    Q_OBJECT

private slots:
    void examples_data() {
        QTest::addColumn<qint64>("copper");
        QTest::addColumn<QString>("expected");
        QTest::newRow("zero") << qint64{0} << QString();
        QTest::newRow("minus one") << qint64{-1} << QString();
        QTest::newRow("minus a platinum") << qint64{-1'000'000} << QString();
        QTest::newRow("lowest of the range") << kSmallestSplitAmount << QString();
        // This value has no positive counterpart in 64 bits, so negating it would overflow.
        QTest::newRow("lowest of all") << std::numeric_limits<qint64>::min() << QString();
        QTest::newRow("one") << qint64{1} << u"1铜"_s;
        QTest::newRow("99") << qint64{99} << u"99铜"_s;
        QTest::newRow("60") << qint64{60} << u"60铜"_s;
        QTest::newRow("100") << qint64{100} << u"1银"_s;
        QTest::newRow("2,000") << qint64{2'000} << u"20银"_s;
        QTest::newRow("10,000") << qint64{10'000} << u"1金"_s;
        QTest::newRow("10,001") << qint64{10'001} << u"1金1铜"_s;
        QTest::newRow("1,000,000") << qint64{1'000'000} << u"1铂"_s;
        QTest::newRow("1,000,050") << qint64{1'000'050} << u"1铂50铜"_s;
        QTest::newRow("1,234,567") << qint64{1'234'567} << u"1铂23金45银67铜"_s;
        QTest::newRow("5,000,000") << qint64{5'000'000} << u"5铂"_s;
        QTest::newRow("999,999") << qint64{999'999} << u"99金99银99铜"_s;
        QTest::newRow("largest of the range")
            << kLargestSplitAmount << u"2147483647铂99金99银99铜"_s;
        QTest::newRow("largest platinum of the range")
            << kLargestSplitAmount - 999'999 << u"2147483647铂"_s;
        // Past the range the 32-bit quotient cannot hold the platinum count.
        QTest::newRow("first past the range") << kLargestSplitAmount + 1 << u"2147483648铂"_s;
        QTest::newRow("past the range, every coin")
            << qint64{2'147'483'648'010'101} << u"2147483648铂1金1银1铜"_s;
        // 2^53 + 1 has no exact double. Rounded to a neighbour it would end in 92 or 94 copper
        // instead of 93.
        QTest::newRow("past 2^53, odd")
            << qint64{9'007'199'254'740'993} << u"9007199254铂74金9银93铜"_s;
        QTest::newRow("largest of all")
            << std::numeric_limits<qint64>::max() << u"9223372036854铂77金58银7铜"_s;
    }
    void examples() {
        QFETCH(qint64, copper);
        QFETCH(QString, expected);
        QCOMPARE(shown(copper), expected);
    }

    void unitsAreGbk() {
        // One of each coin: 1铂1金1银1铜
        const QByteArray expected =
            QByteArray("1\xB2\xAC") + "1\xBD\xF0" + "1\xD2\xF8" + "1\xCD\xAD";
        // Compares raw bytes without decoding them. The expected text is joined from pieces
        // because a hex escape swallows any hex digit after it, so \xAC followed by 1 within one
        // literal would be read as a single escape.
        QCOMPARE(QByteArray::fromStdString(formatCoins(1'010'101)), expected);
    }

    // Amounts around every boundary a quotient could slip over, and random
    // amounts across the whole range, against integer arithmetic.
    void matchesIntegerSplitOverTheRange() {
        std::vector<qint64> amounts;
        for (const qint64 unit : {qint64{100}, qint64{10'000}, qint64{1'000'000}}) {
            for (const qint64 count : {qint64{1}, qint64{99}, qint64{12345}, qint64{999'999'999},
                                       qint64{2'147'483'647}, kLargestSplitAmount / unit}) {
                // Steps across each multiple: for 100 times 1 the amounts run from 97 to 103,
                // covering both sides of the change from copper to silver.
                for (qint64 delta = -3; delta <= 3; ++delta) {
                    amounts.push_back(count * unit + delta);
                }
            }
        }
        // The fixed seed gives the same amounts on each run, so a failure can be repeated.
        std::mt19937_64 random(77);
        for (int i = 0; i < 100'000; ++i) {
            // The + 1 makes the largest amount itself reachable.
            amounts.push_back(static_cast<qint64>(random() % (kLargestSplitAmount + 1)));
        }
        // Uniform draws over the whole range are nearly all 15 or 16 digits long. These rounds
        // draw below 10, 100 and so on up to 10^16, which gives small amounts their share.
        for (int digits = 1; digits <= 16; ++digits) {
            qint64 limit = 1;
            for (int d = 0; d < digits; ++d) {
                limit *= 10;
            }
            for (int i = 0; i < 2'000; ++i) {
                amounts.push_back(static_cast<qint64>(random() % static_cast<quint64>(limit)));
            }
        }
        for (const qint64 copper : amounts) {
            // The last round reaches 10^16, beyond the largest split amount, so its larger draws
            // are dropped here.
            if (copper > kLargestSplitAmount) {
                continue;
            }
            const std::string expected = splitInIntegers(copper);
            const std::string actual = formatCoins(copper);
            // The plain comparison spares decoding for matching amounts. On a mismatch the amount
            // is put before both texts, so the QCOMPARE message names it, and the test ends there.
            if (actual != expected) {
                QCOMPARE(QString::number(copper) + u" "_s + shown(copper),
                         QString::number(copper) + u" "_s + gbkToUnicode(expected));
            }
        }
    }
};

// No application object is created. The moc output is included below because the Q_OBJECT class is
// declared in this source file.
QTEST_APPLESS_MAIN(TestCoins)
#include "test_coins.moc"
