#pragma once

// Finds a control of the main window by its name. Every control the item
// browser uses exists from the window's creation on, so a missing one is a
// programming error and stops the program at once.

#include <QString>
#include <QWidget>

template <typename Control> Control *findControl(const QWidget *window, const QString &name) {
    auto *control = window->findChild<Control *>(name);
    if (control == nullptr) {
        qFatal("the main window has no control %s of the expected kind", qUtf8Printable(name));
    }
    return control;
}
