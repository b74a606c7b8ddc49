// The record schema the catalog tools share, held against the program's loader: a chunk at
// each position must land in the record field the schema names for it.

#include "data/item_table.h"
#include "record_schema.h"
#include "tests/support/test_streams.h"

#include <QTest>

#include <array>
#include <set>

namespace {

// The payload written at a position: unique, so a chunk that lands in the wrong field shows.
std::string payloadOf(int position) {
    return "p" + std::to_string(position);
}

// The record's text fields in the order the record declares them. The binding fails to
// compile if a field is added or removed, so the schema cannot silently fall out of step.
std::array<const std::string *, kPositionsPerRecord - 1> textFieldsInOrder(const ItemRecord &r) {
    const auto &[icon, f01, f02, f03, f04, f05, f06, f07, f08, f09, f10, f11, f12, f13, f14, f15,
                 f16, f17, f18, f19, f20, f21, f22, f23, f24, f25, f26, f27, f28, f29, f30, f31,
                 f32, f33, f34, f35, f36, f37, f38, f39, f40, f41] = r;
    (void)icon;
    return {&f01, &f02, &f03, &f04, &f05, &f06, &f07, &f08, &f09, &f10, &f11, &f12, &f13, &f14,
            &f15, &f16, &f17, &f18, &f19, &f20, &f21, &f22, &f23, &f24, &f25, &f26, &f27, &f28,
            &f29, &f30, &f31, &f32, &f33, &f34, &f35, &f36, &f37, &f38, &f39, &f40, &f41};
}

} // namespace

class TestRecordSchema : public QObject {
    Q_OBJECT

private slots:
    void init() {
        initGlobals();
        highestItemId = kLowestItemId; // one slot: the record of the lowest id
    }
    void cleanup() { releaseItemTable(); }

    void eachPositionFeedsTheFieldTheSchemaNames() {
        RecordPayloads payloads;
        for (int position = 1; position <= kPositionsPerRecord; ++position) {
            payloads[position] = payloadOf(position);
        }
        loadItemTableFrom(chunkStream({payloads}));
        const ItemRecord *record = findItemRecord(kLowestItemId);
        QVERIFY(record);
        const auto texts = textFieldsInOrder(*record);
        for (const FieldSchema &schema : recordSchema()) {
            const std::string expected = payloadOf(schema.position);
            if (schema.recordOrder == 0) {
                QCOMPARE(schema.kind, ValueKind::Png);
                QCOMPARE(std::string(record->icon.begin(), record->icon.end()), expected);
            } else {
                QCOMPARE(*texts[static_cast<std::size_t>(schema.recordOrder - 1)], expected);
            }
        }
    }

    void keysAndRecordPlacesAreUnique() {
        std::set<std::string_view> keys;
        std::set<int> places;
        for (const FieldSchema &schema : recordSchema()) {
            QVERIFY2(keys.insert(schema.field).second, schema.field.data());
            QVERIFY(places.insert(schema.recordOrder).second);
            QCOMPARE(findFieldSchema(schema.field), &schema);
            QCOMPARE(&schemaOf(static_cast<Field>(schema.position)), &schema);
        }
        QCOMPARE(findFieldSchema("nosuchkey"), nullptr);
    }

    void recordOrderListsEveryFieldOnce() {
        const auto &order = fieldsInRecordOrder();
        for (std::size_t i = 0; i < order.size(); ++i) {
            QCOMPARE(schemaOf(order[i]).recordOrder, static_cast<int>(i));
        }
    }
};

QTEST_APPLESS_MAIN(TestRecordSchema)
#include "test_record_schema.moc"
