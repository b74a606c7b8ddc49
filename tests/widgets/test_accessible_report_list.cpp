// A report list as assistive technology reads it: a table of column titles
// and cells, the cells' texts, which cell is selected and which has the
// focus (only while the list has it), and no cell left over from rows that a
// rebuild has replaced. The events the list sends are only sent to a screen
// reader: the accessibility tree test listens to them.

#include "widgets/accessible_controls.h"
#include "widgets/report_list.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Three columns set the arithmetic of this file: a row takes four child places, one for its hidden
// title and three for its cells. Another column here would change the 4, 3 and 12 the tests
// compare with.
std::vector<ReportColumn> threeColumns() {
    return {{u"ID"_s, 40, Qt::AlignLeft},
            {u"名称"_s, 80, Qt::AlignLeft},
            {u"类型"_s, 60, Qt::AlignLeft}};
}

// "铁砧" in GBK.
const std::string kAnvilGbk = "\xCC\xFA\xD5\xE8";

} // namespace

// Qt Test calls init and cleanup around each test and each data row, so every case starts with a
// new window and an empty list and no rows, focus or cell interfaces carry over.
class TestAccessibleReportList : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void tableShape_data();
    void tableShape();
    void cellsReadTheirText_data();
    void cellsReadTheirText();
    void cellStates_data();
    void cellStates();
    void rebuildLeavesNoStaleCell();
    void appendedRowsKeepEarlierCells();
    void selectingARowMovesTheCurrentRow();

private:
    // Rows "1".."n" named "item 1".., then the empty last row the program adds.
    void fill(int rows);
    // Asked anew on each call instead of being kept, because the list behind it is replaced for
    // each case. Qt caches one interface per object, which is why tests can compare other
    // interfaces with face() by pointer.
    QAccessibleInterface *face() const { return QAccessible::queryAccessibleInterface(list_); }
    QAccessibleTableInterface *table() const { return face()->tableInterface(); }
    void giveFocus(QWidget *widget);

    // Owns the list and the line edit below through Qt's parent and child relation, so neither raw
    // pointer may be deleted on its own.
    std::unique_ptr<QWidget> window_;
    ReportList *list_ = nullptr;
    QLineEdit *other_ = nullptr;
};

// Runs once, before any list exists, so each list is asked for its interface with the program's
// controls already installed.
void TestAccessibleReportList::initTestCase() {
    installAccessibleControls();
}

void TestAccessibleReportList::init() {
    window_ = std::make_unique<QWidget>();
    window_->resize(300, 260);
    list_ = new ReportList(threeColumns(), window_.get());
    list_->setAccessibleName(u"物品"_s);
    list_->setGeometry(0, 0, 300, 220);
    other_ = new QLineEdit(window_.get());
    // Placed below the list, which ends at 220, so the two do not overlap. Its use is to take the
    // focus away from the list.
    other_->setGeometry(0, 230, 300, 24);
    window_->show();
    window_->activateWindow();
    // A widget has the focus only in the active window, so without this wait giveFocus could time
    // out.
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void TestAccessibleReportList::cleanup() {
    // Deletes the list and the line edit with the window; the two pointers are cleared after it
    // because they would dangle.
    window_.reset();
    list_ = nullptr;
    other_ = nullptr;
}

// fill(3) gives rows 0 to 3: "1" to "3" in column 0, "item 1" to "item 3" in column 1, column 2
// left unset, and row 3 empty. fill(0) still adds the empty row.
void TestAccessibleReportList::fill(int rows) {
    for (int row = 0; row < rows; ++row) {
        // The shown ID counts from 1, while the index that appendRow returns is the place
        // setCellText needs.
        const int index = list_->appendRow(std::to_string(row + 1));
        list_->setCellText(index, 1, "item " + std::to_string(row + 1));
    }
    list_->appendRow("");
    // Comes after the last append; the tests read the table only once this has run.
    list_->flushRows();
}

void TestAccessibleReportList::giveFocus(QWidget *widget) {
    widget->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(widget->hasFocus());
}

void TestAccessibleReportList::tableShape_data() {
    QTest::addColumn<int>("rows");
    QTest::newRow("no rows") << 0;
    QTest::newRow("empty row only") << -1;
    QTest::newRow("three rows") << 3;
}

void TestAccessibleReportList::tableShape() {
    QFETCH(int, rows);
    // A negative count skips fill altogether, so the list is read as it was built, without even
    // the empty last row.
    if (rows >= 0) {
        fill(rows);
    }
    // With the empty last row counted, 3 gives 4 shown rows and 0 gives 1; -1 gives 0.
    const int shown = rows >= 0 ? rows + 1 : 0;
    QCOMPARE(face()->role(), QAccessible::Table);
    QCOMPARE(face()->text(QAccessible::Name), u"物品"_s);
    QVERIFY(table() != nullptr);
    QCOMPARE(table()->rowCount(), shown);
    QCOMPARE(table()->columnCount(), 3);
    // The titles first, then the cells, each row after its hidden title:
    // the numbers the list's focus and selection events use.
    QCOMPARE(face()->childCount(), (shown + 1) * 4);
    const QStringList titles{u"ID"_s, u"名称"_s, u"类型"_s};
    // Child 0 is the hidden title of the header line, so the column titles are children 1 to 3 and
    // column 0 is found at child 1.
    for (int column = 0; column < 3; ++column) {
        QAccessibleInterface *title = face()->child(column + 1);
        QVERIFY(title != nullptr);
        QCOMPARE(title->role(), QAccessible::ColumnHeader);
        QCOMPARE(title->text(QAccessible::Name), titles[column]);
        QCOMPARE(title->parent(), face());
        QCOMPARE(face()->indexOfChild(title), column + 1);
        QCOMPARE(table()->columnDescription(column), titles[column]);
    }
    // Row -1 stands for the header line, whose hidden title is child 0; row 2 has its title at
    // child 12.
    for (int row = -1; row < shown; ++row) {
        QAccessibleInterface *rowTitle = face()->child((row + 1) * 4);
        QVERIFY(rowTitle != nullptr);
        QCOMPARE(rowTitle->role(), QAccessible::RowHeader);
        QVERIFY(rowTitle->state().invisible);
        QCOMPARE(face()->indexOfChild(rowTitle), (row + 1) * 4);
    }
    for (int row = 0; row < shown; ++row) {
        for (int column = 0; column < 3; ++column) {
            QAccessibleInterface *cell = table()->cellAt(row, column);
            QVERIFY(cell != nullptr);
            QCOMPARE(cell->role(), QAccessible::Cell);
            // The cell in row 2, column 1 is child 3 * 4 + 1 + 1 = 14. The next check goes the
            // other way, and must yield the same object, not just an equal cell.
            QCOMPARE(face()->indexOfChild(cell), (row + 1) * 4 + column + 1);
            QCOMPARE(face()->child((row + 1) * 4 + column + 1), cell);
            QCOMPARE(cell->tableCellInterface()->rowIndex(), row);
            QCOMPARE(cell->tableCellInterface()->columnIndex(), column);
            QCOMPARE(cell->tableCellInterface()->table(), face());
            QCOMPARE(cell->tableCellInterface()->columnHeaderCells(),
                     QList<QAccessibleInterface *>{face()->child(column + 1)});
        }
    }
    // One row past the end, one column past the end, a negative row and one child past the end
    // each give null, also when the list has no rows.
    QCOMPARE(table()->cellAt(shown, 0), nullptr);
    QCOMPARE(table()->cellAt(0, 3), nullptr);
    QCOMPARE(table()->cellAt(-1, 0), nullptr);
    QCOMPARE(face()->child(face()->childCount()), nullptr);
}

// Rows and columns refer to what fill(3) leaves. Row 3 is the empty one: its first cell reads "空行"
// so that the row is not silent, and its other cells read as empty, as does the unset column 2 of
// a row with text.
void TestAccessibleReportList::cellsReadTheirText_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("name");
    QTest::newRow("first cell") << 0 << 0 << u"1"_s;
    QTest::newRow("second column") << 1 << 1 << u"item 2"_s;
    QTest::newRow("GBK text") << 2 << 2 << u"铁砧"_s;
    QTest::newRow("empty cell of a row with text") << 0 << 2 << QString();
    QTest::newRow("empty last row") << 3 << 0 << u"空行"_s;
    QTest::newRow("empty last row, other column") << 3 << 1 << QString();
}

void TestAccessibleReportList::cellsReadTheirText() {
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, name);
    fill(3);
    // Cell texts go in as GBK bytes and must come out as Unicode: the four bytes read as two
    // characters.
    list_->setCellText(2, 2, kAnvilGbk);
    QAccessibleInterface *cell = table()->cellAt(row, column);
    QVERIFY(cell != nullptr);
    QCOMPARE(cell->text(QAccessible::Name), name);
    // The text is read when asked, so a later change is read too.
    list_->setCellText(row, column, "9");
    // The change must not replace the cell: the same interface is handed out again and answers
    // with the new text. For row 3, column 0 this also shows that "空行" gives way once the row has
    // text.
    QCOMPARE(table()->cellAt(row, column), cell);
    QCOMPARE(cell->text(QAccessible::Name), u"9"_s);
}

void TestAccessibleReportList::cellStates_data() {
    QTest::addColumn<bool>("listFocused");
    QTest::addColumn<int>("selectedRow"); // -1: none selected, row 0 current
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<bool>("selected");

    // The current cell is in column 0 in all these cases, while the selection covers its whole
    // row. So column 2 of the same row is selected but not focused.
    QTest::newRow("focused list, current cell") << true << 1 << 1 << 0 << true << true;
    QTest::newRow("focused list, same row") << true << 1 << 1 << 2 << false << true;
    QTest::newRow("focused list, other row") << true << 1 << 2 << 0 << false << false;
    // Focus follows the current cell, not the selection: row 0 is current here and reports the
    // focus with nothing selected.
    QTest::newRow("focused list, current but unselected") << true << -1 << 0 << 0 << true << false;
    QTest::newRow("list left, current cell") << false << 1 << 1 << 0 << false << true;
    QTest::newRow("list left, other row") << false << 1 << 0 << 0 << false << false;
    QTest::newRow("list left, current but unselected") << false << -1 << 0 << 0 << false << false;
}

void TestAccessibleReportList::cellStates() {
    QFETCH(bool, listFocused);
    QFETCH(int, selectedRow);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(bool, focused);
    QFETCH(bool, selected);
    fill(3);
    // The list gets the focus even in the cases that end without it, so those test a list that had
    // the focus and lost it.
    giveFocus(list_);
    // For -1, row 0 is made current and NoUpdate leaves the selection alone. Otherwise the whole
    // row replaces any earlier selection.
    list_->selectionModel()->setCurrentIndex(
        list_->model()->index(std::max(selectedRow, 0), 0),
        selectedRow >= 0 ? QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows
                         : QItemSelectionModel::NoUpdate);
    QVERIFY(list_->currentIndex().isValid());
    if (!listFocused) {
        giveFocus(other_);
    }
    QAccessibleInterface *cell = table()->cellAt(row, column);
    QVERIFY(cell != nullptr);
    const QAccessible::State state = cell->state();
    // The state's members are bit-fields, so they are turned into bool to match the type of the
    // expected value.
    QCOMPARE(bool(state.focused), focused);
    QCOMPARE(bool(state.selected), selected);
    QCOMPARE(cell->tableCellInterface()->isSelected(), selected);
    QVERIFY(state.selectable);
    QVERIFY(state.focusable);
    QVERIFY(!state.invisible);
    // The list itself says it has the focus while it has it, and names the
    // focused cell, none once it has lost it.
    QCOMPARE(bool(face()->state().focused), listFocused);
    QCOMPARE(face()->focusChild() != nullptr, listFocused);
    if (focused) {
        QCOMPARE(face()->focusChild(), cell);
    }
    QCOMPARE(table()->selectedRows(), selectedRow >= 0 ? QList<int>{selectedRow} : QList<int>{});
    QCOMPARE(table()->isRowSelected(row), selected);
    // Selection is by whole row, so one selected row counts as three cells.
    QCOMPARE(table()->selectedCellCount(), selectedRow >= 0 ? 3 : 0);
}

void TestAccessibleReportList::rebuildLeavesNoStaleCell() {
    fill(3);
    QAccessibleInterface *oldCell = table()->cellAt(1, 1);
    // The id is kept because it can still be looked up after the cell is gone. oldCell itself must
    // not be used after deleteAllRows, as it may point to a deleted object.
    const QAccessible::Id oldId = QAccessible::uniqueId(oldCell);
    QCOMPARE(oldCell->text(QAccessible::Name), u"item 2"_s);
    list_->deleteAllRows();
    QCOMPARE(table()->rowCount(), 0);
    QCOMPARE(QAccessible::accessibleInterface(oldId), nullptr);
    QCOMPARE(table()->cellAt(1, 1), nullptr);

    const int first = list_->appendRow("7");
    list_->setCellText(first, 1, kAnvilGbk);
    list_->appendRow("");
    list_->flushRows();
    QAccessibleInterface *newCell = table()->cellAt(0, 1);
    QVERIFY(newCell != nullptr);
    QCOMPARE(newCell->text(QAccessible::Name), u"铁砧"_s);
    QCOMPARE(table()->cellAt(1, 0)->text(QAccessible::Name), u"空行"_s);
    // Two rows and the header line, four places each: (2 + 1) * 4.
    QCOMPARE(face()->childCount(), 12);
}

// fill(2) leaves rows 0 to 2, the last one empty, and the new row is appended behind them. Cells
// and titles handed out before that must stay the same objects, since a screen reader may still
// hold them.
void TestAccessibleReportList::appendedRowsKeepEarlierCells() {
    fill(2);
    QAccessibleInterface *kept = table()->cellAt(0, 1);
    QAccessibleInterface *title = face()->child(2);
    const QAccessible::Id keptId = QAccessible::uniqueId(kept);
    const int row = list_->appendRow("4");
    list_->setCellText(row, 1, "item 4");
    list_->flushRows();
    // The lookup by id shows that the old cell is still registered; the next line shows that the
    // table returns it instead of making a second one.
    QCOMPARE(QAccessible::accessibleInterface(keptId), kept);
    QCOMPARE(table()->cellAt(0, 1), kept);
    QCOMPARE(face()->child(2), title);
    QCOMPARE(table()->cellAt(row, 1)->text(QAccessible::Name), u"item 4"_s);
}

void TestAccessibleReportList::selectingARowMovesTheCurrentRow() {
    fill(3);
    // Set up after fill, so only the changes made by selectRow are counted.
    QSignalSpy rowChanges(list_, &ReportList::currentRowChanged);
    QVERIFY(table()->selectRow(2));
    QCOMPARE(list_->currentRow(), 2);
    QCOMPARE(rowChanges.count(), 1);
    QCOMPARE(table()->selectedRows(), QList<int>{2});
    // Rows run from 0 to 3, so 4 is refused, and columns cannot be selected. Neither refusal may
    // move the current row from 2.
    QVERIFY(!table()->selectRow(4));
    QVERIFY(!table()->selectColumn(0));
    QCOMPARE(list_->currentRow(), 2);
}

// Supplies main with an application object. The moc file is included below because the Q_OBJECT
// class is declared in this source file, not in a header.
QTEST_MAIN(TestAccessibleReportList)
#include "test_accessible_report_list.moc"
