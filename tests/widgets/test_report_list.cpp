// The report list: rows stored at once and shown in batches, GBK cells shown
// as Unicode, and the current-row event raised after the selection has moved.

#include "app/application_setup.h"
#include "text/event_pump.h"
#include "widgets/report_list.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

std::vector<ReportColumn> threeColumns() {
    return {{u"ID"_s, 35, Qt::AlignLeft},
            {u"品质"_s, 40, Qt::AlignHCenter},
            {u"英文名"_s, 120, Qt::AlignLeft}};
}

// "名称" in GBK.
const std::string kNameGbk = "\xC3\xFB\xB3\xC6";

} // namespace

class TestReportList : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void rowsAreStoredAtOnce();
    void cellsOutsideTheRows_data();
    void cellsOutsideTheRows();
    void gbkCellsShowAsUnicode();
    void rowsReachTheViewInBatches();
    void idleLoopShowsTheLastRows();
    void modelPassesTheTester();
    void clickRaisesRowEventAfterSelection();
    void keyboardRaisesRowEventAfterSelection_data();
    void keyboardRaisesRowEventAfterSelection();
    void sameRowRaisesNothing();
    void deletingRowsRaisesNothing();
    void selectionStaysVisibleWithoutFocus();
    void firstDownOnAListWithoutCurrentRow_data();
    void firstDownOnAListWithoutCurrentRow();
    void tooltipOnlyWhereTheTextIsCut_data();
    void tooltipOnlyWhereTheTextIsCut();
    void tooltipGoesOverACellThatFits();

private:
    void fill(int rows);
    QPoint cellCentre(int row, int column = 1) const;

    std::unique_ptr<QWidget> window_;
    ReportList *list_ = nullptr;
};

void TestReportList::initTestCase() {
    setUpApplication();
}

void TestReportList::init() {
    window_ = std::make_unique<QWidget>();
    window_->resize(400, 300);
    list_ = new ReportList(threeColumns(), window_.get());
    list_->setGeometry(0, 0, 392, 280);
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void TestReportList::cleanup() {
    window_.reset();
    list_ = nullptr;
}

void TestReportList::fill(int rows) {
    for (int row = 0; row < rows; ++row) {
        const int index = list_->appendRow(std::to_string(row + 1));
        list_->setCellText(index, 1, std::to_string(row % 5));
        list_->setCellText(index, 2, "item " + std::to_string(row + 1));
    }
    list_->flushRows();
}

QPoint TestReportList::cellCentre(int row, int column) const {
    return list_->visualRect(list_->model()->index(row, column)).center();
}

void TestReportList::rowsAreStoredAtOnce() {
    for (int row = 0; row < 500; ++row) {
        QCOMPARE(list_->appendRow(std::to_string(row)), row);
        list_->setCellText(row, 2, "name " + std::to_string(row));
        // Readable at once, whether or not the view has been told yet.
        QCOMPARE(list_->rowCount(), row + 1);
        QCOMPARE(list_->cellText(row, 0), std::to_string(row));
        QCOMPARE(list_->cellText(row, 2), "name " + std::to_string(row));
        QCOMPARE(list_->cellText(row, 1), std::string());
    }
    QVERIFY(list_->model()->rowCount() <= 500);
    list_->flushRows();
    QCOMPARE(list_->model()->rowCount(), 500);
    QCOMPARE(list_->model()->index(499, 2).data().toString(), u"name 499"_s);

    // Cells of shown rows can be rewritten and the view hears of it.
    QSignalSpy changed(list_->model(), &QAbstractItemModel::dataChanged);
    list_->setCellText(3, 1, "9");
    QCOMPARE(changed.size(), 1);
    QCOMPARE(list_->model()->index(3, 1).data().toString(), u"9"_s);

    list_->deleteAllRows();
    QCOMPARE(list_->rowCount(), 0);
    QCOMPARE(list_->model()->rowCount(), 0);
    QCOMPARE(list_->cellText(0, 0), std::string());
    QCOMPARE(list_->appendRow(""), 0);
}

void TestReportList::cellsOutsideTheRows_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::newRow("row -1") << -1 << 0;
    QTest::newRow("row past the end") << 3 << 0;
    QTest::newRow("far row") << 1'000'000 << 1;
    QTest::newRow("column -1") << 0 << -1;
    QTest::newRow("column past the end") << 0 << 3;
}

void TestReportList::cellsOutsideTheRows() {
    QFETCH(int, row);
    QFETCH(int, column);
    fill(3);
    list_->setCellText(row, column, "x");
    QCOMPARE(list_->cellText(row, column), std::string());
    QCOMPARE(list_->rowCount(), 3);
    for (int r = 0; r < 3; ++r) {
        QCOMPARE(list_->cellText(r, 0), std::to_string(r + 1));
    }
}

void TestReportList::gbkCellsShowAsUnicode() {
    const int row = list_->appendRow(kNameGbk);
    list_->setCellText(row, 2, "Copper " + kNameGbk);
    list_->flushRows();
    QCOMPARE(list_->cellText(row, 0), kNameGbk);
    QCOMPARE(list_->model()->index(row, 0).data().toString(), u"名称"_s);
    QCOMPARE(list_->model()->index(row, 2).data().toString(), u"Copper 名称"_s);
}

void TestReportList::rowsReachTheViewInBatches() {
    // A rebuild that pumps events after every row: the view hears of the new
    // rows a batch at a time, not once per row, and has them all at the end.
    QSignalSpy inserted(list_->model(), &QAbstractItemModel::rowsInserted);
    constexpr int kRows = 3650;
    for (int row = 0; row < kRows; ++row) {
        const int index = list_->appendRow(std::to_string(row));
        list_->setCellText(index, 1, "1");
        list_->setCellText(index, 2, "name");
        processEvents();
    }
    list_->flushRows();
    QCOMPARE(list_->model()->rowCount(), kRows);
    QVERIFY2(inserted.size() < kRows / 4, qPrintable(QString::number(inserted.size())));
    // The batches cover every row once, in order.
    int next = 0;
    for (const QList<QVariant> &batch : inserted) {
        QCOMPARE(batch.at(1).toInt(), next);
        next = batch.at(2).toInt() + 1;
    }
    QCOMPARE(next, kRows);
}

void TestReportList::idleLoopShowsTheLastRows() {
    list_->appendRow("1");
    list_->appendRow("2");
    list_->appendRow("3");
    // No explicit flush: the event loop shows the rows soon after.
    QTRY_COMPARE(list_->model()->rowCount(), 3);
}

void TestReportList::modelPassesTheTester() {
    QAbstractItemModelTester tester(list_->model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    fill(40);
    for (int row = 0; row < 60; ++row) {
        list_->appendRow(std::to_string(row));
        list_->setCellText(row, 2, kNameGbk);
        if (row % 7 == 0) {
            processEvents();
        }
    }
    list_->flushRows();
    list_->setCellText(5, 1, "3");
    list_->deleteAllRows();
    fill(5);
    QCOMPARE(list_->model()->rowCount(), 5);
}

void TestReportList::clickRaisesRowEventAfterSelection() {
    fill(10);
    QList<int> seen;
    connect(list_, &ReportList::currentRowChanged, this, [&] { seen << list_->currentRow(); });
    QTest::mouseClick(list_->viewport(), Qt::LeftButton, {}, cellCentre(4));
    QCOMPARE(seen, QList<int>{4});
    QTest::mouseClick(list_->viewport(), Qt::LeftButton, {}, cellCentre(2, 0));
    QCOMPARE(seen, (QList<int>{4, 2}));
    QCOMPARE(list_->currentRow(), 2);
}

void TestReportList::keyboardRaisesRowEventAfterSelection_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expectedRow");
    QTest::newRow("down") << int(Qt::Key_Down) << 4;
    QTest::newRow("up") << int(Qt::Key_Up) << 2;
    QTest::newRow("home") << int(Qt::Key_Home) << 0;
    QTest::newRow("end") << int(Qt::Key_End) << 9;
    QTest::newRow("page down") << int(Qt::Key_PageDown) << 9;
}

void TestReportList::keyboardRaisesRowEventAfterSelection() {
    QFETCH(int, key);
    QFETCH(int, expectedRow);
    fill(10);
    QTest::mouseClick(list_->viewport(), Qt::LeftButton, {}, cellCentre(3));
    QList<int> seen;
    connect(list_, &ReportList::currentRowChanged, this, [&] { seen << list_->currentRow(); });
    QTest::keyClick(list_, Qt::Key(key));
    QCOMPARE(seen, QList<int>{expectedRow});
}

void TestReportList::sameRowRaisesNothing() {
    fill(10);
    QTest::mouseClick(list_->viewport(), Qt::LeftButton, {}, cellCentre(5));
    QSignalSpy events(list_, &ReportList::currentRowChanged);
    // Another cell of the same row, the same cell again, sideways keys.
    QTest::mouseClick(list_->viewport(), Qt::LeftButton, {}, cellCentre(5, 2));
    QTest::mouseClick(list_->viewport(), Qt::LeftButton, {}, cellCentre(5, 0));
    QTest::keyClick(list_, Qt::Key_Right);
    QTest::keyClick(list_, Qt::Key_Left);
    QCOMPARE(events.size(), 0);
    QCOMPARE(list_->currentRow(), 5);
    // Deselecting with Ctrl moves no focus: nothing is raised, and no row is selected.
    QTest::mouseClick(list_->viewport(), Qt::LeftButton, Qt::ControlModifier, cellCentre(5));
    QCOMPARE(events.size(), 0);
    QCOMPARE(list_->currentRow(), -1);
}

void TestReportList::deletingRowsRaisesNothing() {
    fill(10);
    QTest::mouseClick(list_->viewport(), Qt::LeftButton, {}, cellCentre(5));
    QSignalSpy events(list_, &ReportList::currentRowChanged);
    list_->deleteAllRows();
    QCOMPARE(events.size(), 0);
    QCOMPARE(list_->currentRow(), -1);
    // The same row index after a rebuild is a new focused row.
    fill(10);
    QTest::mouseClick(list_->viewport(), Qt::LeftButton, {}, cellCentre(5));
    QCOMPARE(events.size(), 1);
    QCOMPARE(list_->currentRow(), 5);
}

void TestReportList::selectionStaysVisibleWithoutFocus() {
    // A palette whose inactive highlight differs from the active one, as many
    // desktops have, so that a list showing the inactive colour would show it.
    const QPalette before = QApplication::palette();
    const auto restore = qScopeGuard([&] { QApplication::setPalette(before); });
    QPalette distinct = before;
    const QColor activeHighlight(0, 84, 227);
    distinct.setColor(QPalette::Active, QPalette::Highlight, activeHighlight);
    distinct.setColor(QPalette::Inactive, QPalette::Highlight, QColor(205, 205, 205));
    distinct.setColor(QPalette::Active, QPalette::HighlightedText, Qt::white);
    distinct.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::black);
    QApplication::setPalette(distinct);
    // A window and list made under that palette.
    cleanup();
    init();
    QCOMPARE(list_->palette().color(QPalette::Active, QPalette::Highlight), activeHighlight);

    fill(10);
    QTest::mouseClick(list_->viewport(), Qt::LeftButton, {}, cellCentre(1));
    const QRect cell = list_->visualRect(list_->model()->index(1, 2));
    // A spot in the cell away from its text.
    const QPoint spot = cell.topRight() + QPoint(-3, 3);
    const QColor focused = list_->viewport()->grab().toImage().pixelColor(spot);

    auto *other = new QWidget(window_.get());
    other->setFocusPolicy(Qt::StrongFocus);
    other->setGeometry(392, 0, 8, 8);
    other->show();
    other->setFocus();
    QTRY_VERIFY(!list_->hasFocus());
    const QColor unfocused = list_->viewport()->grab().toImage().pixelColor(spot);
    QCOMPARE(unfocused, focused);
    QCOMPARE(focused, activeHighlight);
    QCOMPARE(list_->palette().color(QPalette::Inactive, QPalette::HighlightedText),
             QColor(Qt::white));
}

void TestReportList::firstDownOnAListWithoutCurrentRow_data() {
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("selectedRow");
    // Down starts at the first row, with or without a modifier.
    QTest::newRow("down") << Qt::KeyboardModifiers() << 0;
    QTest::newRow("down on the keypad") << Qt::KeyboardModifiers(Qt::KeypadModifier) << 0;
    QTest::newRow("shift+down") << Qt::KeyboardModifiers(Qt::ShiftModifier) << 0;
    QTest::newRow("ctrl+down") << Qt::KeyboardModifiers(Qt::ControlModifier) << 0;
}

void TestReportList::firstDownOnAListWithoutCurrentRow() {
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, selectedRow);
    fill(10);
    list_->setFocus(Qt::TabFocusReason);
    QCOMPARE(list_->currentRow(), -1);
    QSignalSpy events(list_, &ReportList::currentRowChanged);
    QTest::keyClick(list_, Qt::Key_Down, modifiers);
    QCOMPARE(list_->currentRow(), selectedRow);
    QCOMPARE(events.count(), 1);
    // The whole row, every cell of it, and nothing else.
    const QModelIndexList selected = list_->selectionModel()->selectedIndexes();
    QCOMPARE(selected.size(), list_->model()->columnCount());
    for (const QModelIndex &cell : selected) {
        QCOMPARE(cell.row(), selectedRow);
    }
}

void TestReportList::tooltipOnlyWhereTheTextIsCut_data() {
    QTest::addColumn<int>("spare"); // pixels of the cell beyond what its text asks for
    QTest::newRow("one pixel short") << -1;
    QTest::newRow("exactly wide enough") << 0;
    QTest::newRow("one pixel to spare") << 1;
}

void TestReportList::tooltipOnlyWhereTheTextIsCut() {
    // Whether a cell is cut is read from what the list draws: the cell at the
    // width tried against the same cell far wider, over the width tried.
    QFETCH(int, spare);
    const int row = list_->appendRow("1");
    list_->setCellText(row, 2, "Masterwork Moonsilver");
    list_->flushRows();
    const QModelIndex cell = list_->model()->index(row, 2);
    QStyleOptionViewItem option;
    option.initFrom(list_);
    option.font = list_->font();
    option.fontMetrics = list_->fontMetrics();
    const int wide = list_->itemDelegateForIndex(cell)->sizeHint(option, cell).width();
    // The grid line takes the last pixel of the column from the cell.
    const int width = wide + spare + 1;
    list_->setColumnWidth(2, width);
    const QRect place = list_->visualRect(cell);
    QCOMPARE(place.width(), wide + spare);
    const auto drawnAt = [&](int columnWidth) {
        list_->setColumnWidth(2, columnWidth);
        return list_->viewport()->grab(place).toImage();
    };
    const bool cut = drawnAt(width) != drawnAt(width + 60);
    list_->setColumnWidth(2, width);
    QCOMPARE(cut, spare < 0);

    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
    const QPoint spot = list_->visualRect(cell).center();
    QHelpEvent help(QEvent::ToolTip, spot, list_->viewport()->mapToGlobal(spot));
    QApplication::sendEvent(list_->viewport(), &help);
    QCOMPARE(QToolTip::isVisible() ? QToolTip::text() : QString(),
             cut ? u"Masterwork Moonsilver"_s : QString());
    QToolTip::hideText();
}

void TestReportList::tooltipGoesOverACellThatFits() {
    const int row = list_->appendRow("1");
    list_->setCellText(row, 2, "Masterwork Moonsilver Shortsword of the Deep");
    list_->flushRows();
    const auto helpAt = [this](const QModelIndex &cell) {
        const QPoint spot = list_->visualRect(cell).center();
        QHelpEvent help(QEvent::ToolTip, spot, list_->viewport()->mapToGlobal(spot));
        QApplication::sendEvent(list_->viewport(), &help);
    };
    helpAt(list_->model()->index(row, 2));
    QVERIFY(QToolTip::isVisible());
    // The pointer rests next on a cell that shows all of its text.
    helpAt(list_->model()->index(row, 0));
    QTRY_VERIFY(!QToolTip::isVisible());
}

QTEST_MAIN(TestReportList)
#include "test_report_list.moc"
