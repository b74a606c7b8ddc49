#pragma once

// The item list of the item page and its search controls: the keyword box,
// the category list and the buttons "搜索" and "复位".

#include "browser/item_filter.h"
#include "data/item_table.h"
#include "text/event_pump.h"

#include <QObject>
#include <QString>

#include <array>
#include <string>

class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;
class HeldKeys;
class ItemDetailPanel;
class ReportList;

class ItemList : public QObject {
    Q_OBJECT

public:
    // window: the main window holding the list and the search controls; panel:
    // the detail panel that a search or a reset clears. Binds the handlers to
    // the controls' events.
    ItemList(const QWidget *window, ItemDetailPanel &panel);

    // Rebuilds the list for the keyword and the selected category: every item
    // that passes both, in ascending ID order, then one empty row. Events are
    // pumped after every row; the search controls stay disabled meanwhile.
    void refreshItemList(const SearchKeyword &keyword);

    // Appends the item's row if it passes the selected category.
    void addItemRow(ItemId id);

    void onSearchClicked();
    // Enter (either key) searches and is consumed: true. Any other key is left
    // to the keyword box: false.
    bool onKeywordKeyDown(int key, Qt::KeyboardModifiers modifiers);
    void onCategorySelected();
    void onResetClicked();

    // Whether a rebuild is under way (events pumped from inside it may ask).
    bool isRebuilding() const { return rebuilding_; }

    // What runs after every added row: processEvents, or a function that does
    // nothing when a benchmark measures the rebuild without the pump.
    using RowPump = void (*)();
    void setRowPump(RowPump pump) { rowPump_ = pump; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isSearchControl(const QWidget *control) const;
    // Gives the number of results to the list's description and to a screen
    // reader, wherever the focus is.
    void announceResults();
    void setSearchControlsEnabled(bool enabled);

    ItemDetailPanel &panel_;
    ReportList *list_;          // 超级列表框1
    QLineEdit *keywordBox_;     // 编辑框1
    QComboBox *categoryList_;   // 组合框1
    QPushButton *searchButton_; // 按钮1
    QPushButton *resetButton_;  // 按钮2
    HeldKeys *heldKeys_;        // keys typed during a rebuild
    // The category list's entries as GBK, read at the start of each rebuild.
    std::array<std::string, kCategoryCount> categoryNames_;
    bool rebuilding_ = false;
    RowPump rowPump_ = &processEvents;
    // The category the user just picked, heard with the results.
    QString pickedCategory_;
};

// What a screen reader hears after a rebuild: "98 个结果".
QString resultSummary(int results);
