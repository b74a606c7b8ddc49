#include "browser/item_list.h"

#include "browser/item_detail_panel.h"
#include "browser/window_controls.h"
#include "text/conversions.h"
#include "text/event_pump.h"
#include "text/gbk_codec.h"
#include "widgets/announcer.h"
#include "widgets/held_keys.h"
#include "widgets/report_list.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// Rarity shown for an item that has none.
constexpr std::string_view kNoRarity = "0";

enum Column { kIdColumn = 0, kRarityColumn, kEnglishNameColumn, kNameColumn, kCategoryColumn };

} // namespace

ItemList::ItemList(const QWidget *window, ItemDetailPanel &panel)
    : panel_(panel), list_(findControl<ReportList>(window, u"超级列表框1"_s)),
      keywordBox_(findControl<QLineEdit>(window, u"编辑框1"_s)),
      categoryList_(findControl<QComboBox>(window, u"组合框1"_s)),
      searchButton_(findControl<QPushButton>(window, u"按钮1"_s)),
      resetButton_(findControl<QPushButton>(window, u"按钮2"_s)) {
    connect(searchButton_, &QPushButton::clicked, this, &ItemList::onSearchClicked);
    connect(resetButton_, &QPushButton::clicked, this, &ItemList::onResetClicked);
    // activated, unlike currentIndexChanged, comes from the user's pick only,
    // and also when the entry picked is the one already selected.
    connect(categoryList_, &QComboBox::activated, this, &ItemList::onCategorySelected);
    keywordBox_->installEventFilter(this);
    categoryList_->installEventFilter(this);
    // Installed after this object's own filter, so it sees the keys first.
    heldKeys_ = new HeldKeys(keywordBox_->window(),
                             {keywordBox_, categoryList_, searchButton_, resetButton_});
}

bool ItemList::isSearchControl(const QWidget *control) const {
    return control != nullptr && (control == keywordBox_ || control == categoryList_ ||
                                  control == searchButton_ || control == resetButton_);
}

void ItemList::setSearchControlsEnabled(bool enabled) {
    searchButton_->setEnabled(enabled);
    resetButton_->setEnabled(enabled);
    keywordBox_->setEnabled(enabled);
    categoryList_->setEnabled(enabled);
}

void ItemList::refreshItemList(const SearchKeyword &keyword) {
    // The search controls are disabled during a rebuild; this only refuses a
    // request that was already queued when they were disabled.
    if (rebuilding_) {
        return;
    }
    rebuilding_ = true;
    heldKeys_->startHolding();
    // Disabling the control that has the keyboard focus would make Qt hand the
    // focus to the next tab stop, a control the user did not pick, which would
    // then show its focused look and take the keys typed during the rebuild.
    // The focus is taken off instead, and given back at the end.
    QWidget *window = keywordBox_->window();
    const QPointer<QWidget> focusBefore = window->focusWidget();
    if (isSearchControl(focusBefore)) {
        focusBefore->clearFocus();
    }
    setSearchControlsEnabled(false);
    list_->deleteAllRows();
    for (int index = 0; index < kCategoryCount; ++index) {
        const std::optional<std::string> name = unicodeToGbk(categoryList_->itemText(index));
        categoryNames_[index] = name.value_or(std::string());
    }
    for (ItemId id = kLowestItemId; id <= highestItemId; ++id) {
        if (id == 0) {
            continue;
        }
        const ItemRecord *record = findItemRecord(id);
        if (record != nullptr && passesKeyword(id, *record, keyword)) {
            addItemRow(id);
        }
    }
    list_->appendRow(std::string());
    list_->flushRows();
    setSearchControlsEnabled(true);
    // Not when the user has put the focus elsewhere meanwhile, nor onto a
    // control that a click on a page header has hidden: keys would then act
    // on a control the user cannot see.
    if (focusBefore != nullptr && window->focusWidget() == nullptr && focusBefore->isVisible() &&
        focusBefore->isEnabled()) {
        focusBefore->setFocus(Qt::OtherFocusReason);
    }
    // Last, after the flurry of enabled and focus changes: a screen reader
    // that falls behind drops the notifications queued before its focus news.
    announceResults();
    rebuilding_ = false;
    // Keys typed meanwhile go where the user typed them, now that it is back.
    heldKeys_->stopHolding();
}

QString resultSummary(int results) {
    return u"%1 个结果"_s.arg(results);
}

void ItemList::announceResults() {
    // Every row but the empty last one is a result.
    const QString summary = resultSummary(list_->rowCount() - 1);
    list_->setResultSummary(summary);
    // A picked category is heard with the results it gave: from the closed
    // list the keys change the entry without a word from a screen reader.
    announce(list_, pickedCategory_.isEmpty() ? summary : pickedCategory_ + u"，"_s + summary);
    pickedCategory_.clear();
}

void ItemList::addItemRow(ItemId id) {
    const ItemRecord *record = findItemRecord(id);
    if (record == nullptr || !passesCategoryFilter(*record, categoryList_->currentIndex())) {
        return;
    }
    const int row = list_->appendRow(intToText(id));
    list_->setCellText(row, kRarityColumn,
                       record->rarity.empty() ? std::string(kNoRarity) : record->rarity);
    list_->setCellText(row, kEnglishNameColumn, record->englishName);
    list_->setCellText(row, kNameColumn, record->name);
    list_->setCellText(row, kCategoryColumn, categoryNames_[categoryIndexOf(*record)]);
    rowPump_();
}

void ItemList::onSearchClicked() {
    if (rebuilding_) {
        return;
    }
    panel_.showItemDetails(0);
    refreshItemList(unicodeToGbk(keywordBox_->text()));
}

bool ItemList::onKeywordKeyDown(int key, Qt::KeyboardModifiers modifiers) {
    Q_UNUSED(modifiers); // Enter searches whatever the shift keys
    if (key != Qt::Key_Return && key != Qt::Key_Enter) {
        return false;
    }
    onSearchClicked();
    return true;
}

void ItemList::onCategorySelected() {
    if (!rebuilding_) {
        pickedCategory_ = categoryList_->currentText();
    }
    onSearchClicked();
}

void ItemList::onResetClicked() {
    if (rebuilding_) {
        return;
    }
    categoryList_->setCurrentIndex(0);
    keywordBox_->clear();
    panel_.showItemDetails(0);
    processEvents();
    refreshItemList(std::string());
}

bool ItemList::eventFilter(QObject *watched, QEvent *event) {
    if (watched == keywordBox_ && event->type() == QEvent::KeyPress) {
        const auto *keyEvent = static_cast<QKeyEvent *>(event);
        return onKeywordKeyDown(keyEvent->key(), keyEvent->modifiers());
    }
    // A wheel turned over the closed category list while the user works in
    // another control is no pick: the category changes only from the opened
    // list, or from the keyboard or the wheel once the list has the focus.
    if (watched == categoryList_ && event->type() == QEvent::Wheel && !categoryList_->hasFocus()) {
        return true;
    }
    return QObject::eventFilter(watched, event);
}
