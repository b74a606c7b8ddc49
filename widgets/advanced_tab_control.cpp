#include "widgets/advanced_tab_control.h"

#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

AdvancedTabControl::AdvancedTabControl(QWidget *parent) : QTabWidget(parent) {
    // Not a tab stop: the headers are clicked, never reached with the keyboard.
    setFocusPolicy(Qt::NoFocus);
    tabBar()->setFocusPolicy(Qt::NoFocus);
    setUsesScrollButtons(false);
}

QWidget *AdvancedTabControl::addPage(const QString &title) {
    auto *page = new QWidget;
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
