#pragma once

// A report-style list: fixed columns with inert titles, grid lines, whole-row
// single selection that stays visible without the focus, no editing and no
// sorting. Cells hold GBK texts.

#include "widgets/report_list_model.h"

#include <QTableView>
#include <string>
#include <vector>

class ReportList : public QTableView {
    Q_OBJECT

public:
    explicit ReportList(std::vector<ReportColumn> columns, QWidget *parent = nullptr);

    void deleteAllRows();
    // Appends a row whose first cell is column0; returns its index.
    int appendRow(const std::string &column0);
    void setCellText(int row, int column, const std::string &gbk);
    // The empty text for a row or column that does not exist.
    std::string cellText(int row, int column) const;
    // The first selected row, -1 when none is selected.
    int currentRow() const;
    // Every row, including those not yet shown.
    int rowCount() const;
    // Shows every appended row now rather than at the next frame.
    void flushRows();

    ReportListModel *reportModel() const { return model_; }

    // What a screen reader says of the list's content, such as the number of
    // results of the last rebuild: its accessible description.
    void setResultSummary(const QString &summary);

    void reset() override;

signals:
    // A row has become the focused row, by a click or the keyboard; the
    // selection has already moved when this is emitted.
    void currentRowChanged();

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void selectionChanged(const QItemSelection &selected,
                          const QItemSelection &deselected) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    bool viewportEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    // Draws the focus frame round the focused row while the list has the focus.
    void paintEvent(QPaintEvent *event) override;

private:
    void emitPendingRowEvent();
    // Tells a screen reader which cell has the focus when Qt would not.
    void announceFocusedCell();
    // Tells a screen reader that the current cell no longer has the focus.
    void announceCellLeft();

    ReportListModel *model_;
    int focusedRow_ = -1;
    bool rowEventPending_ = false;
};
