// After releaseItemTable nothing that the table allocated remains: every byte
// allocated from initGlobals to the end of the load is freed again. Counted
// by the operator new and delete of tests/support/allocation_counter.

#include "data/item_table.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/test_streams.h"

#include <QTest>

class TestItemTableRelease : public QObject {
    Q_OBJECT

private slots:
    void releaseFreesWhatTheTableHolds_data();
    void releaseFreesWhatTheTableHolds();
};

void TestItemTableRelease::releaseFreesWhatTheTableHolds_data() {
    QTest::addColumn<bool>("embedded");
    QTest::addColumn<int>("highest");
    QTest::newRow("embedded block") << true << 3601;
    QTest::newRow("stream with long texts") << false << -40;
}

void TestItemTableRelease::releaseFreesWhatTheTableHolds() {
    QFETCH(bool, embedded);
    QFETCH(int, highest);
    std::vector<RecordPayloads> records(20);
    for (RecordPayloads &record : records) {
        for (int position = 1; position <= 42; ++position) {
            record[position] = std::string(40 + position, 'x'); // past any small-string buffer
        }
    }
    const std::vector<std::uint8_t> stream = chunkStream(records);

    const LiveAllocations before = liveAllocations();
    initGlobals();
    highestItemId = highest;
    if (embedded) {
        loadItemTable();
    } else {
        loadItemTableFrom(stream);
        highestItemId = highest - 3; // a second, smaller load releases the slots it drops
        loadItemTableFrom(stream);
    }
    const LiveAllocations loaded = liveAllocations();
    releaseItemTable();
    const LiveAllocations after = liveAllocations();
    highestItemId = 0;

    QVERIFY(loaded.blocks > before.blocks + 9); // the check counts what the load allocates
    QVERIFY(!itemTable);
    QVERIFY(!loadCounters);
    QCOMPARE(after.blocks, before.blocks);
    QCOMPARE(after.bytes, before.bytes);
}

QTEST_APPLESS_MAIN(TestItemTableRelease)
#include "test_item_table_release.moc"
