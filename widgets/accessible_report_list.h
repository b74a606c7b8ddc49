#pragma once

// What assistive technology is told about a report list: a table whose first
// row of children is the column titles and whose other children are the
// cells, row after row, each row after its (hidden) row title. A cell says it has the focus only
// while the list has the keyboard focus and the cell is the list's current cell; Qt's own table
// says so of the current cell whenever it is current, so a list the focus
// has left kept a focused cell.

class QAccessibleInterface;
class QTableView;

QAccessibleInterface *accessibleReportList(QTableView *list);
