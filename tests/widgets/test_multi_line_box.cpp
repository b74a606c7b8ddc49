// A multi-line box as assistive technology reads it: its text, with the mark
// of a missing value read as "无", line by line as the box wraps it, with the
// characters where they are drawn and the box's own caret and selection.

#include "widgets/accessible_controls.h"
#include "widgets/multi_line_box.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The default value means "no line". An empty line differs from it by having a real place, such as
// 11 to 11.
struct Line {
    QString text;
    int start = -1;
    int end = -1;
};

// Taking the method as a parameter lets one helper ask for the line before, at or after a place.
// The method writes the places straight into the result, which keeps -1 where they are not set.
Line lineAround(QAccessibleTextInterface *text, int offset,
                QString (QAccessibleTextInterface::*which)(int, QAccessible::TextBoundaryType,
                                                           int *, int *) const) {
    Line line;
    line.text = (text->*which)(offset, QAccessible::LineBoundary, &line.start, &line.end);
    return line;
}

} // namespace

// Lets a Line be a column of the test data, which stores its values by metatype.
Q_DECLARE_METATYPE(Line)

class TestMultiLineBox : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void readsAsReadOnlyMultiLineText();
    void readsItsText_data();
    void readsItsText();
    void linesOfParagraphs_data();
    void linesOfParagraphs();
    void linesFollowTheWrap();
    void charactersWhereDrawn();
    void caretAndSelectionGoToTheBox();

private:
    // Looked up on each call, since the box is made anew for each case and an interface kept from
    // an earlier one would point to a deleted object.
    QAccessibleInterface *face() const { return QAccessible::queryAccessibleInterface(box_.get()); }
    QAccessibleTextInterface *text() const { return face()->textInterface(); }

    std::unique_ptr<MultiLineBox> box_;
};

// Runs once before the first box is made, so no box is asked for its interface earlier than this.
void TestMultiLineBox::initTestCase() {
    installAccessibleControls();
}

void TestMultiLineBox::init() {
    // As the window makes its boxes: wrapping at the box's width, words
    // broken where they must be.
    box_ = std::make_unique<MultiLineBox>();
    box_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // With no scroll bars and no frame the text area keeps the full width of the box, so the wrap
    // does not shift when the text grows.
    box_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box_->setFrameShape(QFrame::NoFrame);
    box_->setAccessibleName(u"说明"_s);
    box_->resize(220, 200);
    box_->show();
    // The tests ask where characters are drawn and where lines wrap, so the box has to be on
    // screen first.
    QVERIFY(QTest::qWaitForWindowExposed(box_.get()));
}

void TestMultiLineBox::cleanup() {
    box_.reset();
}

void TestMultiLineBox::readsAsReadOnlyMultiLineText() {
    QAccessibleInterface *box = face();
    QCOMPARE(box->role(), QAccessible::EditableText);
    QCOMPARE(box->text(QAccessible::Name), u"说明"_s);
    const QAccessible::State state = box->state();
    // The role is that of an edit field, so it takes these states, and the absence of an editing
    // interface below, to tell a reader that the text cannot be changed.
    QVERIFY(state.readOnly);
    QVERIFY(!state.editable);
    QVERIFY(state.multiLine);
    QVERIFY(state.focusable);
    QVERIFY(text() != nullptr);
    QVERIFY(box->editableTextInterface() == nullptr);
    // No viewport or hidden scroll bars to wander into.
    QCOMPARE(box->childCount(), 0);
}

// The mark is read as "无" only when it is the whole text, with or without a closing line break.
// Beside other text, or on one line of several, it is read as it stands.
void TestMultiLineBox::readsItsText_data() {
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("read");
    QTest::newRow("missing value") << u"※"_s << u"无"_s;
    QTest::newRow("missing value and a line break") << u"※\n"_s << u"无\n"_s;
    QTest::newRow("a value") << u"工作台"_s << u"工作台"_s;
    QTest::newRow("the mark inside a text") << u"见※号"_s << u"见※号"_s;
    QTest::newRow("the mark on a line of its own") << u"铁砧\n※"_s << u"铁砧\n※"_s;
    QTest::newRow("lines") << u"铁砧\n工作台"_s << u"铁砧\n工作台"_s;
    QTest::newRow("empty") << QString() << QString();
}

void TestMultiLineBox::readsItsText() {
    QFETCH(QString, shown);
    QFETCH(QString, read);
    box_->setPlainText(shown);
    // The replacement is for the reader alone: the box still holds the mark.
    QCOMPARE(box_->toPlainText(), shown);
    QCOMPARE(face()->text(QAccessible::Value), read);
    // One character read for each shown, so places in the text agree.
    QCOMPARE(text()->characterCount(), shown.size());
    QCOMPARE(text()->text(0, text()->characterCount()), read);
    // Place 0 is asked even for the empty text, which must answer with an empty line starting at 0
    // and not with "no line".
    const Line first = lineAround(text(), 0, &QAccessibleTextInterface::textAtOffset);
    // The expected line is everything up to the first break, plus the break if there is one:
    // "铁砧\n" for "铁砧\n工作台".
    QCOMPARE(first.text, read.section(u'\n', 0, 0) + (read.contains(u'\n') ? u"\n"_s : QString()));
    QCOMPARE(first.start, 0);
}

void TestMultiLineBox::linesOfParagraphs_data() {
    // "铁砧\n工作台\n\n熔炉\n": places 0-2, 3-6, 7, 8-10 and the empty line 11.
    QTest::addColumn<int>("offset");
    QTest::addColumn<Line>("before");
    QTest::addColumn<Line>("at");
    QTest::addColumn<Line>("after");
    // Stays at its default, with -1 for both places, and is expected wherever no line exists.
    const Line none;
    const Line first{u"铁砧\n"_s, 0, 3};
    const Line second{u"工作台\n"_s, 3, 7};
    const Line empty{u"\n"_s, 7, 8};
    const Line fourth{u"熔炉\n"_s, 8, 11};
    // The closing break opens one more line with nothing in it, so start and end are both 11, the
    // length of the text.
    const Line last{QString(), 11, 11};
    QTest::newRow("start of the text") << 0 << none << first << second;
    // A break belongs to the line it closes, so place 2 is still in the first line.
    QTest::newRow("on a line break") << 2 << none << first << second;
    QTest::newRow("start of the second line") << 3 << first << second << empty;
    QTest::newRow("end of the second line") << 6 << first << second << empty;
    QTest::newRow("empty line") << 7 << second << empty << fourth;
    QTest::newRow("last line with text") << 9 << empty << fourth << last;
    QTest::newRow("end of the text") << 11 << fourth << last << none;
    // Place 11 is the last valid one. Outside the text even "before" finds nothing; the place is
    // not moved to the nearest line.
    QTest::newRow("past the end") << 12 << none << none << none;
    QTest::newRow("before the start") << -1 << none << none << none;
}

void TestMultiLineBox::linesOfParagraphs() {
    QFETCH(int, offset);
    QFETCH(Line, before);
    QFETCH(Line, at);
    QFETCH(Line, after);
    box_->setPlainText(u"铁砧\n工作台\n\n熔炉\n"_s);
    // Kept in the same order as the methods in "asked", because the loop pairs the two lists by
    // index.
    const QList<std::pair<QString, Line>> expected{
        {u"before"_s, before}, {u"at"_s, at}, {u"after"_s, after}};
    const QList<QString (QAccessibleTextInterface::*)(int, QAccessible::TextBoundaryType, int *,
                                                      int *) const>
        asked{&QAccessibleTextInterface::textBeforeOffset, &QAccessibleTextInterface::textAtOffset,
              &QAccessibleTextInterface::textAfterOffset};
    for (int i = 0; i < 3; ++i) {
        const Line line = lineAround(text(), offset, asked[i]);
        const Line &want = expected[i].second;
        const QString where = expected[i].first + u" "_s + QString::number(offset);
        // Line has no comparison of its own, so its three members are compared one by one; the
        // message gives the direction and place that failed.
        QVERIFY2(line.text == want.text && line.start == want.start && line.end == want.end,
                 qPrintable(where + u": "_s + line.text + u" "_s + QString::number(line.start) +
                            u"-"_s + QString::number(line.end)));
    }
}

void TestMultiLineBox::linesFollowTheWrap() {
    // One paragraph too long for the box: read in the lines it is drawn in.
    const QString paragraph =
        u"Masterwork Flint Broadsword 精工燧石阔剑，由铁砧锻造，掉落于森林与洞穴的深处"_s;
    box_->setPlainText(paragraph + u"\n铁砧"_s);
    QAccessibleTextInterface *read = text();
    QString joined;
    int lineCount = 0;
    int previousTop = -1;
    // lineCount rises in the loop header, while the offset is moved at the end of the body to
    // where the line ended. The check that a line is not empty keeps the loop moving.
    for (int offset = 0; offset < read->characterCount(); ++lineCount) {
        const Line line = lineAround(read, offset, &QAccessibleTextInterface::textAtOffset);
        QCOMPARE(line.start, offset);
        QVERIFY(line.end > line.start);
        joined += line.text;
        // Every character of a line is drawn on that line, below the one before.
        const int top = read->characterRect(line.start).top();
        // Tops must grow from line to line, so two pieces of the same drawn line cannot pass as
        // two lines.
        QVERIFY2(top > previousTop, qPrintable(line.text));
        for (int at = line.start; at < line.end; ++at) {
            // The break is skipped, as no visible character is drawn for it.
            if (line.text.at(at - line.start) != u'\n') {
                QCOMPARE(read->characterRect(at).top(), top);
            }
        }
        previousTop = top;
        // The line after must start where this one ends, also where the text wraps without a
        // break. The last line has none after it and gives -1.
        const Line next = lineAround(read, offset, &QAccessibleTextInterface::textAfterOffset);
        if (next.start >= 0) {
            QCOMPARE(next.start, line.end);
        }
        offset = line.end;
    }
    QCOMPARE(joined, paragraph + u"\n铁砧"_s);
    // Without wrapping there would be two lines, one for each paragraph, so three or more show
    // that the long one was read in its drawn lines.
    QVERIFY2(lineCount >= 3, qPrintable(QString::number(lineCount)));
}

void TestMultiLineBox::charactersWhereDrawn() {
    box_->setPlainText(u"铁砧 Anvil\n※"_s);
    QAccessibleTextInterface *read = text();
    // Character places are given in screen coordinates, so the text area is mapped to the screen
    // before they are compared.
    const QRect boxArea(box_->viewport()->mapToGlobal(QPoint(0, 0)), box_->viewport()->size());
    int previousRight = boxArea.left();
    for (int at = 0; at < read->characterCount(); ++at) {
        // After a break the next character starts again at the left edge, so the left-to-right
        // check begins anew.
        if (box_->toPlainText().at(at) == u'\n') {
            previousRight = boxArea.left();
            continue;
        }
        const QRect rect = read->characterRect(at);
        QVERIFY2(!rect.isEmpty() && boxArea.contains(rect), qPrintable(QString::number(at)));
        // Left to right along the line, and found again at its own place.
        QVERIFY(rect.left() >= previousRight);
        previousRight = rect.right();
        // The two questions must be each other's inverse: the middle of a character's rectangle
        // leads back to its place.
        QCOMPARE(read->offsetAtPoint(rect.center()), at);
    }
    // The end of the text is a valid caret place but has no character, so it gives an empty
    // rectangle, as -1 does.
    QCOMPARE(read->characterRect(read->characterCount()), QRect());
    QCOMPARE(read->characterRect(-1), QRect());
    // Below the last line nothing is drawn.
    QCOMPARE(read->offsetAtPoint(boxArea.bottomLeft() - QPoint(-2, 2)), -1);
}

void TestMultiLineBox::caretAndSelectionGoToTheBox() {
    box_->setPlainText(u"铁砧\n工作台"_s);
    QAccessibleTextInterface *read = text();
    // "铁砧" is 0 and 1, the break 2 and "工作台" 3 to 5, so place 4 is inside the second line. It is
    // checked on the box's own cursor first, then through the interface.
    read->setCursorPosition(4);
    QCOMPARE(box_->textCursor().position(), 4);
    QCOMPARE(read->cursorPosition(), 4);
    QCOMPARE(read->selectionCount(), 0);
    // The first argument is the number of the selection, and the box has just one. Places 1 up to
    // but not including 5 are "砧", the break, "工" and "作"; Qt's cursor gives the break as U+2029.
    read->setSelection(0, 1, 5);
    QCOMPARE(box_->textCursor().selectedText(), u"砧\u2029工作"_s);
    int start = -1;
    int end = -1;
    read->selection(0, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(1, 5));
    QCOMPARE(read->selectionCount(), 1);
    // Checked on both sides again, since the selection has to vanish from the box and not only
    // from what the reader is told.
    read->removeSelection(0);
    QCOMPARE(read->selectionCount(), 0);
    QVERIFY(!box_->textCursor().hasSelection());
    // Places past the text are the text's end, not a fault.
    read->setCursorPosition(99);
    QCOMPARE(read->cursorPosition(), 6);
}

// Supplies main with the application object the widgets need; the moc file below belongs to the
// Q_OBJECT class in this source file.
QTEST_MAIN(TestMultiLineBox)
#include "test_multi_line_box.moc"
