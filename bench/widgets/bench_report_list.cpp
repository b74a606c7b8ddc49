// Speed of a full rebuild of a shown report list: 3,650 rows of five cells,
// with and without an event pump after every row, as the item list is filled.
// Prints one "name value" line per figure; bench/widgets/run prints the table.

#include "app/application_setup.h"
#include "text/event_pump.h"
#include "widgets/report_list.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int kRows = 3650;
constexpr int kRuns = 15;

void noPump() {}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// One rebuild as the item list does it; returns milliseconds.
double rebuild(ReportList &list, void (*pump)()) {
    QElapsedTimer timer;
    timer.start();
    list.deleteAllRows();
    for (int id = 1; id <= kRows; ++id) {
        const int row = list.appendRow(std::to_string(id));
        list.setCellText(row, 1, std::to_string(id % 11));
        list.setCellText(row, 2, "Copper Shortsword " + std::to_string(id));
        list.setCellText(row, 3, "\xC3\xFB\xB3\xC6");
        list.setCellText(row, 4, "\xBD\xFC\xD5\xBD");
        pump();
    }
    list.flushRows();
    pump();
    return timer.nsecsElapsed() / 1e6;
}

void print(const char *name, double value) {
    std::printf("%s %.3f\n", name, value);
}

} // namespace

int main(int argc, char **argv) {
    QApplication application(argc, argv);
    setUpApplication();
    QWidget window;
    window.resize(400, 490);
    ReportList list({{u"ID"_s, 35, Qt::AlignLeft},
                     {u"品质"_s, 40, Qt::AlignHCenter},
                     {u"英文名"_s, 120, Qt::AlignLeft},
                     {u"中文名"_s, 125, Qt::AlignLeft},
                     {u"类型"_s, 50, Qt::AlignLeft}},
                    &window);
    list.setGeometry(0, 0, 392, 478);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "the window was not shown\n");
        return 1;
    }

    std::vector<double> pumped;
    std::vector<double> unpumped;
    std::vector<double> batches;
    QSignalSpy inserted(list.model(), &QAbstractItemModel::rowsInserted);
    for (int run = 0; run < kRuns; ++run) {
        inserted.clear();
        pumped.push_back(rebuild(list, &processEvents));
        batches.push_back(inserted.size());
        unpumped.push_back(rebuild(list, &noPump));
    }

    // The same rebuild with the list not on screen: what is left of the
    // pumped time is the pump itself, not the view.
    window.hide();
    std::vector<double> hiddenPumped;
    for (int run = 0; run < kRuns; ++run) {
        hiddenPumped.push_back(rebuild(list, &processEvents));
    }
    window.show();

    QElapsedTimer timer;
    constexpr int kPumps = 100000;
    timer.start();
    for (int i = 0; i < kPumps; ++i) {
        processEvents();
    }
    const double pumpMicroseconds = timer.nsecsElapsed() / 1e3 / kPumps;

    print("platform_is_xcb", QGuiApplication::platformName() == u"xcb"_s ? 1 : 0);
    print("rebuild_pumped_ms", median(pumped));
    print("rebuild_unpumped_ms", median(unpumped));
    print("pump_ratio", median(pumped) / median(unpumped));
    print("view_batches_per_rebuild", median(batches));
    print("rebuild_pumped_hidden_ms", median(hiddenPumped));
    print("idle_pump_us", pumpMicroseconds);
    print("idle_pumps_per_rebuild_ms", pumpMicroseconds * kRows / 1e3);
    return 0;
}
