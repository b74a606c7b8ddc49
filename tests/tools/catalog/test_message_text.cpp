// Values in the packer's messages: escaped so that no byte acts on a terminal
// or forges a line, and cut to an excerpt so that no value floods the output.

#include "message_text.h"

#include <QTest>
#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

// Checks the three functions that make text fit for a message: one for raw bytes, one for a parsed
// JSON value, one for a JSON parser's error text. The first two are table-driven: Qt Test runs
// each _data slot first, then calls the slot of the same name once per row. The limit of 60 counts
// characters of the escaped output, and the "..." that marks a cut comes on top of it.
class TestMessageText : public QObject {
    Q_OBJECT

private slots:
    void excerptEscapesAndCuts_data();
    void excerptEscapesAndCuts();
    void jsonExcerptStopsEarly_data();
    void jsonExcerptStopsEarly();
    void jsonErrorKeepsItsWordsAndCutsTheInput();
};

void TestMessageText::excerptEscapesAndCuts_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("expected");
    // text is a std::string so that a row can hold a zero byte; expected ends at its first zero,
    // which is enough because expected output is escaped.
    auto row = [](const char *name, std::string text, const char *expected) {
        QTest::newRow(name) << QByteArray::fromStdString(text) << QByteArray(expected);
    };
    row("plain", "Slate Brick", "Slate Brick");
    row("Chinese kept", "板岩砖", "板岩砖");
    row("line breaks and tab", "a\r\nb\tc", R"(a\r\nb\tc)");
    row("escape sequence", "\x1b[31mred", R"(\u001b[31mred)");
    row("zero byte", std::string("a\0b", 3), R"(a\u0000b)");
    row("quote and backslash", R"(say "a\b")", R"(say \"a\\b\")");
    // The space after \x7f ends the hex escape, which would otherwise take in the b.
    row("DEL and C1 control", "a\x7f b\xc2\x9b", R"(a\u007f b\u009b)");
    row("text direction override", "a\u202eb", R"(a\u202eb)");
    row("byte that is no UTF-8", "a\xff", R"(a\xff)");
    row("GBK bytes", "\xb0\xe5", R"(\xb0\xe5)");
    row("overlong form", "\xc0\xaf", R"(\xc0\xaf)");
    row("surrogate", "\xed\xa0\x80", R"(\xed\xa0\x80)");
    row("truncated sequence", "ab\xe6\x9d", R"(ab\xe6\x9d)");
    row("60 characters kept", std::string(60, 'x'), std::string(60, 'x').c_str());
    row("61 characters cut", std::string(61, 'x'), (std::string(60, 'x') + "...").c_str());
    // 59 + 1 characters fill the limit, though the first 砖 takes three bytes; the second is
    // dropped.
    row("cut between characters, not bytes", std::string(59, 'x') + "砖砖",
        (std::string(59, 'x') + "砖...").c_str());
    // Each \n counts as two: 57 + 2 = 59 fits, 61 does not.
    row("escapes count with their length", std::string(57, 'x') + "\n\n",
        (std::string(57, 'x') + R"(\n...)").c_str());
    row("an escape is never cut", std::string(58, 'x') + "\x1b",
        (std::string(58, 'x') + "...").c_str());
}

void TestMessageText::excerptEscapesAndCuts() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, expected);
    QCOMPARE(QByteArray::fromStdString(excerpt(text.toStdString())), expected);
}

void TestMessageText::jsonExcerptStopsEarly_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("number") << QByteArray("12.5") << QByteArray("12.5");
    QTest::newRow("string") << QByteArray(R"("a\nb")") << QByteArray(R"("a\nb")");
    QTest::newRow("array") << QByteArray("[1,[true,null]]") << QByteArray("[1,[true,null]]");
    QTest::newRow("object") << QByteArray(R"({"k":"\u001b"})") << QByteArray(R"({"k":"\u001b"})");
    // The opening quote uses one of the 60 places, and a cut string gets no closing quote.
    QTest::newRow("long string") << QByteArray('"' + QByteArray(100, 'x') + '"')
                                 << QByteArray('"' + QByteArray(59, 'x') + "...");
    QTest::newRow("deep array") << QByteArray(QByteArray(200, '[') + QByteArray(200, ']'))
                                << QByteArray(QByteArray(60, '[') + "...");
}

void TestMessageText::jsonExcerptStopsEarly() {
    QFETCH(QByteArray, json);
    QFETCH(QByteArray, expected);
    const nlohmann::json value = nlohmann::json::parse(json.toStdString());
    QCOMPARE(QByteArray::fromStdString(jsonExcerpt(value)), expected);
}

void TestMessageText::jsonErrorKeepsItsWordsAndCutsTheInput() {
    // The quote is column 1 and the x's are 2 to 1001, so the control character is at column 1002.
    const std::string token = "\"" + std::string(1000, 'x') + "\x01";
    std::string message;
    try {
        const nlohmann::json parsed = nlohmann::json::parse(token);
        QFAIL(parsed.dump().c_str()); // the string holds a raw control character
    } catch (const nlohmann::json::parse_error &error) {
        message = jsonErrorExcerpt(error.what());
    }
    QVERIFY2(message.starts_with("[json.exception.parse_error.101] parse error at line 1, column "
                                 "1002: syntax error while parsing value - invalid string: "),
             message.c_str());
    // The escaped quote counts as two, leaving 58 of the 60 for x's; the parser's own closing
    // quote mark follows the cut.
    QVERIFY2(message.ends_with("; last read: '\\\"" + std::string(58, 'x') + "...'"),
             message.c_str());
}

QTEST_GUILESS_MAIN(TestMessageText)
#include "test_message_text.moc"
