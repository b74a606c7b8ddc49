#include "text/event_pump.h"

#include <QCoreApplication>
#include <QEventLoop>

void processEvents() {
    // Handles what is queued now and returns. A request to quit the event
    // loop is a flag on the loop, which this leaves for the loop to see.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}
