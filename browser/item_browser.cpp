#include "browser/item_browser.h"

#include "browser/window_controls.h"
#include "widgets/report_list.h"

#include <QTimer>

using namespace Qt::StringLiterals;

ItemBrowser::ItemBrowser(QWidget *window)
    : QObject(window), window_(window), timer_(findControl<QTimer>(window, u"时钟1"_s)),
      panel_(window), list_(window, panel_) {
    connect(timer_, &QTimer::timeout, this, &ItemBrowser::onLoadStatusTick);
    connect(findControl<ReportList>(window, u"超级列表框1"_s), &ReportList::currentRowChanged, this,
            [this] { panel_.onCurrentRowChanged(); });
}

void ItemBrowser::onLoadStatusTick() {
    // The counters of records to load and loaded stay equal for the whole
    // run, since the table is loaded in one pass before the first tick.
    if (loadCounters != nullptr && loadCounters->loaded != loadCounters->toLoad) {
        return;
    }
    // Stopping, not an interval of 0, which would make a Qt timer fire
    // whenever the event loop is idle.
    timer_->stop();
    window_->setWindowTitle(u"Bramblox v1.3.0.8百科 - 加载完毕!"_s);
    findControl<QWidget>(window_, u"超级列表框1"_s)->setEnabled(true);
    list_.refreshItemList(std::string());
}
