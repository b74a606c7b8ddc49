#pragma once

// The behaviour of the item page: the item list with its search controls, the
// detail panel, and the load-status tick that fills the list once the window
// is ready. The main window creates one and keeps it for its lifetime.

#include "browser/item_detail_panel.h"
#include "browser/item_list.h"

#include <QObject>

class QTimer;

class ItemBrowser : public QObject {
    Q_OBJECT

public:
    // window: the main window with every control of the item page and the
    // timer 时钟1, whose ticks this object handles from now on.
    explicit ItemBrowser(QWidget *window);

    // The first tick ends the start-up: the timer stops, the window gets its
    // ready caption, and the item list is enabled and filled.
    void onLoadStatusTick();

    ItemDetailPanel &detailPanel() { return panel_; }
    ItemList &itemList() { return list_; }

private:
    QWidget *window_;
    QTimer *timer_;
    ItemDetailPanel panel_;
    ItemList list_;
};
