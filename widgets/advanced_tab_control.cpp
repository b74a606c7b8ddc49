#include "widgets/advanced_tab_control.h"

#include "widgets/announcer.h"

#include <QAccessible>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QToolButton>

TabPage::TabPage(const QString &title, QWidget *parent) : QWidget(parent) {
    setAccessibleName(title);
}

AdvancedTabControl::AdvancedTabControl(QWidget *parent) : QTabWidget(parent) {
    // Connected before the tab control connects its own handler, so that the
    // focus is placed before the old page hides: Qt would otherwise hand it
    // to the next tab stop of the window first, and then to the new page.
    auto *bar = new QTabBar;
    connect(bar, &QTabBar::currentChanged, this, &AdvancedTabControl::onPageAboutToShow);
    setTabBar(bar);
    connect(this, &QTabWidget::currentChanged, this, &AdvancedTabControl::onPageShown);
    // Not a tab stop: the headers are clicked, never reached with the keyboard.
    setFocusPolicy(Qt::NoFocus);
    tabBar()->setFocusPolicy(Qt::NoFocus);
    setUsesScrollButtons(false);
    // Hidden as they are, the scroll buttons would still take the focus.
    for (auto *button : tabBar()->findChildren<QToolButton *>()) {
        button->setFocusPolicy(Qt::NoFocus);
    }
}

QWidget *AdvancedTabControl::addPage(const QString &title) {
    auto *page = new TabPage(title);
    addTab(page, title);
    return page;
}

int steppedPage(int current, int step, int count) {
    if (count <= 0) {
        return -1;
    }
    return ((current + step) % count + count) % count;
}

void AdvancedTabControl::stepPage(int step) {
    setCurrentIndex(steppedPage(currentIndex(), step, count()));
}

QWidget *AdvancedTabControl::focusTarget(int index) const {
    QWidget *page = widget(index);
    if (page == nullptr) {
        return nullptr;
    }
    const auto canTakeFocus = [page](const QWidget *control) {
        return control != nullptr && control != page && page->isAncestorOf(control) &&
               control->isEnabled() && control->isVisibleTo(page) &&
               (control->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
    };
    if (QWidget *last = page->focusWidget(); canTakeFocus(last)) {
        return last;
    }
    for (QWidget *control = page->nextInFocusChain(); control != page;
         control = control->nextInFocusChain()) {
        if (canTakeFocus(control)) {
            return control;
        }
    }
    return nullptr;
}

void AdvancedTabControl::onPageAboutToShow(int index) {
    focusTarget_ = nullptr;
    QWidget *old = shownPage_ >= 0 ? widget(shownPage_) : nullptr;
    QWidget *focused = window()->focusWidget();
    if (old == nullptr || focused == nullptr || !old->isAncestorOf(focused)) {
        return;
    }
    focusTarget_ = focusTarget(index);
    if (focusTarget_ == nullptr) {
        emit focusHasNowhereToGo(index);
        return;
    }
    // The old page's controls must not pass the focus on as they hide: the
    // new page takes it straight from them, with one focus change.
    switching_ = true;
}

void AdvancedTabControl::onPageShown(int index) {
    switching_ = false;
    const int before = shownPage_;
    shownPage_ = index;
    if (focusTarget_ != nullptr) {
        // Qt hands the focus to the control that last had it on the new page,
        // even when it is disabled now (and so does not take it).
        QWidget *focused = window()->focusWidget();
        if (focused == nullptr || !widget(index)->isAncestorOf(focused) || !focused->isEnabled()) {
            focusTarget_->setFocus(Qt::TabFocusReason);
        }
        focusTarget_ = nullptr;
    }
    if (auto *stack = findChild<QStackedWidget *>()) {
        stack->setAccessibleName(tabText(index));
    }
    if (before < 0 || !QAccessible::isActive()) {
        return;
    }
    // Qt tells of the new header's selection; the old one's is left to us.
    QAccessibleEvent deselected(tabBar(), QAccessible::SelectionRemove);
    deselected.setChild(before);
    QAccessible::updateAccessibility(&deselected);
    // The focus stays where it was (the list, a side button) or moves into
    // the page: a screen reader says nothing of the new page in the first
    // case, and names it with the control it reads in the second.
    QWidget *focused = window()->focusWidget();
    if (isVisible() && (focused == nullptr || !widget(index)->isAncestorOf(focused))) {
        announce(this, tabText(index));
    }
}

bool AdvancedTabControl::focusNextPrevChild(bool next) {
    // Asked by a control of the page that is hiding, which still has the focus.
    if (switching_) {
        return true;
    }
    return QTabWidget::focusNextPrevChild(next);
}

void AdvancedTabControl::placeOnPage(QWidget *control, const QRect &place) {
    if (!originKnown_) {
        pageOrigin_ = predictedPageOrigin();
        originKnown_ = true;
    }
    control->setGeometry(place.translated(-pageOrigin_));
}

QPoint AdvancedTabControl::predictedPageOrigin() const {
    QStyleOptionTabWidgetFrame option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, this).topLeft();
}

void AdvancedTabControl::showEvent(QShowEvent *event) {
    QTabWidget::showEvent(event);
    alignPages();
}

void AdvancedTabControl::resizeEvent(QResizeEvent *event) {
    QTabWidget::resizeEvent(event);
    alignPages();
}

void AdvancedTabControl::alignPages() {
    if (!originKnown_ || count() == 0 || !isVisible()) {
        return;
    }
    const QPoint actual = widget(0)->mapTo(this, QPoint(0, 0));
    const QPoint shift = pageOrigin_ - actual;
    if (shift.isNull()) {
        return;
    }
    for (int i = 0; i < count(); ++i) {
        for (QObject *child : widget(i)->children()) {
            if (auto *control = qobject_cast<QWidget *>(child); control && !control->isWindow()) {
                control->move(control->pos() + shift);
            }
        }
    }
    pageOrigin_ = actual;
}
