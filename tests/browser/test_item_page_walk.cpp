// A seeded random walk of user actions on the item page: keywords typed,
// searches by button and Enter, category picks, resets, row clicks, arrow
// keys, side buttons, page headers, the mouse wheel over the category list,
// Tab into the list and Down, and some of them while a rebuild is under way.
// After every step the list ends with one empty row, the search controls are
// enabled, the detail pages show exactly the current row's item or the
// cleared state, and the keyboard focus is on no hidden or disabled control;
// after every rebuild the list holds what keyword and category ask for.
//
// WIKI_WALK_SEED and WIKI_WALK_STEPS in the environment replay another walk.

#include "item_page_fixture.h"

#include <QRandomGenerator>

#include <deque>

using namespace Qt::StringLiterals;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int kDefaultSteps = 400;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr int kDefaultSteps = 400;
#else
constexpr int kDefaultSteps = 2000;
#endif
#else
constexpr int kDefaultSteps = 2000;
#endif

constexpr quint32 kDefaultSeed = 20240611;

const QString kKeywords[] = {
    u""_s,    u"1"_s,  u"01"_s,    u"-5"_s,   u"12"_s,  u"a"_s,    u"e "_s,
    u" s"_s,  u"sw"_s, u"SWORD"_s, u"Bow"_s,  u"剑"_s,  u"药水"_s, u"石"_s,
    u"zqx"_s, u"😀"_s,  u"x"_s,     u"3601"_s, u"-48"_s, u"\t"_s,
};

int environmentNumber(const char *name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

} // namespace

class TestItemPageWalk : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void walk();

private:
    // One user action; returns what it did, for the log of a failing walk.
    QString settleHeldKeys();
    QString act(QRandomGenerator &random, bool duringRebuild);
    // A rebuild started by the user, maybe with actions from inside it.
    QString rebuild(QRandomGenerator &random);
    QString checkInvariants() const;

    std::unique_ptr<ItemPage> page_;
    std::unique_ptr<ExpectedList> expected_;
    // What the last rebuild was for.
    QString listKeyword_;
    int listCategory_ = 0;
    bool listChanged_ = true;
    bool strayCategoryChange_ = false;
    int actedDuringRebuilds_ = 0;
};

void TestItemPageWalk::initTestCase() {
    setUpItemPageTests();
    page_ = std::make_unique<ItemPage>();
    expected_ = std::make_unique<ExpectedList>();
    QVERIFY(page_->showAndWaitUntilReady());
}

QString TestItemPageWalk::act(QRandomGenerator &random, bool duringRebuild) {
    ItemPage &page = *page_;
    const bool listShown = page.pages()->currentIndex() == 0;
    switch (random.bounded(9)) {
    case 0:
    case 1: {
        if (!listShown) {
            page.clickSideButton(0);
            return u"side button 0"_s;
        }
        if (duringRebuild) {
            page.list()->flushRows(); // what the next frame shows
        }
        const int rows = page.list()->model()->rowCount();
        if (rows == 0) {
            return u"no row to click"_s;
        }
        const int row = int(random.bounded(rows));
        page.clickRow(row);
        return u"click row %1"_s.arg(row);
    }
    case 2:
    case 3: {
        if (!listShown) {
            return u"list hidden"_s;
        }
        const Qt::Key keys[] = {Qt::Key_Up,       Qt::Key_Down, Qt::Key_PageUp,
                                Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
        const Qt::Key key = keys[random.bounded(int(std::size(keys)))];
        page.pressKeyOnList(key);
        return u"key %1"_s.arg(QKeySequence(key).toString());
    }
    case 4: {
        const int side = int(random.bounded(3));
        page.clickSideButton(side);
        return u"side button %1"_s.arg(side);
    }
    case 5: {
        if (!listShown) {
            return u"page headers hidden"_s;
        }
        const int tab = int(random.bounded(3));
        page.clickTabHeader(tab);
        return u"page header %1"_s.arg(tab);
    }
    case 6: {
        if (!listShown || page.detailTabs()->currentIndex() != ItemPage::kSearchTab) {
            return u"category list hidden"_s;
        }
        const int notches = random.bounded(2) ? 1 : -1;
        const bool focused = page.categoryList()->hasFocus();
        const int before = page.categoryList()->currentIndex();
        ItemPage::turnWheelOver(page.categoryList(), notches);
        const bool changed = page.categoryList()->currentIndex() != before;
        if (changed && !focused) {
            strayCategoryChange_ = true;
        }
        // Turned over the list that has the focus, the wheel picks an entry.
        if (changed && focused) {
            listCategory_ = page.categoryList()->currentIndex();
            listKeyword_ = page.keywordBox()->text();
            listChanged_ = true;
        }
        return u"wheel %1 over the category list"_s.arg(notches);
    }
    case 7: {
        if (!listShown) {
            return u"list hidden"_s;
        }
        int presses = 0;
        while (QApplication::focusWidget() != page.list() && presses < 60) {
            page.typeToFocus(Qt::Key_Tab);
            ++presses;
        }
        page.typeToFocus(Qt::Key_Down);
        return u"tab %1 times, down"_s.arg(presses);
    }
    default:
        if (!listShown) {
            return u"search controls hidden"_s;
        }
        if (duringRebuild) {
            // The search controls are disabled: these start nothing.
            page.clickButton(page.searchButton());
            page.clickButton(page.resetButton());
            QTest::keyClick(page.keywordBox(), Qt::Key_Return);
            return u"disabled search controls"_s;
        }
        const QString keyword = kKeywords[random.bounded(int(std::size(kKeywords)))];
        page.enterKeyword(keyword);
        return u"type \"%1\""_s.arg(keyword);
    }
}

QString TestItemPageWalk::rebuild(QRandomGenerator &random) {
    ItemPage &page = *page_;
    page.clickSideButton(0); // the search page's controls are on the item page
    QString log;
    std::unique_ptr<DuringRebuild> inside;
    if (random.bounded(2) == 0) {
        const int actions = 1 + int(random.bounded(3));
        const int atRows = 1 + int(random.bounded(20));
        auto seed = random.generate();
        inside = std::make_unique<DuringRebuild>(page, atRows, [this, actions, seed, &log] {
            QRandomGenerator insideRandom(seed);
            ++actedDuringRebuilds_;
            for (int i = 0; i < actions; ++i) {
                log += u" [during: "_s + act(insideRandom, true) + u"]"_s;
            }
        });
    }
    switch (random.bounded(4)) {
    case 0:
        page.clickButton(page.searchButton());
        listKeyword_ = page.keywordBox()->text();
        log.prepend(u"search"_s);
        break;
    case 1:
        page.pressEnter(random.bounded(2) ? Qt::Key_Return : Qt::Key_Enter);
        listKeyword_ = page.keywordBox()->text();
        log.prepend(u"enter"_s);
        break;
    case 2: {
        const int category = int(random.bounded(13));
        page.pickCategory(category);
        listKeyword_ = page.keywordBox()->text();
        listCategory_ = category;
        log.prepend(u"category %1"_s.arg(category));
        break;
    }
    default:
        page.clickButton(page.resetButton());
        listKeyword_.clear();
        listCategory_ = 0;
        log.prepend(u"reset"_s);
        break;
    }
    listChanged_ = true;
    return log;
}

QString TestItemPageWalk::settleHeldKeys() {
    // Keys typed while the list was rebuilt have their turn once it is over
    // (some already in the rebuild's own last steps): a category they pick
    // lists what the search controls then say.
    ItemPage &page = *page_;
    for (int round = 0; round < 5; ++round) {
        QCoreApplication::processEvents();
    }
    if (page.categoryList()->currentIndex() == listCategory_ &&
        page.keywordBox()->text() == listKeyword_) {
        return {};
    }
    listKeyword_ = page.keywordBox()->text();
    listCategory_ = page.categoryList()->currentIndex();
    listChanged_ = true;
    return u" [held keys rebuilt the list]"_s;
}

QString TestItemPageWalk::checkInvariants() const {
    ItemPage &page = *page_;
    if (page.browser()->itemList().isRebuilding()) {
        return u"a rebuild is still under way"_s;
    }
    if (!page.searchControlsEnabled()) {
        return u"the search controls are not all enabled"_s;
    }
    if (QString problem = page.checkEndsWithEmptyRow(); !problem.isEmpty()) {
        return problem;
    }
    if (strayCategoryChange_) {
        return u"a wheel over the unfocused category list changed the category"_s;
    }
    if (page.categoryList()->currentIndex() != listCategory_) {
        return u"the category changed without a rebuild"_s;
    }
    for (QWidget *focus : {QApplication::focusWidget(), page.window()->focusWidget()}) {
        if (focus != nullptr && (!focus->isVisible() || !focus->isEnabled())) {
            return u"the focus is on %1 %2, which is hidden or disabled"_s.arg(
                QString::fromLatin1(focus->metaObject()->className()), focus->objectName());
        }
    }
    if (listChanged_ && page.listedIds() != expected_->ids(listKeyword_, listCategory_)) {
        return u"the list does not hold what \"%1\" and category %2 ask for"_s.arg(listKeyword_)
            .arg(listCategory_);
    }
    // Until the first item is shown, the picture boxes hold no picture at all,
    // which looks the same as the blank icon of the cleared pages.
    const ItemId shown = page.currentRowItem();
    const bool initialLook = shown == 0 && page.control<PictureBox>(u"图片框1")->picture().isNull();
    return page.checkPanelShows(shown, initialLook);
}

void TestItemPageWalk::walk() {
    const quint32 seed = quint32(environmentNumber("WIKI_WALK_SEED", int(kDefaultSeed)));
    const int steps = environmentNumber("WIKI_WALK_STEPS", kDefaultSteps);
    QRandomGenerator random(seed);
    std::deque<QString> recent;
    int rebuilds = 0;
    for (int step = 0; step < steps; ++step) {
        listChanged_ = false;
        QString done;
        if (random.bounded(8) == 0) {
            done = rebuild(random);
            if (done.contains(u"[during: "_s)) {
                done += settleHeldKeys();
            }
            ++rebuilds;
        } else {
            done = act(random, false);
        }
        recent.push_back(u"%1: %2"_s.arg(step).arg(done));
        if (recent.size() > 12) {
            recent.pop_front();
        }
        const QString problem = checkInvariants();
        if (!problem.isEmpty()) {
            QStringList log(recent.begin(), recent.end());
            QFAIL(qPrintable(u"seed %1, step %2: %3\nlast steps:\n  %4"_s.arg(seed).arg(step).arg(
                problem, log.join(u"\n  "_s))));
        }
    }
    qInfo("%d steps, %d rebuilds, %d with actions from inside", steps, rebuilds,
          actedDuringRebuilds_);
    QVERIFY(rebuilds > steps / 12);
    QVERIFY(actedDuringRebuilds_ > rebuilds / 20);
}

QTEST_MAIN(TestItemPageWalk)
#include "test_item_page_walk.moc"
