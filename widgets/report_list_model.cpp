/*
 * Keeps a table of GBK texts in one flat vector and lets the view learn of new rows in batches.
 * Appending and setting text change the stored rows at once, while the view sees just the first
 * shownRows_ of them. flushRows closes the gap, called either straight from appendRow, when the
 * last flush is old enough, or by a single-shot timer. Deleting all rows takes both counts back to
 * zero.
 */
#include "widgets/report_list_model.h"

#include "text/gbk_codec.h"

#include <algorithm>

using namespace Qt::StringLiterals;

ReportListModel::ReportListModel(std::vector<ReportColumn> columns, QObject *parent)
    : QAbstractTableModel(parent), columns_(std::move(columns)) {
    // Rows that arrive while the event loop is idle, or the tail of a rebuild,
    // reach the view on this timer.
    flushTimer_.setSingleShot(true);
    flushTimer_.setInterval(kFlushIntervalMs);
    connect(&flushTimer_, &QTimer::timeout, this, &ReportListModel::flushRows);
}

int ReportListModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : shownRows_;
}

int ReportListModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : columnTotal();
}

QVariant ReportListModel::data(const QModelIndex &index, int role) const {
    // The limit is shownRows_, not storedRows_: a row the view has not been told of yields
    // nothing, even though its texts are already stored.
    if (!index.isValid() || index.row() >= shownRows_ || index.column() >= columnTotal()) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
        // Only the cells the view asks for, the visible ones, are converted.
        return gbkToUnicode(
            cells_[static_cast<std::size_t>(index.row() * columnTotal() + index.column())]);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(columns_[static_cast<std::size_t>(index.column())].alignment |
                                   Qt::AlignVCenter);
    case Qt::AccessibleTextRole:
        // A screen reader would say nothing at all on a row with no text.
        if (index.column() == 0 && isEmptyRow(index.row())) {
            return u"空行"_s;
        }
        return {};
    default:
        return {};
    }
}

bool ReportListModel::isEmptyRow(int row) const {
    // With 3 columns, row 2 covers cells 6 to 8.
    const auto first = cells_.begin() + static_cast<std::ptrdiff_t>(row) * columnTotal();
    return std::all_of(first, first + columnTotal(),
                       [](const std::string &cell) { return cell.empty(); });
}

QVariant ReportListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnTotal()) {
        return {};
    }
    const ReportColumn &column = columns_[static_cast<std::size_t>(section)];
    switch (role) {
    case Qt::DisplayRole:
        return column.title;
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(column.alignment | Qt::AlignVCenter);
    default:
        return {};
    }
}

Qt::ItemFlags ReportListModel::flags(const QModelIndex &index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

void ReportListModel::deleteAllRows() {
    // sinceFlush_ keeps running, so a row appended within 16 ms of the last flush still waits for
    // the timer.
    flushTimer_.stop();
    beginResetModel();
    cells_.clear();
    storedRows_ = 0;
    shownRows_ = 0;
    endResetModel();
}

int ReportListModel::appendRow(const std::string &column0) {
    const int row = storedRows_;
    // Adds a whole row of empty texts, which keeps cells_ at storedRows_ times the column count,
    // as the index arithmetic needs.
    cells_.resize(cells_.size() + columns_.size());
    if (!columns_.empty()) {
        cells_[static_cast<std::size_t>(row * columnTotal())] = column0;
    }
    ++storedRows_;
    // Told at frame rate, the view grows visibly during a long rebuild without
    // laying itself out for every single row.
    if (!sinceFlush_.isValid() || sinceFlush_.elapsed() >= kFlushIntervalMs) {
        flushRows();
    } else if (!flushTimer_.isActive()) {
        // After a flush at 0 ms, a row at 5 ms starts the timer and one at 10 ms leaves it alone;
        // it fires at about 21 ms unless a row from 16 ms on flushes first.
        flushTimer_.start();
    }
    return row;
}

void ReportListModel::setCellText(int row, int column, const std::string &gbk) {
    if (row < 0 || row >= storedRows_ || column < 0 || column >= columnTotal()) {
        return;
    }
    cells_[static_cast<std::size_t>(row * columnTotal() + column)] = gbk;
    // A row not yet shown needs no signal: the view reads its current text once the row is
    // inserted.
    if (row < shownRows_) {
        const QModelIndex cell = index(row, column);
        emit dataChanged(cell, cell, {Qt::DisplayRole});
    }
}

std::string ReportListModel::cellText(int row, int column) const {
    if (row < 0 || row >= storedRows_ || column < 0 || column >= columnTotal()) {
        return {};
    }
    return cells_[static_cast<std::size_t>(row * columnTotal() + column)];
}

void ReportListModel::flushRows() {
    flushTimer_.stop();
    sinceFlush_.start();
    // With 5 rows both shown and stored, the range below would run from 5 to 4, which is no valid
    // insertion.
    if (shownRows_ == storedRows_) {
        return;
    }
    // With 3 rows shown and 7 stored, this announces rows 3 to 6. rowCount reports shownRows_, so
    // it has to change between the begin and end calls.
    beginInsertRows(QModelIndex(), shownRows_, storedRows_ - 1);
    shownRows_ = storedRows_;
    endInsertRows();
}
