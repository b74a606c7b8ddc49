#include "app/main_window.h"

#include "app/fonts.h"
#include "app/native_title.h"
#include "app/window_accessibility.h"
#include "app/window_geometry.h"
#include "app/window_layout.h"
#include "app/window_palette.h"
#include "browser/item_browser.h"
#include "data/item_table.h"
#include "widgets/accessible_controls.h"
#include "widgets/advanced_tab_control.h"
#include "widgets/caption_label.h"
#include "widgets/keyword_box.h"
#include "widgets/multi_line_box.h"
#include "widgets/outline_box.h"
#include "widgets/picture_box.h"
#include "widgets/report_list.h"
#include "widgets/return_key.h"
#include "widgets/side_button.h"
#include "widgets/value_box.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>
#include <QWindow>
#include <climits>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

constexpr ItemId kHighestItemId = 3601;

QString fromTable(const char16_t *text) {
    return text == nullptr ? QString() : QString::fromUtf16(text);
}

void setColours(QWidget *widget, QPalette::ColorRole role, QColor colour) {
    QPalette colours = widget->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        colours.setColor(group, role, colour);
    }
    widget->setPalette(colours);
}

QLineEdit *makeValueBox(const ControlEntry &entry, Qt::Alignment alignment, QWidget *parent) {
    auto *box = new ValueBox(fromTable(entry.text), parent);
    box->setAlignment(alignment | Qt::AlignVCenter);
    setColours(box, QPalette::Base, Qt::white);
    setColours(box, QPalette::Text, Qt::black);
    return box;
}

QPlainTextEdit *makeMultiLineBox(const ControlEntry &entry, QWidget *parent) {
    auto *box = new MultiLineBox(parent);
    // The caret shows while the box has the focus, as in a read-only edit box,
    // and the arrow keys move it through the text.
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box->setFrameShape(QFrame::NoFrame);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Long English names and Chinese runs break where they must.
    box->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    box->setTabChangesFocus(true);
    box->document()->setDocumentMargin(1);
    box->setPlainText(fromTable(entry.text));
    setColours(box, QPalette::Base, Qt::white);
    setColours(box, QPalette::Text, Qt::black);
    return box;
}

QWidget *makeControl(const ControlEntry &entry, const PageTheme &theme, QWidget *parent) {
    const QString text = fromTable(entry.text);
    switch (entry.kind) {
    case ControlKind::Label:
        return new CaptionLabel(text, QColor(theme.background), QColor(theme.text), parent);
    case ControlKind::PlainLabel: {
        auto *label = new QLabel(text, parent);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setWordWrap(false);
        label->setAutoFillBackground(true);
        setColours(label, QPalette::Window, windowPalette().color(QPalette::Button));
        setColours(label, QPalette::WindowText, Qt::black);
        return label;
    }
    case ControlKind::ValueBox:
        return makeValueBox(entry, Qt::AlignHCenter, parent);
    case ControlKind::RightValueBox:
        return makeValueBox(entry, Qt::AlignRight, parent);
    case ControlKind::MultiLineBox:
        return makeMultiLineBox(entry, parent);
    case ControlKind::KeywordBox: {
        auto *box = new KeywordBox(parent);
        box->setMaxLength(INT_MAX); // Qt's default stops at 32767 characters
        box->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        setColours(box, QPalette::Base, Qt::white);
        setColours(box, QPalette::Text, Qt::black);
        box->setEnabled(false);
        return box;
    }
    case ControlKind::DropDown: {
        auto *list = new QComboBox(parent);
        list->setEditable(false);
        for (const char16_t *choice : entry.entries) {
            list->addItem(fromTable(choice));
        }
        list->setCurrentIndex(0);
        list->setEnabled(false);
        return list;
    }
    case ControlKind::PushButton: {
        auto *button = new QPushButton(text, parent);
        button->setAutoDefault(false);
        clickOnReturn(button);
        button->setEnabled(false);
        return button;
    }
    case ControlKind::GroupBox: {
        auto *group = new QGroupBox(text, parent);
        group->setAlignment(Qt::AlignHCenter);
        setColours(group, QPalette::WindowText, Qt::black);
        return group;
    }
    case ControlKind::Frame:
        return new OutlineBox(parent);
    case ControlKind::PictureBox:
        return new PictureBox(parent);
    }
    return nullptr;
}

bool isTabStop(ControlKind kind) {
    switch (kind) {
    case ControlKind::ValueBox:
    case ControlKind::RightValueBox:
    case ControlKind::MultiLineBox:
    case ControlKind::KeywordBox:
    case ControlKind::DropDown:
    case ControlKind::PushButton:
        return true;
    default:
        return false;
    }
}

} // namespace

MainWindow::MainWindow(QWidget *parent) : QWidget(parent) {
    installWindowAccessibility();
    installAccessibleControls();
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QString());
    keepOwnLook();
    setAutoFillBackground(true);
    setColours(this, QPalette::Window, Qt::white);
    setFixedSize(clientSizeForFrame(QMargins()));

    buildControls();
    addTabPageKeys();

    loadStatusTimer_ = new QTimer(this);
    loadStatusTimer_->setObjectName(u"时钟1"_s);
    loadStatusTimer_->setInterval(kTimerIntervalMs);
    // The item page's behaviour (the load-status tick, the list, the search
    // and the detail pages) is attached to these controls here.
    new ItemBrowser(this);
    loadStatusTimer_->start();

    if (const QScreen *screen = this->screen()) {
        move(centredTopLeft(screen->availableGeometry(), kWindowOuterSize));
    }
}

void MainWindow::keepOwnLook() {
    // Set on the window itself, they pass to every control and outlast the
    // desktop theme's own palette and fonts, which a platform theme may apply
    // to the whole application after the window is built.
    setPalette(windowPalette());
    setFont(songFont());
}

void MainWindow::buildControls() {
    const std::vector<PageEntry> &pageEntries = windowPages();
    // The side buttons come first in the tab order, then the current page.
    for (const PageEntry &entry : pageEntries) {
        auto *button =
            new SideButton(fromTable(entry.sideButtonCaption), QColor(entry.theme.background),
                           QColor(entry.theme.text), this);
        button->setObjectName(fromTable(entry.sideButton));
        button->setGeometry(entry.sideButtonPlace);
        button->setFont(songFont());
        sideButtons_.push_back(button);
    }
    itemsButton_ = findChild<SideButton *>(u"超级按钮1"_s);
    connect(itemsButton_, &QAbstractButton::clicked, this, &MainWindow::onItemsButtonClicked);
    connect(findChild<SideButton *>(u"超级按钮2"_s), &QAbstractButton::clicked, this,
            &MainWindow::onNpcButtonClicked);
    connect(findChild<SideButton *>(u"超级按钮3"_s), &QAbstractButton::clicked, this,
            &MainWindow::onBuffButtonClicked);

    pages_ = new QStackedWidget(this);
    pages_->setObjectName(u"选择夹1"_s);
    pages_->setGeometry(kPageContainerPlace);
    pages_->setFocusPolicy(Qt::NoFocus);
    for (const PageEntry &entry : pageEntries) {
        auto *page = new QWidget;
        page->setAccessibleName(fromTable(entry.sideButtonCaption));
        pages_->addWidget(page);
        buildPage(entry, page);
    }
    pages_->setAccessibleName(sideButtons_.front()->text());
    itemsButton_->setCurrent(true);
}

void MainWindow::addTabPageKeys() {
    // The tab headers are no tab stops, so these keys reach the current page's
    // tabs from any control; as shortcuts they come before the focused control,
    // which therefore never sees them (Ctrl+PgDn would change a drop-down list's entry).
    const struct {
        QKeyCombination keys;
        int step;
    } kTabPageKeys[] = {
        {Qt::CTRL | Qt::Key_Tab, 1},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, -1},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, -1},
        {Qt::CTRL | Qt::Key_PageDown, 1},
        {Qt::CTRL | Qt::Key_PageUp, -1},
    };
    for (const auto &key : kTabPageKeys) {
        auto *shortcut = new QShortcut(QKeySequence(key.keys), this);
        const int step = key.step;
        connect(shortcut, &QShortcut::activated, this, [this, step] { stepTabPage(step); });
    }
}

void MainWindow::stepTabPage(int step) {
    if (auto *tabs = pages_->currentWidget()->findChild<AdvancedTabControl *>()) {
        tabs->stepPage(step);
    }
}

void MainWindow::buildPage(const PageEntry &entry, QWidget *page) {
    std::vector<ReportColumn> columns;
    for (const ColumnEntry &column : entry.columns) {
        columns.push_back({fromTable(column.title), column.width, column.alignment});
    }
    auto *list = new ReportList(std::move(columns), page);
    list->setObjectName(fromTable(entry.reportList));
    list->setGeometry(kReportListPlace);
    list->setEnabled(false);
    list->setAccessibleName(fromTable(entry.sideButtonCaption));

    auto *tabs = new AdvancedTabControl(page);
    tabs->setObjectName(fromTable(entry.tabControl));
    tabs->setFont(songFont());
    tabs->setGeometry(kTabControlPlace);
    std::vector<QWidget *> tabPages;
    for (const char16_t *title : entry.tabTitles) {
        tabPages.push_back(tabs->addPage(fromTable(title)));
    }
    connect(tabs, &AdvancedTabControl::focusHasNowhereToGo, this,
            &MainWindow::onTabPageWithoutFocus);

    QHash<QString, QWidget *> created;
    for (const ControlEntry &control : entry.controls) {
        QWidget *parent = control.box != nullptr
                              ? created.value(fromTable(control.box))
                              : tabPages.at(static_cast<std::size_t>(control.tabPage));
        QWidget *widget = makeControl(control, entry.theme, parent);
        widget->setObjectName(fromTable(control.name));
        widget->setFocusPolicy(isTabStop(control.kind) ? Qt::StrongFocus : Qt::NoFocus);
        if (control.box != nullptr) {
            widget->setGeometry(control.place);
        } else {
            tabs->placeOnPage(widget, control.place);
        }
        created.insert(widget->objectName(), widget);
    }
    for (const ControlEntry &control : entry.controls) {
        auto *label = control.label != nullptr
                          ? qobject_cast<QLabel *>(created.value(fromTable(control.label)))
                          : nullptr;
        if (label != nullptr) {
            nameAfterCaption(created.value(fromTable(control.name)), label,
                             control.group != nullptr
                                 ? qobject_cast<QLabel *>(created.value(fromTable(control.group)))
                                 : nullptr);
        }
    }
}

void MainWindow::nameAfterCaption(QWidget *control, QLabel *label, const QLabel *group) {
    // A screen reader announces a box or picture by its caption, and keeps up
    // with the captions the detail pages rewrite. The buddy gives the control
    // a labelled-by relation: a drop-down list is named by its entry on Linux,
    // and its caption reaches a screen reader only that way.
    const QString groupCaption = group != nullptr ? group->text() : QString();
    control->setAccessibleName(boxName(groupCaption, label->text()));
    // A screen reader reads the linked caption in place of the name, which
    // would drop the heading that tells the boxes of a shared caption apart.
    if (group == nullptr) {
        label->setBuddy(control);
    }
    if (auto *caption = qobject_cast<CaptionLabel *>(label)) {
        connect(caption, &CaptionLabel::captionChanged, control,
                [control, groupCaption](const QString &text) {
                    control->setAccessibleName(boxName(groupCaption, text));
                });
    }
}

void MainWindow::onWindowCreated() {
    highestItemId = kHighestItemId;
    itemsButton_->setFocus(Qt::OtherFocusReason);
    loadItemTable();
}

void MainWindow::onWindowCloseQuery() {
    // No answer to the query: the program ends here, running the cleanup
    // registered with std::atexit, whatever handler or pump is below us.
    std::exit(0);
}

void MainWindow::onItemsButtonClicked() {
    showPage(Page::items);
}

void MainWindow::onNpcButtonClicked() {
    showPage(Page::npcs);
}

void MainWindow::onBuffButtonClicked() {
    showPage(Page::buffs);
}

void MainWindow::showPage(Page page) {
    pages_->setCurrentIndex(static_cast<int>(page));
    pages_->setAccessibleName(pages_->currentWidget()->accessibleName());
    for (std::size_t i = 0; i < sideButtons_.size(); ++i) {
        sideButtons_[i]->setCurrent(static_cast<int>(i) == static_cast<int>(page));
    }
}

void MainWindow::onTabPageWithoutFocus() {
    // A tab page whose controls are all disabled would leave the focus on a
    // hidden control, or on the page itself, which shows no focus and has no
    // name: the button of the page showing takes it instead.
    sideButtons_.at(static_cast<std::size_t>(pages_->currentIndex()))
        ->setFocus(Qt::OtherFocusReason);
}

void MainWindow::closeEvent(QCloseEvent *) {
    onWindowCloseQuery();
}

void MainWindow::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    clearNativeTitle(this);
    fitToFrame();
}

void MainWindow::moveEvent(QMoveEvent *event) {
    QWidget::moveEvent(event);
    fitToFrame();
}

void MainWindow::changeEvent(QEvent *event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        refuseFullScreen();
    }
    if (event->type() == QEvent::WindowTitleChange) {
        clearNativeTitle(this);
        // The window is named by its caption; Qt does not say when that changes.
        QAccessibleEvent nameChanged(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&nameChanged);
    }
}

void MainWindow::refuseFullScreen() {
    // The window has one fixed size; a window manager asked to show it full
    // screen (or maximised) takes its frame off, and would leave it frameless
    // in the corner on the way back. It goes back to its frame and place.
    constexpr Qt::WindowStates kRefused = Qt::WindowFullScreen | Qt::WindowMaximized;
    if (windowState() & kRefused) {
        setWindowState(windowState() & ~kRefused);
        if (placeWithFrame_) {
            move(*placeWithFrame_);
        }
    }
}

void MainWindow::fitToFrame() {
    const QWindow *window = windowHandle();
    if (window == nullptr || (windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized))) {
        return;
    }
    const QMargins frame = window->frameMargins();
    // A frame that goes away is a full-screen request under way, whose state
    // change comes after the move: the window keeps its size and its place.
    if (frame.isNull() && framed_) {
        return;
    }
    framed_ = !frame.isNull();
    if (framed_) {
        placeWithFrame_ = pos();
    }
    const QSize client = clientSizeForFrame(frame);
    if (client != size()) {
        setFixedSize(client);
    }
}
