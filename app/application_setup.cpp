#include "app/application_setup.h"

#include "app/fonts.h"

#include <QApplication>
#include <QStyleFactory>

using namespace Qt::StringLiterals;

void setUpApplication() {
    // One style everywhere, so that the fixed layout looks the same on every desktop.
    if (QStyle *style = QStyleFactory::create(u"Fusion"_s)) {
        QApplication::setStyle(style);
    }
    installFontSubstitutions();
    QApplication::setFont(songFont());
}
