// After releaseItemTable nothing that the table allocated remains: every byte
// allocated from initGlobals to the end of the load is freed again. Counted
// by this program's own operator new and delete.

#include "data/item_table.h"
#include "test_streams.h"

#include <QTest>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Live allocations made through operator new, by count and bytes.
std::atomic<long long> liveBlocks{0};
std::atomic<long long> liveBytes{0};

// Each block carries its size in front, so that delete can count it.
constexpr std::size_t kHeader = alignof(std::max_align_t);

void *countedAlloc(std::size_t size) {
    void *raw = std::malloc(size + kHeader);
    if (raw == nullptr) {
        throw std::bad_alloc();
    }
    *static_cast<std::size_t *>(raw) = size;
    liveBlocks += 1;
    liveBytes += static_cast<long long>(size);
    return static_cast<char *>(raw) + kHeader;
}

void countedFree(void *block) noexcept {
    if (block == nullptr) {
        return;
    }
    void *raw = static_cast<char *>(block) - kHeader;
    liveBlocks -= 1;
    liveBytes -= static_cast<long long>(*static_cast<std::size_t *>(raw));
    std::free(raw);
}

struct Live {
    long long blocks;
    long long bytes;
};

Live live() {
    return {liveBlocks.load(), liveBytes.load()};
}

} // namespace

void *operator new(std::size_t size) {
    return countedAlloc(size);
}
void *operator new[](std::size_t size) {
    return countedAlloc(size);
}
void operator delete(void *block) noexcept {
    countedFree(block);
}
void operator delete[](void *block) noexcept {
    countedFree(block);
}
void operator delete(void *block, std::size_t) noexcept {
    countedFree(block);
}
void operator delete[](void *block, std::size_t) noexcept {
    countedFree(block);
}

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

    const Live before = live();
    initGlobals();
    highestItemId = highest;
    if (embedded) {
        loadItemTable();
    } else {
        loadItemTableFrom(stream);
        highestItemId = highest - 3; // a second, smaller load releases the slots it drops
        loadItemTableFrom(stream);
    }
    const Live loaded = live();
    releaseItemTable();
    const Live after = live();
    highestItemId = 0;

    QVERIFY(loaded.blocks > before.blocks + 9); // the check counts what the load allocates
    QVERIFY(!itemTable);
    QVERIFY(!loadCounters);
    QCOMPARE(after.blocks, before.blocks);
    QCOMPARE(after.bytes, before.bytes);
}

QTEST_APPLESS_MAIN(TestItemTableRelease)
#include "test_item_table_release.moc"
