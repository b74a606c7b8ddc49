// The item page on the real main window: the first fill by the load-status
// tick, keyword search, categories, reset, the Enter key, rows and arrow keys
// showing their item, and acting on the list while it is being rebuilt.

#include "item_page_fixture.h"

#include "widgets/announcer.h"
#include "widgets/multi_line_box.h"
#include "widgets/side_button.h"

#include <QAccessible>
#include <QBuffer>
#include <QClipboard>
#include <QHelpEvent>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>
#include <QToolTip>

#include <algorithm>
#include <set>

using namespace Qt::StringLiterals;

namespace {

// Items the tests give known fields, on top of the program's data.
constexpr ItemId kNoRarity = 3591;
// Has both a block and a melee field, so it passes filters 1 and 7 while its category cell names
// only the block.
constexpr ItemId kBlockAndMelee = 3592;
constexpr ItemId kBuffPotion = 3593;
constexpr ItemId kPlainConsumable = 3594;
// Consumable and ranged at once, which puts it under category 8 and keeps it out of 12.
constexpr ItemId kArrow = 3595;
constexpr ItemId kShortsword = 3596;
constexpr ItemId kCapitalName = 3597;
constexpr ItemId kLargeIcon = 3598;
constexpr ItemId kSmallIcon = 3599;
constexpr ItemId kBrokenIcon = 3600;
// Its record is empty, yet it must still get a row. As the highest listed id it stands directly
// above the empty last row.
constexpr ItemId kNothingAtAll = 3601;
constexpr ItemId kNegative = -5;
// A name with "?", which a keyword would match if a character without a GBK
// form were replaced by "?" instead of matching nothing.
constexpr ItemId kQuestionMark = 3590;
// An item whose record each row of the detail text test replaces.
constexpr ItemId kProbe = 3589;

// Encodes a one-coloured image in memory. The buffer writes into bytes, which are then copied out.
// The braces in the return choose the vector's iterator-pair constructor, since the two pointers
// cannot be converted to single byte elements.
std::vector<std::uint8_t> solidPng(QSize size, QColor colour) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return {bytes.begin(), bytes.end()};
}

// Must run for each new ItemPage before its first fill, because the tests look for these items in
// the list without asking for a rebuild first.
void addTestRecords(ItemPage &page) {
    page.setRecord(kNoRarity, makeRecord(u"englishName=Plain Rock;name=普通石头"_s));
    page.setRecord(kBlockAndMelee,
                   makeRecord(u"englishName=Hammer Block;name=锤砖;tileId=5;isMelee=true;"
                              u"rarity=2"_s));
    page.setRecord(kBuffPotion, makeRecord(u"englishName=Swift Potion;name=迅捷药水;"
                                           u"isConsumable=true;buffId=7;rarity=1"_s));
    page.setRecord(kPlainConsumable, makeRecord(u"englishName=Healing Mushroom;name=治疗蘑菇;"
                                                u"isConsumable=true;rarity=1"_s));
    page.setRecord(kArrow, makeRecord(u"englishName=Wooden Arrow;name=木箭;isConsumable=true;"
                                      u"isRanged=true;damage=5;rarity=0"_s));
    // The fields are picked so that the expected texts need working out: value 2000 is 20 silver
    // with a worth of a fifth, 400 copper or 4 silver, and the missing crit still shows 4%. The
    // CR-LF breaks must come out as plain line breaks.
    page.setRecord(kShortsword,
                   makeRecord(u"englishName=Copper Shortsword;name=铜短剑;craftYield=1;"
                              u"recipe=工作台\r\n铜锭 x7\r\n;value=2000;useSpeed=20;knockback=2;"
                              u"pickPower=40;isMelee=true;damage=5;rarity=1;"
                              u"description=一行\r\n二行"_s));
    // Contains "sword" in capitals and the digit 1 but has no melee field, so keyword searches
    // find it while a search limited to category 7 must leave it out.
    page.setRecord(kCapitalName, makeRecord(u"englishName=SWORD OF CAPS 1;name=大写剑;rarity=3"_s));
    ItemRecord large = makeRecord(u"englishName=Banner;name=大旗;rarity=1"_s);
    large.icon = solidPng(QSize(200, 100), Qt::red);
    page.setRecord(kLargeIcon, large);
    ItemRecord small = makeRecord(u"englishName=Gem;name=宝石;rarity=1"_s);
    small.icon = solidPng(QSize(16, 16), Qt::red);
    page.setRecord(kSmallIcon, small);
    ItemRecord broken = makeRecord(u"englishName=Broken;name=坏图标;rarity=1"_s);
    // Begins like a PNG signature and then breaks off, so there are icon bytes to show but no
    // picture can be decoded from them.
    broken.icon = {0x89, 'P', 'N', 'G', 1, 2, 3};
    page.setRecord(kBrokenIcon, broken);
    page.setRecord(kNothingAtAll, ItemRecord());
    page.setRecord(kNegative, makeRecord(u"englishName=Below Zero;name=负五"_s));
    page.setRecord(kQuestionMark, makeRecord(u"englishName=Who? Hat;name=谁?帽"_s));
}

// What the pages show for the shortsword, besides the cleared texts.
const PanelTexts kShortswordTexts = {
    {u"编辑框2"_s, u"铜短剑 "_s},
    {u"编辑框4"_s, u"1 "_s},
    {u"编辑框5"_s, u"一行\n二行"_s},
    {u"编辑框29"_s, u"一行\n二行"_s},
    {u"编辑框6"_s, u"工作台\n铜锭 x7\n"_s},
    {u"标签11"_s, u"合成(1)"_s},
    {u"编辑框11"_s, u"40%"_s},
    {u"编辑框14"_s, u"5"_s},
    {u"标签30"_s, u"近战伤害"_s},
    {u"编辑框16"_s, u"4%"_s},
    {u"编辑框17"_s, u"非常快"_s},
    {u"编辑框18"_s, u"很弱"_s},
    {u"编辑框28"_s, u"4银"_s},
    {u"编辑框10"_s, u"20银"_s},
};

// The position in listedIds() is used as the row number, with -1 for an item that is not listed.
// It depends on the current search, so look it up again after each rebuild instead of keeping it.
int rowOf(const ItemPage &page, ItemId id) {
    const std::vector<ItemId> ids = page.listedIds();
    const auto found = std::find(ids.begin(), ids.end(), id);
    return found == ids.end() ? -1 : int(found - ids.begin());
}

// The rectangle of picture pixels (neither the white inside nor the black
// border) in a picture box as drawn.
QRect pictureArea(QWidget *box) {
    // Works on the box as painted, so scaling and centring are measured from the result. The test
    // icons are plain red, which is why a pixel that is neither pure white nor pure black can be
    // counted as picture.
    const QImage shot = box->grab().toImage();
    QRect area;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const QRgb pixel = shot.pixel(x, y);
            if (pixel != qRgb(255, 255, 255) && pixel != qRgb(0, 0, 0)) {
                // Uniting with a null rectangle gives the other one, so area starts at the first
                // picture pixel and grows into the bounding box. It stays empty when no such pixel
                // is found.
                area |= QRect(x, y, 1, 1);
            }
        }
    }
    return area;
}

} // namespace

// Lets the key and modifier types serve as columns of the data tables, where values are stored in
// QVariants.
Q_DECLARE_METATYPE(Qt::Key)
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

class TestItemPage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void tickFillsTheListOnce();
    void tickWaitsForTheLoadCounters();
    void rowTexts_data();
    void rowTexts();
    void keyword_data();
    void keyword();
    void pastedTextSearchesAsItLooks_data();
    void pastedTextSearchesAsItLooks();
    void keywordWithoutGbkFormMatchesNothing_data();
    void keywordWithoutGbkFormMatchesNothing();
    void category_data();
    void category();
    void categoryTogetherWithKeyword();
    void focusStaysWhereTheUserLeftIt();
    void pickingTheSelectedCategoryRebuilds();
    void enterSearches_data();
    void enterSearches();
    void otherKeysEditTheBox();
    void searchesClearTheDetailPages_data();
    void searchesClearTheDetailPages();
    void resetRestoresEverything();
    void rowClicksAndArrowKeys();
    void emptyRowAndNoRowClearThePages();
    void actingDuringARebuild();
    void multiLineBoxesBreakLines();
    void cutMultiLineBoxesSayMoreFollows_data();
    void cutMultiLineBoxesSayMoreFollows();
    void iconsFitTheirBox();
    void undecodableIconLeavesBoxesEmpty();
    void itemWithoutRecordClearsThePages();
    void detailTexts_data();
    void detailTexts();
    void valueBoxesShowTheStartOfTheirText_data();
    void valueBoxesShowTheStartOfTheirText();
    void valueBoxTooltipOnlyWhenTheTextDoesNotFit_data();
    void valueBoxTooltipOnlyWhenTheTextDoesNotFit();
    void focusReturnsOnlyToAVisibleControl_data();
    void focusReturnsOnlyToAVisibleControl();
    void rebuildHandsTheFocusToNoOtherControl_data();
    void rebuildHandsTheFocusToNoOtherControl();
    void heldDownWalksTheCategories_data();
    void heldDownWalksTheCategories();
    void wheelOverTheClosedCategoryList_data();
    void wheelOverTheClosedCategoryList();
    void downAfterTabbingIntoTheListSelectsTheFirstRow_data();
    void downAfterTabbingIntoTheListSelectsTheFirstRow();
    void downWithAModifierAfterTabbingIn_data();
    void downWithAModifierAfterTabbingIn();
    void cutCellsShowTheirWholeTextAsTooltip();
    void rebuildsAreAnnounced_data();
    void rebuildsAreAnnounced();
    void unchangedBoxesAreNotRewritten();

private:
    // Goes through the search button; the Enter key has its own tests. Callers read the list
    // straight afterwards, so they rely on the click returning only when the rebuild is over.
    void search(const QString &keyword);
    // Starts a full rebuild the way the row names: Enter in the keyword box,
    // a click on 复位, or a pick of category 0. Returns the control the user
    // acted on, which has the focus when the rebuild starts.
    QWidget *startRebuild(int how);
    // The window shared by successive tests. It is empty before the first test and after cleanup()
    // has dropped it, and init() then builds a new one.
    std::unique_ptr<ItemPage> page_;
};

void TestItemPage::initTestCase() {
    setUpItemPageTests();
}

void TestItemPage::init() {
    // One window serves the tests; the first tick's tests make their own.
    if (QByteArray(QTest::currentTestFunction()).startsWith("tick")) {
        // Replaces a shared window if there is one. The new page is filled with records but not
        // shown, so the test itself can watch the state before the first tick.
        page_ = std::make_unique<ItemPage>();
        addTestRecords(*page_);
        return;
    }
    if (!page_) {
        page_ = std::make_unique<ItemPage>();
        addTestRecords(*page_);
        // A failure here ends init(), and Qt Test then skips the test function, so the other tests
        // never start on a half-filled list.
        QVERIFY(page_->showAndWaitUntilReady());
    } else if (QByteArray(QTest::currentTestFunction()) == "detailTexts") {
        // Its rows only click rows of the full list: no rebuild needed between them.
        page_->clickSideButton(0);
        return;
    }
    // Brings the shared window back to a known state whatever the last test left: page 0, no
    // keyword, category 0, nothing selected. The full list has 3649 items and the empty row, 3650
    // in all.
    page_->clickSideButton(0);
    page_->clickButton(page_->resetButton());
    QCOMPARE(page_->list()->rowCount(), 3650);
}

// A failed test may have stopped halfway, with odd records or focus, so its window is thrown away
// and not reset. The "tick" tests are recognised by the start of their name, here and in init(),
// so a new test of the first fill must keep that prefix.
void TestItemPage::cleanup() {
    if (QByteArray(QTest::currentTestFunction()).startsWith("tick") || QTest::currentTestFailed()) {
        page_.reset();
    }
}

void TestItemPage::search(const QString &keyword) {
    page_->enterKeyword(keyword);
    page_->clickButton(page_->searchButton());
}

// Checks three moments in turn: before the window is shown, in the middle of the first fill, and
// after it. The state before matters because an enabled list or search control would let the user
// start a search with nothing loaded.
void TestItemPage::tickFillsTheListOnce() {
    ItemPage &page = *page_;
    QCOMPARE(page.window()->windowTitle(), QString());
    QVERIFY(!page.list()->isEnabled());
    QCOMPARE(page.list()->rowCount(), 0);
    QVERIFY(page.searchControlsDisabled());
    QVERIFY(page.timer()->isActive());
    QCOMPARE(page.timer()->interval(), 100);
    // Created before the window is shown so that the first fill is counted as well; a fill resets
    // the model once.
    QSignalSpy fills(page.list()->model(), &QAbstractItemModel::modelReset);

    // A side button clicked during the first fill turns the page at once.
    int pageDuringFill = -1;
    bool disabledDuringFill = false;
    // The callback runs while the fill is still going on. It only stores what it sees, because a
    // failing QCOMPARE inside a lambda would leave the lambda and not the test.
    DuringRebuild sideButtons(page, 400, [&] {
        disabledDuringFill = page.searchControlsDisabled();
        page.clickSideButton(2);
        pageDuringFill = page.pages()->currentIndex();
        page.clickSideButton(0);
    });

    QVERIFY(page.showAndWaitUntilReady());
    // Without this check a callback that never ran could go unnoticed. The start values -1 and
    // false also differ from the expected ones.
    QVERIFY(sideButtons.ran());
    QCOMPARE(pageDuringFill, 2);
    QVERIFY(disabledDuringFill);
    QCOMPARE(page.pages()->currentIndex(), 0);

    QCOMPARE(page.window()->windowTitle(), kReadyCaption);
    QVERIFY(!page.timer()->isActive());
    QVERIFY(page.list()->isEnabled());
    QVERIFY(page.searchControlsEnabled());
    QCOMPARE(page.list()->rowCount(), 3650);
    QCOMPARE(page.list()->model()->rowCount(), 3650); // the view shows them all
    QCOMPARE(page.listedIds(), everyListedId());
    // The check functions of the page give back an empty string when all is well. Comparing with
    // QString() makes a failure print the text that describes the difference.
    QCOMPARE(page.checkEndsWithEmptyRow(), QString());
    QCOMPARE(page.checkPanelShows(0, true), QString());

    // The tick runs once: nothing fills the list again.
    QTest::qWait(350);
    // The wait of 350 ms covers three intervals of the 100 ms timer, so a timer still running
    // would have reset the model again by now.
    QCOMPARE(fills.count(), 1);
    QCOMPARE(page.window()->windowTitle(), kReadyCaption);
}

// With one thing to load and none loaded, several ticks must pass without touching the caption or
// the list, and the timer must go on. Raising loaded to 1 makes the counters equal, and the next
// tick may fill.
void TestItemPage::tickWaitsForTheLoadCounters() {
    ItemPage &page = *page_;
    loadCounters->toLoad = 1;
    page.window()->show();
    QTest::qWait(350);
    QCOMPARE(page.window()->windowTitle(), QString());
    QCOMPARE(page.list()->rowCount(), 0);
    QVERIFY(page.timer()->isActive());
    loadCounters->loaded = 1;
    QVERIFY(page.showAndWaitUntilReady());
    QCOMPARE(page.list()->rowCount(), 3650);
    QVERIFY(!page.timer()->isActive());
    // The counters do not belong to the page. They go back to 0 of 0, the state in which the
    // windows of the other tests fill without waiting.
    loadCounters->toLoad = 0;
    loadCounters->loaded = 0;
}

// The cells are id, rarity, English name, Chinese name and category, in that order. A missing
// rarity shows as "0" and missing names as empty cells. Where several fields are set, the category
// cell follows the order block, ranged, buff, consumable.
void TestItemPage::rowTexts_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QStringList>("cells");

    QTest::newRow("no rarity shows 0")
        << int(kNoRarity)
        << QStringList{u"3591"_s, u"0"_s, u"Plain Rock"_s, u"普通石头"_s, u"无"_s};
    QTest::newRow("block first") << int(kBlockAndMelee)
                                 << QStringList{u"3592"_s, u"2"_s, u"Hammer Block"_s, u"锤砖"_s,
                                                u"砖块"_s};
    QTest::newRow("consumable granting a buff")
        << int(kBuffPotion)
        << QStringList{u"3593"_s, u"1"_s, u"Swift Potion"_s, u"迅捷药水"_s, u"BUFF"_s};
    QTest::newRow("consumable") << int(kPlainConsumable)
                                << QStringList{u"3594"_s, u"1"_s, u"Healing Mushroom"_s,
                                               u"治疗蘑菇"_s, u"消耗品"_s};
    QTest::newRow("ammunition") << int(kArrow)
                                << QStringList{u"3595"_s, u"0"_s, u"Wooden Arrow"_s, u"木箭"_s,
                                               u"远程"_s};
    QTest::newRow("melee") << int(kShortsword)
                           << QStringList{u"3596"_s, u"1"_s, u"Copper Shortsword"_s, u"铜短剑"_s,
                                          u"近战"_s};
    QTest::newRow("nothing at all")
        << int(kNothingAtAll) << QStringList{u"3601"_s, u"0"_s, u""_s, u""_s, u"无"_s};
    QTest::newRow("negative id") << int(kNegative)
                                 << QStringList{u"-5"_s, u"0"_s, u"Below Zero"_s, u"负五"_s,
                                                u"无"_s};
}

void TestItemPage::rowTexts() {
    QFETCH(int, id);
    QFETCH(QStringList, cells);
    const int row = rowOf(*page_, id);
    // Stops before the cells are read, since -1 would mean that the item is missing from the list.
    QVERIFY(row >= 0);
    for (int column = 0; column < 5; ++column) {
        // The list keeps its cells as GBK bytes; decoding them first gives a readable message when
        // they differ.
        QCOMPARE(fromGbk(page_->list()->cellText(row, column)), cells.at(column));
    }
}

// atLeast is a lower bound only. It guards against a comparison in which both lists are wrongly
// empty; the exact rows come from ExpectedList. A 0 therefore does not say that nothing is found.
void TestItemPage::keyword_data() {
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<int>("atLeast"); // rows the test records alone bring

    QTest::newRow("empty") << u""_s << 3649;
    // Two rows are certain: item 1 by its id, and "SWORD OF CAPS 1" by the digit in its name.
    QTest::newRow("digit: id and names") << u"1"_s << 2;
    QTest::newRow("leading zero") << u"01"_s << 0;
    QTest::newRow("negative id") << u"-5"_s << 1;
    // Finds both "Copper Shortsword" and "SWORD OF CAPS 1", as does the small-letter row below.
    QTest::newRow("capitals") << u"SWORD"_s << 2;
    QTest::newRow("small letters") << u"sword"_s << 2;
    QTest::newRow("mixed case") << u"sHoRtSwOrD"_s << 1;
    QTest::newRow("chinese") << u"短剑"_s << 1;
    QTest::newRow("chinese single") << u"剑"_s << 2;
    QTest::newRow("leading space") << u" Shortsword"_s << 1;
    QTest::newRow("leading space not trimmed") << u" Copper"_s << 0;
    QTest::newRow("trailing space not trimmed") << u"Shortsword "_s << 0;
    QTest::newRow("inner space") << u"Plain Rock"_s << 1;
    QTest::newRow("nothing") << u"zqxjvzqxjv"_s << 0;
    // Only the id can bring the shortsword in here, because none of its names contains these
    // digits.
    QTest::newRow("id is not part of a name") << u"3596"_s << 1;
    QTest::newRow("delete character") << u"\x7f"_s << 0;
    QTest::newRow("full-width letters") << u"ＳＷＯＲＤ"_s << 0;
    QTest::newRow("question mark") << u"?"_s << 1;
}

// The expected ids are worked out by ExpectedList from the same keyword and category 0, then
// compared as a whole, so order, missing rows and extra rows are all covered. The keyword must
// also stay in the box after the search.
void TestItemPage::keyword() {
    QFETCH(QString, keyword);
    QFETCH(int, atLeast);
    search(keyword);
    const std::vector<ItemId> expected = ExpectedList().ids(keyword, 0);
    QVERIFY(int(expected.size()) >= atLeast);
    QCOMPARE(page_->listedIds(), expected);
    QCOMPARE(page_->checkEndsWithEmptyRow(), QString());
    QCOMPARE(page_->keywordBox()->text(), keyword);
    QVERIFY(page_->searchControlsEnabled());
}

// Breaks at either end of the pasted text vanish, while a break or a tab inside becomes one space;
// CR-LF counts as a single break. Other control characters turn into spaces even at the ends, so
// "\x01Rock\x02" is searched as " Rock ".
void TestItemPage::pastedTextSearchesAsItLooks_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("typed"); // what looks the same when typed
    QTest::addColumn<int>("atLeast");   // rows the test records alone bring

    QTest::newRow("line copied with its LF") << u"短剑\n"_s << u"短剑"_s << 1;
    QTest::newRow("line copied with its CR-LF") << u"短剑\r\n"_s << u"短剑"_s << 1;
    QTest::newRow("line break before") << u"\n短剑"_s << u"短剑"_s << 1;
    QTest::newRow("two lines joined by LF") << u"Plain\nRock"_s << u"Plain Rock"_s << 1;
    QTest::newRow("two lines joined by CR-LF") << u"Plain\r\nRock"_s << u"Plain Rock"_s << 1;
    QTest::newRow("two lines joined by CR") << u"Plain\rRock"_s << u"Plain Rock"_s << 1;
    QTest::newRow("line separator") << u"Plain\u2028Rock"_s << u"Plain Rock"_s << 1;
    QTest::newRow("tab") << u"Plain\tRock"_s << u"Plain Rock"_s << 1;
    // The tab turns into a space, which is a keyword like any other and finds names of several
    // words such as "Plain Rock".
    QTest::newRow("lone tab") << u"\t"_s << u" "_s << 1;
    QTest::newRow("control characters") << u"\x01Rock\x02"_s << u" Rock "_s << 0;
    QTest::newRow("space before the line break kept")
        << u"Shortsword \n"_s << u"Shortsword "_s << 0;
}

void TestItemPage::pastedTextSearchesAsItLooks() {
    QFETCH(QString, pasted);
    QFETCH(QString, typed);
    QFETCH(int, atLeast);
    // Emptied first, so that the box afterwards holds the pasted text and nothing else.
    page_->enterKeyword(QString());
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keySequence(page_->keywordBox(), QKeySequence::Paste);
    // Checked before Enter, to show that the paste itself changes the text. The search then uses
    // exactly what the user sees in the box.
    QCOMPARE(page_->keywordBox()->text(), typed);
    page_->pressEnter();
    const std::vector<ItemId> expected = ExpectedList().ids(typed, 0);
    QVERIFY(int(expected.size()) >= atLeast);
    QCOMPARE(page_->listedIds(), expected);
    QCOMPARE(page_->keywordBox()->text(), typed);
}

void TestItemPage::keywordWithoutGbkFormMatchesNothing_data() {
    QTest::addColumn<QString>("keyword");
    QTest::newRow("emoji") << u"😀"_s;
    // One character without a GBK form spoils the whole keyword. Searching for the remaining
    // "Sword" would list items that do not contain what was typed.
    QTest::newRow("emoji after a word that matches") << u"Sword😀"_s;
    QTest::newRow("emoji where a question mark matches") << u"Who😀"_s;
    QTest::newRow("supplementary ideograph") << u"𠀀"_s;
    QTest::newRow("lone surrogate") << QString(QChar(0xd800));
    // This keyword does have a GBK form; it finds nothing because no listed name holds so long a
    // run of the letter.
    QTest::newRow("megabyte") << QString(1 << 20, u'a');
}

void TestItemPage::keywordWithoutGbkFormMatchesNothing() {
    QFETCH(QString, keyword);
    search(keyword);
    // The one row left is the empty row that closes every list.
    QCOMPARE(page_->list()->rowCount(), 1);
    QCOMPARE(page_->checkEndsWithEmptyRow(), QString());
    QCOMPARE(page_->keywordBox()->text(), keyword);
    QVERIFY(page_->searchControlsEnabled());
}

// Id 0 is free to mean "nothing to check" because it is not a listed item. Walls, armour,
// accessories, magic and summon have no test record of their own and depend on the comparison with
// ExpectedList.
void TestItemPage::category_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("testItem");  // an item that must be listed, or 0
    QTest::addColumn<int>("notListed"); // an item that must not be, or 0
    QTest::newRow("none") << 0 << int(kNothingAtAll) << 0;
    QTest::newRow("blocks") << 1 << int(kBlockAndMelee) << int(kShortsword);
    QTest::newRow("walls") << 2 << 0 << int(kBlockAndMelee);
    QTest::newRow("head") << 3 << 0 << int(kShortsword);
    QTest::newRow("body") << 4 << 0 << int(kShortsword);
    QTest::newRow("legs") << 5 << 0 << int(kShortsword);
    QTest::newRow("accessories") << 6 << 0 << int(kShortsword);
    // The hammer block is found here although its category cell says block: the filter looks at
    // the melee field, not at the category shown.
    QTest::newRow("melee") << 7 << int(kBlockAndMelee) << int(kArrow);
    QTest::newRow("ranged") << 8 << int(kArrow) << int(kShortsword);
    QTest::newRow("magic") << 9 << 0 << int(kShortsword);
    QTest::newRow("summon") << 10 << 0 << int(kShortsword);
    QTest::newRow("buff") << 11 << int(kBuffPotion) << int(kPlainConsumable);
    QTest::newRow("consumables") << 12 << int(kPlainConsumable) << int(kBuffPotion);
}

void TestItemPage::category() {
    QFETCH(int, index);
    QFETCH(int, testItem);
    QFETCH(int, notListed);
    page_->pickCategory(index);
    QCOMPARE(page_->categoryList()->currentIndex(), index);
    const std::vector<ItemId> listed = page_->listedIds();
    QCOMPARE(listed, ExpectedList().ids(QString(), index));
    QCOMPARE(page_->checkEndsWithEmptyRow(), QString());
    if (testItem != 0) {
        // Exactly one, so an item listed twice fails as well as one left out.
        QVERIFY(std::count(listed.begin(), listed.end(), testItem) == 1);
    }
    if (notListed != 0) {
        QVERIFY(std::count(listed.begin(), listed.end(), notListed) == 0);
    }
    // The arrow is marked consumable, but its ranged field keeps ammunition out of this category.
    if (index == 12) {
        QVERIFY(std::count(listed.begin(), listed.end(), kArrow) == 0);
    }
}

void TestItemPage::focusStaysWhereTheUserLeftIt() {
    // A pick keeps the focus on the list it was picked from.
    page_->pickCategory(3);
    QCOMPARE(page_->window()->focusWidget(), page_->categoryList());
    // A click on a row during the search moves the focus for good.
    DuringRebuild click(*page_, 1, [this] {
        // Rows added so far have to reach the view before a click can hit one of them.
        page_->list()->flushRows();
        page_->clickRow(0);
    });
    page_->enterKeyword(QString());
    page_->pressEnter();
    QVERIFY(click.ran());
    // A search normally gives the focus back to the keyword box, as enterSearches() checks. Here
    // the click came later than the Enter key, so the list has to keep it.
    QCOMPARE(page_->window()->focusWidget(), page_->list());
}

// Picking a category must not drop the keyword; both conditions apply together. The shortsword
// meets both, while "SWORD OF CAPS 1" meets the keyword but has no melee field.
void TestItemPage::categoryTogetherWithKeyword() {
    page_->enterKeyword(u"sword"_s);
    page_->pickCategory(7);
    QCOMPARE(page_->keywordBox()->text(), u"sword"_s);
    const std::vector<ItemId> listed = page_->listedIds();
    QCOMPARE(listed, ExpectedList().ids(u"sword"_s, 7));
    QVERIFY(std::count(listed.begin(), listed.end(), kShortsword) == 1);
    QVERIFY(std::count(listed.begin(), listed.end(), kCapitalName) == 0);
}

// The second pick leaves the index at 7, so a change of index cannot be what starts the rebuild.
// The reset count of 2 and the cleared pages show that picking the same entry again works as a
// fresh search.
void TestItemPage::pickingTheSelectedCategoryRebuilds() {
    QSignalSpy rebuilds(page_->list()->model(), &QAbstractItemModel::modelReset);
    page_->pickCategory(7);
    QCOMPARE(rebuilds.count(), 1);
    QVERIFY(page_->clickRow(rowOf(*page_, kShortsword)));
    QCOMPARE(page_->checkPanelShowsTexts(kShortsword, kShortswordTexts), QString());
    page_->pickCategory(7);
    QCOMPARE(rebuilds.count(), 2);
    QCOMPARE(page_->checkPanelShows(0), QString());
    QCOMPARE(page_->listedIds(), ExpectedList().ids(QString(), 7));
}

void TestItemPage::enterSearches_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("enter") << Qt::Key_Return << Qt::KeyboardModifiers();
    // Key events from the keypad's Enter carry the keypad modifier, so a test for "no modifiers"
    // in the key handling would miss this one.
    QTest::newRow("keypad enter") << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier);
    QTest::newRow("shift enter") << Qt::Key_Return << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("control enter") << Qt::Key_Return << Qt::KeyboardModifiers(Qt::ControlModifier);
}

void TestItemPage::enterSearches() {
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    // Stays at 0 because the key has to be taken before the line edit handles it; the search is
    // not started through the box's returnPressed signal.
    QSignalSpy reachedBox(page_->keywordBox(), &QLineEdit::returnPressed);
    QSignalSpy rebuilds(page_->list()->model(), &QAbstractItemModel::modelReset);
    page_->enterKeyword(u"Shortsword"_s);
    page_->pressEnter(key, modifiers);
    QCOMPARE(rebuilds.count(), 1);
    QCOMPARE(reachedBox.count(), 0);
    QCOMPARE(page_->keywordBox()->text(), u"Shortsword"_s);
    // The box was disabled during the search; the focus comes back to it.
    QCOMPARE(page_->window()->focusWidget(), page_->keywordBox());
    QCOMPARE(page_->listedIds(), ExpectedList().ids(u"Shortsword"_s, 0));
}

// The keys take the text through "abc", "ab", "xab" with the caret after x, then after a, "xa" and
// finally "xa ". Each is left to the line edit, and none may start a search.
void TestItemPage::otherKeysEditTheBox() {
    QSignalSpy rebuilds(page_->list()->model(), &QAbstractItemModel::modelReset);
    QLineEdit *box = page_->keywordBox();
    page_->enterKeyword(u"abc"_s);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClick(box, Qt::Key_X);
    QTest::keyClick(box, Qt::Key_Right);
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClick(box, Qt::Key_Space);
    QCOMPARE(box->text(), u"xa "_s);
    QCOMPARE(rebuilds.count(), 0);
}

// The numbers select a branch of the switch in searchesClearTheDetailPages(), so the two have to
// be changed together.
void TestItemPage::searchesClearTheDetailPages_data() {
    QTest::addColumn<int>("action");
    QTest::newRow("search button") << 0;
    QTest::newRow("enter") << 1;
    QTest::newRow("category") << 2;
    QTest::newRow("reset") << 3;
}

void TestItemPage::searchesClearTheDetailPages() {
    QFETCH(int, action);
    // The keyword stays "Copper" for the first three actions and is emptied by the reset. In each
    // case the shortsword is listed again, which makes the cleared pages the result of the rebuild
    // and not of a missing item.
    page_->enterKeyword(u"Copper"_s);
    page_->pressEnter();
    QVERIFY(page_->clickRow(rowOf(*page_, kShortsword)));
    QCOMPARE(page_->checkPanelShowsTexts(kShortsword, kShortswordTexts), QString());
    switch (action) {
    case 0:
        page_->clickButton(page_->searchButton());
        break;
    case 1:
        page_->pressEnter();
        break;
    case 2:
        page_->pickCategory(0);
        break;
    case 3:
        page_->clickButton(page_->resetButton());
        break;
    }
    QVERIFY(rowOf(*page_, kShortsword) >= 0); // listed again, yet not shown
    // No row may be current after a rebuild, even when the item chosen before is listed again.
    QCOMPARE(page_->list()->currentRow(), -1);
    QCOMPARE(page_->checkPanelShows(0), QString());
}

void TestItemPage::resetRestoresEverything() {
    page_->enterKeyword(u"sword"_s);
    page_->pickCategory(7);
    QVERIFY(page_->clickRow(0));
    // Makes sure that row 0 is a real item and not the empty row; otherwise there would be nothing
    // on the pages for the reset to clear.
    QVERIFY(page_->currentRowItem() != 0);
    QCOMPARE(page_->checkPanelShowsCurrentRow(), QString());
    page_->clickButton(page_->resetButton());
    QCOMPARE(page_->categoryList()->currentIndex(), 0);
    QCOMPARE(page_->keywordBox()->text(), QString());
    QCOMPARE(page_->checkPanelShows(0), QString());
    QCOMPARE(page_->listedIds(), everyListedId());
    QCOMPARE(page_->checkEndsWithEmptyRow(), QString());
    QVERIFY(page_->searchControlsEnabled());
}

void TestItemPage::rowClicksAndArrowKeys() {
    ItemPage &page = *page_;
    const int row = rowOf(page, kShortsword);
    QVERIFY(page.clickRow(row));
    QCOMPARE(page.list()->currentRow(), row);
    QCOMPARE(page.checkPanelShowsTexts(kShortsword, kShortswordTexts), QString());

    // Arrow and page keys move the selection with the focus.
    const struct {
        // The moves form a chain, each starting where the last one ended. A row of -1 means only
        // that the current row must change, because the length of a page step depends on the
        // height of the view.
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int row;
    } kMoves[] = {
        {Qt::Key_Down, {}, row + 1}, {Qt::Key_Down, {}, row + 2}, {Qt::Key_Up, {}, row + 1},
        {Qt::Key_Home, {}, 0},       {Qt::Key_Down, {}, 1},       {Qt::Key_End, {}, 3649},
        {Qt::Key_Up, {}, 3648},      {Qt::Key_PageUp, {}, -1},    {Qt::Key_PageDown, {}, -1},
        {Qt::Key_Down, {}, -1},
    };
    for (const auto &move : kMoves) {
        const int before = page.list()->currentRow();
        page.pressKeyOnList(move.key, move.modifiers);
        if (move.row >= 0) {
            QCOMPARE(page.list()->currentRow(), move.row);
        } else {
            QVERIFY(page.list()->currentRow() != before);
        }
        // Compares with whatever row is current now, so it also covers the steps whose target is
        // not known in advance, and the empty row reached by End.
        QCOMPARE(page.checkPanelShowsCurrentRow(), QString());
    }

    // Clicks on the rows of -48, 1345 and 3601.
    for (ItemId id : {-48, 1345, 3601}) {
        QVERIFY(page.clickRow(rowOf(page, id)));
        QCOMPARE(page.currentRowItem(), id);
        QCOMPARE(page.checkPanelShows(id), QString());
    }
}

void TestItemPage::emptyRowAndNoRowClearThePages() {
    ItemPage &page = *page_;
    QVERIFY(page.clickRow(rowOf(page, kShortsword)));
    // Row 3649 comes after the 3649 items, which fill rows 0 to 3648. It belongs to no item, so
    // choosing it must clear the pages.
    QVERIFY(page.clickRow(3649));
    QCOMPARE(page.list()->currentRow(), 3649);
    QCOMPARE(page.checkPanelShows(0), QString());

    // Going up reaches item 3601, whose record is empty, and going down returns to the empty row.
    // The pages must follow the keys here as they do the mouse.
    page.pressKeyOnList(Qt::Key_Up);
    QCOMPARE(page.checkPanelShows(3601), QString());
    page.pressKeyOnList(Qt::Key_Down);
    QCOMPARE(page.checkPanelShows(0), QString());

    // With no result the empty row is the only one, at row 0. It is not current until it is
    // clicked, and the click still shows no item.
    search(u"zqxjvzqxjv"_s);
    QCOMPARE(page.list()->currentRow(), -1);
    QVERIFY(page.clickRow(0));
    QCOMPARE(page.list()->currentRow(), 0);
    QCOMPARE(page.checkPanelShows(0), QString());
}

// The callback works the list, the side buttons and the disabled controls from inside a running
// rebuild. The test then checks that these actions took effect at once and that the rebuild still
// ran to its end exactly once.
void TestItemPage::actingDuringARebuild() {
    ItemPage &page = *page_;
    QSignalSpy rebuilds(page.list()->model(), &QAbstractItemModel::modelReset);
    bool disabled = false;
    int pageAfterSideButton = -1;
    QString panelAfterClick = u"not run"_s;
    QString panelAfterKey = u"not run"_s;
    ItemId clicked = 0;
    int rowsWhenActing = 0;
    DuringRebuild actions(page, 1000, [&] {
        rowsWhenActing = page.list()->rowCount();
        disabled = page.searchControlsDisabled();
        page.list()->flushRows(); // what the next frame would show
        // Row 500 must exist already, so the callback has to start when more rows than that have
        // been added.
        page.clickRow(500);
        clicked = page.currentRowItem();
        panelAfterClick = page.checkPanelShows(clicked);
        page.pressKeyOnList(Qt::Key_Down);
        panelAfterKey = page.checkPanelShows(page.currentRowItem());
        page.clickSideButton(1);
        pageAfterSideButton = page.pages()->currentIndex();
        page.clickSideButton(0);
        // Disabled controls start nothing.
        page.clickButton(page.searchButton());
        page.clickButton(page.resetButton());
        QTest::keyClick(page.keywordBox(), Qt::Key_Return);
    });
    page.clickButton(page.resetButton());

    QVERIFY(actions.ran());
    // Proves that the callback acted on a partly filled list and not after the end of the rebuild.
    QVERIFY(rowsWhenActing < 3650);
    QVERIFY(disabled);
    // Rows are added in their final order, so row 500 of the unfinished list is already the item
    // that the full list has there.
    QCOMPARE(clicked, everyListedId().at(500));
    QCOMPARE(panelAfterClick, QString());
    QCOMPARE(panelAfterKey, QString());
    QCOMPARE(pageAfterSideButton, 1);
    QCOMPARE(page.pages()->currentIndex(), 0);

    // The rebuild went on to the end, once.
    QCOMPARE(rebuilds.count(), 1);
    QCOMPARE(page.listedIds(), everyListedId());
    QCOMPARE(page.checkEndsWithEmptyRow(), QString());
    QVERIFY(page.searchControlsEnabled());
    // The click chose row 500 and Down moved on to 501. The rest of the rebuild must leave this
    // choice alone, though the start of a rebuild clears the selection.
    QCOMPARE(page.list()->currentRow(), 501);
    QCOMPARE(page.checkPanelShowsCurrentRow(), QString());
    // Nor later.
    QCoreApplication::processEvents();
    // Running the waiting events shows that the clicks and the Enter key on disabled controls were
    // not queued as a second rebuild.
    QCOMPARE(rebuilds.count(), 1);
}

// The record has CR-LF breaks. The document must hold two blocks for the description, and the text
// read back has only LF, so no stray CR is left as a character.
void TestItemPage::multiLineBoxesBreakLines() {
    QVERIFY(page_->clickRow(rowOf(*page_, kShortsword)));
    auto *description = page_->control<QPlainTextEdit>(u"编辑框5");
    QCOMPARE(description->toPlainText(), u"一行\n二行"_s);
    QCOMPARE(description->document()->blockCount(), 2);
    auto *recipe = page_->control<QPlainTextEdit>(u"编辑框6");
    QCOMPARE(recipe->toPlainText(), u"工作台\n铜锭 x7\n"_s);
}

void TestItemPage::cutMultiLineBoxesSayMoreFollows_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("box");
    // Counts breaks in the text, not lines on the screen. The description of 200 characters has no
    // break and counts as 1, yet it is cut because it wraps.
    QTest::addColumn<int>("lines"); // at least, in the text
    QTest::addColumn<bool>("cut");
    QTest::newRow("long recipe") << 2294 << u"编辑框6"_s << 14 << true;
    QTest::newRow("long wrapped description") << int(kProbe) << u"编辑框5"_s << 1 << true;
    // The text ends in a line break, which leaves an empty last line. That alone must not make the
    // box claim that more text follows.
    QTest::newRow("short recipe ending in a line break")
        << int(kShortsword) << u"编辑框6"_s << 2 << false;
    QTest::newRow("two-line description") << int(kShortsword) << u"编辑框5"_s << 2 << false;
}

void TestItemPage::cutMultiLineBoxesSayMoreFollows() {
    QFETCH(int, id);
    QFETCH(QString, box);
    QFETCH(int, lines);
    QFETCH(bool, cut);
    // Set before the row is clicked, since the click is what brings the record onto the page.
    page_->setRecord(
        kProbe, makeRecord(u"englishName=Probe;name=探针;description="_s + QString(200, u'长')));
    page_->clickTabHeader(ItemPage::kItemTab);
    QVERIFY(page_->clickRow(rowOf(*page_, id)));
    // control() takes the object name as char16_t, while utf16() returns a pointer to unsigned
    // short, hence the cast. The pointer stays good as long as box is unchanged.
    auto *multi = page_->control<MultiLineBox>(reinterpret_cast<const char16_t *>(box.utf16()));
    const QString text = multi->toPlainText();
    QVERIFY(text.count(u'\n') + 1 >= lines);

    // Sends the help event straight to the viewport, so no mouse has to rest over the box. The
    // last tooltip is waited out first because hideText() takes effect after a delay, and its text
    // could be taken for the new one. If it stays, the returned message fails the comparison.
    const auto tooltip = [multi] {
        QToolTip::hideText();
        if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); })) {
            return u"the last tooltip stays"_s;
        }
        const QPoint spot = multi->viewport()->rect().center();
        QHelpEvent help(QEvent::ToolTip, spot, multi->viewport()->mapToGlobal(spot));
        QApplication::sendEvent(multi->viewport(), &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    QCOMPARE(tooltip(), cut ? text : QString());
    QCOMPARE(multi->isTextCut(), cut);
    const QImage drawn = multi->viewport()->grab().toImage();
    const QRect cue = multi->cueRect();
    if (!cut) {
        QVERIFY(cue.isEmpty());
        QToolTip::hideText();
        return;
    }
    // "…" closes the last whole line, and nothing is drawn below it: no
    // line cut in half by the bottom edge.
    QVERIFY(drawn.rect().contains(cue));
    // Counts clearly dark pixels, with a grey value below 192, so that the check asks for a drawn
    // "…" and not just for a rectangle set aside for it.
    int cuePixels = 0;
    for (int y = cue.top(); y <= cue.bottom(); ++y) {
        for (int x = cue.left(); x <= cue.right(); ++x) {
            cuePixels += qGray(drawn.pixel(x, y)) < 192 ? 1 : 0;
        }
    }
    QVERIFY(cuePixels >= 2);
    for (int y = cue.bottom() + 1; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            QCOMPARE(drawn.pixel(x, y), qRgb(255, 255, 255));
        }
    }

    // Scrolled to the end by the keyboard, the box hides nothing below, and
    // still gives the whole text, part of which is now above.
    multi->setFocus();
    QTest::keyClick(multi, Qt::Key_End, Qt::ControlModifier);
    // At the end of the text nothing is hidden below, so the cue goes. The tooltip remains,
    // because the first lines are now out of sight above.
    QVERIFY(!multi->isTextCut());
    QCOMPARE(tooltip(), text);
    QToolTip::hideText();
}

void TestItemPage::iconsFitTheirBox() {
    auto *box = page_->control<PictureBox>(u"图片框1");
    QCOMPARE(box->size(), QSize(88, 70));

    QVERIFY(page_->clickRow(rowOf(*page_, kSmallIcon)));
    const QRect small = pictureArea(box);
    QCOMPARE(small.size(), QSize(16, 16)); // its own size, not scaled up
    // right() is the last pixel inside, so the right margin is 88 - right - 1. A picture 16 wide
    // in a box of 88 leaves 36 on each side: left is 36, right is 51, and 88 - 51 - 1 is 36.
    QVERIFY(std::abs(small.left() - (88 - small.right() - 1)) <= 1);
    QVERIFY(std::abs(small.top() - (70 - small.bottom() - 1)) <= 1);

    QVERIFY(page_->clickRow(rowOf(*page_, kLargeIcon)));
    const QRect large = pictureArea(box);
    // 200 x 100 scaled down into the 86 x 68 inside the border, halved in height.
    QCOMPARE(large.size(), QSize(86, 43));
    // The height left over is 70 - 43 = 27, which cannot be split evenly. Margins of 13 and 14 are
    // as centred as possible, so a difference of one pixel is allowed.
    QVERIFY(std::abs(large.top() - (70 - large.bottom() - 1)) <= 1);
}

void TestItemPage::undecodableIconLeavesBoxesEmpty() {
    // A good icon is shown first; only then do empty boxes prove that the broken one cleared them.
    QVERIFY(page_->clickRow(rowOf(*page_, kSmallIcon)));
    QVERIFY(!page_->control<PictureBox>(u"图片框1")->picture().isNull());
    QVERIFY(page_->clickRow(rowOf(*page_, kBrokenIcon)));
    QCOMPARE(page_->checkPanelShowsTexts(kBrokenIcon,
                                         {{u"编辑框2"_s, u"坏图标 "_s}, {u"编辑框4"_s, u"1 "_s}}),
             QString());
    for (const char16_t *name : {u"图片框1", u"图片框2"}) {
        auto *box = page_->control<PictureBox>(name);
        QVERIFY(box->picture().isNull());
        QVERIFY(pictureArea(box).isEmpty());
    }
}

// Calls the detail pages directly with ids just outside both ends of the item range, which no row
// of the list can supply. The shortsword is shown again in between, so that the second call also
// has something to clear.
void TestItemPage::itemWithoutRecordClearsThePages() {
    QVERIFY(page_->clickRow(rowOf(*page_, kShortsword)));
    page_->browser()->detailPanel().showItemDetails(highestItemId + 1);
    QCOMPARE(page_->checkPanelShows(0), QString());
    page_->browser()->detailPanel().showItemDetails(kShortsword);
    page_->browser()->detailPanel().showItemDetails(kLowestItemId - 1);
    QCOMPARE(page_->checkPanelShows(0), QString());
}

// Callers check straight afterwards that their DuringRebuild callback ran, so each branch has to
// return only after the rebuild.
QWidget *TestItemPage::startRebuild(int how) {
    switch (how) {
    case 0:
        page_->enterKeyword(QString());
        page_->pressEnter();
        return page_->keywordBox();
    case 1:
        page_->clickButton(page_->resetButton());
        return page_->resetButton();
    default:
        page_->pickCategory(0);
        return page_->categoryList();
    }
}

// The fits column settles both later checks: whether the last character is visible at the right
// edge, and whether the box has a tooltip with its whole text.
void TestItemPage::valueBoxesShowTheStartOfTheirText_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fits");
    const int item = ItemPage::kItemTab;
    const int equipment = ItemPage::kEquipmentTab;
    // Prices are written with two significant figures, so a worth shows at most two coins.
    QTest::newRow("worth in two coins")
        << 1369 << equipment << u"编辑框28"_s << u"1金50银"_s << true;
    QTest::newRow("long name") << 452 << item << u"编辑框2"_s << u"MK2型蒸汽发条巨龙召唤法杖 "_s
                               << false;
    QTest::newRow("buff named by a text")
        << 1211 << equipment << u"编辑框27"_s << u"firstPetBuff+index"_s << false;
    QTest::newRow("short tier") << 1369 << equipment << u"编辑框17"_s << u"一般"_s << true;
    QTest::newRow("short name") << 1369 << item << u"编辑框2"_s << u"GX-2 "_s << true;
}

void TestItemPage::valueBoxesShowTheStartOfTheirText() {
    QFETCH(int, id);
    QFETCH(int, tab);
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(bool, fits);
    // A long text shown before leaves the box scrolled, if anything does.
    QVERIFY(page_->clickRow(rowOf(*page_, 452)));
    // The box may still be scrolled from the long name of item 452. The new text must start at its
    // first character all the same.
    QVERIFY(page_->clickRow(rowOf(*page_, id)));
    page_->clickTabHeader(tab);
    auto *shown = page_->control<QLineEdit>(reinterpret_cast<const char16_t *>(box.utf16()));
    QCOMPARE(shown->text(), text);
    (void)shown->grab(); // painted as the user sees it
    const int middle = shown->height() / 2;
    // The character at the box's left inner edge is the first one, and the
    // one at its right inner edge is the last one exactly when the text fits.
    QCOMPARE(shown->cursorPositionAt(QPoint(4, middle)), 0);
    const bool wholeTextShown =
        shown->cursorPositionAt(QPoint(shown->width() - 4, middle)) == int(text.size());
    QCOMPARE(wholeTextShown, fits);
    QCOMPARE(shown->toolTip(), fits ? QString() : text);
}

void TestItemPage::valueBoxTooltipOnlyWhenTheTextDoesNotFit_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("name");
    QTest::newRow("right-aligned, letters") << u"编辑框2"_s << u"ABCDEFGHIJKLMNOPQRS"_s;
    QTest::newRow("right-aligned, characters") << u"编辑框2"_s << u"大型管弦乐琴大型管弦"_s;
}

void TestItemPage::valueBoxTooltipOnlyWhenTheTextDoesNotFit() {
    // Widths of the box around its text's own: the box's own verdict on
    // whether the text fits is read from where it keeps the caret at the end
    // of the text, which it scrolls one pixel further when the text does not
    // fit (a one-letter text always fits).
    QFETCH(QString, box);
    QFETCH(QString, name);
    page_->setRecord(kProbe, makeRecord(u"englishName=Probe;name="_s + name));
    page_->clickTabHeader(ItemPage::kItemTab);
    auto *line = page_->control<QLineEdit>(reinterpret_cast<const char16_t *>(box.utf16()));
    const QSize original = line->size();
    // Runs on every way out, including a failed check in the loop, so the shared window gets its
    // box size back and its pages are cleared.
    const auto restore = qScopeGuard([&] {
        line->resize(original);
        page_->browser()->detailPanel().showItemDetails(0);
    });
    // Shows a text with the caret at its end and returns the caret's x position. grab() paints the
    // box, which brings its scroll position up to date before the question is asked.
    const auto caretAtEnd = [line](const QString &text) {
        line->setText(text);
        line->setCursorPosition(int(text.size()));
        (void)line->grab();
        return line->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
    };
    // The page adds a space after the name, and that space takes part in whether the text fits.
    const QString shown = name + u' ';
    const int textWidth = line->fontMetrics().horizontalAdvance(shown);
    QSet<bool> seen;
    // Starts at the bare width of the text, where the frame and margins leave too little room, and
    // widens pixel by pixel until it fits. This tries the widths on both sides of the exact limit.
    for (int width = textWidth; width <= textWidth + 14; ++width) {
        line->resize(width, original.height());
        const bool fits = caretAtEnd(shown) == caretAtEnd(u"1"_s);
        seen.insert(fits);
        // Measuring has overwritten the text of the box, so the item is shown again at this width.
        // This is what sets the tooltip that is checked next.
        page_->browser()->detailPanel().showItemDetails(kProbe);
        QCOMPARE(line->text(), shown);
        QVERIFY2(line->toolTip().isEmpty() == fits,
                 qPrintable(u"width %1: fits %2, tooltip \"%3\""_s.arg(width).arg(fits).arg(
                     line->toolTip())));
    }
    // Both verdicts must have come up; otherwise the loop would have stayed on one side of the
    // limit and proved nothing about it.
    QCOMPARE(seen.size(), 2);
}

void TestItemPage::focusReturnsOnlyToAVisibleControl_data() {
    QTest::addColumn<int>("how");
    QTest::newRow("enter in the keyword box") << 0;
    QTest::newRow("reset button") << 1;
    QTest::newRow("category list") << 2;
}

void TestItemPage::focusReturnsOnlyToAVisibleControl() {
    QFETCH(int, how);
    ItemPage &page = *page_;
    // Turning to another tab in mid-rebuild hides the control the user acted on, so it cannot
    // simply get the focus back at the end.
    DuringRebuild header(page, 100, [&] { page.clickTabHeader(ItemPage::kItemTab); });
    QWidget *actedOn = startRebuild(how);
    QVERIFY(header.ran());
    QVERIFY(!actedOn->isVisible());
    QWidget *focus = QApplication::focusWidget();
    // Having no focus at all is allowed here. What is ruled out is a focus on a hidden or disabled
    // control.
    if (focus != nullptr) {
        QVERIFY2(focus->isVisible() && focus->isEnabled(), qPrintable(focus->objectName()));
    }

    // Keys typed now act on no hidden control.
    QSignalSpy rebuilds(page.list()->model(), &QAbstractItemModel::modelReset);
    const QString keyword = page.keywordBox()->text();
    // Letters, Enter, Down and Space are the keys that would edit the keyword, start a search,
    // change the category or press a button if a hidden control still had the focus.
    page.typeToFocus(u"zinc"_s);
    page.typeToFocus(Qt::Key_Return);
    page.typeToFocus(Qt::Key_Down);
    page.typeToFocus(Qt::Key_Space);
    QCOMPARE(rebuilds.count(), 0);
    QCOMPARE(page.keywordBox()->text(), keyword);
    QCOMPARE(page.categoryList()->currentIndex(), 0);
}

// The expected names imply the tab order 组合框1, 编辑框1, 按钮1, 按钮2. A Tab typed during the rebuild
// moves one step on from the control acted on, and Shift+Tab one step back. Key_unknown stands for
// no key.
void TestItemPage::rebuildHandsTheFocusToNoOtherControl_data() {
    QTest::addColumn<int>("how");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("focusAfter");
    // No key typed: the focus goes back where the user acted.
    QTest::newRow("enter in the keyword box")
        << 0 << Qt::Key_unknown << Qt::KeyboardModifiers() << u"编辑框1"_s;
    QTest::newRow("reset button") << 1 << Qt::Key_unknown << Qt::KeyboardModifiers() << u"按钮2"_s;
    QTest::newRow("category list")
        << 2 << Qt::Key_unknown << Qt::KeyboardModifiers() << u"组合框1"_s;
    // Tab typed during the rebuild goes on from there once it is over.
    QTest::newRow("tab after enter") << 0 << Qt::Key_Tab << Qt::KeyboardModifiers() << u"按钮1"_s;
    QTest::newRow("tab after a pick")
        << 2 << Qt::Key_Tab << Qt::KeyboardModifiers() << u"编辑框1"_s;
    QTest::newRow("shift+tab after reset")
        << 1 << Qt::Key_Backtab << Qt::KeyboardModifiers(Qt::ShiftModifier) << u"按钮1"_s;
    QTest::newRow("shift+tab after enter")
        << 0 << Qt::Key_Backtab << Qt::KeyboardModifiers(Qt::ShiftModifier) << u"组合框1"_s;
}

void TestItemPage::rebuildHandsTheFocusToNoOtherControl() {
    QFETCH(int, how);
    ItemPage &page = *page_;
    // QSignalSpy can be neither copied nor moved, so the vector holds pointers to the spies.
    std::vector<std::unique_ptr<QSignalSpy>> sideClicks;
    std::vector<SideButton *> sideButtons;
    for (const char16_t *name : {u"超级按钮1", u"超级按钮2", u"超级按钮3"}) {
        sideButtons.push_back(page.control<SideButton>(name));
        sideClicks.push_back(
            std::make_unique<QSignalSpy>(sideButtons.back(), &QAbstractButton::clicked));
    }
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, focusAfter);
    QString focusedDuring = u"not run"_s;
    bool sideButtonLookedFocused = false;
    DuringRebuild keys(page, 100, [&] {
        // Disabling the focused control makes Qt look for another one to take the focus. During
        // the rebuild there must be none, or keys typed meanwhile would act on a control the user
        // did not choose.
        QWidget *focus = QApplication::focusWidget();
        focusedDuring = focus != nullptr ? focus->objectName() : QString();
        for (SideButton *button : sideButtons) {
            // Looks at how the buttons are drawn, since a side button that seems focused would
            // mislead even if it got no keys. The result is gathered over all three.
            sideButtonLookedFocused |= button->look() == SideButton::Look::Focused;
        }
        if (key != Qt::Key_unknown) {
            page.typeToFocus(key, modifiers);
        }
    });
    startRebuild(how);
    QVERIFY(keys.ran());
    // The start value "not run" differs from the empty name, so a callback that did not run cannot
    // pass as "no focus".
    QCOMPARE(focusedDuring, QString());
    QVERIFY(!sideButtonLookedFocused);
    // The keys typed meanwhile have their turn after the rebuild.
    QCoreApplication::processEvents();
    for (const auto &clicks : sideClicks) {
        // A click counted here would mean that a key typed during the rebuild had pressed a side
        // button and turned the page.
        QCOMPARE(clicks->count(), 0);
    }
    QCOMPARE(page.list()->currentRow(), -1);
    QWidget *focus = QApplication::focusWidget();
    QCOMPARE(focus != nullptr ? focus->objectName() : QString(), focusAfter);
}

void TestItemPage::heldDownWalksTheCategories_data() {
    QTest::addColumn<int>("presses");
    QTest::newRow("one") << 1;
    QTest::newRow("five") << 5;
}

void TestItemPage::heldDownWalksTheCategories() {
    // Down held on the closed category list: each press picks the next
    // category, also those that come while the list of the last one is built.
    QFETCH(int, presses);
    ItemPage &page = *page_;
    page.pickCategory(0);
    QCOMPARE(QApplication::focusWidget(), page.categoryList());
    // Created after the pick of category 0, so that only the rebuilds caused by Down are counted.
    QSignalSpy rebuilds(page.list()->model(), &QAbstractItemModel::modelReset);
    DuringRebuild moreDowns(page, 100, [&] {
        // The first press comes from outside, so the loop starts at 1. With five presses, four
        // arrive during the first rebuild, and the test must end at category 5 after five
        // rebuilds.
        for (int i = 1; i < presses; ++i) {
            page.typeToFocus(Qt::Key_Down);
        }
    });
    page.typeToFocus(Qt::Key_Down);
    QVERIFY(moreDowns.ran());
    // The presses made meanwhile are handled later, one rebuild after another, so the count is
    // awaited and not read at once. The running state is awaited as well, because the reset comes
    // before the last rows are in.
    QTRY_COMPARE(rebuilds.count(), presses);
    QTRY_VERIFY(!page.browser()->itemList().isRebuilding());
    QCOMPARE(page.categoryList()->currentIndex(), presses);
    QCOMPARE(page.listedIds(), ExpectedList().ids(QString(), presses));
    QCOMPARE(QApplication::focusWidget(), page.categoryList());
}

// Negative notches turn towards the user. Without the focus the list ignores the wheel, so picked
// equals category; with the focus one notch from 3 leads to 4.
void TestItemPage::wheelOverTheClosedCategoryList_data() {
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("notches");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<int>("picked");
    QTest::newRow("towards the user from none") << 0 << -1 << false << 0;
    QTest::newRow("away from the user from head") << 3 << 1 << false << 3;
    QTest::newRow("several notches") << 7 << -3 << false << 7;
    QTest::newRow("list with the focus") << 3 << -1 << true << 4;
}

void TestItemPage::wheelOverTheClosedCategoryList() {
    QFETCH(int, category);
    QFETCH(int, notches);
    QFETCH(bool, focused);
    QFETCH(int, picked);
    ItemPage &page = *page_;
    page.pickCategory(category);
    // Picking leaves the focus on the category list, so a click elsewhere is needed to take it
    // away.
    if (!focused) {
        QTest::mouseClick(page.keywordBox(), Qt::LeftButton);
    }
    QCOMPARE(page.categoryList()->hasFocus(), focused);
    QSignalSpy rebuilds(page.list()->model(), &QAbstractItemModel::modelReset);
    ItemPage::turnWheelOver(page.categoryList(), notches);
    QCOMPARE(page.categoryList()->currentIndex(), picked);
    // An ignored wheel must not even rebuild the same list, whereas picking the selected entry
    // again would.
    QCOMPARE(rebuilds.count(), picked == category ? 0 : 1);
    QCOMPARE(page.listedIds(), ExpectedList().ids(QString(), picked));
}

void TestItemPage::downAfterTabbingIntoTheListSelectsTheFirstRow_data() {
    QTest::addColumn<bool>("upFirst");
    QTest::newRow("down at once") << false;
    QTest::newRow("up, which selects nothing, then down") << true;
}

void TestItemPage::downAfterTabbingIntoTheListSelectsTheFirstRow() {
    QFETCH(bool, upFirst);
    ItemPage &page = *page_;
    search(u"sword"_s);
    QCOMPARE(page.list()->currentRow(), -1);
    // The limit of 60 steps keeps the test from running on for ever if the list cannot be reached
    // by Tab; the comparison after the loop then fails.
    for (int i = 0; i < 60 && QApplication::focusWidget() != page.list(); ++i) {
        page.typeToFocus(Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget(), page.list());
    if (upFirst) {
        page.typeToFocus(Qt::Key_Up);
        // Up has no row to go to, so the selection and the pages stay empty, and the next Down
        // must still begin at row 0.
        QCOMPARE(page.list()->currentRow(), -1);
        QCOMPARE(page.checkPanelShows(0), QString());
    }
    page.typeToFocus(Qt::Key_Down);
    QCOMPARE(page.list()->currentRow(), 0);
    QCOMPARE(page.checkPanelShows(page.listedIds().front()), QString());
    // Only the first Down is special. From a selected row the key moves on by one as usual.
    page.typeToFocus(Qt::Key_Down);
    QCOMPARE(page.list()->currentRow(), 1);
    QCOMPARE(page.checkPanelShowsCurrentRow(), QString());
}

void TestItemPage::downWithAModifierAfterTabbingIn_data() {
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("shift+down") << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("ctrl+down") << Qt::KeyboardModifiers(Qt::ControlModifier);
}

void TestItemPage::downWithAModifierAfterTabbingIn() {
    // Only a plain Down starts at the first row; with a modifier the key is
    // the list view's own, which goes on from the row the focus made current.
    QFETCH(Qt::KeyboardModifiers, modifiers);
    ItemPage &page = *page_;
    search(u"sword"_s);
    for (int i = 0; i < 60 && QApplication::focusWidget() != page.list(); ++i) {
        page.typeToFocus(Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget(), page.list());
    QCOMPARE(page.list()->currentRow(), -1);
    page.typeToFocus(Qt::Key_Down, modifiers);
    // currentRow() was -1 because nothing was selected, although gaining the focus had made row 0
    // current in the view. The view's own step from there ends at row 1, where a plain Down would
    // give 0.
    QCOMPARE(page.list()->currentRow(), 1);
    QCOMPARE(page.checkPanelShowsCurrentRow(), QString());
}

void TestItemPage::cutCellsShowTheirWholeTextAsTooltip() {
    ItemPage &page = *page_;
    ReportList *list = page.list();
    const auto tooltipAt = [&](ItemId id, int column) {
        QToolTip::hideText(); // hides after a short delay
        if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); })) {
            return u"the last tooltip stays"_s;
        }
        const QModelIndex cell = list->model()->index(rowOf(page, id), column);
        // The cell has to be scrolled into view first, since the event is sent to the centre of
        // the place where it is drawn.
        list->scrollTo(cell);
        const QPoint spot = list->visualRect(cell).center();
        QHelpEvent help(QEvent::ToolTip, spot, list->viewport()->mapToGlobal(spot));
        QApplication::sendEvent(list->viewport(), &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    // This English name is too long for its column, so the tooltip gives it whole. The cells
    // checked below show their full text and must have no tooltip, not even the id cell of the
    // same row.
    QCOMPARE(tooltipAt(-24, 2), u"Masterwork Moonsilver Shortsword"_s);
    QCOMPARE(tooltipAt(kNoRarity, 2), QString());
    QCOMPARE(tooltipAt(-24, 0), QString());
    QCOMPARE(tooltipAt(kShortsword, 3), QString());
    QToolTip::hideText();
}

void TestItemPage::detailTexts_data() {
    QTest::addColumn<QString>("record");
    QTest::addColumn<PanelTexts>("shown"); // besides the cleared texts

    QTest::newRow("item page")
        << u"name=铁剑;rarity=-1;description=一行;drops=史莱姆;recipe=工作台;craftYield=12"_s
        << PanelTexts{{u"编辑框2"_s, u"铁剑 "_s},  {u"编辑框4"_s, u"-1 "_s},
                      {u"编辑框5"_s, u"一行"_s},   {u"编辑框29"_s, u"一行"_s},
                      {u"编辑框7"_s, u"史莱姆"_s}, {u"编辑框6"_s, u"工作台"_s},
                      {u"标签11"_s, u"合成(12)"_s}};
    QTest::newRow("as they are") << u"defense=7;toolRange=3;maxManaBonus=20;manaCost=8;damage=abc"_s
                                 << PanelTexts{{u"编辑框15"_s, u"7"_s},
                                               {u"编辑框22"_s, u"3"_s},
                                               {u"编辑框19"_s, u"20"_s},
                                               {u"编辑框23"_s, u"8"_s},
                                               {u"编辑框14"_s, u"abc"_s}};
    // Suffixes are added to the text as it stands, so "4x" becomes "4x%". Only the axe power is
    // calculated: 11 times 5 gives 55%.
    QTest::newRow("percent and times five")
        << u"pickPower=40;hammerPower=4x;axePower=11"_s
        << PanelTexts{
               {u"编辑框11"_s, u"40%"_s}, {u"编辑框13"_s, u"4x%"_s}, {u"编辑框12"_s, u"55%"_s}};
    // The fraction is cut off before multiplying: 2.9 becomes 2 and gives 10%. Multiplying first
    // would give 14.5.
    QTest::newRow("times five truncates")
        << u"axePower=2.9"_s << PanelTexts{{u"编辑框12"_s, u"10%"_s}};
    QTest::newRow("times hundred")
        << u"manaCostReduction=0.07;moveSpeedBonus=0.05;speedBonus=3"_s
        << PanelTexts{
               {u"编辑框20"_s, u"7%"_s}, {u"编辑框21"_s, u"5%"_s}, {u"编辑框26"_s, u"300%"_s}};
    // A hundred of one coin make one of the next, so 1234567 reads 1, 23, 45, 67 from platinum to
    // copper. The worth is a fifth, 246913 without the fraction, which reads 24, 69, 13.
    QTest::newRow("price and worth in coins")
        << u"value=1234567"_s
        << PanelTexts{{u"编辑框10"_s, u"1铂23金45银67铜"_s}, {u"编辑框28"_s, u"24金69银13铜"_s}};
    // A fifth of 3 copper is less than one copper, so the worth box stays empty and does not show
    // a zero.
    QTest::newRow("worth below one copper")
        << u"value=3"_s << PanelTexts{{u"编辑框10"_s, u"3铜"_s}, {u"编辑框28"_s, u""_s}};
    QTest::newRow("buff before block")
        << u"buffId=26;tileId=4"_s
        << PanelTexts{{u"编辑框27"_s, u"26"_s}, {u"标签54"_s, u"BUFF"_s}};
    QTest::newRow("block before wall")
        << u"tileId=4;wallId=9"_s << PanelTexts{{u"编辑框27"_s, u"4"_s}, {u"标签54"_s, u"砖块"_s}};
    QTest::newRow("wall") << u"wallId=9"_s
                          << PanelTexts{{u"编辑框27"_s, u"9"_s}, {u"标签54"_s, u"墙壁"_s}};
    // The bonuses are numbered, and the lowest one present is shown: damageBonus2 gives 10%
    // although damageBonus3 is larger.
    QTest::newRow("first bonus of each group")
        << u"damageBonus2=0.1;damageBonus3=0.3;critBonus2=18;critBonus3=2"_s
        << PanelTexts{{u"编辑框24"_s, u"10%"_s}, {u"编辑框25"_s, u"18%"_s}};
    // Ranged is asked before magic, and 4 is added to the stored critical chance, so 7 shows as
    // 11%.
    QTest::newRow("ranged before magic")
        << u"isRanged=true;isMagic=true;crit=7"_s
        << PanelTexts{{u"标签30"_s, u"远程伤害"_s}, {u"编辑框16"_s, u"11%"_s}};
    QTest::newRow("summon") << u"isSummon=true;crit=1"_s
                            << PanelTexts{{u"标签30"_s, u"召唤伤害"_s}, {u"编辑框16"_s, u"5%"_s}};
    // The class needs exactly "true" here, unlike the category filter, which takes any text.
    // Without a class the critical chance is not shown either.
    QTest::newRow("no class, no critical chance") << u"crit=7;isMagic=True"_s << PanelTexts{};

    // Use speed and knockback at the edges of their tiers.
    const struct {
        // The rows stand in pairs around each limit, and the limit itself belongs to the lower
        // tier: use speed 20 is still 非常快 and 21 is 快速. For knockback, 1.5 is 极弱, while 1.5000002
        // is already 很弱.
        const char16_t *useSpeed;
        const char16_t *knockback;
        const char16_t *speedTier;
        const char16_t *knockbackTier;
    } kTierRows[] = {
        {u"0", u"0", u"疯狂", u"无"},
        {u"8", u"1.5", u"疯狂", u"极弱"},
        {u"9", u"1.5000002", u"非常快", u"很弱"},
        {u"20", u"3", u"非常快", u"很弱"},
        {u"21", u"3.5", u"快速", u"弱"},
        {u"25", u"4", u"快速", u"弱"},
        {u"26", u"4.5", u"一般", u"普通"},
        {u"30", u"6", u"一般", u"普通"},
        {u"31", u"6.5", u"缓慢", u"强"},
        {u"35", u"7", u"缓慢", u"强"},
        {u"36", u"7.5", u"非常慢", u"很强"},
        {u"45", u"9", u"非常慢", u"很强"},
        {u"46", u"9.5", u"极其慢", u"极强"},
        {u"55", u"11", u"极其慢", u"极强"},
        {u"56", u"12", u"蜗牛般", u"疯狂"},
    };
    for (const auto &row : kTierRows) {
        const QString useSpeed = QString::fromUtf16(row.useSpeed);
        const QString knockback = QString::fromUtf16(row.knockback);
        QTest::addRow("use speed %s, knockback %s", qPrintable(useSpeed), qPrintable(knockback))
            << u"useSpeed=%1;knockback=%2"_s.arg(useSpeed, knockback)
            << PanelTexts{{u"编辑框17"_s, QString::fromUtf16(row.speedTier)},
                          {u"编辑框18"_s, QString::fromUtf16(row.knockbackTier)}};
    }
}

void TestItemPage::detailTexts() {
    QFETCH(QString, record);
    QFETCH(PanelTexts, shown);
    page_->setRecord(kProbe, makeRecord(record));
    const int row = rowOf(*page_, kProbe);
    // init() does not rebuild the list between the rows of this test, so the probe may still be
    // current from the last one. Clicking a row that is already current would leave the old texts
    // on the pages.
    if (page_->list()->currentRow() == row) {
        QVERIFY(page_->clickRow(0)); // so that the next click shows the new record
    }
    QVERIFY(page_->clickRow(row));
    QCOMPARE(page_->checkPanelShowsTexts(kProbe, shown), QString());
}

// Only a picked category is named in the announcement, even when it is 无; a search and a reset
// give the number alone. The number counts items, so a search without a result says 0 although the
// empty row is there.
void TestItemPage::rebuildsAreAnnounced_data() {
    QTest::addColumn<int>("how");
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("heard");
    // 0: Enter in the keyword box, 1: a category picked, 2: 复位. %1 stands
    // for the number of result rows the list shows.
    QTest::newRow("search") << 0 << u"sword"_s << 0 << u"%1 个结果"_s;
    QTest::newRow("nothing found") << 0 << u"zzqqzz"_s << 0 << u"0 个结果"_s;
    QTest::newRow("category") << 1 << QString() << 9 << u"魔法，%1 个结果"_s;
    QTest::newRow("category 无") << 1 << QString() << 0 << u"无，3649 个结果"_s;
    QTest::newRow("reset") << 2 << u"sword"_s << 0 << u"3649 个结果"_s;
}

void TestItemPage::rebuildsAreAnnounced() {
    // Wherever the focus is, a screen reader hears the number of results when
    // a rebuild ends; the list describes itself by it.
    QFETCH(int, how);
    QFETCH(QString, keyword);
    QFETCH(int, category);
    QFETCH(QString, heard);
    ItemPage &page = *page_;
    auto *announcer = page.window()->findChild<Announcer *>();
    QVERIFY(announcer);
    QCOMPARE(QAccessible::queryAccessibleInterface(announcer)->role(), QAccessible::Notification);
    switch (how) {
    case 0:
        page.enterKeyword(keyword);
        page.pressEnter();
        break;
    case 1:
        page.pickCategory(category);
        break;
    default:
        // A search first shortens the list, so that the 3649 results after the reset differ from
        // what was announced before it.
        search(keyword);
        page.clickButton(page.resetButton());
        break;
    }
    QTRY_VERIFY(page.searchControlsEnabled());
    // Leaves out the empty row at the end, which is not a result.
    const int results = page.list()->rowCount() - 1;
    // Rows with a fixed number have no %1, and QString::arg() would print a warning for them.
    const QString expected = heard.contains(u"%1"_s) ? heard.arg(results) : heard;
    QCOMPARE(announcer->lastAnnouncement(), expected);
    QCOMPARE(page.list()->accessibleDescription(), u"%1 个结果"_s.arg(results));
    QCOMPARE(QAccessible::queryAccessibleInterface(page.list())->text(QAccessible::Description),
             u"%1 个结果"_s.arg(results));
    // The announcer must count as visible for accessibility while taking up no room in the window,
    // hence a visible widget of empty size.
    QVERIFY(announcer->isVisible());
    QVERIFY(announcer->size().isEmpty());
}

void TestItemPage::unchangedBoxesAreNotRewritten() {
    // A box whose text stays is not written: a screen reader would hear of a
    // change for every box on every row.
    ItemPage &page = *page_;
    QVERIFY(page.clickRow(rowOf(page, kShortsword)));
    // The spies are held by shared pointer because QSignalSpy cannot be copied, while the pairs in
    // a QList must be.
    QList<std::pair<QString, std::shared_ptr<QSignalSpy>>> spies;
    for (auto *box : page.window()->findChildren<QLineEdit *>()) {
        spies.append(
            {box->objectName(), std::make_shared<QSignalSpy>(box, &QLineEdit::textChanged)});
    }
    for (auto *box : page.window()->findChildren<QPlainTextEdit *>()) {
        spies.append(
            {box->objectName(), std::make_shared<QSignalSpy>(box, &QPlainTextEdit::textChanged)});
    }
    // Collects the texts of all boxes by object name, so the states before and after clearing can
    // be compared box by box.
    const auto boxTexts = [&page] {
        PanelTexts texts;
        for (auto *box : page.window()->findChildren<QLineEdit *>()) {
            texts.insert(box->objectName(), box->text());
        }
        for (auto *box : page.window()->findChildren<QPlainTextEdit *>()) {
            texts.insert(box->objectName(), box->toPlainText());
        }
        return texts;
    };
    const PanelTexts before = boxTexts();
    // Shows the item that is already shown. No text differs, so not one box may send textChanged.
    page.browser()->detailPanel().showItemDetails(kShortsword);
    for (const auto &[name, spy] : spies) {
        QVERIFY2(spy->isEmpty(), qPrintable(name));
    }
    page.browser()->detailPanel().showItemDetails(0);
    const PanelTexts cleared = boxTexts();
    for (const auto &[name, spy] : spies) {
        // The spies are still empty at this point, so what they hold now comes from clearing
        // alone. A box must have signalled exactly when its text differs; one that was already
        // empty has to stay silent.
        const bool changed = before.value(name) != cleared.value(name);
        QCOMPARE(!spy->isEmpty(), changed);
    }
}

// Creates a QApplication before the tests run, which the widgets, the clipboard and the tooltips
// need.
QTEST_MAIN(TestItemPage)
#include "test_item_page.moc"
