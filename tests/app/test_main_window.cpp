// The main window as a whole: its frame, place and caption, start-up focus
// and initial states, page switching by the side buttons, the three looks
// of the side buttons as drawn, and what a keyboard-only or screen-reader
// user meets: the tab-page keys, Return on buttons, the caret in multi-line
// boxes, the current side button, box names that follow their captions, the
// focus frames and what a screen reader is told of boxes, lists and tabs.

#include "app/application_setup.h"
#include "app/fonts.h"
#include "app/main_window.h"
#include "app/window_geometry.h"
#include "browser/item_browser.h"
#include "data/item_table.h"
#include "widgets/advanced_tab_control.h"
#include "widgets/caption_label.h"
#include "widgets/focus_frame.h"
#include "widgets/outline_box.h"
#include "widgets/picture_box.h"
#include "widgets/report_list.h"
#include "widgets/side_button.h"
#include "widgets/value_box.h"

#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Background of a side button that is neither focused nor hot; sideButtonLooks() compares pixels
// with it exactly.
constexpr QRgb kPlainGrey = qRgb(243, 243, 243);

// Counts the pixels in area that pass the test. QRect's bottom() and right() name the last row and
// column inside the rectangle, hence the <= in both loops. The area has to lie within the image,
// as no clipping is done here.
int countPixels(const QImage &image, const QRect &area, const std::function<bool(QColor)> &test) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            count += test(QColor(image.pixel(x, y))) ? 1 : 0;
        }
    }
    return count;
}

// Sum of the three channel differences, from 0 for equal colours to 765 for black against white.
// The plain grey, for instance, is 3 * 243 = 729 from black and 3 * 12 = 36 from white.
int distance(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
           std::abs(a.blue() - b.blue());
}

// Caption pixels: clearly off the background and nearer the text colour.
// Anti-aliased strokes of a 12-pixel face are rarely the pure text colour.
int captionPixels(const QImage &image, QColor text, QColor background) {
    // The area leaves out the button's border, where the hot look draws its black outline. On the
    // plain grey with black text, a grey pixel of level g passes the first test below 213 and the
    // second below 121.5, so it is the second that decides there.
    return countPixels(image, QRect(2, 8, 28, 16), [&](QColor c) {
        return distance(c, background) > 90 && distance(c, text) < distance(c, background);
    });
}

// Near-black: an outline's pixels, which no caption background comes near.
bool isOutline(QRgb pixel) {
    return qRed(pixel) < 80 && qGreen(pixel) < 80 && qBlue(pixel) < 80;
}

// The pixels of a one-pixel line across the edge at device coordinate edge,
// scanned along the other axis at across: how many outline pixels lie within
// three pixels either side of it, and how many of them in one unbroken run.
struct EdgeScan {
    int outline = 0;
    int longestRun = 0;
};
// Looks at seven pixels, edge - 3 to edge + 3. With vertical set they lie one above the other,
// which is what a top or bottom side needs; otherwise they lie side by side. A clean one-pixel
// line gives outline 1 and longestRun 1, a line two pixels thick gives 2 and 2, and two separate
// lines give 2 and 1.
EdgeScan scanEdge(const QImage &image, int edge, int across, bool vertical) {
    EdgeScan scan;
    int run = 0;
    for (int offset = -3; offset <= 3; ++offset) {
        const QPoint point =
            vertical ? QPoint(across, edge + offset) : QPoint(edge + offset, across);
        // A side close to the border of the image has fewer than seven pixels to look at; those
        // outside are passed over instead of being read.
        if (!image.rect().contains(point)) {
            continue;
        }
        if (isOutline(image.pixel(point))) {
            ++scan.outline;
            scan.longestRun = std::max(scan.longestRun, ++run);
        } else {
            // A gap ends the run but not the count, which is how a doubled line can be told from a
            // thick one.
            run = 0;
        }
    }
    return scan;
}

// Contrast ratio of two colours, from 1 (none) to 21 (black on white).
double contrast(QColor a, QColor b) {
    // Relative luminance as the WCAG contrast rule defines it: each channel is brought from its
    // sRGB value to linear light, then weighted by how bright it looks. White gives 1 and black 0.
    const auto luminance = [](QColor c) {
        const auto channel = [](double v) {
            v /= 255.0;
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    // Ordering the two luminances makes the result independent of which colour is passed first.
    // White on black is (1 + 0.05) / (0 + 0.05) = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

// QTest runs init() and cleanup() round each test and each data row, so the window is always
// fresh. The application object, the item table and highestItemId outlive it and carry over from
// one test to the next, so a test that depends on their state sets it up itself. A slot ending in
// _data fills the table for the slot of the same name.
class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void clientSizeForFrame_data();
    void clientSizeForFrame();
    void centredTopLeft_data();
    void centredTopLeft();
    void frameAndPlace();
    void whiteBackground();
    void captionStaysEmpty();
    void createdEventLoadsAndFocusesFirstSideButton();
    void initialStates();
    void sideButtonsSwitchPages_data();
    void sideButtonsSwitchPages();
    void pageSwitchLeavesPagesAlone();
    void sideButtonByKeyboard();
    void tabKeyWalksVisibleTabStops();
    void tabHeadersSwitchTabPages_data();
    void tabHeadersSwitchTabPages();
    void sideButtonLooks_data();
    void sideButtonLooks();
    void lookRule_data();
    void lookRule();
    void keywordBoxHasNoLengthLimit();
    void steppedPage_data();
    void steppedPage();
    void tabPageKeys_data();
    void tabPageKeys();
    void returnClicksButtons_data();
    void returnClicksButtons();
    void heldReturnClicksOnce_data();
    void heldReturnClicksOnce();
    void characterPlacesFollowTheCaret_data();
    void characterPlacesFollowTheCaret();
    void caretInFocusedMultiLineBox_data();
    void caretInFocusedMultiLineBox();
    void currentSideButtonIsChecked();
    void boxNames_data();
    void boxNames();
    void boxNamesFollowCaptions_data();
    void boxNamesFollowCaptions();
    void windowIsAWindowNamedByItsCaption();
    void valueBoxCharacterPlaces_data();
    void valueBoxCharacterPlaces();
    void keyboardRoute();
    void outlinesWholeAtEveryScale_data();
    void outlinesWholeAtEveryScale();
    void contextMenusReadChinese_data();
    void contextMenusReadChinese();
    void ownLookUnderADarkDesktop();
    void captionLinks_data();
    void captionLinks();
    void valueBoxTakesTheFocusUnselected_data();
    void valueBoxTakesTheFocusUnselected();
    void missingValueReadsAsNone_data();
    void missingValueReadsAsNone();
    void dropDownListReadsItsEntry();
    void tabHeadersAreSelectedNeverFocused();
    void tabPageKeysMoveTheFocusOnce_data();
    void tabPageKeysMoveTheFocusOnce();
    void focusFrames_data();
    void focusFrames();

private:
    void showActive();
    // Finds a control of the window at any depth by its object name. The result is null when the
    // name is unknown and also when the control is not a T, so a wrong type shows up as a null
    // pointer rather than a bad cast.
    template <typename T> T *control(const char16_t *name) {
        return window_->findChild<T *>(QString::fromUtf16(name));
    }

    // Owned here between init() and cleanup(); pointers a test takes from control() die with it.
    std::unique_ptr<MainWindow> window_;
};

// The application's set-up comes before the first window is built. initGlobals() makes the empty
// item table, which has to exist before onWindowCreated() fills it.
void TestMainWindow::initTestCase() {
    setUpApplication();
    initGlobals();
}

// Builds the window without showing it or reporting it as created; a test calls showActive() and
// onWindowCreated() where it needs them.
void TestMainWindow::init() {
    window_ = std::make_unique<MainWindow>();
    // The load-status tick belongs to the item page, which would set the
    // caption and enable the list; these tests look at the window itself.
    window_->findChild<QTimer *>(u"时钟1"_s)->stop();
}

void TestMainWindow::cleanup() {
    window_.reset();
}

// Focus tests depend on this wait: QApplication::focusWidget() names a control only while its
// window is active, and a setFocus() in an inactive window takes effect later.
void TestMainWindow::showActive() {
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

// The expected client size is the outer 750 x 527 less the frame, but never below 744 x 496. The
// thin frame gives 750 - 3 - 3 = 744 by 527 - 26 - 3 = 498. The thick one would give 734 x 479, so
// both lower limits apply.
void TestMainWindow::clientSizeForFrame_data() {
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QSize>("client");
    QTest::newRow("no frame") << QMargins() << QSize(750, 527);
    QTest::newRow("thin fixed frame") << QMargins(3, 26, 3, 3) << QSize(744, 498);
    QTest::newRow("caption only") << QMargins(0, 24, 0, 0) << QSize(750, 503);
    // A frame thicker than the window's outer size leaves room for still
    // leaves every control whole.
    QTest::newRow("thick frame") << QMargins(8, 40, 8, 8) << QSize(744, 496);
    // The limits work on each axis alone: the width 750 - 20 = 730 is raised to 744, while the
    // height 527 - 25 = 502 stands.
    QTest::newRow("wide sides") << QMargins(10, 20, 10, 5) << QSize(744, 502);
}

void TestMainWindow::clientSizeForFrame() {
    QFETCH(QMargins, frame);
    QFETCH(QSize, client);
    // The leading :: reaches the function under test; without it the name would mean this test
    // slot.
    QCOMPARE(::clientSizeForFrame(frame), client);
}

void TestMainWindow::centredTopLeft_data() {
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("topLeft");
    // Half of what is left over, rounded down: (1024 - 750) / 2 = 137 and (768 - 527) / 2 = 120.5,
    // so 120.
    QTest::newRow("1024x768") << QRect(0, 0, 1024, 768) << QPoint(137, 120);
    QTest::newRow("800x600") << QRect(0, 0, 800, 600) << QPoint(25, 36);
    // The position is relative to the free area, not the whole screen: 30 + (1050 - 527) / 2
    // rounds down to 291.
    QTest::newRow("panel on top") << QRect(0, 30, 1920, 1050) << QPoint(585, 291);
    QTest::newRow("second screen") << QRect(1920, 0, 1280, 1024) << QPoint(2185, 248);
    QTest::newRow("exactly the window") << QRect(0, 0, 750, 527) << QPoint(0, 0);
    QTest::newRow("one pixel each way to spare") << QRect(0, 0, 751, 528) << QPoint(0, 0);
    QTest::newRow("smaller than window") << QRect(0, 0, 640, 480) << QPoint(0, 0);
    // 1280 x 900 at scale 2.
    QTest::newRow("half of 1280x900") << QRect(0, 0, 640, 450) << QPoint(0, 0);
    // 1366 x 768 at scale 1.5: wide enough, too low.
    QTest::newRow("too low only") << QRect(0, 0, 910, 512) << QPoint(80, 0);
    // An axis with too little room starts at the edge of the area while the other is still
    // centred: x is 0 and y is (900 - 527) / 2 = 186.
    QTest::newRow("too narrow only") << QRect(0, 0, 700, 900) << QPoint(0, 186);
    // The fallback is the corner of the free area rather than 0,0, so the caption stays below the
    // panel and, in the next rows, the window stays on its own screen, even at negative
    // coordinates.
    QTest::newRow("too small below a panel") << QRect(0, 28, 640, 422) << QPoint(0, 28);
    QTest::newRow("too small on a second screen") << QRect(1280, 0, 640, 450) << QPoint(1280, 0);
    QTest::newRow("too small on a screen to the left")
        << QRect(-640, 100, 640, 450) << QPoint(-640, 100);
}

void TestMainWindow::centredTopLeft() {
    QFETCH(QRect, available);
    QFETCH(QPoint, topLeft);
    QCOMPARE(::centredTopLeft(available, QSize(750, 527)), topLeft);
}

// Checks the window the platform really made, so it has to be shown first: its frame margins are
// not known before that.
void TestMainWindow::frameAndPlace() {
    showActive();
    const Qt::WindowFlags flags = window_->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(window_->isWindow());

    // Fixed size: 750 x 527 with the frame the platform reports (the
    // offscreen platform reports a thin one).
    const QMargins frame = window_->windowHandle()->frameMargins();
    QCOMPARE(window_->frameGeometry().size(), QSize(750, 527));
    QCOMPARE(window_->size(),
             QSize(750 - frame.left() - frame.right(), 527 - frame.top() - frame.bottom()));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(window_->minimumSize(), window_->size());
    QCOMPARE(window_->maximumSize(), window_->size());

    const QRect screen = window_->screen()->availableGeometry();
    // QRect::center() rounds to whole pixels for both rectangles, so a correctly centred window
    // may still be one pixel off on either axis.
    const QPoint offset = window_->frameGeometry().center() - screen.center();
    QVERIFY2(std::abs(offset.x()) <= 1 && std::abs(offset.y()) <= 1,
             qPrintable(u"off centre by %1,%2"_s.arg(offset.x()).arg(offset.y())));

    // The client area holds the whole page container.
    auto *container = control<QStackedWidget>(u"选择夹1");
    QVERIFY(window_->rect().contains(container->geometry()));
}

void TestMainWindow::whiteBackground() {
    showActive();
    const QImage image = window_->grab().toImage();
    // Taken from the actual size because the client area varies with the platform's frame; the
    // point is one pixel in from the last row and column.
    const QPoint farCorner(window_->width() - 2, window_->height() - 2);
    for (const QPoint point : {QPoint(20, 300), QPoint(44, 200), farCorner,
                               QPoint(48 + 398, 8 + 200), QPoint(300, 499)}) {
        QCOMPARE(QColor(image.pixel(point)), QColor(Qt::white));
    }
}

void TestMainWindow::captionStaysEmpty() {
    QVERIFY(window_->windowTitle().isEmpty());
    window_->onWindowCreated();
    showActive();
    QVERIFY(window_->windowTitle().isEmpty());
    // The native window keeps a title of its own, and windowHandle() may be null before the window
    // is shown, so this comes after showActive().
    QVERIFY(window_->windowHandle()->title().isEmpty());
}

// Starts from an empty table and a highestItemId of 0, since an earlier test may already have
// loaded the data; otherwise the values below could be left over instead of being set by this
// call.
void TestMainWindow::createdEventLoadsAndFocusesFirstSideButton() {
    releaseItemTable();
    initGlobals();
    highestItemId = 0;
    QCOMPARE(itemTable->size(), std::size_t(0));

    window_->onWindowCreated();
    QCOMPARE(highestItemId, 3601);
    // One slot for each number from -48 to 3601: 3601 + 49 = 3650.
    QCOMPARE(itemTable->size(), std::size_t(3650));
    QCOMPARE(loadCounters->toLoad, 0);
    QCOMPARE(loadCounters->loaded, 0);

    showActive();
    auto *first = control<SideButton>(u"超级按钮1");
    // The created event asks for the focus before the window is shown, so the request can be
    // checked only once the window is active.
    QCOMPARE(QApplication::focusWidget(), first);
    QCOMPARE(first->look(), SideButton::Look::Focused);
}

// The tick stopped in init() stays stopped here, so these are the states the window is built with,
// before the item page enables its list and search controls.
void TestMainWindow::initialStates() {
    window_->onWindowCreated();
    showActive();
    QCOMPARE(control<QStackedWidget>(u"选择夹1")->currentIndex(), 0);
    for (const char16_t *name : {u"高级选择夹1", u"高级选择夹2", u"高级选择夹3"}) {
        QCOMPARE(control<QTabWidget>(name)->currentIndex(), 0);
    }
    for (const char16_t *name : {u"超级列表框1", u"超级列表框2", u"超级列表框3"}) {
        auto *list = control<ReportList>(name);
        QVERIFY(!list->isEnabled());
        QCOMPARE(list->rowCount(), 0);
        QCOMPARE(list->currentRow(), -1);
    }
    // Besides the three lists, these controls start disabled; the loop names the one that fails.
    for (const char16_t *name :
         {u"编辑框1", u"编辑框58", u"编辑框59", u"组合框1", u"组合框2", u"组合框3", u"按钮1",
          u"按钮2", u"按钮3", u"按钮4", u"按钮5", u"按钮6"}) {
        QVERIFY2(!control<QWidget>(name)->isEnabled(), qPrintable(QString::fromUtf16(name)));
    }
    // Everything else starts enabled.
    int enabled = 0;
    for (const QWidget *widget : window_->findChildren<QWidget *>()) {
        // Unnamed widgets and those with Qt's own "qt_" names are internal parts of other controls
        // and are left out of the count.
        if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(u"qt_"_s) &&
            widget->isEnabled()) {
            ++enabled;
        }
    }
    // A loose lower limit: it catches a whole page disabled by mistake without having to be
    // adjusted for each added control.
    QVERIFY(enabled > 100);
    // Only the item page's controls are visible at start.
    QVERIFY(control<QWidget>(u"编辑框2")->isVisible());
    QVERIFY(!control<QWidget>(u"编辑框35")->isVisible());
    QVERIFY(!control<QWidget>(u"编辑框56")->isVisible());
}

void TestMainWindow::sideButtonsSwitchPages_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("listOnPage");
    QTest::newRow("NPC") << u"超级按钮2"_s << 1 << u"超级列表框2"_s;
    QTest::newRow("BUFF") << u"超级按钮3"_s << 2 << u"超级列表框3"_s;
    QTest::newRow("items") << u"超级按钮1"_s << 0 << u"超级列表框1"_s;
}

// The rows may run in any order and singly, because each one first moves away from the page it is
// going to ask for.
void TestMainWindow::sideButtonsSwitchPages() {
    QFETCH(QString, button);
    QFETCH(int, page);
    QFETCH(QString, listOnPage);
    showActive();
    auto *container = control<QStackedWidget>(u"选择夹1");
    // Start from another page so that every row changes the page.
    container->setCurrentIndex((page + 1) % 3);

    auto *side = window_->findChild<SideButton *>(button);
    QTest::mouseClick(side, Qt::LeftButton);
    QCOMPARE(container->currentIndex(), page);
    QVERIFY(window_->findChild<ReportList *>(listOnPage)->isVisible());
    // Each page has one list, so the visible list tells which page is showing, and the other two
    // have to be hidden.
    for (auto *list : window_->findChildren<ReportList *>()) {
        QCOMPARE(list->isVisible(), list->objectName() == listOnPage);
    }
    // A clicked side button takes the focus and shows its page colours.
    QCOMPARE(QApplication::focusWidget(), side);
    // The pointer has to leave the button: under the mouse it would look hot, and hot wins over
    // focused. The look follows once the mouse event is handled, hence the retrying compare.
    QTest::mouseMove(window_.get(), QPoint(400, 500));
    QTRY_COMPARE(side->look(), SideButton::Look::Focused);

    // Clicking the page already shown changes nothing.
    QTest::mouseClick(side, Qt::LeftButton);
    QCOMPARE(container->currentIndex(), page);
}

// Calls the three click handlers in turn, ending on the page it began with, and expects the tab,
// the list row and the box text to be as they were left.
void TestMainWindow::pageSwitchLeavesPagesAlone() {
    showActive();
    auto *tabs = control<QTabWidget>(u"高级选择夹1");
    tabs->setCurrentIndex(2);
    auto *list = control<ReportList>(u"超级列表框1");
    // The row is already counted and readable without flushRows(), which other tests call before
    // they ask the list's model for an index.
    list->appendRow("7");
    auto *name = control<QLineEdit>(u"编辑框2");
    name->setText(u"甲"_s);

    window_->onNpcButtonClicked();
    window_->onBuffButtonClicked();
    window_->onItemsButtonClicked();
    QCOMPARE(control<QStackedWidget>(u"选择夹1")->currentIndex(), 0);
    QCOMPARE(tabs->currentIndex(), 2);
    QCOMPARE(list->rowCount(), 1);
    QCOMPARE(list->cellText(0, 0), std::string("7"));
    QCOMPARE(name->text(), u"甲"_s);
}

void TestMainWindow::sideButtonByKeyboard() {
    showActive();
    auto *npc = control<SideButton>(u"超级按钮2");
    npc->setFocus();
    // keyClick() sends a press and a release; a Qt button pressed with Space reports its click on
    // the release.
    QTest::keyClick(npc, Qt::Key_Space);
    QCOMPARE(control<QStackedWidget>(u"选择夹1")->currentIndex(), 1);
}

// Notes the focused control before each Tab, so entry 0 is where the created event put the focus.
// Three side buttons and nine boxes make a round of twelve, and 40 presses go round more than
// three times, which would reveal a control that traps the focus.
void TestMainWindow::tabKeyWalksVisibleTabStops() {
    window_->onWindowCreated();
    showActive();
    QStringList visited;
    for (int press = 0; press < 40; ++press) {
        QWidget *focused = QApplication::focusWidget();
        QVERIFY(focused);
        visited << focused->objectName();
        // Stops on the first control that a user could not see or use, and reports its name.
        QVERIFY2(focused->isVisible() && focused->isEnabled(), qPrintable(focused->objectName()));
        QVERIFY2(focused->focusPolicy() & Qt::TabFocus, qPrintable(focused->objectName()));
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    QCOMPARE(visited.mid(0, 4),
             (QStringList{u"超级按钮1"_s, u"超级按钮2"_s, u"超级按钮3"_s, u"编辑框2"_s}));
    // Round the window and back to the start: the item page's information
    // tab holds nine boxes, 编辑框2 to 编辑框10 (the list is still disabled).
    QCOMPARE(visited.at(11), u"编辑框10"_s);
    // Entries 0 to 2 are the side buttons and 3 to 11 the nine boxes, so entry 12 is the first
    // button again.
    QCOMPARE(visited.at(12), u"超级按钮1"_s);
}

// lastTab is counted from 0: the item page has three tab pages, the other two pages have two each.
void TestMainWindow::tabHeadersSwitchTabPages_data() {
    QTest::addColumn<QString>("sideButton");
    QTest::addColumn<QString>("tabControl");
    QTest::addColumn<int>("lastTab");
    QTest::newRow("items") << u"超级按钮1"_s << u"高级选择夹1"_s << 2;
    QTest::newRow("NPC") << u"超级按钮2"_s << u"高级选择夹2"_s << 1;
    QTest::newRow("BUFF") << u"超级按钮3"_s << u"高级选择夹3"_s << 1;
}

void TestMainWindow::tabHeadersSwitchTabPages() {
    QFETCH(QString, sideButton);
    QFETCH(QString, tabControl);
    QFETCH(int, lastTab);
    showActive();
    auto *side = window_->findChild<SideButton *>(sideButton);
    QTest::mouseClick(side, Qt::LeftButton);
    // Read after the side button's click, so that it can be compared again at the end: clicking
    // headers must not change the outer page.
    const int page = control<QStackedWidget>(u"选择夹1")->currentIndex();
    auto *tabs = window_->findChild<QTabWidget *>(tabControl);
    QTabBar *headers = tabs->tabBar();
    // The headers are one control, so the click is aimed at the middle of the wanted header's
    // rectangle.
    QTest::mouseClick(headers, Qt::LeftButton, {}, headers->tabRect(lastTab).center());
    QCOMPARE(tabs->currentIndex(), lastTab);
    QVERIFY(tabs->widget(lastTab)->isVisible());
    QVERIFY(!tabs->widget(0)->isVisible());
    QTest::mouseClick(headers, Qt::LeftButton, {}, headers->tabRect(0).center());
    QCOMPARE(tabs->currentIndex(), 0);
    // Nothing else reacts: the page stays, and the headers take no focus.
    QCOMPARE(control<QStackedWidget>(u"选择夹1")->currentIndex(), page);
    QCOMPARE(QApplication::focusWidget(), side);
}

// The colours a side button shows while focused; black text goes with the red and the orange
// background, white with the blue.
void TestMainWindow::sideButtonLooks_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QColor>("themeBackground");
    QTest::addColumn<QColor>("themeText");
    QTest::newRow("items") << u"超级按钮1"_s << QColor(255, 0, 0) << QColor(Qt::black);
    QTest::newRow("NPC") << u"超级按钮2"_s << QColor(0, 136, 255) << QColor(Qt::white);
    QTest::newRow("BUFF") << u"超级按钮3"_s << QColor(255, 128, 0) << QColor(Qt::black);
}

// Takes one button through its looks in turn and judges each by the pixels drawn, since look()
// alone would not show a painting mistake.
void TestMainWindow::sideButtonLooks() {
    QFETCH(QString, button);
    QFETCH(QColor, themeBackground);
    QFETCH(QColor, themeText);
    showActive();
    auto *side = window_->findChild<SideButton *>(button);

    // Plain: neither focused nor under the mouse.
    QTest::mouseMove(window_.get(), QPoint(400, 500));
    // The focus needs somewhere else to go, because the button under test may have it from
    // start-up.
    control<QLineEdit>(u"编辑框2")->setFocus();
    QTRY_COMPARE(side->look(), SideButton::Look::Plain);
    QImage image = side->grab().toImage();
    // The plain and focused looks fill the button right into its corners, the hot look does not,
    // so the corner pixels tell them apart.
    for (const QPoint corner : {QPoint(0, 0), QPoint(31, 31), QPoint(2, 2)}) {
        QCOMPARE(image.pixel(corner), kPlainGrey);
    }
    // A few pixels are enough to prove that the caption is there; the exact number depends on how
    // the font is drawn.
    QVERIFY(captionPixels(image, Qt::black, QColor(kPlainGrey)) > 5);

    // Focused: the page's colours.
    side->setFocus();
    QTRY_COMPARE(side->look(), SideButton::Look::Focused);
    image = side->grab().toImage();
    for (const QPoint corner : {QPoint(0, 0), QPoint(31, 31), QPoint(2, 2)}) {
        QCOMPARE(QColor(image.pixel(corner)), themeBackground);
    }
    QVERIFY(captionPixels(image, themeText, themeBackground) > 5);

    // Hot: pressed, or under the mouse, whatever the focus. A white rounded
    // rectangle with a black outline, the caption black.
    const auto checkHot = [&] {
        const QImage hot = side->grab().toImage();
        // The middle of each side of the 32 x 32 button, where the outline is straight and
        // untouched by the rounded corners.
        for (const QPoint edge : {QPoint(16, 0), QPoint(0, 16), QPoint(31, 16), QPoint(16, 31)}) {
            QCOMPARE(QColor(hot.pixel(edge)), QColor(Qt::black));
        }
        // Rounded corners: the corner pixel is outside the outline.
        QVERIFY(QColor(hot.pixel(0, 0)) != QColor(Qt::black));
        QCOMPARE(QColor(hot.pixel(2, 16)), QColor(Qt::white));
        QCOMPARE(QColor(hot.pixel(16, 3)), QColor(Qt::white));
        QCOMPARE(QColor(hot.pixel(27, 3)), QColor(Qt::white));
        QVERIFY(captionPixels(hot, Qt::black, Qt::white) > 5);
        // No trace of the page colour may remain. White, black and the greys between cannot be
        // counted by mistake: each of the three page colours has one channel at 0 and one at 255,
        // which puts any grey at least 255 away from it.
        QCOMPARE(countPixels(hot, hot.rect(),
                             [&](QColor c) { return distance(c, themeBackground) < 30; }),
                 0);
    };
    // Pressed without the mouse being over it, so the press alone has to make the button hot,
    // although it still has the focus.
    side->setDown(true);
    QCOMPARE(side->look(), SideButton::Look::Hot);
    checkHot();
    side->setDown(false);

    QTest::mouseMove(side, QPoint(16, 16));
    QTRY_COMPARE(side->look(), SideButton::Look::Hot);
    checkHot();

    // With the pointer gone, the focus it kept all along decides the look again.
    QTest::mouseMove(window_.get(), QPoint(400, 500));
    QTRY_COMPARE(side->look(), SideButton::Look::Focused);
}

// A press or the mouse gives the hot look whatever the focus says; the focus counts only when both
// are absent.
void TestMainWindow::lookRule_data() {
    QTest::addColumn<bool>("underMouse");
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<int>("look");
    // The look travels as an int, which QTest can store, compare and print without the enum being
    // declared to it.
    const int hot = int(SideButton::Look::Hot);
    QTest::newRow("nothing") << false << false << false << int(SideButton::Look::Plain);
    QTest::newRow("focus") << false << false << true << int(SideButton::Look::Focused);
    QTest::newRow("mouse") << true << false << false << hot;
    QTest::newRow("mouse and focus") << true << false << true << hot;
    QTest::newRow("pressed") << false << true << false << hot;
    QTest::newRow("pressed with focus") << false << true << true << hot;
    QTest::newRow("all") << true << true << true << hot;
}

void TestMainWindow::lookRule() {
    QFETCH(bool, underMouse);
    QFETCH(bool, pressed);
    QFETCH(bool, focused);
    QFETCH(int, look);
    QCOMPARE(int(sideButtonLook(underMouse, pressed, focused)), look);
}

void TestMainWindow::keywordBoxHasNoLengthLimit() {
    auto *box = control<QLineEdit>(u"编辑框1");
    box->setEnabled(true);
    // Longer than 32767, the limit a QLineEdit has by default, so a box left at that default would
    // cut the text.
    const QString longKeyword(40000, u'a');
    box->setText(longKeyword);
    QCOMPARE(box->text().size(), 40000);
    box->setFocus();
    // Puts the caret at the end and drops any selection, so that the typed letters are added
    // instead of replacing the text.
    box->end(false);
    QTest::keyClicks(box, u"bc"_s);
    QCOMPARE(box->text().size(), 40002);
}

// The step wraps at both ends, as in (current + step + count) % count: going back from page 0 of 3
// gives (0 - 1 + 3) % 3 = 2. With no pages the index is -1, as in an empty tab control, and has to
// come back as -1, a case that formula cannot compute.
void TestMainWindow::steppedPage_data() {
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("page");
    QTest::newRow("next") << 0 << 1 << 3 << 1;
    QTest::newRow("next from the last wraps") << 2 << 1 << 3 << 0;
    QTest::newRow("previous") << 2 << -1 << 3 << 1;
    QTest::newRow("previous from the first wraps") << 0 << -1 << 3 << 2;
    QTest::newRow("two pages") << 1 << 1 << 2 << 0;
    QTest::newRow("one page") << 0 << -1 << 1 << 0;
    QTest::newRow("no page") << -1 << 1 << 0 << -1;
}

void TestMainWindow::steppedPage() {
    QFETCH(int, current);
    QFETCH(int, step);
    QFETCH(int, count);
    QFETCH(int, page);
    // The :: is needed here too, as the slot has the name of the function it tests.
    QCOMPARE(::steppedPage(current, step, count), page);
}

// startTab is the tab page open before the key and tab the one expected after it. The control
// given in focus has to be on that start page or outside the tab control, or it could not take the
// focus: the drop-down list and the keyword box therefore start from tab 2.
void TestMainWindow::tabPageKeys_data() {
    QTest::addColumn<QString>("sideButton");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("startTab");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("tabControl");
    QTest::addColumn<int>("tab");
    const int ctrl = Qt::ControlModifier;
    const int ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    const QString items = u"高级选择夹1"_s;
    // Ctrl+Shift+Tab arrives from X11 as Backtab; both spellings are covered.
    QTest::newRow("Ctrl+Tab on a side button")
        << u"超级按钮1"_s << u"超级按钮1"_s << 0 << int(Qt::Key_Tab) << ctrl << items << 1;
    QTest::newRow("Ctrl+Shift+Tab on a side button wraps")
        << u"超级按钮1"_s << u"超级按钮1"_s << 0 << int(Qt::Key_Backtab) << ctrlShift << items << 2;
    QTest::newRow("Ctrl+Shift+Tab as Tab")
        << u"超级按钮1"_s << u"超级按钮1"_s << 1 << int(Qt::Key_Tab) << ctrlShift << items << 0;
    QTest::newRow("Ctrl+PgDn in the list")
        << u"超级按钮1"_s << u"超级列表框1"_s << 1 << int(Qt::Key_PageDown) << ctrl << items << 2;
    QTest::newRow("Ctrl+PgUp in the list")
        << u"超级按钮1"_s << u"超级列表框1"_s << 1 << int(Qt::Key_PageUp) << ctrl << items << 0;
    QTest::newRow("Ctrl+Tab in the drop-down list")
        << u"超级按钮1"_s << u"组合框1"_s << 2 << int(Qt::Key_Tab) << ctrl << items << 0;
    // A plain QComboBox moves to its next entry on PgDn. This row, with the check further down
    // that entry 0 is still chosen, shows that the key reaches the tab control instead.
    QTest::newRow("Ctrl+PgDn in the drop-down list")
        << u"超级按钮1"_s << u"组合框1"_s << 2 << int(Qt::Key_PageDown) << ctrl << items << 0;
    QTest::newRow("Ctrl+PgUp in the drop-down list")
        << u"超级按钮1"_s << u"组合框1"_s << 2 << int(Qt::Key_PageUp) << ctrl << items << 1;
    QTest::newRow("Ctrl+PgDn in the keyword box")
        << u"超级按钮1"_s << u"编辑框1"_s << 2 << int(Qt::Key_PageDown) << ctrl << items << 0;
    // A multi-line text box has its own use for Tab, so this row also guards against the key
    // ending up in the text.
    QTest::newRow("Ctrl+Tab in a multi-line box")
        << u"超级按钮1"_s << u"编辑框5"_s << 0 << int(Qt::Key_Tab) << ctrl << items << 1;
    QTest::newRow("NPC page") << u"超级按钮2"_s << u"超级按钮2"_s << 0 << int(Qt::Key_Tab) << ctrl
                              << u"高级选择夹2"_s << 1;
    QTest::newRow("BUFF page, wrapping") << u"超级按钮3"_s << u"超级按钮3"_s << 1
                                         << int(Qt::Key_PageDown) << ctrl << u"高级选择夹3"_s << 0;
}

void TestMainWindow::tabPageKeys() {
    // Wherever the focus is, the keys switch the tab page of the page showing
    // and change no control's value.
    QFETCH(QString, sideButton);
    QFETCH(QString, focus);
    QFETCH(int, startTab);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, tabControl);
    QFETCH(int, tab);
    showActive();
    // Brings up the page under test first, since the keys act on the page that is showing.
    QTest::mouseClick(window_->findChild<SideButton *>(sideButton), Qt::LeftButton);
    auto *list = control<ReportList>(u"超级列表框1");
    list->setEnabled(true);
    list->appendRow("1");
    list->appendRow("2");
    // Brings the appended rows into the model, so that the index asked for next is valid.
    list->flushRows();
    list->setCurrentIndex(list->model()->index(0, 0));
    auto *categories = control<QComboBox>(u"组合框1");
    categories->setEnabled(true);
    auto *keyword = control<QLineEdit>(u"编辑框1");
    keyword->setEnabled(true);
    keyword->setText(u"abc"_s);
    auto *description = control<QPlainTextEdit>(u"编辑框5");
    // Kept to prove that the key left the box as it was, whatever text it holds at the start.
    const QString descriptionText = description->toPlainText();

    auto *tabs = window_->findChild<QTabWidget *>(tabControl);
    // Has to come before setFocus(): a control on a hidden tab page would not take the focus.
    tabs->setCurrentIndex(startTab);
    QWidget *focused = window_->findChild<QWidget *>(focus);
    focused->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), focused);

    QTest::keyClick(focused, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(tabs->currentIndex(), tab);
    // Only the page showing switches.
    for (auto *other : window_->findChildren<AdvancedTabControl *>()) {
        if (other != tabs) {
            // The other tab controls were never moved in this fresh window, so any value but 0
            // means the key reached a page that is not showing.
            QCOMPARE(other->currentIndex(), 0);
        }
    }
    QCOMPARE(categories->currentIndex(), 0);
    QCOMPARE(keyword->text(), u"abc"_s);
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(description->toPlainText(), descriptionText);
    // A tab control's parent is its page in the container, so this says that the outer page did
    // not change.
    QCOMPARE(window_->findChild<QStackedWidget *>(u"选择夹1"_s)->currentWidget(),
             tabs->parentWidget());
}

void TestMainWindow::returnClicksButtons_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("clicks");
    QTest::newRow("Return on a side button") << u"超级按钮2"_s << int(Qt::Key_Return) << 0 << 1;
    // The keypad's Enter arrives as another key code and carries KeypadModifier. That modifier
    // must not stop the click in the way Ctrl and Shift do.
    QTest::newRow("keypad Enter on a side button")
        << u"超级按钮3"_s << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 1;
    QTest::newRow("Return on 搜索") << u"按钮1"_s << int(Qt::Key_Return) << 0 << 1;
    QTest::newRow("Return on 复位") << u"按钮2"_s << int(Qt::Key_Return) << 0 << 1;
    QTest::newRow("Space still clicks") << u"按钮2"_s << int(Qt::Key_Space) << 0 << 1;
    // Return clicks only without Ctrl or Shift, so these two rows expect no signal at all.
    QTest::newRow("Ctrl+Return does not")
        << u"按钮2"_s << int(Qt::Key_Return) << int(Qt::ControlModifier) << 0;
    QTest::newRow("Shift+Return does not")
        << u"超级按钮2"_s << int(Qt::Key_Return) << int(Qt::ShiftModifier) << 0;
}

void TestMainWindow::returnClicksButtons() {
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, clicks);
    showActive();
    // The search tab holds 按钮1 and 按钮2, which can take the focus only while it is showing. The
    // side buttons are outside the tab control, so it makes no difference to them.
    control<QTabWidget>(u"高级选择夹1")->setCurrentIndex(2);
    auto *target = window_->findChild<QAbstractButton *>(button);
    // The search buttons start disabled, and a disabled button gets no key.
    target->setEnabled(true);
    target->setFocus(Qt::TabFocusReason);
    QSignalSpy clicked(target, &QAbstractButton::clicked);
    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(clicked.size(), clicks);
}

// previous is the control just before the box in Tab order: one Tab from it has to reach the box.
void TestMainWindow::caretInFocusedMultiLineBox_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("previous");
    QTest::newRow("说明") << u"编辑框5"_s << u"编辑框4"_s;
    QTest::newRow("合成") << u"编辑框6"_s << u"编辑框5"_s;
    QTest::newRow("掉落") << u"编辑框7"_s << u"编辑框6"_s;
}

void TestMainWindow::caretInFocusedMultiLineBox() {
    // A sighted keyboard user sees where the focus is: the caret shows in the
    // focused box, and the box looks as before once the focus leaves.
    QFETCH(QString, box);
    QFETCH(QString, previous);
    showActive();
    auto *text = window_->findChild<QPlainTextEdit *>(box);
    text->setPlainText(u"甲乙丙"_s);
    window_->findChild<QWidget *>(previous)->setFocus(Qt::TabFocusReason);
    // The reference picture, taken with the caret at the start and the focus on the control
    // before.
    const QImage unfocused = text->grab().toImage();

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), text);
    // This flag makes a read-only text box draw a caret and follow the arrow keys; isReadOnly()
    // below shows that it did not make the text editable.
    QVERIFY(text->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    QVERIFY(text->isReadOnly());
    const QRect caret = text->cursorRect();
    QVERIFY(!caret.isEmpty());
    const QImage focused = text->grab().toImage();
    QVERIFY(focused != unfocused);
    int dark = 0;
    for (int y = caret.top(); y <= caret.bottom(); ++y) {
        for (int x = caret.left(); x <= caret.right(); ++x) {
            dark += qGray(focused.pixel(x, y)) < 128 ? 1 : 0;
        }
    }
    // Half of the caret's height is enough, which leaves room for a caret drawn shorter than its
    // rectangle.
    QVERIFY2(dark >= caret.height() / 2, "no caret drawn");

    // The arrow keys move the caret and change nothing.
    QTest::keyClick(text, Qt::Key_Right);
    QCOMPARE(text->textCursor().position(), 1);
    QCOMPARE(text->toPlainText(), u"甲乙丙"_s);
    QTest::keyClicks(text, u"x"_s);
    QCOMPARE(text->toPlainText(), u"甲乙丙"_s);

    window_->findChild<QWidget *>(previous)->setFocus(Qt::TabFocusReason);
    // The Right key moved the caret to position 1. It goes back to the start so that the focus is
    // the only thing that could still differ from the reference picture.
    text->moveCursor(QTextCursor::Start);
    QCOMPARE(text->grab().toImage(), unfocused);
}

// The current page is told to screen readers as a checked state. The focus and the mouse are moved
// away first, so that all three buttons are plain and the pictures compared below are not changed
// by either.
void TestMainWindow::currentSideButtonIsChecked() {
    showActive();
    control<QLineEdit>(u"编辑框2")->setFocus();
    QTest::mouseMove(window_.get(), QPoint(400, 500));
    auto *items = control<SideButton>(u"超级按钮1");
    auto *npc = control<SideButton>(u"超级按钮2");
    auto *buff = control<SideButton>(u"超级按钮3");
    const auto checked = [](SideButton *button) {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(button);
        // Both flags are needed: a button that is checked but not checkable would contradict
        // itself to a screen reader.
        return face->state().checked && face->state().checkable;
    };
    QVERIFY(checked(items));
    QVERIFY(!checked(npc));
    QVERIFY(!checked(buff));
    const QImage currentLook = items->grab().toImage();
    const QImage otherLook = npc->grab().toImage();

    window_->onBuffButtonClicked();
    QVERIFY(!checked(items));
    QVERIFY(!checked(npc));
    QVERIFY(checked(buff));
    // The looks stay as they are: only the focus and the mouse change them.
    QCOMPARE(items->grab().toImage(), currentLook);
    QCOMPARE(npc->grab().toImage(), otherLook);

    // A click and Space on the current button keep it current.
    QTest::mouseClick(buff, Qt::LeftButton);
    QTest::keyClick(buff, Qt::Key_Space);
    QVERIFY(checked(buff));
    // The widget itself is never checked; the state exists for assistive tools alone. That is why
    // a second click cannot switch it off.
    QVERIFY(!buff->isChecked());
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(npc);
    QCOMPARE(face->role(), QAccessible::CheckBox);
    QVERIFY(!face->state().pressed);
    // pressed follows checked here: set for the current button, clear for another one.
    QVERIFY(QAccessible::queryAccessibleInterface(buff)->state().pressed);
    QCOMPARE(face->text(QAccessible::Name), u"NPC"_s);
    // What a screen reader does to activate the button; it has to switch the page just as a click
    // does.
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(checked(npc));
    QCOMPARE(control<QStackedWidget>(u"选择夹1")->currentIndex(), 1);
}

// spoken is the name a screen reader gets. Where two boxes share a caption, the group's heading
// goes in front, as in 附加能力 伤害, while 编辑框14 keeps the bare 伤害.
void TestMainWindow::boxNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("spoken");
    // Boxes whose captions another box of the page shares, and the pictures.
    QTest::newRow("伤害 of 附加能力") << u"编辑框24"_s << u"附加能力 伤害"_s;
    QTest::newRow("暴击 of 附加能力") << u"编辑框25"_s << u"附加能力 暴击"_s;
    QTest::newRow("速度 of 附加能力") << u"编辑框26"_s << u"附加能力 速度"_s;
    QTest::newRow("first 伤害") << u"编辑框14"_s << u"伤害"_s;
    QTest::newRow("暴击 of 附加属性") << u"编辑框16"_s << u"附加属性 暴击"_s;
    QTest::newRow("速度 of 附加属性") << u"编辑框17"_s << u"附加属性 速度"_s;
    QTest::newRow("击退 of 附加属性") << u"编辑框18"_s << u"附加属性 击退"_s;
    QTest::newRow("keyword, without the colon") << u"编辑框1"_s << u"关键词"_s;
    QTest::newRow("second 未知, NPC") << u"编辑框30"_s << u"详情 未知"_s;
    QTest::newRow("second 未知, BUFF") << u"编辑框44"_s << u"详情 未知"_s;
    QTest::newRow("first 未知, NPC") << u"编辑框31"_s << u"未知"_s;
    QTest::newRow("picture, item page") << u"图片框1"_s << u"图标"_s;
    QTest::newRow("picture, equipment") << u"图片框2"_s << u"图标"_s;
    QTest::newRow("picture, NPC") << u"图片框3"_s << u"图标"_s;
    QTest::newRow("picture, BUFF") << u"图片框4"_s << u"图标"_s;
}

void TestMainWindow::boxNames() {
    QFETCH(QString, name);
    QFETCH(QString, spoken);
    QWidget *box = window_->findChild<QWidget *>(name);
    QVERIFY(box);
    QCOMPARE(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name), spoken);
}

// changed lists the captions that differ from their text at creation once the item is shown.
void TestMainWindow::boxNamesFollowCaptions_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<QStringList>("changed");
    // The captions these items rewrite; 0 brings every caption back.
    QTest::newRow("melee weapon") << -47 << QStringList{u"标签11"_s, u"标签30"_s};
    QTest::newRow("wall") << 1535 << QStringList{u"标签11"_s, u"标签54"_s};
    QTest::newRow("cleared") << 0 << QStringList{};
}

void TestMainWindow::boxNamesFollowCaptions() {
    QFETCH(int, item);
    QFETCH(QStringList, changed);
    // Fills the item table, the store from which the details are taken.
    window_->onWindowCreated();
    auto *browser = window_->findChild<ItemBrowser *>();
    QVERIFY(browser);
    // Shows the melee weapon first in every row, so that there are rewritten captions to undo. The
    // wall row thus also proves that 标签30 goes back to 伤害, and the last row that nothing stays
    // behind.
    browser->detailPanel().showItemDetails(-47);
    browser->detailPanel().showItemDetails(item);
    // Caption, box named after it, and the caption at creation.
    const struct {
        const char16_t *caption;
        const char16_t *box;
        const char16_t *initial;
    } kRewritten[] = {
        {u"标签11", u"编辑框6", u"合成"},
        {u"标签30", u"编辑框14", u"伤害"},
        {u"标签54", u"编辑框27", u"未知"},
    };
    for (const auto &pair : kRewritten) {
        auto *caption = control<CaptionLabel>(pair.caption);
        auto *box = control<QWidget>(pair.box);
        const QString shown = caption->text();
        // Two yes-or-no answers are compared: the caption has changed exactly when the row lists
        // it. A caption changed without being listed fails just like a listed one that did not
        // change.
        QCOMPARE(shown != QString::fromUtf16(pair.initial),
                 changed.contains(QString::fromUtf16(pair.caption)));
        // The box takes the caption's text as it is now, rewritten or not, so its name can never
        // lag behind what is drawn beside it.
        QCOMPARE(box->accessibleName(), shown);
        QCOMPARE(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name), shown);
    }
}

void TestMainWindow::windowIsAWindowNamedByItsCaption() {
    showActive();
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(window_.get());
    QCOMPARE(face->role(), QAccessible::Window);
    QVERIFY(face->text(QAccessible::Name).isEmpty());
    const QString ready = u"Bramblox v1.3.0.8百科 - 加载完毕!"_s;
    // The name has to come from the window's title at the time of asking, not from a copy made
    // when the window was built.
    window_->setWindowTitle(ready);
    // That the change is announced is seen over the AT-SPI bus
    // (accessibility_tree.py): offscreen, Qt passes no accessibility events on.
    QCOMPARE(face->text(QAccessible::Name), ready);
}

// One box for each alignment and one with a text that does not fit, since each of these shifts
// where the first character starts.
void TestMainWindow::valueBoxCharacterPlaces_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::newRow("centred") << u"编辑框8"_s << u"Copper 铜"_s;
    QTest::newRow("right-aligned") << u"编辑框2"_s << u"铜短剑 "_s;
    QTest::newRow("wider than the box") << u"编辑框14"_s << u"1234567890123"_s;
}

void TestMainWindow::valueBoxCharacterPlaces() {
    // A magnifier or a reader's pointer finds each character where it is drawn.
    QFETCH(QString, box);
    QFETCH(QString, text);
    showActive();
    auto *line = window_->findChild<QLineEdit *>(box);
    line->setText(text);
    // Brings the start of a long text into view; otherwise the box could have scrolled to its end
    // and the first character would lie outside.
    line->setCursorPosition(0);
    QAccessibleTextInterface *reading =
        QAccessible::queryAccessibleInterface(line)->textInterface();
    QVERIFY(reading);
    QCOMPARE(reading->characterCount(), text.size());
    // Accessibility interfaces give places in screen coordinates, so the box is converted to them
    // too.
    const QRect boxOnScreen(line->mapToGlobal(QPoint(0, 0)), line->size());
    const QImage drawn = line->grab().toImage();
    // Lets the first character pass the order check, wherever it starts.
    int previousRight = INT_MIN;
    for (int i = 0; i < text.size(); ++i) {
        const QRect place = reading->characterRect(i);
        QVERIFY(!place.isEmpty());
        // The glyph is drawn inside the place given for it.
        const QRect local =
            QRect(line->mapFromGlobal(place.topLeft()), place.size()) & drawn.rect();
        if (!text.at(i).isSpace() && !local.isEmpty()) {
            // White has a value of 255 and thin strokes are drawn in light greys, so anything
            // below 224 counts as ink. Spaces and characters outside the box were left out above,
            // as there is nothing of them to find.
            QVERIFY2(countPixels(drawn, local, [](QColor c) { return c.value() < 224; }) > 0,
                     qPrintable(u"nothing drawn at character %1"_s.arg(i)));
        }
        // Characters run from left to right. right() is the last column inside a rectangle, so
        // neighbours may share one column but no more.
        QVERIFY(place.left() >= previousRight);
        previousRight = place.right();
        // The way back, from a point to a character, is tested just for characters wholly inside
        // the box, as a pointer could not reach the others.
        if (boxOnScreen.contains(place)) {
            QCOMPARE(reading->offsetAtPoint(place.center()), i);
        }
    }
    QVERIFY(boxOnScreen.contains(reading->characterRect(0)));
    // The index one past the last character has no place, and the answer is an empty rectangle.
    QVERIFY(reading->characterRect(int(text.size())).isEmpty());
}

void TestMainWindow::keyboardRoute() {
    // From start to reading an item's 装备信息 page and to a search, by keys alone.
    window_->onWindowCreated();
    showActive();
    // Restarts the tick that init() stopped: this test needs the item list filled and the search
    // controls enabled.
    window_->findChild<QTimer *>(u"时钟1"_s)->start();
    auto *list = control<ReportList>(u"超级列表框1");
    QTRY_VERIFY_WITH_TIMEOUT(control<QPushButton>(u"按钮1")->isEnabled(), 30000);
    const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // The receiver is looked up at each press, so a key goes to wherever the one before it
        // moved the focus.
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    };
    const auto focusName = [] {
        return QApplication::focusWidget()->objectName();
    };
    QCOMPARE(focusName(), u"超级按钮1"_s);
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    // Three Tabs lead over the second and third side buttons to the list, which is now enabled and
    // so comes before the item's boxes.
    QCOMPARE(focusName(), u"超级列表框1"_s);
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    QVERIFY(list->currentRow() >= 0);
    const std::string id = list->cellText(list->currentRow(), 0);
    // The number box shows a trailing space for its margin, which trimmed() removes before the
    // comparison with the list's first column.
    QCOMPARE(control<QLineEdit>(u"编辑框3")->text().trimmed(), QString::fromStdString(id));
    press(Qt::Key_Tab, Qt::ControlModifier);
    auto *tabs = control<QTabWidget>(u"高级选择夹1");
    QCOMPARE(tabs->currentIndex(), 1);
    // The list is outside the tab control, so switching tab pages does not take the focus from it.
    QCOMPARE(focusName(), u"超级列表框1"_s);
    press(Qt::Key_Tab);
    QCOMPARE(focusName(), u"编辑框11"_s);

    // To the search: the next tab page, back to the list and on to the keyword box.
    press(Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(tabs->currentIndex(), 2);
    // This time the focus was on a box of the page that went away, and it moves to the first
    // enabled control of the new page.
    QCOMPARE(focusName(), u"组合框1"_s);
    press(Qt::Key_Tab);
    QCOMPARE(focusName(), u"编辑框1"_s);
    QTest::keyClicks(QApplication::focusWidget(), u"1535"_s);
    press(Qt::Key_Tab);
    QCOMPARE(focusName(), u"按钮1"_s);
    press(Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(control<QPushButton>(u"按钮1")->isEnabled(), 30000);
    // Two rows answer the keyword 1535, and the item with that number comes first.
    QCOMPARE(list->rowCount(), 2);
    QCOMPARE(list->cellText(0, 0), std::string("1535"));
}

void TestMainWindow::outlinesWholeAtEveryScale_data() {
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("tab");
    QTest::newRow("100%, item information") << 1.0 << 0;
    QTest::newRow("125%, item information") << 1.25 << 0;
    QTest::newRow("150%, item information") << 1.5 << 0;
    QTest::newRow("150%, equipment information") << 1.5 << 1;
    QTest::newRow("175%, item information") << 1.75 << 0;
    QTest::newRow("200%, item information") << 2.0 << 0;
}

void TestMainWindow::outlinesWholeAtEveryScale() {
    // Captions, frames and picture boxes drawn at a fractional scale, where
    // a control's edges fall between device pixels: each of the four sides
    // is one device pixel of black.
    QFETCH(double, scale);
    QFETCH(int, tab);
    showActive();
    control<QTabWidget>(u"高级选择夹1")->setCurrentIndex(tab);
    // The image has scale times the window's pixels in each direction, and the ratio set below
    // makes the window draw itself at that scale: 744 units at 1.25 fill 930 device pixels.
    QImage drawn(window_->size() * scale, QImage::Format_RGB32);
    drawn.setDevicePixelRatio(scale);
    drawn.fill(Qt::white);
    window_->render(&drawn);
    int checked = 0;
    for (QWidget *outlined : window_->findChildren<QWidget *>()) {
        const bool ours = qobject_cast<CaptionLabel *>(outlined) != nullptr ||
                          qobject_cast<OutlineBox *>(outlined) != nullptr ||
                          qobject_cast<PictureBox *>(outlined) != nullptr;
        if (!ours || !outlined->isVisible()) {
            continue;
        }
        const QRectF place(QPointF(outlined->mapTo(window_.get(), QPoint(0, 0))),
                           QSizeF(outlined->size()));
        // The control's rectangle in device pixels, which need not be whole: an edge at 49 falls
        // at 73.5 for a scale of 1.5.
        const QRectF device(place.topLeft() * scale, place.size() * scale);
        const int middleX = qRound(device.center().x()) + 1;
        const int middleY = qRound(device.center().y());
        const struct {
            const char *side;
            int edge;
            int across;
            bool vertical;
        } sides[] = {
            {"left", qRound(device.left()), middleY, false},
            {"right", qRound(device.right()) - 1, middleY, false},
            {"top", qRound(device.top()), middleX, true},
            {"bottom", qRound(device.bottom()) - 1, middleX, true},
        };
        const QPoint corner = outlined->mapTo(window_.get(), QPoint(0, 0));
        const QPoint far = corner + QPoint(outlined->width() - 1, outlined->height() - 1);
        const QPoint middle = corner + QPoint(outlined->width() / 2, outlined->height() / 2);
        // The same four sides in the same order as above, but in window units, which is what
        // childAt() takes.
        const QPoint onSide[] = {{corner.x(), middle.y()},
                                 {far.x(), middle.y()},
                                 {middle.x() + 1, corner.y()},
                                 {middle.x() + 1, far.y()}};
        for (int i = 0; i < 4; ++i) {
            const auto &side = sides[i];
            // Where the window puts a neighbour over a side, the neighbour shows.
            if (window_->childAt(onSide[i]) != outlined) {
                continue;
            }
            const EdgeScan scan = scanEdge(drawn, side.edge, side.across, side.vertical);
            // No outline pixel means that the side was lost between two device pixels, and two
            // mean that it was drawn twice or too thick.
            QVERIFY2(scan.outline == 1 && scan.longestRun == 1,
                     qPrintable(u"%1: %2 side %3 pixels of outline"_s.arg(outlined->objectName())
                                    .arg(QLatin1StringView(side.side))
                                    .arg(scan.outline)));
        }
        ++checked;
    }
    // Keeps the test from passing just because the search above found nothing to look at.
    QVERIFY(checked >= 8);
}

void TestMainWindow::contextMenusReadChinese_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("some");
    QTest::newRow("value box") << u"编辑框2"_s << QStringList{u"复制"_s, u"全选"_s};
    QTest::newRow("keyword box") << u"编辑框1"_s
                                 << QStringList{u"撤消"_s, u"剪切"_s, u"粘贴"_s, u"全选"_s};
    QTest::newRow("multi-line box") << u"编辑框6"_s << QStringList{u"复制"_s, u"全选"_s};
}

void TestMainWindow::contextMenusReadChinese() {
    QFETCH(QString, box);
    QFETCH(QStringList, some);
    QWidget *control = window_->findChild<QWidget *>(box);
    QVERIFY(control != nullptr);
    // The caller owns a menu made by createStandardContextMenu(), so it is released here.
    std::unique_ptr<QMenu> menu;
    if (auto *line = qobject_cast<QLineEdit *>(control)) {
        menu.reset(line->createStandardContextMenu());
    } else if (auto *multi = qobject_cast<QPlainTextEdit *>(control)) {
        menu.reset(multi->createStandardContextMenu());
    }
    // Still empty if the box is neither of the two kinds handled above.
    QVERIFY(menu);
    QStringList shown;
    for (const QAction *action : menu->actions()) {
        if (action->isSeparator()) {
            continue;
        }
        // Without the shortcut after a Tab and the access key in brackets.
        QString text = action->text().section(u'\t', 0, 0);
        // An entry such as 复制(&C) followed by a Tab and Ctrl+C has already lost its shortcut; this
        // leaves 复制. Any Latin letter still there then means an untranslated entry.
        text.remove(QRegularExpression(u"\\(&.\\)"_s));
        text.remove(u'&');
        QVERIFY2(!text.contains(QRegularExpression(u"[A-Za-z]"_s)), qPrintable(text));
        shown << text;
    }
    for (const QString &entry : some) {
        QVERIFY2(shown.contains(entry), qPrintable(shown.join(u", "_s)));
    }
}

void TestMainWindow::ownLookUnderADarkDesktop() {
    // A desktop theme with a dark palette and its own fonts, applied once the
    // window exists, as a platform theme does from the event loop.
    const QPalette lightPalette = QApplication::palette();
    const QFont songFace = QApplication::font();
    QPalette dark(Qt::white, QColor(53, 53, 53), QColor(80, 80, 80), QColor(30, 30, 30),
                  QColor(45, 45, 45), Qt::white, Qt::white, QColor(35, 35, 35), QColor(53, 53, 53));
    QFont sans(u"DejaVu Sans"_s);
    sans.setPixelSize(16);
    QApplication::setPalette(dark);
    QApplication::setFont(sans);
    // Fonts set for a widget class take precedence over the general one, so lists and their
    // headers are tested with such fonts as well.
    QApplication::setFont(sans, "QAbstractItemView");
    QApplication::setFont(sans, "QHeaderView");
    // The application is shared with the tests that follow, and the guard runs even when a check
    // ends this one early. Setting a font without a class name also clears the two class fonts.
    const auto restore = qScopeGuard([&] {
        QApplication::setPalette(lightPalette);
        QApplication::setFont(songFace);
    });
    showActive();

    for (const QWidget *widget : window_->findChildren<QWidget *>()) {
        // Widgets without a name are reported by their class, so that a failure can still be
        // traced.
        const QString name = widget->objectName().isEmpty()
                                 ? QLatin1StringView(widget->metaObject()->className())
                                 : widget->objectName();
        QVERIFY2(widget->font().family() == songFamily() &&
                     widget->font().pixelSize() == kControlFontPixels,
                 qPrintable(u"%1 in %2 %3 px"_s.arg(name, widget->font().family())
                                .arg(widget->font().pixelSize())));
    }

    // Every caption and group title reads well against what is drawn around it.
    auto *tabs = control<QTabWidget>(u"高级选择夹1");
    int checked = 0;
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        // Grabbed anew for each tab page, as the labels of a hidden page are not drawn.
        const QImage drawn = window_->grab().toImage();
        const auto backgroundAt = [&](const QWidget *widget, QPoint inside) {
            return QColor(drawn.pixel(widget->mapTo(window_.get(), inside)));
        };
        for (const QLabel *label : tabs->currentWidget()->findChildren<QLabel *>()) {
            const QColor text = label->palette().color(label->foregroundRole());
            const QColor background = backgroundAt(label, QPoint(2, 2));
            // 4.5 is the least contrast WCAG asks for between normal text and its background.
            QVERIFY2(contrast(text, background) >= 4.5,
                     qPrintable(label->objectName() +
                                u" text %1 on %2"_s.arg(text.name(), background.name())));
            if (qobject_cast<const CaptionLabel *>(label) == nullptr) {
                // A plain label in the button colour stands out from its box
                // by a shade at most, not as a patch of another colour.
                const QColor around = backgroundAt(label, QPoint(-2, 2));
                QVERIFY2(std::abs(background.lightness() - around.lightness()) <= 24,
                         qPrintable(label->objectName() +
                                    u" on %1 in %2"_s.arg(background.name(), around.name())));
            }
            ++checked;
        }
        for (const QGroupBox *group : tabs->currentWidget()->findChildren<QGroupBox *>()) {
            const QColor title = group->palette().color(QPalette::WindowText);
            // Just inside the group's top left corner, in the strip where the title stands.
            const QColor background = backgroundAt(group, QPoint(3, 1));
            QVERIFY2(contrast(title, background) >= 4.5,
                     qPrintable(group->objectName() +
                                u" title %1 on %2"_s.arg(title.name(), background.name())));
            ++checked;
        }
    }
    // A lower limit on the labels and groups examined, so that an empty search cannot pass as
    // success.
    QVERIFY2(checked >= 30, qPrintable(QString::number(checked)));
}

void TestMainWindow::heldReturnClicksOnce_data() {
    QTest::addColumn<QString>("button");
    QTest::newRow("side button") << u"超级按钮2"_s;
    QTest::newRow("push button") << u"按钮1"_s;
}

void TestMainWindow::heldReturnClicksOnce() {
    // A held key repeats its press; the button is clicked by the first.
    QFETCH(QString, button);
    showActive();
    auto *pressed = window_->findChild<QAbstractButton *>(button);
    pressed->setEnabled(true);
    control<QTabWidget>(u"高级选择夹1")->setCurrentIndex(2);
    pressed->setFocus();
    QSignalSpy clicks(pressed, &QAbstractButton::clicked);
    for (int i = 0; i < 5; ++i) {
        // The last argument marks an automatic repeat: the first press is a real one and the next
        // four are repeats. keyClick() could not do this, since it sends a release after each
        // press.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, u"\r"_s, i > 0);
        QApplication::sendEvent(pressed, &press);
    }
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, u"\r"_s);
    QApplication::sendEvent(pressed, &release);
    QCOMPARE(clicks.count(), 1);
}

// Centred texts of even and odd width are both here because half of the space left over is not
// always a whole pixel, and the reported places have to round it as the box does.
void TestMainWindow::characterPlacesFollowTheCaret_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::newRow("centred, even width") << u"编辑框8"_s << u"ab"_s;
    QTest::newRow("centred, odd width") << u"编辑框8"_s << u"abc"_s;
    QTest::newRow("centred, narrow box") << u"编辑框16"_s << u"疯狂"_s;
    QTest::newRow("right-aligned number") << u"编辑框3"_s << u"2294 "_s;
    QTest::newRow("right-aligned name") << u"编辑框2"_s << u"大型管弦乐琴 "_s;
    QTest::newRow("right-aligned, one letter") << u"编辑框4"_s << u"6"_s;
    // The box moves a text too wide for it along with the caret.
    QTest::newRow("wider than the box") << u"编辑框14"_s << u"12345678901234567890"_s;
    QTest::newRow("keyword wider than the box")
        << u"编辑框1"_s << u"Masterwork Flint Broadsword 精工燧石阔剑"_s;
}

void TestMainWindow::characterPlacesFollowTheCaret() {
    // Each character's place starts where the box itself puts the caret
    // before that character, the box's own word on where it draws it.
    QFETCH(QString, box);
    QFETCH(QString, text);
    showActive();
    // The tab page that holds the box: 2 for the keyword box, 1 for the two boxes of the equipment
    // page and 0 for the rest. A box on a hidden page would not be laid out as a user sees it.
    const int page = box == u"编辑框1"_s ? 2 : box == u"编辑框16"_s || box == u"编辑框14"_s ? 1 : 0;
    control<QTabWidget>(u"高级选择夹1")->setCurrentIndex(page);
    auto *line = window_->findChild<QLineEdit *>(box);
    line->setText(text);
    QAccessibleTextInterface *reading =
        QAccessible::queryAccessibleInterface(line)->textInterface();
    for (int i = 0; i < text.size(); ++i) {
        // The caret is set anew for each character, which can scroll a long text; the character's
        // place is then read in that same scrolled state.
        line->setCursorPosition(i);
        (void)line->grab(); // the box lays its text out as it paints
        const QRect caret = line->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        // The cursor rectangle Qt gives to input methods reaches past the caret on both sides, so
        // its middle, not its left edge, is where the caret stands.
        const int caretX = caret.left() + caret.width() / 2;
        const QRect place = reading->characterRect(i);
        QCOMPARE(line->mapFromGlobal(place.topLeft()).x(), caretX);
    }
    line->setCursorPosition(0);
}

void TestMainWindow::captionLinks_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("linked");
    // A screen reader reads a linked caption instead of the box's name: the
    // boxes named with their group's heading are not linked.
    QTest::newRow("名称") << u"标签3"_s << u"编辑框2"_s << true;
    QTest::newRow("伤害, the damage box") << u"标签30"_s << u"编辑框14"_s << true;
    QTest::newRow("类型:") << u"标签6"_s << u"组合框1"_s << true;
    QTest::newRow("关键词:") << u"标签67"_s << u"编辑框1"_s << true;
    QTest::newRow("附加属性 暴击") << u"标签35"_s << u"编辑框16"_s << false;
    QTest::newRow("附加能力 伤害") << u"标签61"_s << u"编辑框24"_s << false;
    QTest::newRow("详情 未知") << u"标签19"_s << u"编辑框30"_s << false;
}

void TestMainWindow::captionLinks() {
    QFETCH(QString, caption);
    QFETCH(QString, box);
    QFETCH(bool, linked);
    auto *label = window_->findChild<QLabel *>(caption);
    auto *control = window_->findChild<QWidget *>(box);
    QVERIFY(label && control);
    // Works both ways: a linked caption has to have the box as its buddy, and one marked as not
    // linked must not.
    QCOMPARE(label->buddy() == control, linked);
    // Qt gives the box a labelled-by relation to every label whose buddy it is.
    const auto relations =
        QAccessible::queryAccessibleInterface(control)->relations(QAccessible::Label);
    bool labelled = false;
    for (const auto &relation : relations) {
        labelled = labelled || relation.first->object() == label;
    }
    QCOMPARE(labelled, linked);
    // A caption's colon is not read out: the caption reads as the box's name.
    if (linked) {
        // For 关键词: the label still shows its colon, while its accessible name is 关键词. Captions
        // without a colon are simply read as shown.
        QCOMPARE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name),
                 label->text().remove(u':'));
        // The relation also has to lead from the caption back to the box.
        const auto labels =
            QAccessible::queryAccessibleInterface(label)->relations(QAccessible::Labelled);
        QVERIFY(std::any_of(labels.begin(), labels.end(), [control](const auto &relation) {
            return relation.first->object() == control;
        }));
    }
}

void TestMainWindow::valueBoxTakesTheFocusUnselected_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Tab") << int(Qt::Key_Tab) << 0;
    QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier);
}

void TestMainWindow::valueBoxTakesTheFocusUnselected() {
    // A selection on every Tab would be announced each time ("selected",
    // "unselected"); the caret is back at the start instead, as after a new
    // value, wherever the user left it on the last visit.
    QFETCH(int, key);
    QFETCH(int, modifiers);
    showActive();
    auto *number = control<QLineEdit>(u"编辑框3");
    QCOMPARE(number->cursorPosition(), 0);
    number->setText(u"1234 "_s);
    number->setFocus(Qt::OtherFocusReason);
    number->setCursorPosition(3);
    // 编辑框3 lies between these two in Tab order: Tab comes from the one before, Shift+Tab from the
    // one after.
    QWidget *from =
        key == Qt::Key_Tab ? control<QWidget>(u"编辑框2") : control<QWidget>(u"编辑框4");
    from->setFocus(Qt::OtherFocusReason);
    // The caret goes back when the box loses the focus, not when it gets it again.
    QCOMPARE(number->cursorPosition(), 0);
    // Created after that return, so it counts just the moves made while the focus comes in.
    QSignalSpy caret(number, &QLineEdit::cursorPositionChanged);
    QTest::keyClick(from, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(QApplication::focusWidget(), number);
    // A QLineEdit normally selects its whole text when Tab brings the focus in; this box must not.
    QVERIFY(!number->hasSelectedText());
    QCOMPARE(number->cursorPosition(), 0);
    // Nothing moves on the way in: a screen reader hears of the focus first.
    QCOMPARE(caret.size(), 0);
    QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(number)->textInterface();
    QCOMPARE(text->selectionCount(), 0);
}

// The mark is replaced only where it is the whole value, with or without the trailing space; in 5※
// it is part of the text and stays.
void TestMainWindow::missingValueReadsAsNone_data() {
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("mark") << u"※"_s << u"无"_s;
    QTest::newRow("mark and space") << u"※ "_s << u"无 "_s;
    QTest::newRow("a value") << u"12%"_s << u"12%"_s;
    QTest::newRow("mark inside a value") << u"5※"_s << u"5※"_s;
    QTest::newRow("empty") << QString() << QString();
}

void TestMainWindow::missingValueReadsAsNone() {
    // Drawn as "※", read as "无", with one character for one character.
    QFETCH(QString, shown);
    QFETCH(QString, spoken);
    // The rule is tested by itself first and then through a real box, where text() must still
    // return what is drawn.
    QCOMPARE(spokenBoxText(shown), spoken);
    auto *box = control<QLineEdit>(u"编辑框2");
    box->setText(shown);
    QCOMPARE(box->text(), shown);
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(box);
    QCOMPARE(face->text(QAccessible::Value), spoken);
    QAccessibleTextInterface *text = face->textInterface();
    // Equal lengths keep character positions and caret offsets valid for both the drawn and the
    // spoken text.
    QCOMPARE(text->characterCount(), shown.size());
    QCOMPARE(text->text(0, text->characterCount()), spoken);
}

void TestMainWindow::dropDownListReadsItsEntry() {
    auto *categories = control<QComboBox>(u"组合框1");
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(categories);
    QCOMPARE(face->role(), QAccessible::ComboBox);
    QCOMPARE(face->text(QAccessible::Name), u"无"_s);
    QCOMPARE(face->text(QAccessible::Value), u"无"_s);
    // No popup list to find a stale "focused" entry in.
    QCOMPARE(face->childCount(), 0);
    QVERIFY(face->state().expandable);
    QVERIFY(!face->state().expanded);
    // Entry 9 is 魔法; the name, the value and the text have to follow the choice without the list
    // being opened.
    categories->setCurrentIndex(9);
    QCOMPARE(face->text(QAccessible::Name), u"魔法"_s);
    QCOMPARE(face->text(QAccessible::Value), u"魔法"_s);
    // What a screen reader reads as the value of a list without children.
    QAccessibleTextInterface *text = face->textInterface();
    QVERIFY(text);
    QCOMPARE(text->text(0, text->characterCount()), u"魔法"_s);
}

// Goes through each pairing of open page and header: exactly one header is selected at a time, and
// none reports the focus, since the keys switch pages while the focus stays elsewhere.
void TestMainWindow::tabHeadersAreSelectedNeverFocused() {
    showActive();
    auto *tabs = control<QTabWidget>(u"高级选择夹1");
    QAccessibleInterface *headers = QAccessible::queryAccessibleInterface(tabs->tabBar());
    QCOMPARE(headers->role(), QAccessible::PageTabList);
    // The headers alone: no scroll buttons, and none of those takes the focus.
    QCOMPARE(headers->childCount(), 3);
    for (auto *button : tabs->tabBar()->findChildren<QToolButton *>()) {
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    }
    const QStringList titles{u"道具信息"_s, u"装备信息"_s, u"搜索"_s};
    for (int current = 0; current < 3; ++current) {
        tabs->setCurrentIndex(current);
        for (int i = 0; i < 3; ++i) {
            QAccessibleInterface *header = headers->child(i);
            QCOMPARE(header->role(), QAccessible::PageTab);
            QCOMPARE(header->text(QAccessible::Name), titles[i]);
            QCOMPARE(headers->indexOfChild(header), i);
            QVERIFY(header->state().selectable);
            // The state is a set of bit fields, so the flag is turned into a plain bool before it
            // is compared with one.
            QCOMPARE(bool(header->state().selected), i == current);
            QVERIFY(!header->state().focused);
        }
        // The pages, and the page holder by the page it shows, are named.
        QCOMPARE(
            QAccessible::queryAccessibleInterface(tabs->widget(current))->text(QAccessible::Name),
            titles[current]);
        QCOMPARE(QAccessible::queryAccessibleInterface(tabs->widget(current))->role(),
                 QAccessible::PropertyPage);
        // The tab control keeps its pages in an inner stack. Its name has to change with the page,
        // or a reader would announce the one shown before.
        QCOMPARE(tabs->findChild<QStackedWidget *>()->accessibleName(), titles[current]);
    }
    // The header's action picks its page.
    QAccessibleInterface *first = headers->child(0);
    // The loop above ended on page 2, so going to page 0 shows that the action did something.
    first->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(tabs->currentIndex(), 0);
    window_->onNpcButtonClicked();
    QCOMPARE(control<QStackedWidget>(u"选择夹1")->accessibleName(), u"NPC"_s);
}

// from is the control with the focus before Ctrl+Tab and to the one expected after it; from has to
// be on tab startTab or outside the tab control.
void TestMainWindow::tabPageKeysMoveTheFocusOnce_data() {
    QTest::addColumn<QString>("sideButton");
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("startTab");
    QTest::addColumn<QString>("to");
    QTest::newRow("a box to the next page's first box")
        << u"超级按钮1"_s << u"编辑框2"_s << 0 << u"编辑框11"_s;
    QTest::newRow("a box to the search page")
        << u"超级按钮1"_s << u"编辑框29"_s << 1 << u"组合框1"_s;
    QTest::newRow("the list keeps it")
        << u"超级按钮1"_s << u"超级列表框1"_s << 0 << u"超级列表框1"_s;
    // Every control of the NPC page's search page is disabled.
    QTest::newRow("onto a page with no enabled control")
        << u"超级按钮2"_s << u"编辑框35"_s << 0 << u"超级按钮2"_s;
}

void TestMainWindow::tabPageKeysMoveTheFocusOnce() {
    // The focus goes straight to its new control: no stop on a side button on
    // the way, and never onto a hidden control or a page itself.
    QFETCH(QString, sideButton);
    QFETCH(QString, from);
    QFETCH(int, startTab);
    QFETCH(QString, to);
    showActive();
    QTest::mouseClick(window_->findChild<SideButton *>(sideButton), Qt::LeftButton);
    // Both are normally enabled after loading, which the stopped tick prevents here. They have to
    // be enabled to hold or receive the focus.
    control<QWidget>(u"超级列表框1")->setEnabled(true);
    control<QComboBox>(u"组合框1")->setEnabled(true);
    auto *tabs =
        control<QStackedWidget>(u"选择夹1")->currentWidget()->findChild<AdvancedTabControl *>();
    tabs->setCurrentIndex(startTab);
    QWidget *start = window_->findChild<QWidget *>(from);
    start->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), start);
    // Set up after the starting focus is in place, so it records just what the key does.
    QSignalSpy changes(qApp, &QApplication::focusChanged);
    QTest::keyClick(start, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(tabs->currentIndex(), startTab + 1);
    QCOMPARE(QApplication::focusWidget()->objectName(), to);
    QVERIFY(QApplication::focusWidget()->isVisible());
    // One signal means a direct move. A stop on the way would give two, and a control that keeps
    // the focus gives none.
    QCOMPARE(changes.size(), from == to ? 0 : 1);
}

void TestMainWindow::focusFrames_data() {
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("frame");
    QTest::addColumn<double>("contrast");
    // The item list's selection colour, the boxes' white, and a dark backdrop.
    QTest::newRow("on the selection") << QColor(48, 140, 198) << QColor(Qt::black) << 5.6;
    QTest::newRow("on white") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    // On a background this dark white wins, with (1 + 0.05) / (0.021 + 0.05), about 14.8.
    QTest::newRow("on dark grey") << QColor(40, 40, 40) << QColor(Qt::white) << 14.8;
}

void TestMainWindow::focusFrames() {
    QFETCH(QColor, background);
    QFETCH(QColor, frame);
    // From here on this name hides the contrast() function above, so the checks below call the
    // program's own contrastRatio().
    QFETCH(double, contrast);
    QCOMPARE(focusFrameColour(background), frame);
    QVERIFY(std::abs(contrastRatio(frame, background) - contrast) < 0.1);
    // 3 is the least contrast WCAG asks for in parts of the interface that are not text, such as a
    // focus mark.
    QVERIFY(contrastRatio(frame, background) >= 3.0);
    QCOMPARE(contrastRatio(background, background), 1.0);

    // Drawn where it should be: round the focused row, inside a value box and
    // a multi-line box, and gone once the focus leaves.
    showActive();
    auto *list = control<ReportList>(u"超级列表框1");
    list->setEnabled(true);
    list->appendRow("1");
    list->appendRow("2");
    list->flushRows();
    list->selectRow(0);
    // A point on the top line of the first row, in the middle of its third column, well away from
    // the cells' text and the ends of the frame.
    const QPoint rowEdge(list->visualRect(list->model()->index(0, 2)).center().x(),
                         list->visualRect(list->model()->index(0, 0)).top());
    auto *value = control<QLineEdit>(u"编辑框3");
    auto *text = control<QPlainTextEdit>(u"编辑框5");
    // drawn is the widget whose picture shows the frame, which need not be the one with the focus;
    // edge is in its coordinates, and under is the colour the frame has to stand out from.
    const struct {
        QWidget *focused;
        QWidget *drawn;
        QPoint edge;
        QColor under;
    } kPlaces[] = {
        {list, list->viewport(), rowEdge, list->palette().color(QPalette::Highlight)},
        {value, value, QPoint(value->width() / 2, 1), Qt::white},
        // Round the multi-line box, by the frame that holds it.
        {text, text->parentWidget(), text->geometry().topLeft() + QPoint(text->width() / 2, -1),
         Qt::white},
    };
    for (const auto &place : kPlaces) {
        place.focused->setFocus(Qt::TabFocusReason);
        const QColor drawn(place.drawn->grab().toImage().pixel(place.edge));
        QCOMPARE(drawn, focusFrameColour(place.under));
        QVERIFY(contrastRatio(drawn, place.under) >= 3.0);
        // Takes the focus away again; the same pixel then has to change, which proves that it was
        // the frame and not a fixed line of the control.
        control<QWidget>(u"超级按钮1")->setFocus(Qt::TabFocusReason);
        QVERIFY(QColor(place.drawn->grab().toImage().pixel(place.edge)) != drawn);
    }
}

QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
