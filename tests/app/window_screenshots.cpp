// Writes screenshots of the real program's window, on whatever platform Qt
// runs (scripts/screenshots runs it on a virtual X server): the item page with
// each of its three tabs, the NPC page and the BUFF page. Pages are switched
// through the side buttons' own handlers, as a click would. Once the list is
// filled, the item with the longest texts is picked on the information tab and
// the one with the most equipment values on the equipment tab, so that the
// pictures show the boxes full; item numbers given after the folder pick the
// items of the two tabs instead.
//
//   window_screenshots <folder> [information item] [equipment item]

#include "app/main_window.h"
#include "app/start_program.h"
#include "data/item_table.h"
#include "widgets/report_list.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <string>

using namespace Qt::StringLiterals;

namespace {

QString folder;
// The items to show on the information and equipment tabs; 0 picks by score.
ItemId informationItem = 0;
ItemId equipmentItem = 0;

MainWindow *mainWindow() {
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<MainWindow *>(widget)) {
            return window;
        }
    }
    return nullptr;
}

std::size_t textLength(const ItemRecord &record) {
    return record.description.size() + record.recipe.size() + record.drops.size() +
           record.name.size();
}

int equipmentValues(const ItemRecord &record) {
    int count = 0;
    for (const std::string *field :
         {&record.pickPower, &record.axePower, &record.hammerPower, &record.damage, &record.defense,
          &record.crit, &record.useSpeed, &record.knockback, &record.manaCost, &record.maxManaBonus,
          &record.manaCostReduction, &record.speedBonus, &record.damageBonus1, &record.critBonus1,
          &record.toolRange, &record.moveSpeedBonus}) {
        count += field->empty() ? 0 : 1;
    }
    return count;
}

// The list row of the item that scores highest, or -1 for an empty list.
template <typename Score> int bestRow(const ReportList *list, Score score) {
    int best = -1;
    long long bestScore = -1;
    for (int row = 0; row < list->rowCount(); ++row) {
        const std::string id = list->cellText(row, 0);
        if (id.empty()) {
            continue;
        }
        const ItemRecord *record = findItemRecord(std::atoi(id.c_str()));
        if (record != nullptr && static_cast<long long>(score(*record)) > bestScore) {
            bestScore = static_cast<long long>(score(*record));
            best = row;
        }
    }
    return best;
}

// The list row of the item, or -1 when it is not listed.
int rowOfItem(const ReportList *list, ItemId id) {
    for (int row = 0; row < list->rowCount(); ++row) {
        if (list->cellText(row, 0) == std::to_string(id)) {
            return row;
        }
    }
    return -1;
}

void selectRow(ReportList *list, int row) {
    if (row >= 0) {
        list->selectRow(row);
        list->scrollTo(list->model()->index(row, 0));
    }
    QApplication::processEvents();
}

// As a mouse click does: the button takes the focus, then acts.
void clickSideButton(MainWindow *window, const char16_t *name) {
    auto *button = window->findChild<QAbstractButton *>(QString::fromUtf16(name));
    button->setFocus(Qt::MouseFocusReason);
    button->click();
}

void save(MainWindow *window, const QString &name) {
    QApplication::processEvents();
    const QString path = QDir(folder).filePath(name + u".png"_s);
    if (!window->grab().save(path)) {
        std::fprintf(stderr, "could not write %s\n", qUtf8Printable(path));
        std::exit(2);
    }
    std::printf("%s\n", qUtf8Printable(path));
    std::fflush(stdout);
}

void takeScreenshots(MainWindow *window) {
    auto *tabs = window->findChild<QTabWidget *>(u"高级选择夹1"_s);
    auto *list = window->findChild<ReportList *>(u"超级列表框1"_s);
    clickSideButton(window, u"超级按钮1");

    tabs->setCurrentIndex(0);
    selectRow(list,
              informationItem != 0 ? rowOfItem(list, informationItem) : bestRow(list, textLength));
    save(window, u"item-information"_s);

    tabs->setCurrentIndex(1);
    selectRow(list,
              equipmentItem != 0 ? rowOfItem(list, equipmentItem) : bestRow(list, equipmentValues));
    save(window, u"item-equipment"_s);

    tabs->setCurrentIndex(2);
    save(window, u"item-search"_s);

    clickSideButton(window, u"超级按钮2");
    save(window, u"npc-page"_s);
    clickSideButton(window, u"超级按钮3");
    save(window, u"buff-page"_s);
    clickSideButton(window, u"超级按钮1");
    window->close();
}

// Ready: the caption is set and the search button enabled again after the
// first fill. A window that never gets ready is taken as it is.
void whenReady(int triesLeft) {
    MainWindow *window = mainWindow();
    const auto *search = window->findChild<QPushButton *>(u"按钮1"_s);
    const bool ready = !window->windowTitle().isEmpty() && search->isEnabled();
    if (ready || triesLeft == 0) {
        if (!ready) {
            std::fprintf(stderr, "the window did not get ready; taking it as it is\n");
        }
        takeScreenshots(window);
        return;
    }
    QTimer::singleShot(50, qApp, [triesLeft] { whenReady(triesLeft - 1); });
}

void atApplicationStart() {
    QTimer::singleShot(0, qApp, [] { whenReady(200); });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(atApplicationStart)

int main(int argc, char **argv) {
    folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : u"."_s;
    informationItem = argc > 2 ? std::atoi(argv[2]) : 0;
    equipmentItem = argc > 3 ? std::atoi(argv[3]) : 0;
    QDir().mkpath(folder);
    return startProgram();
}
