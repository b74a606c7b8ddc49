// The boundary between the item data's GBK bytes and the widgets' Unicode.

#include "text/gbk_codec.h"

#include <QTest>

#include <random>
#include <string>

using namespace Qt::StringLiterals;

namespace {

// The length is passed along, so a NUL inside the text does not cut the copy short.
QByteArray bytes(const std::string &text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// The view borrows the array's storage: the array must outlive it and stay unmodified while it is
// in use.
std::string_view view(const QByteArray &bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

} // namespace

class TestGbkCodec : public QObject {
    Q_OBJECT

private slots:
    // Each row is checked in both directions, so it may only pair a text with the very bytes the
    // encoder gives back.
    void knownTexts_data() {
        QTest::addColumn<QByteArray>("gbk");
        QTest::addColumn<QString>("unicode");
        QTest::newRow("empty") << QByteArray() << QString();
        QTest::newRow("ascii") << QByteArray("Copper Sword 12") << u"Copper Sword 12"_s;
        QTest::newRow("coin units")
            << QByteArray("\xB2\xAC\xBD\xF0\xD2\xF8\xCD\xAD") << u"铂金银铜"_s;
        // The literal is split because a hex escape swallows every hex digit after it: unsplit,
        // "\xAC23" would be read as one oversized escape.
        QTest::newRow("mixed") << (QByteArray("1\xB2\xAC") + "23\xBD\xF0") << u"1铂23金"_s;
        QTest::newRow("mark for no value") << QByteArray("\xA1\xF9") << u"※"_s;
        QTest::newRow("full-width digits") << QByteArray("\xA3\xB1\xA3\xB2") << u"１２"_s;
        QTest::newRow("ideographic space") << QByteArray("\xA1\xA1") << u"\u3000"_s;
        QTest::newRow("euro sign byte") << QByteArray("\x80") << u"€"_s;
        QTest::newRow("line breaks kept") << QByteArray("a\r\nb") << u"a\r\nb"_s;
        // The explicit length 3 keeps the bytes after the NUL; the constructor would otherwise
        // stop at it.
        QTest::newRow("nul kept") << QByteArray("a\0b", 3) << QString(u"a\0b"_s);
    }
    void knownTexts() {
        QFETCH(QByteArray, gbk);
        QFETCH(QString, unicode);
        QCOMPARE(gbkToUnicode(view(gbk)), unicode);
        const std::optional<std::string> encoded = unicodeToGbk(unicode);
        QVERIFY(encoded.has_value());
        QCOMPARE(bytes(*encoded), gbk);
    }

    // Decoding only: U+FFFD does not tell which bytes it replaced, so these rows cannot go the
    // other way.
    void invalidInput_data() {
        QTest::addColumn<QByteArray>("gbk");
        QTest::addColumn<QString>("unicode");
        QTest::newRow("lone lead byte at end") << QByteArray("a\xB2") << u"a\uFFFD"_s;
        QTest::newRow("only a lead byte") << QByteArray("\xB2") << u"\uFFFD"_s;
        QTest::newRow("character then lone lead byte")
            << QByteArray("\xB2\xAC\xB2") << u"铂\uFFFD"_s;
        // '0' is 0x30, below the lowest trail byte 0x40, so 0x81 is replaced alone and the digit
        // survives. In GB18030 the same two bytes could open a four-byte code.
        QTest::newRow("lead byte before ascii") << (QByteArray("\x81") + "0") << u"\uFFFD0"_s;
        QTest::newRow("lead byte before ascii, then lone lead byte")
            << (QByteArray("\x81") + "0\x81") << u"\uFFFD0\uFFFD"_s;
    }
    // Broken bytes show as replacement characters; nothing is lost silently.
    void invalidInput() {
        QFETCH(QByteArray, gbk);
        QFETCH(QString, unicode);
        QCOMPARE(gbkToUnicode(view(gbk)), unicode);
    }

    // A broken text leaves nothing behind for the next conversion.
    void noStateCarriedOver() {
        // The order matters: a lead byte B2 kept from the first call would join the AC of the
        // second into 铂, the pair that the third call decodes on purpose.
        QCOMPARE(gbkToUnicode("x\xB2"), u"x\uFFFD"_s);
        QCOMPARE(gbkToUnicode("\xAC"), u"\uFFFD"_s);
        QCOMPARE(gbkToUnicode("\xB2\xAC"), u"铂"_s);
        QVERIFY(!unicodeToGbk(u"\U0001F600"_s).has_value());
        QCOMPARE(unicodeToGbk(u"铜"_s), std::optional<std::string>("\xCD\xAD"));
    }

    void randomBytesDecode() {
        // The fixed seed gives the same texts on every run, so a failure can be repeated.
        std::mt19937 random(5);
        for (int i = 0; i < 20'000; ++i) {
            std::string text(random() % 16, '\0');
            for (char &c : text) {
                c = static_cast<char>(random());
            }
            const QString decoded = gbkToUnicode(text);
            // Every byte yields at most one UTF-16 unit, and something shows for each character.
            QVERIFY(decoded.size() <= static_cast<qsizetype>(text.size()));
            QVERIFY(text.empty() == decoded.isEmpty());
        }
    }

    void notInGbk_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("emoji") << u"\U0001F600"_s;
        QTest::newRow("emoji among text") << u"a\U0001F600b"_s;
        QTest::newRow("supplementary ideograph") << u"\U00020000"_s;
        QTest::newRow("lone high surrogate") << QString(QChar(0xD800));
        QTest::newRow("lone low surrogate at end") << u"ab"_s + QChar(0xDC00);
        QTest::newRow("reversed surrogates") << QString(QChar(0xDC00)) + QChar(0xD800);
        QTest::newRow("hangul") << u"\uD55C"_s;
    }
    // The caller learns that a typed text has no GBK form; nothing is replaced.
    void notInGbk() {
        QFETCH(QString, text);
        QCOMPARE(unicodeToGbk(text), std::nullopt);
    }

    // Every two-byte GBK code that names a character comes back unchanged.
    void everyGbkCodeRoundTrips() {
        // Counts the pairs that reach the comparison: of 126 lead times 190 trail bytes, 23940 in
        // all, those without a character are skipped.
        int characters = 0;
        for (int lead = 0x81; lead <= 0xFE; ++lead) {
            for (int trail = 0x40; trail <= 0xFE; ++trail) {
                if (trail == 0x7F) {
                    continue;
                }
                const std::string code{static_cast<char>(lead), static_cast<char>(trail)};
                const QString decoded = gbkToUnicode(code);
                // A pair without a character must also give one unit, a single U+FFFD, not one for
                // each byte.
                QCOMPARE(decoded.size(), qsizetype{1});
                if (decoded.at(0) == QChar::ReplacementCharacter) {
                    continue;
                }
                const std::optional<std::string> encoded = unicodeToGbk(decoded);
                QVERIFY2(encoded.has_value(), qPrintable(QString::number(lead * 256 + trail, 16)));
                // Comparing bytes also catches two codes that decode to the same character, since
                // the encoder can return only one of them.
                QCOMPARE(bytes(*encoded), bytes(code));
                ++characters;
            }
        }
        // GBK names well over twenty thousand characters.
        QVERIFY(characters > 21'000);
    }

    // Every character of the basic plane that encodes decodes back to itself.
    void everyEncodableCharacterRoundTrips() {
        int encodable = 0;
        // The bound leaves out 0xFFFF, because a char16_t counter allowed to reach it would wrap
        // to 0 and never end the loop.
        for (char16_t code = 1; code < 0xFFFF; ++code) {
            if (QChar::isSurrogate(code)) {
                continue;
            }
            const QString text(QChar{code});
            const std::optional<std::string> encoded = unicodeToGbk(text);
            if (!encoded) {
                continue;
            }
            // Catches an encoder that substitutes a lookalike: its bytes would decode to a
            // different character.
            QCOMPARE(gbkToUnicode(*encoded), text);
            ++encodable;
        }
        // Without this minimum, an encoder that refused everything would pass, as each refusal is
        // skipped above.
        QVERIFY(encodable > 21'000);
    }
};

QTEST_APPLESS_MAIN(TestGbkCodec)
#include "test_gbk_codec.moc"
