// The keyword test, the category filters and the category an item is listed
// under, on small records.

#include "browser/item_filter.h"
#include "record_fixture.h"

#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(SearchKeyword)

class TestItemFilter : public QObject {
    Q_OBJECT

private slots:
    void keyword_data();
    void keyword();
    void unrepresentableKeywordMatchesNothing();
    void hugeKeyword();
    void categoryFilter_data();
    void categoryFilter();
    void categoryFilterOutsideTheEntries();
    void categoryName_data();
    void categoryName();
};

// Each row holds its texts as UTF-16, and keyword() turns the record and the keyword into GBK
// before the call, so the expected results are about GBK bytes. An id passes only when its whole
// decimal text equals the keyword; a name passes when it contains the keyword.
void TestItemFilter::keyword_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<bool>("passes");

    const QString sword = u"englishName=Iron Sword;name=铁剑"_s;
    QTest::newRow("empty keyword passes all") << 7 << u""_s << u""_s << true;
    QTest::newRow("id equals keyword") << 1 << u"englishName=Wood"_s << u"1"_s << true;
    // The id is compared whole: "11" contains "1" but does not equal it, and "Wood" has no digit
    // that could pass instead.
    QTest::newRow("id only contains keyword") << 11 << u"englishName=Wood"_s << u"1"_s << false;
    // Id 200 cannot match "1", so a pass here can only come from the name.
    QTest::newRow("digit in english name") << 200 << u"englishName=Wings 1"_s << u"1"_s << true;
    QTest::newRow("digit in chinese name") << 200 << u"name=翅膀1号"_s << u"1"_s << true;
    // With an empty record only the id can match, and id 1 is written "1", never "01".
    QTest::newRow("leading zero never an id") << 1 << u""_s << u"01"_s << false;
    QTest::newRow("negative id") << -5 << u""_s << u"-5"_s << true;
    QTest::newRow("plus sign is not an id") << 5 << u""_s << u"+5"_s << false;
    QTest::newRow("id with spaces") << 5 << u""_s << u" 5"_s << false;
    // Case is ignored in both directions: "SWORD" finds "Sword", and "iron s" in the next row
    // finds "Iron S".
    QTest::newRow("capitals find small letters") << 3 << sword << u"SWORD"_s << true;
    QTest::newRow("small letters find capitals") << 3 << sword << u"iron s"_s << true;
    QTest::newRow("chinese keyword") << 3 << sword << u"剑"_s << true;
    QTest::newRow("chinese keyword absent") << 3 << sword << u"弓"_s << false;
    // Spaces belong to the keyword. " Sword" is not in "IronSword", while the next row finds it in
    // "Iron Sword".
    QTest::newRow("leading space kept") << 3 << u"englishName=IronSword"_s << u" Sword"_s << false;
    QTest::newRow("leading space found") << 3 << sword << u" Sword"_s << true;
    QTest::newRow("trailing space kept") << 3 << sword << u"Sword "_s << false;
    QTest::newRow("description not searched") << 3 << u"description=sharp"_s << u"sharp"_s << false;
    // "啊啊" is B0 A1 B0 A1 in GBK; A1 B0, the bytes of "“", straddles the two.
    QTest::newRow("no match across characters") << 3 << u"name=啊啊"_s << u"“"_s << false;
    // The counterpart of the row above: "“啊" is A1 B0 B0 A1, so the same two bytes now begin on a
    // character boundary and count as a match.
    QTest::newRow("character at its start") << 3 << u"name=“啊"_s << u"“"_s << true;
    QTest::newRow("control character") << 3 << sword << u"\t"_s << false;
    QTest::newRow("full-width letters are other bytes") << 3 << sword << u"Ｉｒｏｎ"_s << false;
}

void TestItemFilter::keyword() {
    QFETCH(int, id);
    QFETCH(QString, record);
    QFETCH(QString, keyword);
    QFETCH(bool, passes);
    QCOMPARE(passesKeyword(id, makeRecord(record), gbk(keyword)), passes);
}

// An empty keyword and a missing one are opposites: std::string() lets the record pass, while a
// default SearchKeyword() matches nothing. The "?" names would expose a conversion that put "?" in
// place of a character without a GBK form.
void TestItemFilter::unrepresentableKeywordMatchesNothing() {
    const ItemRecord anything = makeRecord(u"englishName=?;name=?"_s);
    QVERIFY(passesKeyword(1, anything, std::string()));
    QVERIFY(!passesKeyword(1, anything, SearchKeyword()));
    QVERIFY(!passesKeyword(1, ItemRecord(), SearchKeyword()));
}

// 1 << 20 is 1048576 letters. The keyword is far longer than the four-letter name and must fail;
// against a name of the same length in capitals it must pass, so the case rule also holds at this
// size.
void TestItemFilter::hugeKeyword() {
    std::string megabyte(1 << 20, 'a');
    const ItemRecord record = makeRecord(u"englishName=aaaa"_s);
    QVERIFY(!passesKeyword(1, record, megabyte));
    QVERIFY(passesKeyword(1, makeRecord(u"englishName="_s + QString(1 << 20, u'A')), megabyte));
}

// The index is a position in the category list, where 0 filters nothing. Categories 1 to 11 ask
// only whether their field has text, so "tileId=0" and "isMelee=True" pass. Category 12 needs
// exactly "true" and also rejects records with a buff, block, wall or ranged field.
void TestItemFilter::categoryFilter_data() {
    QTest::addColumn<QString>("record");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("passes");

    QTest::newRow("none lets all pass") << u""_s << 0 << true;
    QTest::newRow("block") << u"tileId=4"_s << 1 << true;
    QTest::newRow("no block") << u"wallId=4"_s << 1 << false;
    QTest::newRow("block id 0 is still text") << u"tileId=0"_s << 1 << true;
    QTest::newRow("wall") << u"wallId=4"_s << 2 << true;
    QTest::newRow("head") << u"headSlot=1"_s << 3 << true;
    QTest::newRow("body") << u"bodySlot=1"_s << 4 << true;
    QTest::newRow("legs") << u"legSlot=1"_s << 5 << true;
    QTest::newRow("not legs") << u"bodySlot=1"_s << 5 << false;
    QTest::newRow("accessory") << u"isAccessory=true"_s << 6 << true;
    QTest::newRow("melee") << u"isMelee=true"_s << 7 << true;
    QTest::newRow("melee any text") << u"isMelee=True"_s << 7 << true;
    QTest::newRow("ranged") << u"isRanged=true"_s << 8 << true;
    QTest::newRow("magic") << u"isMagic=true"_s << 9 << true;
    QTest::newRow("summon") << u"isSummon=true"_s << 10 << true;
    QTest::newRow("not summon") << u"isMagic=true"_s << 10 << false;
    QTest::newRow("buff") << u"buffId=26"_s << 11 << true;
    QTest::newRow("consumable") << u"isConsumable=true"_s << 12 << true;
    QTest::newRow("consumable only true") << u"isConsumable=True"_s << 12 << false;
    QTest::newRow("consumable only whole true") << u"isConsumable=true "_s << 12 << false;
    QTest::newRow("consumable with buff") << u"isConsumable=true;buffId=3"_s << 12 << false;
    QTest::newRow("consumable block") << u"isConsumable=true;tileId=3"_s << 12 << false;
    QTest::newRow("consumable wall") << u"isConsumable=true;wallId=3"_s << 12 << false;
    QTest::newRow("consumable ammunition") << u"isConsumable=true;isRanged=true"_s << 12 << false;
    // Melee is not among the fields that keep an item out of the consumables, unlike ranged in the
    // row above.
    QTest::newRow("consumable melee") << u"isConsumable=true;isMelee=true"_s << 12 << true;
    QTest::newRow("consumable with buff is buff") << u"isConsumable=true;buffId=3"_s << 11 << true;
}

void TestItemFilter::categoryFilter() {
    QFETCH(QString, record);
    QFETCH(int, index);
    QFETCH(bool, passes);
    QCOMPARE(passesCategoryFilter(makeRecord(record), index), passes);
}

// An index outside 0 to 12 acts like 0 and lets even an empty record pass, whereas each index from
// 1 to 12 must reject that record.
void TestItemFilter::categoryFilterOutsideTheEntries() {
    for (int index : {-1, 13, 1000}) {
        QVERIFY(passesCategoryFilter(ItemRecord(), index));
    }
    for (int index = 1; index <= 12; ++index) {
        QVERIFY2(!passesCategoryFilter(ItemRecord(), index), qPrintable(QString::number(index)));
    }
}

// An item can pass several filters but is listed under one category. Rows with two or more
// category fields show that the lowest index wins: "tileId=1;isMelee=true" gives 1, although
// filter 7 would accept it too.
void TestItemFilter::categoryName_data() {
    QTest::addColumn<QString>("record");
    QTest::addColumn<int>("index");

    QTest::newRow("nothing") << u""_s << 0;
    QTest::newRow("block before melee") << u"tileId=1;isMelee=true"_s << 1;
    QTest::newRow("wall") << u"wallId=1;isConsumable=true"_s << 2;
    QTest::newRow("head") << u"headSlot=1;bodySlot=1;legSlot=1"_s << 3;
    QTest::newRow("body") << u"bodySlot=1;legSlot=1"_s << 4;
    QTest::newRow("legs") << u"legSlot=1;isAccessory=true"_s << 5;
    QTest::newRow("accessory") << u"isAccessory=true;isMelee=true"_s << 6;
    QTest::newRow("melee") << u"isMelee=true;isRanged=true"_s << 7;
    QTest::newRow("ranged ammunition") << u"isRanged=true;isConsumable=true"_s << 8;
    QTest::newRow("magic") << u"isMagic=true;isSummon=true"_s << 9;
    QTest::newRow("summon") << u"isSummon=true;buffId=1"_s << 10;
    QTest::newRow("consumable granting a buff") << u"buffId=1;isConsumable=true"_s << 11;
    QTest::newRow("consumable") << u"isConsumable=true"_s << 12;
    QTest::newRow("consumable needs true") << u"isConsumable=yes"_s << 0;
    QTest::newRow("unread fields") << u"rarity=3;value=100;damage=5"_s << 0;
}

void TestItemFilter::categoryName() {
    QFETCH(QString, record);
    QFETCH(int, index);
    QCOMPARE(categoryIndexOf(makeRecord(record)), index);
}

// No application object is created, which is enough because these tests use neither widgets nor an
// event loop.
QTEST_APPLESS_MAIN(TestItemFilter)
#include "test_item_filter.moc"
