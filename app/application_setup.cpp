#include "app/application_setup.h"

#include "app/fonts.h"

#include "app/window_palette.h"

#include <QApplication>
#include <QStyleFactory>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace {

// Qt's own texts (the edit boxes' context menus, for one) in simplified
// Chinese, like the rest of the window, whatever the desktop's language.
// They are compiled in: the program reads no file.
void installQtTranslations() {
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(u":/qt_translations/qtbase_zh_CN.qm"_s)) {
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

} // namespace

void setUpApplication() {
    // One style everywhere, so that the fixed layout looks the same on every desktop.
    if (QStyle *style = QStyleFactory::create(u"Fusion"_s)) {
        QApplication::setStyle(style);
    }
    installFontSubstitutions();
    QApplication::setFont(songFont());
    // Menus and tooltips, which are windows of their own, in the window's colours.
    QApplication::setPalette(windowPalette());
    installQtTranslations();
}
