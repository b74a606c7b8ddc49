// The real program, startProgram and all, driven from inside by a test that
// runs it as a child process. The first argument picks what happens once the
// event loop runs; the program's own start-up never sees any argument. It
// prints what it saw, one "key value" line each, and the cleanup's result as
// the process ends.

#include "app/main_window.h"
#include "app/start_program.h"
#include "data/item_table.h"
#include "text/event_pump.h"
#include "widgets/report_list.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>
#include <QWindow>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

using namespace Qt::StringLiterals;

namespace {

std::string mode;
int rowsAdded = 0;
bool sawWindowBeingCreated = false;

void say(const char *key, const QString &value) {
    std::printf("%s %s\n", key, qUtf8Printable(value));
    std::fflush(stdout);
}

void say(const char *key, long long value) {
    say(key, QString::number(value));
}

// Registered before startProgram registers its cleanup, so it runs after it.
void reportCleanup() {
    say("rows_added", rowsAdded);
    say("table_after_exit", itemTable ? u"kept"_s : u"released"_s);
    say("counters_after_exit", loadCounters ? u"kept"_s : u"released"_s);
}

MainWindow *mainWindow() {
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<MainWindow *>(widget)) {
            return window;
        }
    }
    return nullptr;
}

// The first event the main window gets comes while it is being built, before
// its created event.
class CreationWatcher : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (!sawWindowBeingCreated && qobject_cast<MainWindow *>(watched) != nullptr) {
            sawWindowBeingCreated = true;
            say("created_highest_id", highestItemId);
            say("created_slots", itemTable ? static_cast<long long>(itemTable->size()) : -1);
        }
        return QObject::eventFilter(watched, event);
    }
};

void reportRunning() {
    say("running_highest_id", highestItemId);
    say("running_slots", static_cast<long long>(itemTable->size()));
    say("counters", u"%1 %2"_s.arg(loadCounters->toLoad).arg(loadCounters->loaded));
    say("focus",
        QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : u"none"_s);
    say("arguments", QCoreApplication::arguments().join(u' '));
    say("layout_direction", QGuiApplication::isRightToLeft() ? u"rtl"_s : u"ltr"_s);
    say("style", QApplication::style()->name());
}

void fillListAndCloseMidway(MainWindow *window) {
    auto *list = window->findChild<ReportList *>(u"超级列表框1"_s);
    list->setEnabled(true);
    for (int row = 0; row < 3650; ++row) {
        const int index = list->appendRow(std::to_string(row + 1));
        list->setCellText(index, 2, "name");
        ++rowsAdded;
        if (row == 300) {
            // As if the user closed the window while the list is rebuilt.
            QMetaObject::invokeMethod(window, &QWidget::close, Qt::QueuedConnection);
        }
        processEvents();
    }
    say("rebuild_finished", 1);
}

#if QT_CONFIG(xcb)
QString property(MainWindow *window, const char *name) {
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11->connection();
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, static_cast<xcb_window_t>(window->winId()), atom->atom,
                         XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
        nullptr);
    std::free(atom);
    if (reply == nullptr || reply->type == XCB_ATOM_NONE) {
        std::free(reply);
        return u"<none>"_s;
    }
    const QString value =
        QString::fromUtf8(static_cast<const char *>(xcb_get_property_value(reply)),
                          xcb_get_property_value_length(reply));
    std::free(reply);
    return u"[%1]"_s.arg(value);
}
#endif

void reportX11(MainWindow *window) {
#if QT_CONFIG(xcb)
    if (QGuiApplication::platformName() != u"xcb"_s) {
        say("x11", u"no"_s);
        return;
    }
    window->setWindowTitle(u"Bramblox v1.3.0.8百科 - 加载完毕!"_s);
    say("x11_ready_net_wm_name", property(window, "_NET_WM_NAME"));
    const QRect frame = window->frameGeometry();
    const QRect screen = window->screen()->availableGeometry();
    say("x11_outer", u"%1x%2"_s.arg(frame.width()).arg(frame.height()));
    say("x11_centre_offset", u"%1,%2"_s.arg(frame.center().x() - screen.center().x())
                                 .arg(frame.center().y() - screen.center().y()));
#else
    say("x11", u"no"_s);
#endif
}

void act(MainWindow *window) {
    reportRunning();
    if (mode == "rebuild") {
        fillListAndCloseMidway(window);
    } else if (mode == "end-loop") {
        // The loop ends without a close query (Qt's quit() would close the
        // windows first).
        QCoreApplication::exit(0);
    } else if (mode == "quit") {
        QCoreApplication::quit();
    } else if (mode == "x11") {
        reportX11(window);
        window->close();
    } else {
        window->close();
    }
}

// The window is handed the input a moment after the loop starts.
void whenActive(MainWindow *window, int triesLeft) {
    if (window->isActiveWindow() || triesLeft == 0) {
        say("active", window->isActiveWindow() ? 1 : 0);
        act(window);
        return;
    }
    QTimer::singleShot(10, window, [window, triesLeft] { whenActive(window, triesLeft - 1); });
}

void whenRunning() {
    MainWindow *window = mainWindow();
    if (window == nullptr) {
        say("error", u"no main window"_s);
        std::exit(3);
    }
    // The first turn of the event loop: queued calls come before any timer,
    // so the load-status tick has not run yet. Report the window as created,
    // then hold the tick, which belongs to the item page, so that what
    // follows does not depend on it.
    say("title", u"[%1]"_s.arg(window->windowTitle()));
#if QT_CONFIG(xcb)
    if (QGuiApplication::platformName() == u"xcb"_s) {
        say("x11_net_wm_name", property(window, "_NET_WM_NAME"));
        say("x11_wm_name", property(window, "WM_NAME"));
    }
#endif
    if (auto *tick = window->findChild<QTimer *>(u"时钟1"_s)) {
        say("tick_running", tick->isActive() ? 1 : 0);
        tick->stop();
    }
    whenActive(window, 500);
}

void atApplicationStart() {
    auto *watcher = new CreationWatcher;
    watcher->setParent(qApp);
    qApp->installEventFilter(watcher);
    QTimer::singleShot(0, qApp, &whenRunning);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(atApplicationStart)

int main(int argc, char **argv) {
    mode = argc > 1 ? argv[1] : "close";
    std::atexit(reportCleanup);
    const int code = startProgram();
    say("start_program_returned", code);
    return code;
}
