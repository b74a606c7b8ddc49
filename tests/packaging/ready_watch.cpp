// Loaded into the packaged program with LD_PRELOAD by check_package.sh: it watches the main
// window's caption and, once the window reports ready, prints what the desktop sees of the
// program and closes the window, so the program ends the way a user ends it. The program
// itself is not changed for it.

#include <QApplication>
#include <QIcon>
#include <QWidget>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

void say(const char *key, const QString &value) {
    std::printf("%s %s\n", key, qUtf8Printable(value));
    std::fflush(stdout);
}

QString sizesOf(const QIcon &icon) {
    QList<int> sides;
    for (const QSize &size : icon.availableSizes()) {
        sides.append(size.width() == size.height() ? size.width() : -1);
    }
    std::sort(sides.begin(), sides.end());
    QStringList texts;
    for (const int side : sides) {
        texts.append(QString::number(side));
    }
    return texts.join(u' ');
}

class ReadyWatcher : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        auto *window = qobject_cast<QWidget *>(watched);
        if (event->type() != QEvent::WindowTitleChange || window == nullptr ||
            !window->isWindow() || window->windowTitle().isEmpty() || reported_) {
            return false;
        }
        reported_ = true;
        say("caption", window->windowTitle());
        say("window_icon_sizes", sizesOf(window->windowIcon()));
        say("desktop_file_name", QGuiApplication::desktopFileName());
        QMetaObject::invokeMethod(window, &QWidget::close, Qt::QueuedConnection);
        return false;
    }

private:
    bool reported_ = false;
};

void watchForReady() {
    qApp->installEventFilter(new ReadyWatcher);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchForReady)
