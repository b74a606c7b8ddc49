// processEvents: handles what is queued and returns, as the main loop would;
// a request to quit stays for the loop to see.

#include "text/event_pump.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

const QEvent::Type kProbeEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

// Records the events it gets; can post another one for each it handles.
class Recorder : public QObject {
public:
    bool event(QEvent *event) override {
        if (event->type() != kProbeEvent) {
            return QObject::event(event);
        }
        ++handled;
        if (repostLimit > handled) {
            QCoreApplication::postEvent(this, new QEvent(kProbeEvent));
        }
        return true;
    }

    int handled = 0;
    int repostLimit = 0;
};

} // namespace

class TestEventPump : public QObject {
    Q_OBJECT

private slots:
    void handlesQueuedEvents_data();
    void handlesQueuedEvents();
    void returnsWhileHandlersKeepPosting();
    void runsQueuedCallsAndDueTimers();
    void deliversQueuedInput();
    void quitRequestStaysForTheLoop();
    void returnsAtOnceWhenNothingIsQueued();
};

void TestEventPump::handlesQueuedEvents_data() {
    QTest::addColumn<int>("count");
    QTest::newRow("one") << 1;
    QTest::newRow("many") << 500;
}

void TestEventPump::handlesQueuedEvents() {
    QFETCH(int, count);
    Recorder recorder;
    for (int i = 0; i < count; ++i) {
        QCoreApplication::postEvent(&recorder, new QEvent(kProbeEvent));
    }
    processEvents();
    QCOMPARE(recorder.handled, count);
}

void TestEventPump::returnsWhileHandlersKeepPosting() {
    // Each event handled posts another: a pump that waited for an empty queue
    // would handle all 100000 before returning.
    Recorder recorder;
    recorder.repostLimit = 100000;
    QCoreApplication::postEvent(&recorder, new QEvent(kProbeEvent));
    processEvents();
    QVERIFY(recorder.handled >= 1);
    QVERIFY2(recorder.handled < 100, qPrintable(QString::number(recorder.handled)));
    recorder.repostLimit = 0;
}

void TestEventPump::runsQueuedCallsAndDueTimers() {
    QObject context;
    QList<int> order;
    QMetaObject::invokeMethod(
        &context, [&] { order << 1; }, Qt::QueuedConnection);
    QMetaObject::invokeMethod(
        &context, [&] { order << 2; }, Qt::QueuedConnection);
    QTimer due;
    due.setSingleShot(true);
    connect(&due, &QTimer::timeout, &context, [&] { order << 3; });
    due.start(1);
    QTest::qSleep(20); // the timer is due before the pump runs
    processEvents();
    QCOMPARE(order, (QList<int>{1, 2, 3}));
}

void TestEventPump::deliversQueuedInput() {
    QLineEdit box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCoreApplication::postEvent(&box,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, u"a"_s));
    QCoreApplication::postEvent(&box,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, u"b"_s));
    QCOMPARE(box.text(), QString());
    processEvents();
    QCOMPARE(box.text(), u"ab"_s);
}

void TestEventPump::quitRequestStaysForTheLoop() {
    QEventLoop loop;
    bool pumpReturned = false;
    int handledAfterQuit = 0;
    Recorder recorder;
    QTimer::singleShot(0, &loop, [&] {
        loop.exit(7);
        QCoreApplication::postEvent(&recorder, new QEvent(kProbeEvent));
        processEvents();
        handledAfterQuit = recorder.handled;
        pumpReturned = true;
    });
    QTimer::singleShot(5000, &loop, [&] { loop.exit(-1); });
    // The loop ends with the code asked for, after the handler, pump included, returned.
    QCOMPARE(loop.exec(), 7);
    QVERIFY(pumpReturned);
    QCOMPARE(handledAfterQuit, 1);
}

void TestEventPump::returnsAtOnceWhenNothingIsQueued() {
    // The only event to come is a timer far ahead: a pump that waited for
    // more events would return only after handling it.
    bool timerFired = false;
    QTimer later;
    later.setSingleShot(true);
    connect(&later, &QTimer::timeout, this, [&] { timerFired = true; });
    later.start(3000);
    processEvents();
    QVERIFY(!timerFired);
    QVERIFY(later.isActive());
}

QTEST_MAIN(TestEventPump)
#include "test_event_pump.moc"
