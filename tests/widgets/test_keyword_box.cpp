// The keyword box keeps one line: what it holds is what it shows, and the
// caret stays where the user put it.

#include "widgets/keyword_box.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QTest>

using namespace Qt::StringLiterals;

// The rules for turning text into one line are checked on singleLineText alone first, in detail.
// The box is then tried with one text for each way in, to show that it applies those rules itself.
class TestKeywordBox : public QObject {
    Q_OBJECT

private slots:
    void singleLine_data();
    void singleLine();
    void everyWayInIsCleaned_data();
    void everyWayInIsCleaned();
};

// "position" is the caret in the text as given and "linePosition" where it must be in the cleaned
// line. Breaks at either end vanish and pull the caret along; those inside become spaces.
void TestKeywordBox::singleLine_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("linePosition");

    QTest::newRow("plain text unchanged")
        << u"Flint Broadsword"_s << 5 << u"Flint Broadsword"_s << 5;
    QTest::newRow("spaces at both ends kept") << u" 剑 "_s << 3 << u" 剑 "_s << 3;
    QTest::newRow("trailing LF dropped") << u"阔剑\n"_s << 3 << u"阔剑"_s << 2;
    QTest::newRow("trailing CR-LF dropped") << u"阔剑\r\n"_s << 4 << u"阔剑"_s << 2;
    QTest::newRow("several trailing breaks") << u"阔剑\n\r\n\n"_s << 6 << u"阔剑"_s << 2;
    QTest::newRow("leading break dropped") << u"\n阔剑"_s << 1 << u"阔剑"_s << 0;
    QTest::newRow("inner LF a space")
        << u"Flint\nBroadsword"_s << 16 << u"Flint Broadsword"_s << 16;
    // CR-LF counts as one break and loses a character, so a caret at the end moves from 17 to 16.
    QTest::newRow("inner CR-LF one space")
        << u"Flint\r\nBroadsword"_s << 17 << u"Flint Broadsword"_s << 16;
    // The pair becomes a single space, and a caret inside it lands before that space.
    QTest::newRow("caret between CR and LF") << u"a\r\nb"_s << 2 << u"a b"_s << 1;
    QTest::newRow("inner CR a space") << u"Flint\rBroadsword"_s << 0 << u"Flint Broadsword"_s << 0;
    QTest::newRow("two breaks two spaces") << u"a\n\nb"_s << 4 << u"a  b"_s << 4;
    QTest::newRow("paragraph separator") << u"a\u2029b"_s << 3 << u"a b"_s << 3;
    QTest::newRow("tab a space") << u"Flint\tBroadsword"_s << 6 << u"Flint Broadsword"_s << 6;
    // A tab is no line break, so it is not dropped at the end.
    QTest::newRow("tab at the end kept as a space") << u"剑\t"_s << 2 << u"剑 "_s << 2;
    // Written as two strings because the escape would otherwise take in the "b" as another hex
    // digit.
    QTest::newRow("control character a space") << u"a\x01"_s + u"b"_s << 1 << u"a b"_s << 1;
    QTest::newRow("only breaks") << u"\r\n\n"_s << 3 << u""_s << 0;
    QTest::newRow("empty") << u""_s << 0 << u""_s << 0;
}

void TestKeywordBox::singleLine() {
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(QString, line);
    QFETCH(int, linePosition);
    // singleLineText changes the caret place it is pointed to, so it gets a copy. The last check
    // calls it without a place, which must give the same line.
    int moved = position;
    QCOMPARE(singleLineText(text, &moved), line);
    QCOMPARE(moved, linePosition);
    QCOMPARE(singleLineText(text), line);
}

void TestKeywordBox::everyWayInIsCleaned_data() {
    QTest::addColumn<int>("way");
    QTest::newRow("committed by an input method") << 0;
    QTest::newRow("inserted") << 1;
    QTest::newRow("set by the program") << 2;
}

// Each way starts from "ab" with the caret between the letters, so a break put there is an inner
// one and becomes a space.
void TestKeywordBox::everyWayInIsCleaned() {
    QFETCH(int, way);
    KeywordBox box;
    box.setText(u"ab"_s);
    box.setCursorPosition(1);
    switch (way) {
    case 0: {
        // The event is sent straight to the box, so no real input method or keyboard focus is
        // needed. The caret goes from 1 to 2, behind the new space.
        QInputMethodEvent commit;
        commit.setCommitString(u"\n"_s);
        QApplication::sendEvent(&box, &commit);
        QCOMPARE(box.text(), u"a b"_s);
        QCOMPARE(box.cursorPosition(), 2);
        break;
    }
    case 1:
        box.insert(u"x\r\n"_s);
        QCOMPARE(box.text(), u"ax b"_s);
        break;
    case 2:
        // Both rules at once: the tab inside becomes a space and the break at the end is dropped.
        box.setText(u"x\ty\n"_s);
        QCOMPARE(box.text(), u"x y"_s);
        break;
    }
}

QTEST_MAIN(TestKeywordBox)
#include "test_keyword_box.moc"
