/*
 * Describes a table view to assistive technology as a tree two levels deep: the list, and under it
 * one flat run of places for titles and cells. The list's description makes a place when it is
 * first asked for, registers it with Qt and keeps its id in a map ordered by row and column. A
 * place holds just the list and two numbers, and reads text, position and state from the view when
 * asked. Changes to the model's rows or columns delete the places they may have moved, so a
 * pointer to a place is good only until the next such change.
 */
#include "widgets/accessible_report_list.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPointer>
#include <QTableView>
#include <algorithm>
#include <limits>
#include <map>
#include <utility>

namespace {

// Where the titles stand: the column titles in a row before the first row
// of cells, the row titles in a column before the first column.
constexpr int kTitleRow = -1;
constexpr int kTitleColumn = -1;

// place is in widget's own coordinates. Moving it by the widget's origin on screen is enough, as
// its size stays the same.
QRect onScreen(const QWidget *widget, QRect place) {
    return place.translated(widget->mapToGlobal(QPoint(0, 0)));
}

// Counts top-level rows only, and takes a list with no model as empty, so callers need no test of
// their own for a missing model.
int modelRows(const QTableView *list) {
    return list->model() != nullptr ? list->model()->rowCount() : 0;
}

int modelColumns(const QTableView *list) {
    return list->model() != nullptr ? list->model()->columnCount() : 0;
}

// A place of the table: a cell, a column title or a row title. It keeps
// no index into the model, so a rebuilt model leaves nothing dangling; the
// table forgets the places that a row change moves.
class TablePlace : public QAccessibleInterface {
public:
    TablePlace(QTableView *list, int row, int column) : list_(list), row_(row), column_(column) {}

    // The test for a vanished list must come first, since the counts read the list. Only upper
    // limits are tested, because titles stand at -1. A cell in row 4 turns invalid once the list
    // shrinks to 4 rows, as 4 < 4 fails.
    bool isValid() const override {
        return !list_.isNull() && row_ < modelRows(list_) && column_ < modelColumns(list_);
    }
    // A place has no QObject behind it, so Qt can find it again only by the id it gets when
    // registered.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override {
        return list_.isNull() ? nullptr : list_->window()->windowHandle();
    }
    // Asked of Qt each time instead of kept, so a place holds no pointer to the list's description
    // that could outlast it.
    QAccessibleInterface *parent() const override {
        return list_.isNull() ? nullptr : QAccessible::queryAccessibleInterface(list_.data());
    }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    void setText(QAccessible::Text, const QString &) override {}

    // Lets the list's description tell its own places from those of another table.
    const QTableView *list() const { return list_.data(); }
    int row() const { return row_; }
    int column() const { return column_; }

protected:
    // Null once the list is gone, so the subclasses test isValid() before they use it.
    QTableView *view() const { return list_.data(); }

private:
    QPointer<QTableView> list_;
    int row_;
    int column_;
};

class ColumnTitle : public TablePlace {
public:
    ColumnTitle(QTableView *list, int column) : TablePlace(list, kTitleRow, column) {}

    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name || !isValid()) {
            return {};
        }
        return view()->model()->headerData(column(), Qt::Horizontal).toString();
    }
    QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        const QHeaderView *titles = view()->horizontalHeader();
        // The section's position already allows for sideways scrolling and is relative to the
        // header's viewport, so that viewport, not the list, is what the result is mapped from.
        const QRect place(titles->sectionViewportPosition(column()), 0,
                          titles->sectionSize(column()), titles->height());
        return onScreen(titles->viewport(), place);
    }
    QAccessible::Role role() const override { return QAccessible::ColumnHeader; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = !isValid() || !view()->horizontalHeader()->isVisible();
        return state;
    }
};

// The list shows no row titles, but Qt numbers the children of a table
// view in its events as if it did: the places stand in the tree, hidden.
class RowTitle : public TablePlace {
public:
    RowTitle(QTableView *list, int row) : TablePlace(list, row, kTitleColumn) {}

    // Rows are counted from 1 for the listener: row 0 reads "1". The corner where both titles meet
    // is also a RowTitle, and has no text.
    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name || !isValid() || row() == kTitleRow) {
            return {};
        }
        return QString::number(row() + 1);
    }
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::RowHeader; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = !isValid() || !view()->verticalHeader()->isVisible();
        return state;
    }
};

class Cell : public TablePlace, public QAccessibleTableCellInterface {
public:
    using TablePlace::TablePlace;

    void *interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface) {
            // With two base classes the table cell part lies at another address than the object
            // itself. The cast must be made here, since the void pointer loses the type needed to
            // adjust it later.
            return static_cast<QAccessibleTableCellInterface *>(this);
        }
        return nullptr;
    }

    QString text(QAccessible::Text kind) const override {
        if (!isValid()) {
            return {};
        }
        const QModelIndex place = index();
        switch (kind) {
        case QAccessible::Name: {
            // The model may give a cell a spoken text of its own, such as for
            // a row with no text at all.
            const QString spoken = place.data(Qt::AccessibleTextRole).toString();
            return spoken.isEmpty() ? place.data(Qt::DisplayRole).toString() : spoken;
        }
        case QAccessible::Description:
            return place.data(Qt::AccessibleDescriptionRole).toString();
        default:
            return {};
        }
    }
    QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        // An index scrolled out of view still gets a rectangle, which may lie outside the list on
        // screen; state() is what marks such a cell invisible.
        return onScreen(view()->viewport(), view()->visualRect(index()));
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State state;
        // An invalid place answers before index() is reached, because index() uses the list and
        // its model without testing them.
        if (!isValid()) {
            state.invisible = true;
            return state;
        }
        const QModelIndex place = index();
        const QItemSelectionModel *selection = view()->selectionModel();
        // Both rectangles are in viewport coordinates. A cell that is only partly scrolled out
        // still intersects and counts as visible; a hidden row or column gives an empty rectangle,
        // which intersects nothing.
        state.invisible = !view()->isVisible() ||
                          !view()->viewport()->rect().intersects(view()->visualRect(place));
        if (place.flags().testFlag(Qt::ItemIsSelectable)) {
            state.selectable = true;
            state.focusable = true;
        }
        state.selected = selection != nullptr && selection->isSelected(place);
        state.focused =
            view()->hasFocus() && selection != nullptr && selection->currentIndex() == place;
        return state;
    }

    bool isSelected() const override { return isValid() && state().selected; }
    QList<QAccessibleInterface *> columnHeaderCells() const override {
        // Goes through the list's description so that the title is the same object the tree hands
        // out. Column 2 asks for child 2 - (-1) = 3, which lies in the title row after the corner,
        // child 0. A null parent covers a list that is gone, and is tested before view() is used.
        QAccessibleInterface *title = parent();
        QAccessibleInterface *titleCell =
            title != nullptr && view()->horizontalHeader()->isVisible()
                ? title->child(column() - kTitleColumn)
                : nullptr;
        return titleCell != nullptr ? QList<QAccessibleInterface *>{titleCell}
                                    : QList<QAccessibleInterface *>{};
    }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column(); }
    int rowIndex() const override { return row(); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

private:
    // Looked up afresh at each use, as a kept index could go stale when the model changes. Call it
    // only after isValid() has held.
    QModelIndex index() const { return view()->model()->index(row(), column()); }
};

// Answers for the whole list, and owns the bookkeeping of its places. Questions are const in Qt's
// interface, yet any that goes through place() may create places or, after a change of model,
// delete the old ones.
class AccessibleReportList : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit AccessibleReportList(QTableView *list) : QAccessibleWidget(list, QAccessible::Table) {
        watchModel();
    }

    // The places are registered with Qt apart from this description, so they do not go away with
    // it by themselves. The title row is the lowest row a key can hold, so starting there takes
    // them all.
    ~AccessibleReportList() override { forgetPlacesFrom(kTitleRow); }

    void *interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface) {
            return static_cast<QAccessibleTableInterface *>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    // The children: the title row, then each row of cells, each row
    // starting with its title, numbered as the list numbers them in its
    // focus and selection events, whether the titles show or not.
    int childCount() const override {
        // With 2 rows and 3 columns this is (2 + 1) * (3 + 1) = 12. With no rows the title row
        // remains, giving 4; with no columns there is nothing to describe.
        return columnCount() == 0 ? 0 : (rowCount() + 1) * (columnCount() + 1);
    }
    QAccessibleInterface *child(int index) const override {
        if (index < 0 || index >= childCount()) {
            return nullptr;
        }
        const int width = columnCount() + 1;
        // With 3 columns the width is 4, so child 5 is row 5 / 4 - 1 = 0 and column 5 % 4 - 1 = 0,
        // the first cell. Must stay the exact inverse of indexOfChild().
        return place(index / width + kTitleRow, index % width + kTitleColumn);
    }
    int indexOfChild(const QAccessibleInterface *child) const override {
        const auto *place = dynamic_cast<const TablePlace *>(child);
        // Refuses null, objects that are no place, places of another list and places whose row or
        // column no longer exists; the sum below would give those a number that belongs to
        // something else.
        if (place == nullptr || place->list() != list() || !place->isValid()) {
            return -1;
        }
        // The inverse of child(): with 3 columns, cell (0, 0) gives (0 + 1) * 4 + 0 + 1 = 5.
        return (place->row() - kTitleRow) * (columnCount() + 1) + place->column() - kTitleColumn;
    }
    QAccessibleInterface *childAt(int x, int y) const override {
        const QPoint point(x, y);
        // The header has a viewport of its own, so the point is tried there first and mapped
        // separately for each.
        const QHeaderView *titles = list()->horizontalHeader();
        if (titles->isVisible()) {
            const QPoint inTitles = titles->viewport()->mapFromGlobal(point);
            if (titles->viewport()->rect().contains(inTitles)) {
                const int column = titles->logicalIndexAt(inTitles);
                // A point in the header beyond the last column gives -1. It ends here with null
                // instead of going on to the cells.
                return column >= 0 ? place(kTitleRow, column) : nullptr;
            }
        }
        const QPoint inCells = list()->viewport()->mapFromGlobal(point);
        if (!list()->viewport()->rect().contains(inCells)) {
            return nullptr;
        }
        const QModelIndex cell = list()->indexAt(inCells);
        return cell.isValid() ? place(cell.row(), cell.column()) : nullptr;
    }
    QAccessibleInterface *focusChild() const override {
        const QModelIndex current = list()->currentIndex();
        if (!list()->hasFocus() || !current.isValid()) {
            return nullptr;
        }
        return place(current.row(), current.column());
    }

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    // Takes cells only: -1 is refused here, although place() would accept it and answer with a
    // title.
    QAccessibleInterface *cellAt(int row, int column) const override {
        if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount()) {
            return nullptr;
        }
        return place(row, column);
    }
    int selectedCellCount() const override { return static_cast<int>(selectedIndexes().size()); }
    QList<QAccessibleInterface *> selectedCells() const override {
        QList<QAccessibleInterface *> cells;
        for (const QModelIndex &index : selectedIndexes()) {
            cells.append(place(index.row(), index.column()));
        }
        return cells;
    }
    QString columnDescription(int column) const override {
        return list()->model() != nullptr
                   ? list()->model()->headerData(column, Qt::Horizontal).toString()
                   : QString();
    }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return static_cast<int>(selectedColumns().size()); }
    int selectedRowCount() const override { return static_cast<int>(selectedRows().size()); }
    int columnCount() const override { return modelColumns(list()); }
    int rowCount() const override { return modelRows(list()); }
    QList<int> selectedColumns() const override {
        QList<int> columns;
        if (const QItemSelectionModel *selection = list()->selectionModel()) {
            for (const QModelIndex &index : selection->selectedColumns()) {
                columns.append(index.column());
            }
        }
        return columns;
    }
    QList<int> selectedRows() const override {
        QList<int> rows;
        if (const QItemSelectionModel *selection = list()->selectionModel()) {
            for (const QModelIndex &index : selection->selectedRows()) {
                rows.append(index.row());
            }
        }
        // The selection's own order is not relied on; the rows are handed out from the top down.
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    bool isColumnSelected(int column) const override {
        const QItemSelectionModel *selection = list()->selectionModel();
        return selection != nullptr && selection->isColumnSelected(column, QModelIndex());
    }
    bool isRowSelected(int row) const override {
        const QItemSelectionModel *selection = list()->selectionModel();
        return selection != nullptr && selection->isRowSelected(row, QModelIndex());
    }
    // Selecting a row makes it the current row, as a click on it does, so the
    // program follows it; rows are selected whole, one at a time.
    bool selectRow(int row) override {
        QItemSelectionModel *selection = list()->selectionModel();
        if (selection == nullptr || row < 0 || row >= rowCount() || columnCount() == 0 ||
            list()->selectionMode() == QAbstractItemView::NoSelection) {
            return false;
        }
        // Column 0 stands for the row, and the Rows flag widens the selection to all its columns.
        // ClearAndSelect drops the row selected before.
        selection->setCurrentIndex(list()->model()->index(row, 0),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        return true;
    }
    // False tells the asker that nothing changed, here and in the two methods below.
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }

    // The list tells of its model's changes only while a screen reader
    // listens; the model's own signals, watched below, come in any case.
    void modelChange(QAccessibleTableModelChangeEvent *event) override {
        switch (event->modelChangeType()) {
        case QAccessibleTableModelChangeEvent::RowsInserted:
        case QAccessibleTableModelChangeEvent::RowsRemoved:
            // The same change may also arrive through the model's signals. The second pass then
            // deletes whatever places have been made since the first.
            forgetRowsFrom(event->firstRow());
            break;
        case QAccessibleTableModelChangeEvent::DataChanged:
            break; // a cell reads its text when asked
        default:
            forgetPlacesFrom(kTitleRow);
            break;
        }
    }

private:
    // The cast is unchecked, and holds because the constructor takes nothing but a QTableView.
    QTableView *list() const { return static_cast<QTableView *>(widget()); }

    QModelIndexList selectedIndexes() const {
        const QItemSelectionModel *selection = list()->selectionModel();
        return selection != nullptr ? selection->selectedIndexes() : QModelIndexList();
    }

    // One description per place, kept by Qt so that events and a screen
    // reader's later questions name the same object.
    QAccessibleInterface *place(int row, int column) const {
        // Giving the list another model is none of the signals watched, so it is noticed here,
        // before the map is searched. watchModel() then records the new model, so the next call
        // passes straight on.
        if (list()->model() != model_) {
            // Another model: none of the places kept belong to it.
            if (!model_.isNull()) {
                // Otherwise the old model, if it lives on, would keep deleting places that now
                // belong to the new one.
                QObject::disconnect(model_, nullptr, &watcher_, nullptr);
            }
            forgetPlacesFrom(kTitleRow);
            watchModel();
        }
        const auto key = std::make_pair(row, column);
        if (const auto known = places_.find(key); known != places_.end()) {
            // Qt may have dropped the object while its id stayed in the map. The lookup then gives
            // null, and a new place is made and written over the old id.
            if (QAccessibleInterface *kept = QAccessible::accessibleInterface(known->second)) {
                return kept;
            }
        }
        QAccessibleInterface *made = nullptr;
        // The column is tested first, so the corner (-1, -1) becomes a RowTitle and not a
        // ColumnTitle.
        if (column == kTitleColumn) {
            made = new RowTitle(list(), row);
        } else if (row == kTitleRow) {
            made = new ColumnTitle(list(), column);
        } else {
            made = new Cell(list(), row, column);
        }
        // From here on Qt holds the object, so it is ended through Qt by its id, never with
        // delete.
        places_[key] = QAccessible::registerAccessibleInterface(made);
        return made;
    }

    void watchModel() const {
        model_ = list()->model();
        if (model_.isNull()) {
            return;
        }
        // A valid parent means rows inside an item, which a flat list does not show. The last row
        // changed is not needed, since the rows after it shift too.
        const auto rowsFrom = [this](const QModelIndex &parent, int first, int) {
            if (!parent.isValid()) {
                forgetRowsFrom(first);
            }
        };
        const auto all = [this] {
            forgetPlacesFrom(kTitleRow);
        };
        // The watcher is the context of each connection, so disconnecting it or destroying it
        // stops the lambdas, which use this description.
        QObject::connect(model_, &QAbstractItemModel::rowsInserted, &watcher_, rowsFrom);
        QObject::connect(model_, &QAbstractItemModel::rowsRemoved, &watcher_, rowsFrom);
        QObject::connect(model_, &QAbstractItemModel::rowsMoved, &watcher_, all);
        QObject::connect(model_, &QAbstractItemModel::columnsInserted, &watcher_, all);
        QObject::connect(model_, &QAbstractItemModel::columnsRemoved, &watcher_, all);
        QObject::connect(model_, &QAbstractItemModel::columnsMoved, &watcher_, all);
        QObject::connect(model_, &QAbstractItemModel::modelReset, &watcher_, all);
        QObject::connect(model_, &QAbstractItemModel::layoutChanged, &watcher_, all);
    }

    // The places from the first row changed on now stand for other rows.
    void forgetRowsFrom(int first) const { forgetPlacesFrom(std::max(first, 0)); }

    void forgetPlacesFrom(int row) const {
        // Keys sort by row and then by column, and the smallest int comes before the row title's
        // -1. From row 2 on, keys (2, -1), (2, 0) and (5, 1) go, while (1, 3) and the column
        // titles stay.
        const auto first = std::make_pair(row, std::numeric_limits<int>::min());
        for (auto it = places_.lower_bound(first); it != places_.end();) {
            QAccessible::deleteAccessibleInterface(it->second);
            // Erasing makes the current iterator useless, so the loop goes on from the one erase()
            // returns.
            it = places_.erase(it);
        }
    }

    // Mutable, like the two members below, because the const questions fill it as they go.
    mutable std::map<std::pair<int, int>, QAccessible::Id> places_;
    mutable QPointer<QAbstractItemModel> model_;
    mutable QObject watcher_; // ends the model connections with the description
};

} // namespace

// Each call makes a separate description with places of its own. The list must not be null, as its
// model is read at once.
QAccessibleInterface *accessibleReportList(QTableView *list) {
    return new AccessibleReportList(list);
}
