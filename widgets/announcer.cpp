#include "widgets/announcer.h"

using namespace Qt::StringLiterals;

Announcer::Announcer(QWidget *window) : QWidget(window) {
    setObjectName(u"announcer"_s);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Nothing to draw: a notification of no size leaves the fixed layout as it is.
    setGeometry(0, 0, 0, 0);
    hide();
}

void Announcer::announce(const QString &text) {
    // Hiding and showing again is what makes a screen reader speak it, also
    // for a text equal to the last one.
    hide();
    setAccessibleName(text);
    show();
}

Announcer *announcerOf(QWidget *control) {
    QWidget *window = control->window();
    auto *announcer = window->findChild<Announcer *>(QString(), Qt::FindDirectChildrenOnly);
    return announcer != nullptr ? announcer : new Announcer(window);
}

void announce(QWidget *control, const QString &text) {
    announcerOf(control)->announce(text);
}
