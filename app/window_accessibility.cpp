/*
 * Gives the main window its accessible role and turns captions into names fit for reading aloud.
 */
#include "app/window_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

QAccessibleInterface *accessibleMainWindow(const QString &className, QObject *object) {
    // The widget check makes the cast below valid; null leaves other objects to the remaining
    // factories.
    if (className == u"MainWindow"_s && object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    }
    return nullptr;
}

} // namespace

QString boxName(const QString &groupCaption, const QString &caption) {
    // A caption's colon is for the eye; read aloud, it is noise ("关键词:").
    QString spoken = caption;
    // Strips ASCII and full-width colons, repeated ones too: "ID::" becomes "ID".
    while (spoken.endsWith(u':') || spoken.endsWith(u'：')) {
        spoken.chop(1);
    }
    if (groupCaption.isEmpty()) {
        return spoken;
    }
    return groupCaption + u' ' + spoken;
}

void installWindowAccessibility() {
    // A static's initialiser runs once, so building another window registers no second factory.
    static const bool installed = [] {
        QAccessible::installFactory(&accessibleMainWindow);
        return true;
    }();
    Q_UNUSED(installed);
}
