#include "widgets/report_list.h"

#include "widgets/focus_frame.h"

#include <QAccessible>
#include <QHeaderView>
#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <algorithm>

namespace {

constexpr int kRowHeight = 18;

// The style marks the focused cell with a thin frame in a shade of the
// selection colour, hard to see on a selected row; the list draws its own
// frame round the whole focused row instead.
class NoCellFocusDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->state &= ~QStyle::State_HasFocus;
    }
};

} // namespace

ReportList::ReportList(std::vector<ReportColumn> columns, QWidget *parent)
    : QTableView(parent), model_(new ReportListModel(std::move(columns), this)) {
    setModel(model_);
    setItemDelegate(new NoCellFocusDelegate(this));
    setShowGrid(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    // Tab leaves the list for the next control instead of walking its cells.
    setTabKeyNavigation(false);
    setFocusPolicy(Qt::StrongFocus);

    QHeaderView *rows = verticalHeader();
    rows->hide();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setMinimumSectionSize(kRowHeight);
    rows->setDefaultSectionSize(kRowHeight);

    QHeaderView *titles = horizontalHeader();
    titles->setSectionsClickable(false);
    titles->setSectionsMovable(false);
    titles->setHighlightSections(false);
    titles->setStretchLastSection(false);
    titles->setSectionResizeMode(QHeaderView::Fixed);
    titles->setMinimumSectionSize(0);
    const auto &shape = model_->columns();
    for (int i = 0; i < static_cast<int>(shape.size()); ++i) {
        titles->resizeSection(i, shape[static_cast<std::size_t>(i)].width);
    }

    // The selected row stays marked while another control has the focus.
    QPalette colours = palette();
    for (const auto role : {QPalette::Highlight, QPalette::HighlightedText}) {
        colours.setColor(QPalette::Inactive, role, colours.color(QPalette::Active, role));
    }
    setPalette(colours);
}

void ReportList::deleteAllRows() {
    model_->deleteAllRows();
}

int ReportList::appendRow(const std::string &column0) {
    return model_->appendRow(column0);
}

void ReportList::setCellText(int row, int column, const std::string &gbk) {
    model_->setCellText(row, column, gbk);
}

std::string ReportList::cellText(int row, int column) const {
    return model_->cellText(row, column);
}

int ReportList::currentRow() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    if (selected.isEmpty()) {
        return -1;
    }
    const auto first = std::min_element(
        selected.begin(), selected.end(),
        [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
    return first->row();
}

int ReportList::rowCount() const {
    return model_->storedRowCount();
}

void ReportList::flushRows() {
    model_->flushRows();
}

void ReportList::reset() {
    QTableView::reset();
    focusedRow_ = -1;
    rowEventPending_ = false;
}

void ReportList::currentChanged(const QModelIndex &current, const QModelIndex &previous) {
    QTableView::currentChanged(current, previous);
    const int row = current.isValid() ? current.row() : -1;
    if (row == focusedRow_) {
        return; // another cell of the same row, or still no row
    }
    focusedRow_ = row;
    if (row < 0) {
        return; // a row losing the focus raises nothing
    }
    // A click moves the current index before the selection; the keyboard
    // selects first. Either way the event waits for the selection.
    rowEventPending_ = true;
    if (selectionModel()->isRowSelected(row, QModelIndex())) {
        emitPendingRowEvent();
    }
}

void ReportList::selectionChanged(const QItemSelection &selected,
                                  const QItemSelection &deselected) {
    QTableView::selectionChanged(selected, deselected);
    if (rowEventPending_ && focusedRow_ >= 0 &&
        selectionModel()->isRowSelected(focusedRow_, QModelIndex())) {
        emitPendingRowEvent();
    }
}

void ReportList::mousePressEvent(QMouseEvent *event) {
    QTableView::mousePressEvent(event);
    emitPendingRowEvent(); // the focus moved but the selection did not
}

void ReportList::keyPressEvent(QKeyEvent *event) {
    // Taking the focus makes the first row current without selecting it, so
    // Qt's Down would go on to the second row: with no row selected, Down
    // selects the first.
    const bool plainKey = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (event->key() == Qt::Key_Down && plainKey && currentRow() < 0 && model_->rowCount() > 0) {
        // The first row becomes the focused row the user sees even when it
        // was already current: its event is raised once, whichever way.
        rowEventPending_ = true;
        const bool wasCurrent = currentIndex().row() == 0;
        selectionModel()->setCurrentIndex(model_->index(0, 0), QItemSelectionModel::ClearAndSelect |
                                                                   QItemSelectionModel::Rows);
        if (wasCurrent) {
            // No current change, so Qt tells a screen reader nothing.
            announceFocusedCell();
        }
        emitPendingRowEvent();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
    emitPendingRowEvent();
}

QModelIndex ReportList::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    // Whole rows are selected, so Home and End go to the first and last row
    // rather than to the first and last column of the same row.
    if (action == MoveHome || action == MoveEnd) {
        modifiers |= Qt::ControlModifier;
    }
    return QTableView::moveCursor(action, modifiers);
}

bool ReportList::viewportEvent(QEvent *event) {
    if (event->type() != QEvent::ToolTip) {
        return QTableView::viewportEvent(event);
    }
    // The columns are fixed, so a long name is cut short with "…": its cell
    // gives the whole text as its tooltip. A cell that shows all of its text has none.
    const auto *help = static_cast<QHelpEvent *>(event);
    const QModelIndex cell = indexAt(help->pos());
    if (cell.isValid()) {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        const QRect place = visualRect(cell);
        option.rect = place;
        if (itemDelegateForIndex(cell)->sizeHint(option, cell).width() > place.width()) {
            QToolTip::showText(help->globalPos(), cell.data().toString(), viewport(), place);
            return true;
        }
    }
    QToolTip::hideText();
    event->ignore();
    return true;
}

void ReportList::announceFocusedCell() {
    if (!QAccessible::isActive() || !hasFocus() || !currentIndex().isValid()) {
        return;
    }
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(this);
    QAccessibleTableInterface *table = list != nullptr ? list->tableInterface() : nullptr;
    QAccessibleInterface *cell =
        table != nullptr ? table->cellAt(currentIndex().row(), currentIndex().column()) : nullptr;
    if (cell == nullptr) {
        return;
    }
    QAccessibleEvent focused(this, QAccessible::Focus);
    focused.setChild(list->indexOfChild(cell));
    QAccessible::updateAccessibility(&focused);
}

void ReportList::setResultSummary(const QString &summary) {
    // Qt tells assistive technology of the change.
    if (summary != accessibleDescription()) {
        setAccessibleDescription(summary);
    }
}

void ReportList::focusInEvent(QFocusEvent *event) {
    const bool cameBack = currentIndex().isValid();
    QTableView::focusInEvent(event);
    viewport()->update();
    if (cameBack) {
        // The cell the focus returns to is the focused object, as after a
        // row move: when the focus leaves again, a screen reader is told
        // that the cell lost it. Told once the list itself has been named
        // the focused object, which Qt does after this handler.
        QMetaObject::invokeMethod(this, &ReportList::announceFocusedCell, Qt::QueuedConnection);
    }
}

void ReportList::focusOutEvent(QFocusEvent *event) {
    QTableView::focusOutEvent(event);
    viewport()->update();
    announceCellLeft();
}

void ReportList::announceCellLeft() {
    if (!QAccessible::isActive() || hasFocus() || !currentIndex().isValid()) {
        return;
    }
    // A screen reader keeps the states it was last told of: the cell that
    // had the focus says it has lost it.
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(this);
    QAccessibleTableInterface *table = list != nullptr ? list->tableInterface() : nullptr;
    QAccessibleInterface *cell =
        table != nullptr ? table->cellAt(currentIndex().row(), currentIndex().column()) : nullptr;
    if (cell == nullptr) {
        return;
    }
    QAccessible::State changed;
    changed.focused = true;
    QAccessibleStateChangeEvent left(cell, changed);
    QAccessible::updateAccessibility(&left);
}

void ReportList::paintEvent(QPaintEvent *event) {
    QTableView::paintEvent(event);
    const QModelIndex current = currentIndex();
    if (!hasFocus() || !current.isValid()) {
        return;
    }
    const QRect first = visualRect(model_->index(current.row(), 0));
    const QRect last = visualRect(model_->index(current.row(), model_->columnCount() - 1));
    const QRect row = first.united(last);
    if (!row.isValid() || !viewport()->rect().intersects(row)) {
        return;
    }
    const bool selected = selectionModel()->isRowSelected(current.row(), QModelIndex());
    const QColor background = palette().color(selected ? QPalette::Highlight : QPalette::Base);
    QPainter painter(viewport());
    drawFocusFrame(painter, row, background);
}

void ReportList::emitPendingRowEvent() {
    if (!rowEventPending_) {
        return;
    }
    rowEventPending_ = false;
    emit currentRowChanged();
}
