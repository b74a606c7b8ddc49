// The item table and its loader: where each chunk position lands, how the
// table is sized, what a second load does, and the load of the block that is
// linked into the program.

#include "data/chunk_stream.h"
#include "data/item_data_resource.h"
#include "data/item_table.h"
#include "tests/support/test_streams.h"

#include <QTest>

using TextField = std::string ItemRecord::*;
Q_DECLARE_METATYPE(TextField)

namespace {

constexpr ItemId kHighestId = 3601;
// One record per id from -48 to 3601: 3601 + 48 + 1 = 3650.
constexpr std::size_t kRecords = 3650;
// Positions count from 1, so position p is the chunk at index p - 1 from the record's first chunk.
constexpr int kIconPosition = 2;

// The pointer to member lets one loop reach each text field. The icon is a byte vector, not a
// text, so it has no entry, and isEmpty and sameRecord look at it separately.
struct FieldPosition {
    const char *name;
    TextField field;
    int position;
};

// The chunk position that fills each text field.
const FieldPosition kFieldPositions[] = {
    {"englishName", &ItemRecord::englishName, 12},
    {"name", &ItemRecord::name, 13},
    {"description", &ItemRecord::description, 3},
    {"craftYield", &ItemRecord::craftYield, 21},
    {"recipe", &ItemRecord::recipe, 14},
    {"drops", &ItemRecord::drops, 4},
    {"isConsumable", &ItemRecord::isConsumable, 32},
    {"headSlot", &ItemRecord::headSlot, 22},
    {"bodySlot", &ItemRecord::bodySlot, 23},
    {"legSlot", &ItemRecord::legSlot, 19},
    {"isAccessory", &ItemRecord::isAccessory, 26},
    {"wallId", &ItemRecord::wallId, 33},
    {"tileId", &ItemRecord::tileId, 34},
    {"buffId", &ItemRecord::buffId, 24},
    {"rarity", &ItemRecord::rarity, 5},
    {"value", &ItemRecord::value, 9},
    {"useSpeed", &ItemRecord::useSpeed, 40},
    {"knockback", &ItemRecord::knockback, 27},
    {"pickPower", &ItemRecord::pickPower, 6},
    {"axePower", &ItemRecord::axePower, 1},
    {"hammerPower", &ItemRecord::hammerPower, 15},
    {"isMelee", &ItemRecord::isMelee, 10},
    {"isRanged", &ItemRecord::isRanged, 16},
    {"isMagic", &ItemRecord::isMagic, 11},
    {"isSummon", &ItemRecord::isSummon, 17},
    {"defense", &ItemRecord::defense, 20},
    {"damage", &ItemRecord::damage, 18},
    {"crit", &ItemRecord::crit, 7},
    {"manaCost", &ItemRecord::manaCost, 8},
    {"manaCostReduction", &ItemRecord::manaCostReduction, 25},
    {"speedBonus", &ItemRecord::speedBonus, 35},
    {"damageBonus1", &ItemRecord::damageBonus1, 37},
    {"damageBonus2", &ItemRecord::damageBonus2, 41},
    {"damageBonus3", &ItemRecord::damageBonus3, 38},
    {"damageBonus4", &ItemRecord::damageBonus4, 39},
    {"maxManaBonus", &ItemRecord::maxManaBonus, 42},
    {"critBonus1", &ItemRecord::critBonus1, 28},
    {"critBonus2", &ItemRecord::critBonus2, 36},
    {"critBonus3", &ItemRecord::critBonus3, 29},
    {"toolRange", &ItemRecord::toolRange, 30},
    {"moveSpeedBonus", &ItemRecord::moveSpeedBonus, 31},
};

std::string text(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char *>(bytes.data()), bytes.size()};
}

// Position p holds "p" and its number, the icon position a PNG-like run of
// bytes with zero bytes inside: each record distinct through the tag.
RecordPayloads everyPositionFilled(const std::string &tag) {
    RecordPayloads record;
    for (int position = 1; position <= 42; ++position) {
        record[position] = tag + "p" + std::to_string(position);
    }
    // Replaces the text the loop put there. The explicit 16 keeps the zero bytes, at which a plain
    // literal would end; a one-letter tag makes the icon 17 bytes long.
    record[kIconPosition] = std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16) + tag;
    return record;
}

// highestItemId has to be set before the load, which sizes the table from it. The release comes
// first to drop what initTestCase or an earlier load left, so no record is carried over.
void loadFresh(ItemId highest, const std::vector<std::uint8_t> &stream) {
    releaseItemTable();
    initGlobals();
    highestItemId = highest;
    loadItemTableFrom(stream);
}

// Ids start at -48, so n slots end at id n - 49: 2 slots give -47, 52 give 3. The cast comes
// before the subtraction, since an unsigned count below 49 would wrap around.
ItemId highestForSlots(std::size_t slotCount) {
    return static_cast<ItemId>(slotCount) - 49;
}

bool isEmpty(const ItemRecord &record) {
    for (const FieldPosition &field : kFieldPositions) {
        if (!(record.*field.field).empty()) {
            return false;
        }
    }
    return record.icon.empty();
}

bool sameRecord(const ItemRecord &a, const ItemRecord &b) {
    for (const FieldPosition &field : kFieldPositions) {
        if (a.*field.field != b.*field.field) {
            return false;
        }
    }
    return a.icon == b.icon;
}

} // namespace

class TestItemTable : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void positionFillsItsField_data();
    void positionFillsItsField();
    void iconIsCopiedByteForByte();
    void textsKeepTheirBytesUpToAZero();
    void tableHasOneSlotPerId();
    void resizeKeepsReleasesAndAddsRecords();
    void secondLoadChangesNothing();
    void onlyWholeRecordsAreStored();
    void recordsBeyondTheTableAreLeftOut();
    void brokenStreamKeepsTheRecordsBeforeTheBreak();
    void embeddedBlockIsConsumedExactly();
    void embeddedBlockLoadsIntoEveryRecord();
};

// Qt Test runs this before the other slots, so it sees the globals untouched. cleanup() does not
// follow it, so the empty table stays until the first loadFresh releases it.
void TestItemTable::initTestCase() {
    // The state before start-up's global set-up.
    QCOMPARE(highestItemId, 0);
    QVERIFY(!itemTable);
    initGlobals();
    QVERIFY(itemTable);
    QCOMPARE(itemTable->size(), std::size_t(0));
    QVERIFY(loadCounters);
    QCOMPARE(loadCounters->toLoad, 0);
    QCOMPARE(loadCounters->loaded, 0);
}

// Runs after each test function and data row, also a failed one, so that the global table and
// highest id do not leak into the next.
void TestItemTable::cleanup() {
    releaseItemTable();
    highestItemId = 0;
}

void TestItemTable::positionFillsItsField_data() {
    QTest::addColumn<TextField>("field");
    QTest::addColumn<int>("position");
    for (const FieldPosition &field : kFieldPositions) {
        QTest::newRow(field.name) << field.field << field.position;
    }
}

void TestItemTable::positionFillsItsField() {
    QFETCH(TextField, field);
    QFETCH(int, position);
    // The second record shows that records are 42 chunks apart: for position 12 the test expects
    // "ap12" from chunk index 11 and "bp12" from index 42 + 11 = 53.
    loadFresh(highestForSlots(2),
              chunkStream({everyPositionFilled("a"), everyPositionFilled("b")}));
    QCOMPARE(findItemRecord(-48)->*field, "ap" + std::to_string(position));
    QCOMPARE(findItemRecord(-47)->*field, "bp" + std::to_string(position));
}

void TestItemTable::iconIsCopiedByteForByte() {
    RecordPayloads withIcon = everyPositionFilled("a");
    RecordPayloads withoutIcon = everyPositionFilled("b");
    // A position without a payload becomes an empty chunk in the stream, so the positions after it
    // do not shift.
    withoutIcon.erase(kIconPosition);
    loadFresh(highestForSlots(2), chunkStream({withIcon, withoutIcon}));
    const std::vector<std::uint8_t> &icon = findItemRecord(-48)->icon;
    QCOMPARE(text(icon), withIcon[kIconPosition]);
    QCOMPARE(icon.size(), std::size_t(17)); // zero bytes included
    QVERIFY(findItemRecord(-47)->icon.empty());
}

void TestItemTable::textsKeepTheirBytesUpToAZero() {
    const RecordPayloads record = {
        {3, "First line\r\nsecond line"},
        {9, "basePrice*2+sellFee"}, // an irregular value stays as written
        {12, std::string("Slate\0Brick", 11)},
        {13, std::string("\0\xb0\xe5", 3)},
        {14, "\xcc\xfa\xd5\xe8\r\nOre[3]\r\n"},
        {22, "0"},
    };
    loadFresh(highestForSlots(1), chunkStream({record}));
    // Each text ends at its first zero byte: the English name stops at "Slate", and the name,
    // which starts with a zero, is empty although bytes follow. Other bytes, line breaks included,
    // arrive unchanged.
    const ItemRecord &loaded = *findItemRecord(-48);
    QCOMPARE(loaded.description, "First line\r\nsecond line");
    QCOMPARE(loaded.value, "basePrice*2+sellFee");
    QCOMPARE(loaded.englishName, "Slate");
    QCOMPARE(loaded.name, "");
    QCOMPARE(loaded.recipe, "\xcc\xfa\xd5\xe8\r\nOre[3]\r\n");
    QCOMPARE(loaded.headSlot, "0");
    QCOMPARE(loaded.rarity, "");
}

void TestItemTable::tableHasOneSlotPerId() {
    // Three records in the stream, 52 slots in the table: the rest stay blank.
    const std::vector<std::uint8_t> stream =
        chunkStream({everyPositionFilled("a"), everyPositionFilled("b"), everyPositionFilled("c")});
    // The table's size comes from the highest id, 3 + 48 + 1 = 52, not from the stream.
    loadFresh(3, stream);
    QCOMPARE(itemTable->size(), std::size_t(52));
    for (const std::unique_ptr<ItemRecord> &record : *itemTable) {
        QVERIFY(record);
    }
    // An id's slot is id + 48, so id 0 is slot 48 and id 3 the last slot, 51.
    QCOMPARE(findItemRecord(-48), (*itemTable)[0].get());
    QCOMPARE(findItemRecord(0), (*itemTable)[48].get());
    QCOMPARE(findItemRecord(3), (*itemTable)[51].get());
    QCOMPARE(findItemRecord(-46)->name, "cp13");
    QVERIFY(isEmpty(*findItemRecord(-45)));
    QVERIFY(isEmpty(*findItemRecord(3)));
    // The ids just outside both ends, then the extremes: INT32_MAX + 48 does not fit in 32 bits,
    // so the lookup has to give null without relying on that sum.
    QCOMPARE(findItemRecord(-49), nullptr);
    QCOMPARE(findItemRecord(4), nullptr);
    QCOMPARE(findItemRecord(INT32_MIN), nullptr);
    QCOMPARE(findItemRecord(INT32_MAX), nullptr);
    QCOMPARE(loadCounters->toLoad, 0);
    QCOMPARE(loadCounters->loaded, 0);
}

void TestItemTable::resizeKeepsReleasesAndAddsRecords() {
    std::vector<RecordPayloads> records;
    for (const char *tag : {"a", "b", "c", "d", "e", "f"}) {
        records.push_back(everyPositionFilled(tag));
    }
    const std::vector<std::uint8_t> stream = chunkStream(records);
    loadFresh(highestForSlots(5), stream);
    // Plain addresses, taken to tell whether a resize keeps the record objects. After the shrink
    // to 3 slots the last two dangle and must not be dereferenced.
    std::vector<const ItemRecord *> before;
    for (const std::unique_ptr<ItemRecord> &record : *itemTable) {
        before.push_back(record.get());
    }

    highestItemId = highestForSlots(3);
    loadItemTableFrom(stream);
    QCOMPARE(itemTable->size(), std::size_t(3));
    for (std::size_t slot = 0; slot < 3; ++slot) {
        // Shrinking leaves slots 0 to 2 in place, so pointers to those records stay valid across a
        // load.
        QCOMPARE((*itemTable)[slot].get(), before[slot]);
    }

    highestItemId = highestForSlots(6);
    loadItemTableFrom(stream);
    QCOMPARE(itemTable->size(), std::size_t(6));
    for (std::size_t slot = 0; slot < 3; ++slot) {
        QCOMPARE((*itemTable)[slot].get(), before[slot]);
    }
    QCOMPARE((*itemTable)[5]->englishName, "fp12");
}

void TestItemTable::secondLoadChangesNothing() {
    RecordPayloads sparse = {{2, "icon"}, {13, "\xb0\xe5"}, {28, "4"}, {37, "0.04"}};
    const std::vector<std::uint8_t> stream =
        chunkStream({everyPositionFilled("a"), sparse, everyPositionFilled("c")});
    loadFresh(highestForSlots(3), stream);
    // Copies, not pointers: the second load writes into the same record objects, so pointers would
    // compare a record with itself.
    std::vector<ItemRecord> first;
    for (const std::unique_ptr<ItemRecord> &record : *itemTable) {
        first.push_back(*record);
    }
    loadItemTableFrom(stream);
    QCOMPARE(itemTable->size(), first.size());
    for (std::size_t slot = 0; slot < first.size(); ++slot) {
        QVERIFY(sameRecord(*(*itemTable)[slot], first[slot]));
    }
    // Two equal loads could still both be wrong, so two fields are checked against the payloads
    // themselves.
    QCOMPARE(first[1].critBonus1, "4");
    QCOMPARE(first[1].damageBonus1, "0.04");
}

void TestItemTable::onlyWholeRecordsAreStored() {
    std::vector<std::uint8_t> stream =
        chunkStream({everyPositionFilled("a"), everyPositionFilled("b")});
    // The last chunk is a four-byte header and "cp42", 8 bytes, so cutting 7 leaves 1. The third
    // record then has 41 chunks, and none of them is stored.
    const std::vector<std::uint8_t> third = chunkStream({everyPositionFilled("c")});
    // The third record's last chunk cut to a single byte, which starts no chunk.
    stream.insert(stream.end(), third.begin(), third.end() - 7);
    // Slot 2 would belong to the cut record and slot 3 has no data at all; both must exist and be
    // blank.
    loadFresh(highestForSlots(4), stream);
    QCOMPARE(findItemRecord(-47)->maxManaBonus, "bp42");
    QVERIFY(isEmpty(*findItemRecord(-46)));
    QVERIFY(isEmpty(*findItemRecord(-45)));
}

void TestItemTable::recordsBeyondTheTableAreLeftOut() {
    loadFresh(highestForSlots(2), chunkStream({everyPositionFilled("a"), everyPositionFilled("b"),
                                               everyPositionFilled("c")}));
    QCOMPARE(itemTable->size(), std::size_t(2));
    QCOMPARE(findItemRecord(-47)->name, "bp13");
}

void TestItemTable::brokenStreamKeepsTheRecordsBeforeTheBreak() {
    std::vector<std::uint8_t> stream =
        chunkStream({everyPositionFilled("a"), everyPositionFilled("b")});
    // As a signed number this is -16. Splitting stops here, so the whole record appended after it
    // is not reached.
    appendInt32Le(stream, 0xfffffff0u); // a negative length
    const std::vector<std::uint8_t> more = chunkStream({everyPositionFilled("c")});
    stream.insert(stream.end(), more.begin(), more.end());
    // Three slots leave room for the third record, so its blank slot comes from the break and not
    // from the table's size.
    loadFresh(highestForSlots(3), stream);
    QCOMPARE(findItemRecord(-47)->name, "bp13");
    QVERIFY(isEmpty(*findItemRecord(-46)));
}

void TestItemTable::embeddedBlockIsConsumedExactly() {
    const std::span<const std::uint8_t> block = itemDataBlock();
    QVERIFY(block.size() > 8);
    // The block starts with the number 1, then the length of what follows these 8 bytes.
    QCOMPARE(readInt32Le(block), 1);
    QCOMPARE(std::size_t(readInt32Le(block.subspan(4))), block.size() - 8);
    const std::span<const std::uint8_t> stream = itemDataStream();
    QCOMPARE(stream.data(), block.data() + 8);
    QCOMPARE(stream.size(), block.size() - 8);
    ChunkList chunks;
    splitChunks(stream, chunks);
    QCOMPARE(chunks.size(), kRecords * 42);
    std::size_t consumed = 0;
    for (ChunkView chunk : chunks) {
        // Each chunk takes four bytes of header besides its payload. Bytes left unread behind the
        // last chunk would make the sum too small, a header cut short too large.
        consumed += 4 + chunk.size();
    }
    QCOMPARE(consumed, stream.size());
}

void TestItemTable::embeddedBlockLoadsIntoEveryRecord() {
    initGlobals();
    highestItemId = kHighestId;
    loadItemTable();
    QCOMPARE(itemTable->size(), kRecords);
    ChunkList chunks;
    splitChunks(itemDataStream(), chunks);
    QCOMPARE(chunks.size(), kRecords * 42);
    for (ItemId id = kLowestItemId; id <= kHighestId; ++id) {
        const ItemRecord *record = findItemRecord(id);
        QVERIFY(record);
        // For id 0 this is 48 * 42 = 2016; its name, position 13, is then at index 2016 + 13 - 1 =
        // 2028.
        const std::size_t first = std::size_t(id - kLowestItemId) * 42;
        for (const FieldPosition &field : kFieldPositions) {
            QCOMPARE(record->*field.field, bytesToText(chunks[first + field.position - 1]));
        }
        QCOMPARE(text(record->icon), text(chunks[first + kIconPosition - 1]));
        // The lower bound also ensures that the first 8 bytes, compared next, exist.
        QVERIFY(record->icon.size() >= 122 && record->icon.size() <= 2345);
        QCOMPARE(text(std::span(record->icon).first(8)), "\x89PNG\r\n\x1a\n");
        QVERIFY(record->drops.empty());
        QCOMPARE(record->englishName.empty(), id == 0);
    }
    // The blank record: its icon and nothing else.
    ItemRecord blank = *findItemRecord(0);
    // Cleared on a copy, because isEmpty counts the icon too and the table must stay as loaded for
    // the second load.
    blank.icon.clear();
    QVERIFY(isEmpty(blank));

    std::vector<ItemRecord> first;
    for (const std::unique_ptr<ItemRecord> &record : *itemTable) {
        first.push_back(*record);
    }
    loadItemTable();
    QCOMPARE(itemTable->size(), kRecords);
    for (std::size_t slot = 0; slot < kRecords; ++slot) {
        QVERIFY(sameRecord(*(*itemTable)[slot], first[slot]));
    }
}

QTEST_APPLESS_MAIN(TestItemTable)
#include "test_item_table.moc"
