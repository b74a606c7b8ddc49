#include "browser/item_detail_panel.h"

#include "browser/icon_image.h"
#include "browser/item_details.h"
#include "browser/window_controls.h"
#include "text/conversions.h"
#include "text/gbk_codec.h"
#include "widgets/caption_label.h"
#include "widgets/picture_box.h"
#include "widgets/report_list.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionFrame>

using namespace Qt::StringLiterals;

namespace {

// Pixels a line edit keeps free at each side of its text.
constexpr int kLineEditSideMargin = 2;

// Whether the box shows the whole of text without scrolling it, by the same
// measure the line edit itself uses when it paints.
bool fitsInBox(const QLineEdit *box, const QString &text) {
    QStyleOptionFrame frame;
    frame.initFrom(box);
    frame.rect = box->contentsRect();
    frame.lineWidth =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, box) : 0;
    frame.midLineWidth = 0;
    frame.state |= QStyle::State_Sunken;
    if (box->isReadOnly()) {
        frame.state |= QStyle::State_ReadOnly;
    }
    const QRect contents = box->style()
                               ->subElementRect(QStyle::SE_LineEditContents, &frame, box)
                               .marginsRemoved(box->textMargins());
    // The line edit counts one pixel beyond the text, not the caret's width.
    const int room = contents.width() - 2 * kLineEditSideMargin;
    return box->fontMetrics().horizontalAdvance(text) + 1 <= room;
}

// A value box shows the start of its text, as a classic edit control does:
// setText leaves the caret at the end, which would scroll a long text so that
// only its end shows. A text that does not fit gives itself whole as the tooltip.
// A box whose text stays the same is left alone: rewriting it would tell a
// screen reader of a change (text removed, text inserted, caret moved) that
// the user cannot see.
void show(QLineEdit *box, const std::string &text) {
    const QString shown = gbkToUnicode(text);
    if (box->text() == shown) {
        return;
    }
    box->setText(shown);
    box->setCursorPosition(0);
    box->setToolTip(fitsInBox(box, shown) ? QString() : shown);
}

void show(QPlainTextEdit *box, const std::string &text) {
    // The box turns line breaks into its own, so its text is not compared
    // with the text given: the text last given is kept on the box.
    static constexpr char kShownText[] = "shownText";
    const QString shown = gbkToUnicode(text);
    const QVariant before = box->property(kShownText);
    if (before.isValid() ? before.toString() == shown : box->toPlainText() == shown) {
        return;
    }
    box->setPlainText(shown);
    box->setProperty(kShownText, shown);
}

// Through setCaption, so the box named after the caption is renamed with it.
void show(CaptionLabel *label, const std::string &text) {
    label->setCaption(gbkToUnicode(text));
}

void showPicture(PictureBox *box, const QImage &picture) {
    if (picture.isNull()) {
        box->clearPicture();
    } else {
        box->setPicture(picture);
    }
}

} // namespace

ItemDetailPanel::ItemDetailPanel(const QWidget *window)
    : itemList_(findControl<ReportList>(window, u"超级列表框1"_s)),
      itemIcon_(findControl<PictureBox>(window, u"图片框1"_s)),
      equipmentIcon_(findControl<PictureBox>(window, u"图片框2"_s)),
      name_(findControl<QLineEdit>(window, u"编辑框2"_s)),
      number_(findControl<QLineEdit>(window, u"编辑框3"_s)),
      rarity_(findControl<QLineEdit>(window, u"编辑框4"_s)),
      itemDescription_(findControl<QPlainTextEdit>(window, u"编辑框5"_s)),
      equipmentDescription_(findControl<QPlainTextEdit>(window, u"编辑框29"_s)),
      damage_(findControl<QLineEdit>(window, u"编辑框14"_s)),
      defense_(findControl<QLineEdit>(window, u"编辑框15"_s)),
      pickPower_(findControl<QLineEdit>(window, u"编辑框11"_s)),
      axePower_(findControl<QLineEdit>(window, u"编辑框12"_s)),
      hammerPower_(findControl<QLineEdit>(window, u"编辑框13"_s)),
      manaCostReduction_(findControl<QLineEdit>(window, u"编辑框20"_s)),
      toolRange_(findControl<QLineEdit>(window, u"编辑框22"_s)),
      moveSpeedBonus_(findControl<QLineEdit>(window, u"编辑框21"_s)),
      maxManaBonus_(findControl<QLineEdit>(window, u"编辑框19"_s)),
      manaCost_(findControl<QLineEdit>(window, u"编辑框23"_s)),
      speedBonus_(findControl<QLineEdit>(window, u"编辑框26"_s)),
      worth_(findControl<QLineEdit>(window, u"编辑框28"_s)),
      price_(findControl<QLineEdit>(window, u"编辑框10"_s)),
      recipe_(findControl<QPlainTextEdit>(window, u"编辑框6"_s)),
      drops_(findControl<QPlainTextEdit>(window, u"编辑框7"_s)),
      recipeCaption_(findControl<CaptionLabel>(window, u"标签11"_s)),
      placement_(findControl<QLineEdit>(window, u"编辑框27"_s)),
      placementCaption_(findControl<CaptionLabel>(window, u"标签54"_s)),
      damageBonus_(findControl<QLineEdit>(window, u"编辑框24"_s)),
      critBonus_(findControl<QLineEdit>(window, u"编辑框25"_s)),
      damageCaption_(findControl<CaptionLabel>(window, u"标签30"_s)),
      critChance_(findControl<QLineEdit>(window, u"编辑框16"_s)),
      useSpeedTier_(findControl<QLineEdit>(window, u"编辑框17"_s)),
      knockbackTier_(findControl<QLineEdit>(window, u"编辑框18"_s)) {}

void ItemDetailPanel::showItemDetails(ItemId id) {
    const ItemRecord *found = findItemRecord(id);
    if (found == nullptr) {
        // No caller passes such an ID; show what ID 0 shows, the cleared pages.
        id = 0;
        found = findItemRecord(0);
    }
    static const ItemRecord kBlankRecord;
    const ItemRecord &record = found != nullptr ? *found : kBlankRecord;
    const ItemDetails details = deriveItemDetails(id, record);

    const QImage icon = iconPicture(record.icon);
    showPicture(itemIcon_, icon);
    showPicture(equipmentIcon_, icon);
    show(name_, details.name);
    show(number_, details.number);
    show(rarity_, details.rarity);
    show(itemDescription_, details.description);
    show(equipmentDescription_, details.description);
    show(damage_, details.damage);
    show(defense_, details.defense);
    show(pickPower_, details.pickPower);
    show(axePower_, details.axePower);
    show(hammerPower_, details.hammerPower);
    show(manaCostReduction_, details.manaCostReduction);
    show(toolRange_, details.toolRange);
    show(moveSpeedBonus_, details.moveSpeedBonus);
    show(maxManaBonus_, details.maxManaBonus);
    show(manaCost_, details.manaCost);
    show(speedBonus_, details.speedBonus);
    show(worth_, details.worth);
    show(price_, details.price);
    show(recipe_, details.recipe);
    show(drops_, details.drops);
    show(recipeCaption_, details.recipeCaption);
    show(placement_, details.placement);
    show(placementCaption_, details.placementCaption);
    show(damageBonus_, details.damageBonus);
    show(critBonus_, details.critBonus);
    show(damageCaption_, details.damageCaption);
    show(critChance_, details.critChance);
    show(useSpeedTier_, details.useSpeedTier);
    show(knockbackTier_, details.knockbackTier);
}

void ItemDetailPanel::onCurrentRowChanged() {
    const int row = itemList_->currentRow();
    const std::string idText = row >= 0 ? itemList_->cellText(row, 0) : std::string();
    showItemDetails(textToInt(idText));
}
