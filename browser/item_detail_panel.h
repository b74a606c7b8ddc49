#pragma once

// The item detail panel: the pages "道具信息" and "装备信息" of the item page,
// which show every value of one item, or the cleared state.

#include "data/item_table.h"

class CaptionLabel;
class QLineEdit;
class QPlainTextEdit;
class QWidget;
class PictureBox;
class ReportList;

class ItemDetailPanel {
public:
    // window: the main window holding the panel's controls and the item list.
    explicit ItemDetailPanel(const QWidget *window);

    // Writes every box, caption and picture of both pages from the item's
    // record; ID 0 clears the pages. An ID without a record shows what ID 0 shows.
    void showItemDetails(ItemId id);

    // The item list's current row changed: show the item of that row, or clear
    // the pages when no row, or the empty last row, is current.
    void onCurrentRowChanged();

private:
    ReportList *itemList_;
    PictureBox *itemIcon_;                 // 图片框1
    PictureBox *equipmentIcon_;            // 图片框2
    QLineEdit *name_;                      // 编辑框2
    QLineEdit *number_;                    // 编辑框3
    QLineEdit *rarity_;                    // 编辑框4
    QPlainTextEdit *itemDescription_;      // 编辑框5
    QPlainTextEdit *equipmentDescription_; // 编辑框29
    QLineEdit *damage_;                    // 编辑框14
    QLineEdit *defense_;                   // 编辑框15
    QLineEdit *pickPower_;                 // 编辑框11
    QLineEdit *axePower_;                  // 编辑框12
    QLineEdit *hammerPower_;               // 编辑框13
    QLineEdit *manaCostReduction_;         // 编辑框20
    QLineEdit *toolRange_;                 // 编辑框22
    QLineEdit *moveSpeedBonus_;            // 编辑框21
    QLineEdit *maxManaBonus_;              // 编辑框19
    QLineEdit *manaCost_;                  // 编辑框23
    QLineEdit *speedBonus_;                // 编辑框26
    QLineEdit *worth_;                     // 编辑框28
    QLineEdit *price_;                     // 编辑框10
    QPlainTextEdit *recipe_;               // 编辑框6
    QPlainTextEdit *drops_;                // 编辑框7
    CaptionLabel *recipeCaption_;          // 标签11
    QLineEdit *placement_;                 // 编辑框27
    CaptionLabel *placementCaption_;       // 标签54
    QLineEdit *damageBonus_;               // 编辑框24
    QLineEdit *critBonus_;                 // 编辑框25
    CaptionLabel *damageCaption_;          // 标签30
    QLineEdit *critChance_;                // 编辑框16
    QLineEdit *useSpeedTier_;              // 编辑框17
    QLineEdit *knockbackTier_;             // 编辑框18
};
