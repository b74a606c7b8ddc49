#pragma once

// The rows of a report list: GBK cell texts, stored at once and shown to the
// view in batches, so that a rebuild that pumps events after every row does not
// make the view lay itself out and repaint once per row.

#include <QAbstractTableModel>
#include <QElapsedTimer>
#include <QString>
#include <QTimer>
#include <string>
#include <vector>

struct ReportColumn {
    QString title;
    int width = 0;
    Qt::Alignment alignment = Qt::AlignLeft;
};

class ReportListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // The view hears of new rows at most this often while rows keep coming.
    static constexpr int kFlushIntervalMs = 16;

    explicit ReportListModel(std::vector<ReportColumn> columns, QObject *parent = nullptr);

    // Rows the view has been told about.
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    const std::vector<ReportColumn> &columns() const { return columns_; }

    // Every row, shown or not yet shown.
    int storedRowCount() const { return storedRows_; }

    void deleteAllRows();
    // Appends a row whose first cell is column0 and the others empty; returns its index.
    int appendRow(const std::string &column0);
    // A cell outside the rows or columns is left alone.
    void setCellText(int row, int column, const std::string &gbk);
    // The empty text for a cell outside the rows or columns.
    std::string cellText(int row, int column) const;
    // Tells the view about every stored row now.
    void flushRows();

private:
    int columnTotal() const { return static_cast<int>(columns_.size()); }
    bool isEmptyRow(int row) const;

    std::vector<ReportColumn> columns_;
    std::vector<std::string> cells_; // row after row
    int storedRows_ = 0;
    int shownRows_ = 0;
    QElapsedTimer sinceFlush_;
    QTimer flushTimer_;
};
