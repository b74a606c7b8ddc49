#pragma once

// A status line that only a screen reader hears: a notification with no size
// that each announcement shows anew, for news that comes while the keyboard
// focus is elsewhere (the number of results after a rebuild, the page a key
// switched to). A screen reader speaks a notification when it is shown,
// wherever the focus is.

#include <QString>
#include <QWidget>

class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget *window);

    // Speaks text now; the same text twice is spoken twice.
    void announce(const QString &text);
    // The last text announced.
    QString lastAnnouncement() const { return accessibleName(); }
};

// The announcer of control's window, made on first use.
Announcer *announcerOf(QWidget *control);

// Speaks text through the announcer of control's window.
void announce(QWidget *control, const QString &text);
