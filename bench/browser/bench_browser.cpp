// Speed of the item page on the real program: start-up to a filled list, list
// rebuilds with and without the per-row event pump, keyword rebuilds, and
// showing every item's details. Prints one "name value" line per figure.
//
//   bench_browser                 all figures
//   bench_browser --startup-only  only the moment the list was filled, as
//                                 nanoseconds of CLOCK_REALTIME, then exits

#include "app/start_program.h"
#include "browser/item_browser.h"
#include "text/event_pump.h"
#include "widgets/report_list.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Set in main before the program starts and read later from inside its event loop, where no
// argument can be passed.
bool startupOnly = false;
constexpr int kRebuildRuns = 15;
constexpr int kDetailRuns = 3;

// Takes the place of processEvents as the row pump, so that the two full rebuilds differ only in
// the pumping.
void doNothing() {}

// Sorts its own copy. The list must not be empty; the run counts of 15 and 3 are odd, so the
// result is the true middle value.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void print(const char *name, double value) {
    std::printf("%s %.3f\n", name, value);
}

template <typename Action> double millisecondsOf(Action action) {
    QElapsedTimer timer;
    timer.start();
    action();
    return timer.nsecsElapsed() / 1e6;
}

template <typename Action> double medianMilliseconds(int runs, Action action) {
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        times.push_back(millisecondsOf(action));
    }
    return median(times);
}

// Finds the widgets by the object names given in the layout table, so renaming a control there
// means changing it here too.
void measure(QWidget *window) {
    auto *browser = window->findChild<ItemBrowser *>();
    auto *list = window->findChild<ReportList *>(u"超级列表框1"_s);
    auto *keywordBox = window->findChild<QLineEdit *>(u"编辑框1"_s);
    ItemList &itemList = browser->itemList();

    const double pumped = medianMilliseconds(kRebuildRuns, [&] { itemList.onResetClicked(); });
    itemList.setRowPump(&doNothing);
    const double unpumped = medianMilliseconds(kRebuildRuns, [&] { itemList.onResetClicked(); });
    // The real pump goes back in before the keyword figures, which are therefore measured with
    // pumping.
    itemList.setRowPump(&processEvents);
    print("rows_full", list->rowCount());
    print("full_rebuild_pumped_ms", pumped);
    print("full_rebuild_unpumped_ms", unpumped);
    print("pump_ratio", pumped / unpumped);
    // One pump per row of the full list. The median for the whole loop, in milliseconds, becomes
    // microseconds per call: 7.2 ms for 3600 calls would print 2.
    const int pumps = list->rowCount();
    print("bare_pump_us", medianMilliseconds(kRebuildRuns,
                                             [&] {
                                                 for (int call = 0; call < pumps; ++call) {
                                                     processEvents();
                                                 }
                                             }) *
                              1000.0 / pumps);

    const auto keywordRebuild = [&](const QString &keyword, const char *timeName,
                                    const char *rowsName) {
        // Setting the text stays outside the timed part; the search runs through its click handler
        // directly.
        keywordBox->setText(keyword);
        print(timeName, medianMilliseconds(kRebuildRuns, [&] { itemList.onSearchClicked(); }));
        print(rowsName, list->rowCount());
    };
    keywordRebuild(u"sword"_s, "keyword_common_ms", "rows_common");
    keywordRebuild(u"铁"_s, "keyword_chinese_ms", "rows_chinese");
    keywordRebuild(u"zqxjv"_s, "keyword_nothing_ms", "rows_nothing");

    std::vector<double> perItem;
    for (int run = 0; run < kDetailRuns; ++run) {
        // Both ends of the range are shown, hence the + 1 in the divisor below.
        const double total = millisecondsOf([&] {
            for (ItemId id = kLowestItemId; id <= highestItemId; ++id) {
                browser->detailPanel().showItemDetails(id);
            }
        });
        perItem.push_back(total / (highestItemId - kLowestItemId + 1));
    }
    print("show_details_per_item_ms", median(perItem));
}

// Watches for the end of the first fill: the search button is enabled as the
// last step of filling the list.
class ReadyWatcher : public QObject {
protected:
    // Installed on the application, so it sees the events of every object in the main thread, and
    // returns false to let them all through unchanged.
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (!done_ && event->type() == QEvent::EnabledChange &&
            watched->objectName() == u"按钮1"_s && static_cast<QWidget *>(watched)->isEnabled()) {
            // Set before anything is measured: the rebuilds in measure() enable the same button
            // again and would otherwise start another round.
            done_ = true;
            timespec now{};
            // The wall clock, unlike a timer started in here, can be compared with a start time
            // taken by another process.
            clock_gettime(CLOCK_REALTIME, &now);
            std::printf("ready_realtime_ns %lld\n",
                        static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
            QWidget *window = static_cast<QWidget *>(watched)->window();
            // Measure once the first fill has returned to the event loop.
            QTimer::singleShot(0, qApp, [window] {
                if (!startupOnly) {
                    measure(window);
                }
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    bool done_ = false;
};

void watchForReady() {
    qApp->installEventFilter(new ReadyWatcher);
}

} // namespace

// Runs watchForReady from the constructor of the application object, which is created inside
// startProgram. That puts the filter in place before the first fill without changing the program's
// own start-up.
Q_COREAPP_STARTUP_FUNCTION(watchForReady)

int main(int argc, char **argv) {
    // Must come before startProgram, which runs the event loop in which the flag is read.
    startupOnly = argc > 1 && std::strcmp(argv[1], "--startup-only") == 0;
    return startProgram();
}
