#pragma once

// The real main window with its item page, driven as a user drives it, and the
// checks that the item page tests share. The lists a keyword and a category
// must give are worked out here from the rules, and the detail texts of the
// cleared pages and of every item whose texts a test states are written out
// literally: none of these is read back from the browser's code. Only for an
// item of the catalog that no test writes out (the random walk's rows, for one)
// are the boxes compared with what the browser derives for it, which shows that
// the pages show the current row's item; test_item_details checks the
// derivation itself.

#include "app/application_setup.h"
#include "app/main_window.h"
#include "browser/icon_image.h"
#include "browser/item_browser.h"
#include "browser/item_details.h"
#include "data/item_table.h"
#include "record_fixture.h"
#include "widgets/picture_box.h"
#include "widgets/report_list.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

#include <functional>
#include <memory>
#include <vector>

inline const QString kReadyCaption = QStringLiteral("Bramblox v1.3.0.8百科 - 加载完毕!");

// Unicode of GBK bytes, by Qt's own decoder.
inline QString fromGbk(const std::string &bytes) {
    QStringDecoder decoder("GBK");
    return decoder.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
}

// Which text of the derived details each box or caption of the two pages shows.
struct PanelControl {
    const char16_t *name;
    std::string ItemDetails::*field;
};

// What each box and caption of the two pages shows for ID 0, the cleared pages.
inline const std::pair<const char16_t *, const char16_t *> kClearedPanel[] = {
    {u"编辑框2", u"※ "},  {u"编辑框3", u"※ "},  {u"编辑框4", u"※ "},  {u"编辑框5", u"※"},
    {u"编辑框29", u"※"},  {u"编辑框14", u"※"},  {u"编辑框15", u"※"},  {u"编辑框11", u"※"},
    {u"编辑框12", u"※"},  {u"编辑框13", u"※"},  {u"编辑框20", u"※"},  {u"编辑框22", u"※"},
    {u"编辑框21", u"※"},  {u"编辑框19", u"※"},  {u"编辑框23", u"※"},  {u"编辑框26", u"※"},
    {u"编辑框28", u"※"},  {u"编辑框10", u"※"},  {u"编辑框6", u"※"},   {u"编辑框7", u"※"},
    {u"标签11", u"合成"}, {u"编辑框27", u"※"},  {u"标签54", u"未知"}, {u"编辑框24", u"※"},
    {u"编辑框25", u"※"},  {u"标签30", u"伤害"}, {u"编辑框16", u"※"},  {u"编辑框17", u"※"},
    {u"编辑框18", u"※"},
};

// Control name to the text it shows; multi-line boxes with "\n" line breaks.
using PanelTexts = QHash<QString, QString>;

inline PanelTexts clearedPanelTexts() {
    PanelTexts texts;
    for (const auto &[name, text] : kClearedPanel) {
        texts.insert(QString::fromUtf16(name), QString::fromUtf16(text));
    }
    return texts;
}

inline const PanelControl kPanelControls[] = {
    {u"编辑框2", &ItemDetails::name},
    {u"编辑框3", &ItemDetails::number},
    {u"编辑框4", &ItemDetails::rarity},
    {u"编辑框5", &ItemDetails::description},
    {u"编辑框29", &ItemDetails::description},
    {u"编辑框14", &ItemDetails::damage},
    {u"编辑框15", &ItemDetails::defense},
    {u"编辑框11", &ItemDetails::pickPower},
    {u"编辑框12", &ItemDetails::axePower},
    {u"编辑框13", &ItemDetails::hammerPower},
    {u"编辑框20", &ItemDetails::manaCostReduction},
    {u"编辑框22", &ItemDetails::toolRange},
    {u"编辑框21", &ItemDetails::moveSpeedBonus},
    {u"编辑框19", &ItemDetails::maxManaBonus},
    {u"编辑框23", &ItemDetails::manaCost},
    {u"编辑框26", &ItemDetails::speedBonus},
    {u"编辑框28", &ItemDetails::worth},
    {u"编辑框10", &ItemDetails::price},
    {u"编辑框6", &ItemDetails::recipe},
    {u"编辑框7", &ItemDetails::drops},
    {u"标签11", &ItemDetails::recipeCaption},
    {u"编辑框27", &ItemDetails::placement},
    {u"标签54", &ItemDetails::placementCaption},
    {u"编辑框24", &ItemDetails::damageBonus},
    {u"编辑框25", &ItemDetails::critBonus},
    {u"标签30", &ItemDetails::damageCaption},
    {u"编辑框16", &ItemDetails::critChance},
    {u"编辑框17", &ItemDetails::useSpeedTier},
    {u"编辑框18", &ItemDetails::knockbackTier},
};

// Every item number the full list shows, in its order.
inline std::vector<ItemId> everyListedId() {
    std::vector<ItemId> ids;
    for (ItemId id = kLowestItemId; id <= highestItemId; ++id) {
        if (id != 0) {
            ids.push_back(id);
        }
    }
    return ids;
}

// What the list must hold for a keyword and a category, worked out on Unicode
// texts from the rules as the user sees them: the keyword equals the item
// number or is part of one of its names, with only A-Z matched without case.
class ExpectedList {
public:
    // Takes the names from the item table as it is now.
    ExpectedList() {
        for (ItemId id : everyListedId()) {
            const ItemRecord &record = *findItemRecord(id);
            items_.push_back({id, &record, foldAscii(fromGbk(record.englishName)),
                              foldAscii(fromGbk(record.name))});
        }
    }

    std::vector<ItemId> ids(const QString &keyword, int category) const {
        std::vector<ItemId> ids;
        if (!hasGbkForm(keyword)) {
            return ids;
        }
        const QString folded = foldAscii(keyword);
        for (const Item &item : items_) {
            const bool keywordPasses = keyword.isEmpty() || QString::number(item.id) == keyword ||
                                       item.englishName.contains(folded) ||
                                       item.name.contains(folded);
            if (keywordPasses && inCategory(*item.record, category)) {
                ids.push_back(item.id);
            }
        }
        return ids;
    }

    static QString foldAscii(QString text) {
        for (QChar &c : text) {
            if (c >= u'A' && c <= u'Z') {
                c = QChar(c.unicode() + 32);
            }
        }
        return text;
    }

    static bool hasGbkForm(const QString &text) {
        QStringEncoder encoder("GBK");
        (void)encoder.encode(text);
        return !encoder.hasError() && text.isValidUtf16();
    }

    // The category filters, from the table of categories.
    static bool inCategory(const ItemRecord &r, int index) {
        switch (index) {
        case 1:
            return !r.tileId.empty();
        case 2:
            return !r.wallId.empty();
        case 3:
            return !r.headSlot.empty();
        case 4:
            return !r.bodySlot.empty();
        case 5:
            return !r.legSlot.empty();
        case 6:
            return !r.isAccessory.empty();
        case 7:
            return !r.isMelee.empty();
        case 8:
            return !r.isRanged.empty();
        case 9:
            return !r.isMagic.empty();
        case 10:
            return !r.isSummon.empty();
        case 11:
            return !r.buffId.empty();
        case 12:
            return r.isConsumable == "true" && r.tileId.empty() && r.wallId.empty() &&
                   r.buffId.empty() && r.isRanged.empty();
        default:
            return true;
        }
    }

private:
    struct Item {
        ItemId id;
        const ItemRecord *record;
        QString englishName; // folded
        QString name;        // folded
    };
    std::vector<Item> items_;
};

// The item page of a freshly created main window, before or after its first
// load-status tick.
class ItemPage {
public:
    ItemPage() {
        window_ = std::make_unique<MainWindow>();
        window_->onWindowCreated();
    }

    // Replaces the record of id, as if the data held it.
    void setRecord(ItemId id, const ItemRecord &record) {
        (*itemTable)[std::size_t(id - kLowestItemId)] = std::make_unique<ItemRecord>(record);
    }

    // Shows the window and waits for the first tick to fill the list.
    bool showAndWaitUntilReady() {
        window_->show();
        window_->activateWindow();
        if (!QTest::qWaitForWindowActive(window_.get())) {
            return false;
        }
        return QTest::qWaitFor([this] { return window_->windowTitle() == kReadyCaption; }, 3000) &&
               !browser()->itemList().isRebuilding();
    }

    MainWindow *window() const { return window_.get(); }
    ItemBrowser *browser() const {
        if (browser_ == nullptr) {
            browser_ = window_->findChild<ItemBrowser *>();
        }
        return browser_;
    }
    // A control by name, looked up once.
    template <typename T> T *control(const char16_t *name) const {
        const QString key = QString::fromUtf16(name);
        QObject *&found = controls_[key];
        if (found == nullptr) {
            found = window_->findChild<QObject *>(key);
        }
        auto *typed = qobject_cast<T *>(found);
        if (typed == nullptr) {
            qFatal("no control %s of the expected kind", qPrintable(key));
        }
        return typed;
    }
    ReportList *list() const { return control<ReportList>(u"超级列表框1"); }
    QLineEdit *keywordBox() const { return control<QLineEdit>(u"编辑框1"); }
    QComboBox *categoryList() const { return control<QComboBox>(u"组合框1"); }
    QPushButton *searchButton() const { return control<QPushButton>(u"按钮1"); }
    QPushButton *resetButton() const { return control<QPushButton>(u"按钮2"); }
    QStackedWidget *pages() const { return control<QStackedWidget>(u"选择夹1"); }
    QTimer *timer() const { return control<QTimer>(u"时钟1"); }
    QTabWidget *detailTabs() const { return control<QTabWidget>(u"高级选择夹1"); }

    // The pages of 高级选择夹1, by their headers.
    enum DetailTab { kItemTab = 0, kEquipmentTab = 1, kSearchTab = 2 };

    bool searchControlsEnabled() const {
        return keywordBox()->isEnabled() && categoryList()->isEnabled() &&
               searchButton()->isEnabled() && resetButton()->isEnabled();
    }
    bool searchControlsDisabled() const {
        return !keywordBox()->isEnabled() && !categoryList()->isEnabled() &&
               !searchButton()->isEnabled() && !resetButton()->isEnabled();
    }

    // --- What a user does -------------------------------------------------

    // The search controls sit on the "搜索" page: a user shows it before using them.
    void clickButton(QAbstractButton *button) {
        if (button == searchButton() || button == resetButton()) {
            showSearchTab();
        }
        QTest::mouseClick(button, Qt::LeftButton);
    }
    void clickTabHeader(int tab) {
        QTabBar *headers = detailTabs()->tabBar();
        QTest::mouseClick(headers, Qt::LeftButton, {}, headers->tabRect(tab).center());
    }
    void showSearchTab() {
        if (detailTabs()->currentIndex() != kSearchTab) {
            clickTabHeader(kSearchTab);
        }
    }
    // Keys as the keyboard sends them: to whichever control has the focus, or
    // to the window itself when none has. (Not through the offscreen window
    // system, which would first deliver activations it still holds for a
    // closed drop-down list.)
    QWidget *keyTarget() const {
        QWidget *focus = QApplication::focusWidget();
        return focus != nullptr ? focus : window_.get();
    }
    void typeToFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(keyTarget(), key, modifiers);
    }
    // One notch of the mouse wheel over a control is an angle of 120; a positive
    // angle turns away from the user.
    static void turnWheelOver(QWidget *control, int notches) {
        const QPointF centre = QRectF(control->rect()).center();
        QWheelEvent wheel(centre, control->mapToGlobal(centre), QPoint(), QPoint(0, 120 * notches),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(control, &wheel);
    }
    void typeToFocus(const QString &ascii) {
        for (const QChar c : ascii) {
            QTest::keyClick(keyTarget(), char(c.unicode()));
        }
    }
    void clickSideButton(int page) {
        const char16_t *names[] = {u"超级按钮1", u"超级按钮2", u"超级按钮3"};
        clickButton(control<QAbstractButton>(names[page]));
    }

    // Replaces the keyword box's text by typing it, one key per character.
    // Text that no keyboard types (control characters, a lone surrogate) or
    // that is very long is pasted instead.
    void enterKeyword(const QString &text) {
        showSearchTab();
        QLineEdit *box = keywordBox();
        box->setFocus();
        QTest::keySequence(box, QKeySequence::SelectAll);
        QTest::keyClick(box, Qt::Key_Delete);
        bool typeable = text.size() <= 200;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
                ++i;
            } else if (!c.isPrint()) {
                typeable = false;
            }
        }
        if (!typeable) {
            box->insert(text);
            return;
        }
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            if (c.unicode() < 0x7f) {
                QTest::keyClick(box, char(c.unicode()));
            } else {
                // A key that types a character no key code names, as an
                // input method does; a surrogate pair travels as one text.
                const qsizetype length = c.isHighSurrogate() ? 2 : 1;
                QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, text.mid(i, length),
                                    Qt::NoModifier);
                i += length - 1;
            }
        }
    }
    // Enter in the keyword box, which the user first gives the focus.
    void pressEnter(Qt::Key key = Qt::Key_Return, Qt::KeyboardModifiers modifiers = {}) {
        showSearchTab();
        keywordBox()->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(keywordBox(), key, modifiers);
    }

    // Picks an entry from the opened drop-down list with the keyboard, which
    // counts as the user's pick even when it is the entry already selected.
    void pickCategory(int index) {
        showSearchTab();
        QComboBox *combo = categoryList();
        QTest::mouseClick(combo, Qt::LeftButton); // takes the focus, opens the list
        if (!combo->view()->isVisible()) {
            combo->showPopup();
        }
        QAbstractItemView *view = combo->view();
        view->setCurrentIndex(view->model()->index(index, 0));
        QTest::keyClick(view, Qt::Key_Return);
        // A window system hands the keyboard back to the main window when the
        // opened list closes; the offscreen platform leaves the closed list active.
        if (QApplication::activeWindow() != window_.get()) {
            window_->windowHandle()->requestActivate();
            (void)QTest::qWaitFor([this] { return QApplication::activeWindow() == window_.get(); });
        }
    }

    // Clicks a row the list already shows.
    bool clickRow(int row) {
        ReportList *view = list();
        const QModelIndex index = view->model()->index(row, 0);
        if (!index.isValid()) {
            return false;
        }
        view->scrollTo(index);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
        return true;
    }
    void pressKeyOnList(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        list()->setFocus();
        QTest::keyClick(list(), key, modifiers);
    }

    // --- What the page shows ---------------------------------------------

    // The IDs of the rows before the final empty row.
    std::vector<ItemId> listedIds() const {
        std::vector<ItemId> ids;
        for (int row = 0; row + 1 < list()->rowCount(); ++row) {
            ids.push_back(QString::fromStdString(list()->cellText(row, 0)).toInt());
        }
        return ids;
    }

    // An empty message when the list ends with exactly one empty row.
    QString checkEndsWithEmptyRow() const {
        const int rows = list()->rowCount();
        if (rows < 1) {
            return QStringLiteral("the list has no rows");
        }
        for (int column = 0; column < 5; ++column) {
            if (!list()->cellText(rows - 1, column).empty()) {
                return QStringLiteral("the last row is not empty");
            }
        }
        for (int row = 0; row + 1 < rows; ++row) {
            if (list()->cellText(row, 0).empty()) {
                return QStringLiteral("row %1 of %2 has no ID").arg(row).arg(rows);
            }
        }
        return {};
    }

    // The item the current row names; 0 for no row or the empty row.
    ItemId currentRowItem() const {
        const int row = list()->currentRow();
        if (row < 0) {
            return 0;
        }
        return QString::fromStdString(list()->cellText(row, 0)).toInt();
    }

    // An empty message when every box, caption and picture of both detail
    // pages shows item id (0: the cleared pages). Before the first item is
    // shown the picture boxes hold no picture at all, which looks the same as
    // the blank icon of ID 0: initialLook checks for that instead. The texts of
    // an item other than 0 are those the browser derives for it.
    QString checkPanelShows(ItemId id, bool initialLook = false) const {
        if (id == 0) {
            return checkPanelTexts(0, clearedPanelTexts(), initialLook);
        }
        const ItemDetails derived = deriveItemDetails(id, *findItemRecord(id));
        PanelTexts texts;
        for (const PanelControl &box : kPanelControls) {
            texts.insert(
                QString::fromUtf16(box.name),
                fromGbk(derived.*box.field).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        }
        return checkPanelTexts(id, texts, initialLook);
    }

    // An empty message when the pages show item id with the texts given and,
    // in every other box and caption, what the cleared pages show there, the
    // number box excepted: it shows the item's number followed by a space.
    QString checkPanelShowsTexts(ItemId id, const PanelTexts &changed) const {
        PanelTexts texts = clearedPanelTexts();
        texts.insert(QStringLiteral("编辑框3"), QString::number(id) + u' ');
        for (auto it = changed.begin(); it != changed.end(); ++it) {
            if (!texts.contains(it.key())) {
                return QStringLiteral("no detail control %1").arg(it.key());
            }
            texts.insert(it.key(), it.value());
        }
        return checkPanelTexts(id, texts, false);
    }

    QString checkPanelTexts(ItemId id, const PanelTexts &texts, bool initialLook) const {
        for (auto it = texts.begin(); it != texts.end(); ++it) {
            const QString &name = it.key();
            QString shown;
            QObject *found = control<QObject>(reinterpret_cast<const char16_t *>(name.utf16()));
            if (auto *line = qobject_cast<QLineEdit *>(found)) {
                shown = line->text();
            } else if (auto *multi = qobject_cast<QPlainTextEdit *>(found)) {
                shown = multi->toPlainText();
            } else if (auto *label = qobject_cast<QLabel *>(found)) {
                shown = label->text();
            } else {
                return QStringLiteral("no control %1").arg(name);
            }
            if (shown != it.value()) {
                return QStringLiteral("item %1: %2 shows \"%3\", expected \"%4\"")
                    .arg(id)
                    .arg(name, shown, it.value());
            }
        }
        for (const char16_t *untouched : {u"编辑框8", u"编辑框9"}) {
            if (control<QLineEdit>(untouched)->text() != QStringLiteral("※")) {
                return QStringLiteral("a box that nothing writes changed");
            }
        }
        const QImage icon = initialLook ? QImage() : iconPicture(findItemRecord(id)->icon);
        for (const char16_t *box : {u"图片框1", u"图片框2"}) {
            if (control<PictureBox>(box)->picture() != icon) {
                return QStringLiteral("item %1: picture of %2 differs")
                    .arg(id)
                    .arg(QString::fromUtf16(box));
            }
        }
        return {};
    }

    // The detail pages show the current row's item, or are cleared.
    QString checkPanelShowsCurrentRow() const { return checkPanelShows(currentRowItem()); }

private:
    std::unique_ptr<MainWindow> window_;
    mutable ItemBrowser *browser_ = nullptr;
    mutable QHash<QString, QObject *> controls_;
};

// Runs an action once, from inside the next list rebuild, as soon as the list
// holds at least minimumRows rows: a zero-interval timer fires from the event
// pump that runs after every added row.
class DuringRebuild {
public:
    DuringRebuild(ItemPage &page, int minimumRows, std::function<void()> action)
        : page_(page), minimumRows_(minimumRows), action_(std::move(action)) {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start();
    }
    bool ran() const { return ran_; }

private:
    void poll() {
        if (ran_ || !page_.browser()->itemList().isRebuilding() ||
            page_.list()->rowCount() < minimumRows_) {
            return;
        }
        ran_ = true;
        timer_.stop();
        action_();
    }

    ItemPage &page_;
    int minimumRows_;
    std::function<void()> action_;
    QTimer timer_;
    bool ran_ = false;
};

// Sets up the application and the item table once per test program. The
// offscreen platform's notes on what it cannot do (raise a window, grab the
// keyboard) are left out of the test log.
inline void setUpItemPageTests() {
    static QtMessageHandler testLog = nullptr;
    testLog = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext &context, const QString &message) {
            if (type == QtWarningMsg && message.startsWith(u"This plugin does not support")) {
                return;
            }
            testLog(type, context, message);
        });
    setUpApplication();
    initGlobals();
}
