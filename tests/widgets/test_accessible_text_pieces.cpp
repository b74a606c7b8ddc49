// The pieces of a box's text a screen reader asks for by place: every answer
// comes back (Chinese text and text that starts with a space included), the
// pieces of a kind follow each other without gap or overlap, and the piece
// before and after are the neighbours of the one at a place.

#include "widgets/accessible_controls.h"
#include "widgets/accessible_text_pieces.h"
#include "widgets/keyword_box.h"
#include "widgets/multi_line_box.h"
#include "widgets/value_box.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// addColumn and QFETCH carry values by their metatype, so the enum has to be declared as one
// before it can be a column.
Q_DECLARE_METATYPE(QAccessible::TextBoundaryType)

class TestAccessibleTextPieces : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void pieceAtPlace_data();
    void pieceAtPlace();
    void boxesAnswerEveryPlace_data();
    void boxesAnswerEveryPlace();
    void keywordBoxIsEditedAsTyped_data();
    void keywordBoxIsEditedAsTyped();
};

// Runs before any box is made, so the boxes are first asked for an interface with the program's
// controls installed.
void TestAccessibleTextPieces::initTestCase() {
    installAccessibleControls();
}

// A step of 0 asks for the piece at the offset, 1 for the one after it and -1 for the one before
// it. An empty piece with start -1 means there is none.
void TestAccessibleTextPieces::pieceAtPlace_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QAccessible::TextBoundaryType>("kind");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("piece");
    QTest::addColumn<int>("start");

    using A = QAccessible;
    // "Flint" takes places 0 to 4, the space is 5 and "Broadsword" is 6 to 15, so the length is
    // 16.
    const QString sword = u"Flint Broadsword"_s;
    QTest::newRow("first word") << sword << A::WordBoundary << 2 << 0 << u"Flint"_s << 0;
    QTest::newRow("space between words") << sword << A::WordBoundary << 5 << 0 << u" "_s << 5;
    // The space is a piece of its own, so the piece after "Flint" is the space and not
    // "Broadsword".
    QTest::newRow("word after") << sword << A::WordBoundary << 2 << 1 << u" "_s << 5;
    // Place 16 is the end of the text, behind the last character, and still belongs to the last
    // word.
    QTest::newRow("last word at the end")
        << sword << A::WordBoundary << 16 << 0 << u"Broadsword"_s << 6;
    QTest::newRow("nothing after the last word")
        << sword << A::WordBoundary << 8 << 1 << QString() << -1;
    QTest::newRow("nothing before the first word")
        << sword << A::WordBoundary << 0 << -1 << QString() << -1;
    // Where Qt's own answer never returns.
    QTest::newRow("Chinese at its start")
        << u"大型管弦乐琴 "_s << A::WordBoundary << 0 << 0 << u"大"_s << 0;
    QTest::newRow("leading space") << u" 精工"_s << A::WordBoundary << 0 << 0 << u" "_s << 0;
    QTest::newRow("missing value") << u"无"_s << A::WordBoundary << 0 << 0 << u"无"_s << 0;
    // The full stop at place 2 closes the first sentence, so place 4 lies in the one that starts
    // at 3.
    QTest::newRow("sentence") << u"铁砧。工作台"_s << A::SentenceBoundary << 4 << 0 << u"工作台"_s
                              << 3;
    QTest::newRow("character") << u"铁砧"_s << A::CharBoundary << 1 << 0 << u"砧"_s << 1;
    // Unlike a word, a character does not reach to the end of the text: place 2 of two characters
    // has none.
    QTest::newRow("no character at the end")
        << u"铁砧"_s << A::CharBoundary << 2 << 0 << QString() << -1;
    QTest::newRow("paragraph") << u"铁砧\n工作台"_s << A::ParagraphBoundary << 4 << 0 << u"工作台"_s
                               << 3;
    // A line keeps its closing break, so this piece is three characters long and the next one
    // would start at 3.
    QTest::newRow("paragraph with its break")
        << u"铁砧\n工作台"_s << A::LineBoundary << 0 << 0 << u"铁砧\n"_s << 0;
    QTest::newRow("the whole text")
        << u"铁砧\n工作台"_s << A::NoBoundary << 4 << 0 << u"铁砧\n工作台"_s << 0;
    // Place 2, the end, would still find a word; 3 is beyond it and finds nothing.
    QTest::newRow("past the end") << u"铁砧"_s << A::WordBoundary << 3 << 0 << QString() << -1;
    QTest::newRow("before the start") << u"铁砧"_s << A::WordBoundary << -1 << 0 << QString() << -1;
    QTest::newRow("empty") << QString() << A::WordBoundary << 0 << 0 << QString() << -1;
}

void TestAccessibleTextPieces::pieceAtPlace() {
    QFETCH(QString, text);
    QFETCH(QAccessible::TextBoundaryType, kind);
    QFETCH(int, offset);
    QFETCH(int, step);
    QFETCH(QString, piece);
    QFETCH(int, start);
    // The starts are worked out from the same text and kind that textPiece gets; the two calls
    // must agree on both.
    const TextPiece found = textPiece(text, pieceStarts(text, kind), kind, offset, step);
    QCOMPARE(found.text, piece);
    QCOMPARE(found.start, start);
    // The end is one past the last character: "Broadsword" starts at 6, has 10 characters and ends
    // at 16. With no piece, the end is -1 like the start.
    QCOMPARE(found.end, start < 0 ? -1 : start + static_cast<int>(piece.size()));
}

// "text" is what is put into the box and "read" what the screen reader gets. They differ only for
// the mark "※", which is read as "无".
void TestAccessibleTextPieces::boxesAnswerEveryPlace_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("read");
    QTest::newRow("value box, Chinese") << u"value"_s << u"大型管弦乐琴 "_s << u"大型管弦乐琴 "_s;
    QTest::newRow("value box, missing value") << u"value"_s << u"※"_s << u"无"_s;
    QTest::newRow("value box, leading space") << u"value"_s << u" 2银 50铜"_s << u" 2银 50铜"_s;
    QTest::newRow("multi-line box, lines")
        << u"multi"_s << u"工匠台\n锯木台\n音乐盒 [1]\n"_s << u"工匠台\n锯木台\n音乐盒 [1]\n"_s;
    QTest::newRow("multi-line box, missing value") << u"multi"_s << u"※"_s << u"无"_s;
    QTest::newRow("drop-down list") << u"list"_s << u"魔法"_s << u"魔法"_s;
    QTest::newRow("keyword box, leading space") << u"keyword"_s << u" 剑 sword"_s << u" 剑 sword"_s;
}

void TestAccessibleTextPieces::boxesAnswerEveryPlace() {
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, read);
    std::unique_ptr<QWidget> widget;
    if (box == u"value"_s) {
        widget = std::make_unique<ValueBox>(text);
    } else if (box == u"keyword"_s) {
        // Held by its own type until the text is set, because a QWidget pointer offers no setText.
        auto keyword = std::make_unique<KeywordBox>();
        keyword->setText(text);
        widget = std::move(keyword);
    } else if (box == u"multi"_s) {
        auto multi = std::make_unique<MultiLineBox>();
        multi->setPlainText(text);
        widget = std::move(multi);
    } else {
        auto list = std::make_unique<QComboBox>();
        // The tested text is the second entry and is made current, so the answer has to come from
        // the current entry and not from the first.
        list->addItems({u"无"_s, text});
        list->setCurrentIndex(1);
        widget = std::move(list);
    }
    widget->resize(220, 120);
    widget->show();
    // Lines can depend on how a box lays out its text, so it is on screen at its final size before
    // the first question.
    QVERIFY(QTest::qWaitForWindowExposed(widget.get()));
    QAccessibleTextInterface *face =
        QAccessible::queryAccessibleInterface(widget.get())->textInterface();
    QVERIFY(face);
    QCOMPARE(face->text(0, face->characterCount()), read);
    const int length = face->characterCount();
    for (const auto kind :
         {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
          QAccessible::ParagraphBoundary, QAccessible::LineBoundary}) {
        // The pieces at every place, in order, make up the text.
        QString joined;
        // Each round moves to the end of the piece just read. The checks that a piece starts at
        // the offset and ends after it rule out gaps and overlaps, and also keep the loop from
        // standing still.
        for (int offset = 0; offset < length;) {
            int start = -1;
            int end = -1;
            const QString piece = face->textAtOffset(offset, kind, &start, &end);
            QCOMPARE(start, offset);
            QVERIFY(end > start);
            QCOMPARE(piece, read.mid(start, end - start));
            joined += piece;
            // Each place within a piece, not just its first, must give the same piece and start.
            for (int inside = start; inside < end; ++inside) {
                int again = -1;
                int againEnd = -1;
                QCOMPARE(face->textAtOffset(inside, kind, &again, &againEnd), piece);
                QCOMPARE(again, start);
            }
            // Starts at -1, which is also the answer expected when nothing follows.
            int next = -1;
            int nextEnd = -1;
            face->textAfterOffset(offset, kind, &next, &nextEnd);
            if (end < length) {
                QCOMPARE(next, end);
            } else {
                // Only the empty line after a closing line break follows the last.
                QVERIFY(next == -1 || (next == length && nextEnd == length));
            }
            // Going on one piece and back again must return to this one, also from the empty line
            // at the very end.
            if (next >= 0) {
                int back = -1;
                int backEnd = -1;
                face->textBeforeOffset(next, kind, &back, &backEnd);
                QCOMPARE(back, start);
            }
            offset = end;
        }
        // For a missing value this is "无", so the pieces are cut from the text as read and not
        // from the mark in the box.
        QCOMPARE(joined, read);
    }
}

// Places refer to "Flint sword": "Flint" is 0 to 4, the space 5, "sword" 6 to 10 and the end 11.
// The caret is expected behind the new text, so inserting six characters at 5 puts it at 11.
void TestAccessibleTextPieces::keywordBoxIsEditedAsTyped_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("caret");
    QTest::newRow("inserted") << 5 << 5 << u" Broad"_s << u"Flint Broad sword"_s << 11;
    QTest::newRow("deleted") << 0 << 6 << QString() << u"sword"_s << 0;
    QTest::newRow("replaced") << 6 << 11 << u"阔剑"_s << u"Flint 阔剑"_s << 8;
    // The range 5 to 6 is the space, so the break replaces it, is turned into a space itself, and
    // the text ends up as it began.
    QTest::newRow("a line break becomes a space") << 5 << 6 << u"\n"_s << u"Flint sword"_s << 6;
    // Both 20 and 30 are brought back to 11, which leaves an empty range: "!" is added there and
    // the caret moves to 12.
    QTest::newRow("places past the end are the end")
        << 20 << 30 << u"!"_s << u"Flint sword!"_s << 12;
}

void TestAccessibleTextPieces::keywordBoxIsEditedAsTyped() {
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, typed);
    QFETCH(QString, result);
    QFETCH(int, caret);
    KeywordBox box;
    box.setText(u"Flint sword"_s);
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&box);
    QCOMPARE(face->role(), QAccessible::EditableText);
    QVERIFY(face->state().editable);
    QVERIFY(!face->state().readOnly);
    QAccessibleEditableTextInterface *edit = face->editableTextInterface();
    QVERIFY(edit);
    // The data picks the call: no typed text deletes, an empty range inserts, and anything else
    // replaces. The case past the end has two different places, so it goes through replaceText.
    if (typed.isEmpty()) {
        edit->deleteText(start, end);
    } else if (start == end) {
        edit->insertText(start, typed);
    } else {
        edit->replaceText(start, end, typed);
    }
    // The box and its interface must agree on the text, so the edit is checked from both sides.
    QCOMPARE(box.text(), result);
    QCOMPARE(face->text(QAccessible::Value), result);
    QCOMPARE(box.cursorPosition(), caret);
}

// Supplies main and the application object that the boxes need.
QTEST_MAIN(TestAccessibleTextPieces)
#include "test_accessible_text_pieces.moc"
