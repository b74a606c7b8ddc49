#include "app/application_identity.h"

#include <QDirIterator>
#include <QGuiApplication>
#include <QIcon>

using namespace Qt::StringLiterals;

void setUpApplicationIdentity() {
    // The window manager and the task bar match the window to its desktop entry by this id.
    QGuiApplication::setDesktopFileName(QStringLiteral(WIKI_DESKTOP_ID));
    // The compiled-in icon theme tree holds one drawing per size; the icon picks the size
    // that fits, so no size is ever scaled from another.
    QIcon icon;
    QDirIterator pngs(u":/app_icon"_s, {u"*.png"_s}, QDir::Files, QDirIterator::Subdirectories);
    while (pngs.hasNext()) {
        icon.addFile(pngs.next());
    }
    QGuiApplication::setWindowIcon(icon);
}
