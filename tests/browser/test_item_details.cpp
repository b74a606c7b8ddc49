// Every text of the two detail pages, derived from small records.

#include "browser/detail_texts.h"
#include "browser/item_details.h"
#include "record_fixture.h"

#include <QStringDecoder>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Lets a data row name the box to check as text. The lookup is exact, and an unknown name stops
// the run, so a misspelt row cannot pass unnoticed.
std::string ItemDetails::*detailField(const QString &name) {
    static const std::pair<const char16_t *, std::string ItemDetails::*> kFields[] = {
        {u"name", &ItemDetails::name},
        {u"number", &ItemDetails::number},
        {u"rarity", &ItemDetails::rarity},
        {u"description", &ItemDetails::description},
        {u"damage", &ItemDetails::damage},
        {u"defense", &ItemDetails::defense},
        {u"pickPower", &ItemDetails::pickPower},
        {u"axePower", &ItemDetails::axePower},
        {u"hammerPower", &ItemDetails::hammerPower},
        {u"manaCostReduction", &ItemDetails::manaCostReduction},
        {u"toolRange", &ItemDetails::toolRange},
        {u"moveSpeedBonus", &ItemDetails::moveSpeedBonus},
        {u"maxManaBonus", &ItemDetails::maxManaBonus},
        {u"manaCost", &ItemDetails::manaCost},
        {u"speedBonus", &ItemDetails::speedBonus},
        {u"worth", &ItemDetails::worth},
        {u"price", &ItemDetails::price},
        {u"recipe", &ItemDetails::recipe},
        {u"drops", &ItemDetails::drops},
        {u"recipeCaption", &ItemDetails::recipeCaption},
        {u"placement", &ItemDetails::placement},
        {u"placementCaption", &ItemDetails::placementCaption},
        {u"damageBonus", &ItemDetails::damageBonus},
        {u"critBonus", &ItemDetails::critBonus},
        {u"damageCaption", &ItemDetails::damageCaption},
        {u"critChance", &ItemDetails::critChance},
        {u"useSpeedTier", &ItemDetails::useSpeedTier},
        {u"knockbackTier", &ItemDetails::knockbackTier},
    };
    for (const auto &[fieldName, member] : kFields) {
        if (name == QStringView(fieldName)) {
            return member;
        }
    }
    qFatal("unknown detail field %s", qPrintable(name));
}

// What the pages show for the blank record, field by field.
const std::pair<const char16_t *, const char16_t *> kClearedPages[] = {
    {u"name", u"※ "},
    {u"number", u"※ "},
    {u"rarity", u"※ "},
    {u"description", u"※"},
    {u"damage", u"※"},
    {u"defense", u"※"},
    {u"pickPower", u"※"},
    {u"axePower", u"※"},
    {u"hammerPower", u"※"},
    {u"manaCostReduction", u"※"},
    {u"toolRange", u"※"},
    {u"moveSpeedBonus", u"※"},
    {u"maxManaBonus", u"※"},
    {u"manaCost", u"※"},
    {u"speedBonus", u"※"},
    {u"worth", u"※"},
    {u"price", u"※"},
    {u"recipe", u"※"},
    {u"drops", u"※"},
    {u"recipeCaption", u"合成"},
    {u"placement", u"※"},
    {u"placementCaption", u"未知"},
    {u"damageBonus", u"※"},
    {u"critBonus", u"※"},
    {u"damageCaption", u"伤害"},
    {u"critChance", u"※"},
    {u"useSpeedTier", u"※"},
    {u"knockbackTier", u"※"},
};

// Uses Qt's decoder, the counterpart of the encoder behind makeRecord, so neither direction relies
// on the program's codec. The length is passed explicitly, so the text need not end at a zero
// byte.
QString unicode(const std::string &gbkText) {
    QStringDecoder decoder("GBK");
    return decoder.decode(QByteArrayView(gbkText.data(), qsizetype(gbkText.size())));
}

} // namespace

// box() carries most of the cases: each row of box_data() gives an item number, a record text, the
// box to look at and the text expected in it. The other tests cover what single boxes cannot: the
// bytes of the fixed texts, and whole pages on which untouched boxes must stay cleared.
class TestItemDetails : public QObject {
    Q_OBJECT

private slots:
    void fixedTextsAreTheirGbkBytes_data();
    void fixedTextsAreTheirGbkBytes();
    void blankRecordClearsEveryBox();
    void weaponWithFewFields();
    void box_data();
    void box();
};

void TestItemDetails::fixedTextsAreTheirGbkBytes_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    // The bytes are copied with their length, because a string_view need not be zero-terminated.
    const auto add = [](const char *name, std::string_view bytes, const QString &text) {
        QTest::newRow(name) << QByteArray(bytes.data(), qsizetype(bytes.size())) << text;
    };
// A macro because #constant turns the constant's name into the row name, so a failure says which
// text is wrong.
#define row(constant, text) add(#constant, constant, text)
    row(kNotAvailable, u"※"_s);
    row(kNotAvailableSpaced, u"※ "_s);
    row(kRecipeCaption, u"合成"_s);
    row(kRecipeCaptionYieldOpen, u"合成("_s);
    row(kRecipeCaptionYieldClose, u")"_s);
    row(kPlacesBuff, u"BUFF"_s);
    row(kPlacesTile, u"砖块"_s);
    row(kPlacesWall, u"墙壁"_s);
    row(kPlacesNothing, u"未知"_s);
    row(kDamageCaption, u"伤害"_s);
    row(kMeleeDamageCaption, u"近战伤害"_s);
    row(kRangedDamageCaption, u"远程伤害"_s);
    row(kMagicDamageCaption, u"魔法伤害"_s);
    row(kSummonDamageCaption, u"召唤伤害"_s);
    row(kSpeedInsane, u"疯狂"_s);
    row(kSpeedVeryFast, u"非常快"_s);
    row(kSpeedFast, u"快速"_s);
    row(kSpeedAverage, u"一般"_s);
    row(kSpeedSlow, u"缓慢"_s);
    row(kSpeedVerySlow, u"非常慢"_s);
    row(kSpeedExtremelySlow, u"极其慢"_s);
    row(kSpeedSnail, u"蜗牛般"_s);
    row(kKnockbackNone, u"无"_s);
    row(kKnockbackExtremelyWeak, u"极弱"_s);
    row(kKnockbackVeryWeak, u"很弱"_s);
    row(kKnockbackWeak, u"弱"_s);
    row(kKnockbackAverage, u"普通"_s);
    row(kKnockbackStrong, u"强"_s);
    row(kKnockbackVeryStrong, u"很强"_s);
    row(kKnockbackExtremelyStrong, u"极强"_s);
    row(kKnockbackInsane, u"疯狂"_s);
#undef row
}

void TestItemDetails::fixedTextsAreTheirGbkBytes() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QStringEncoder encoder("GBK");
    // The QByteArray around encode() forces the conversion, as QCOMPARE needs two values of one
    // type.
    QCOMPARE(QByteArray(encoder.encode(text)), bytes);
}

void TestItemDetails::blankRecordClearsEveryBox() {
    // Id 0 matters here: the number box must then show the marker. An empty record with id -48,
    // tested further down, shows its number.
    const ItemDetails details = deriveItemDetails(0, ItemRecord());
    for (const auto &[field, text] : kClearedPages) {
        const QString name = QString::fromUtf16(field);
        // The call binds tighter than .*, so the field is looked up first and then read from
        // details.
        QCOMPARE(unicode(details.*detailField(name)), QString::fromUtf16(text));
    }
}

void TestItemDetails::weaponWithFewFields() {
    // The line breaks belong to the recipe, which ends at the next semicolon. Several fields a
    // weapon could have, such as rarity and crit, are left out on purpose of the check that their
    // boxes stay cleared.
    const ItemRecord record =
        makeRecord(u"name=铜短剑;craftYield=1;recipe=工作台\r\n铜锭 x7\r\n;value=2000;"
                   u"useSpeed=20;knockback=2;pickPower=40;isMelee=true;damage=5"_s);
    const ItemDetails details = deriveItemDetails(1, record);
    // Holds just the boxes that differ from the cleared pages. Value 2000 is 20 silver, and a
    // fifth of it, 400, is 4 silver. The 4% critical chance appears although the record sets no
    // crit.
    const std::pair<const char16_t *, const char16_t *> kChanged[] = {
        {u"name", u"铜短剑 "},
        {u"number", u"1 "},
        {u"recipe", u"工作台\r\n铜锭 x7\r\n"},
        {u"recipeCaption", u"合成(1)"},
        {u"pickPower", u"40%"},
        {u"damage", u"5"},
        {u"damageCaption", u"近战伤害"},
        {u"critChance", u"4%"},
        {u"useSpeedTier", u"非常快"},
        {u"knockbackTier", u"很弱"},
        {u"worth", u"4银"},
        {u"price", u"20银"},
    };
    // Walks through the full list of boxes and replaces the cleared text where kChanged has an
    // entry. A box that fills without being listed therefore fails the test, which checking
    // kChanged alone would miss.
    for (const auto &[field, cleared] : kClearedPages) {
        QString expected = QString::fromUtf16(cleared);
        for (const auto &[changedField, text] : kChanged) {
            // Views compare the characters. The bare pointers would compare addresses of literals
            // in two separate tables.
            if (QStringView(changedField) == QStringView(field)) {
                expected = QString::fromUtf16(text);
            }
        }
        const QString name = QString::fromUtf16(field);
        // The message gives the name of the box, since the loop itself would not show which one
        // failed.
        QVERIFY2(unicode(details.*detailField(name)) == expected, qPrintable(name));
    }
}

// Each row checks one box. Id 5 is used wherever the number is not what the row is about. Expected
// texts are in Unicode, and an empty expected text means an empty box, which is different from the
// ※ marker of a field that is not set.
void TestItemDetails::box_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("shown");

    // Boxes that follow their value with a space.
    QTest::newRow("name") << 5 << u"name=铁剑"_s << u"name"_s << u"铁剑 "_s;
    // The record is empty, so the number comes from the id alone.
    QTest::newRow("lowest number") << -48 << u""_s << u"number"_s << u"-48 "_s;
    QTest::newRow("highest number") << 3601 << u""_s << u"number"_s << u"3601 "_s;
    // A stored "0" is a value and is shown as such; it does not count as unset.
    QTest::newRow("rarity 0") << 5 << u"rarity=0"_s << u"rarity"_s << u"0 "_s;
    QTest::newRow("rarity negative") << 5 << u"rarity=-1"_s << u"rarity"_s << u"-1 "_s;

    // As is.
    QTest::newRow("description keeps line breaks")
        << 5 << u"description=一行\r\n二行"_s << u"description"_s << u"一行\r\n二行"_s;
    QTest::newRow("drops") << 5 << u"drops=史莱姆"_s << u"drops"_s << u"史莱姆"_s;
    QTest::newRow("defense") << 5 << u"defense=7"_s << u"defense"_s << u"7"_s;
    QTest::newRow("tool range") << 5 << u"toolRange=3"_s << u"toolRange"_s << u"3"_s;
    QTest::newRow("max mana") << 5 << u"maxManaBonus=20"_s << u"maxManaBonus"_s << u"20"_s;
    QTest::newRow("mana cost") << 5 << u"manaCost=8"_s << u"manaCost"_s << u"8"_s;
    // The box takes the stored text unparsed, so text that is no number comes through unchanged.
    QTest::newRow("damage not a number") << 5 << u"damage=abc"_s << u"damage"_s << u"abc"_s;

    // Percent and times five.
    QTest::newRow("pick power") << 5 << u"pickPower=40"_s << u"pickPower"_s << u"40%"_s;
    // The percent sign is appended to the text as it stands. The axe power rows below parse their
    // value first.
    QTest::newRow("percent keeps text") << 5 << u"pickPower=4x"_s << u"pickPower"_s << u"4x%"_s;
    QTest::newRow("hammer power") << 5 << u"hammerPower=70"_s << u"hammerPower"_s << u"70%"_s;
    QTest::newRow("axe power") << 5 << u"axePower=11"_s << u"axePower"_s << u"55%"_s;
    // The fraction is dropped before the multiplication: 2.9 becomes 2, and 2 * 5 = 10.
    // Multiplying first would give 14.5, and rounding first would give 15.
    QTest::newRow("axe power truncated") << 5 << u"axePower=2.9"_s << u"axePower"_s << u"10%"_s;
    QTest::newRow("axe power negative") << 5 << u"axePower=-3"_s << u"axePower"_s << u"-15%"_s;
    // Text without a number counts as 0, and the box shows that 0 rather than the marker.
    QTest::newRow("axe power not a number") << 5 << u"axePower=abc"_s << u"axePower"_s << u"0%"_s;
    // 2,147,483,647 still fits 32 bits but five times as much does not, so the product has to be
    // formed in a wider type.
    QTest::newRow("axe power beyond 32 bits after five")
        << 5 << u"axePower=2147483647"_s << u"axePower"_s << u"10737418235%"_s;

    // Times hundred keeps the full double product.
    QTest::newRow("mana cost reduction 0.07")
        << 5 << u"manaCostReduction=0.07"_s << u"manaCostReduction"_s << u"7%"_s;
    // The long product is shown with a limited number of digits, the last one rounded up to 7. The
    // same limit hides the error in 0.07 * 100, which is slightly above 7 in doubles.
    QTest::newRow("two thirds") << 5 << u"manaCostReduction=0.6666666666666666"_s
                                << u"manaCostReduction"_s << u"66.66666666667%"_s;
    QTest::newRow("move speed") << 5 << u"moveSpeedBonus=0.05"_s << u"moveSpeedBonus"_s << u"5%"_s;
    QTest::newRow("speed bonus") << 5 << u"speedBonus=0.12"_s << u"speedBonus"_s << u"12%"_s;
    QTest::newRow("times hundred whole number")
        << 5 << u"speedBonus=3"_s << u"speedBonus"_s << u"300%"_s;

    // Money: the price in coins, the worth a fifth of it.
    QTest::newRow("price 3") << 5 << u"value=3"_s << u"price"_s << u"3铜"_s;
    // 3 / 5 is 0 in whole copper, and an amount of zero has no coins to show, so the box is empty.
    QTest::newRow("worth 3 is nothing") << 5 << u"value=3"_s << u"worth"_s << u""_s;
    // 9 / 5 = 1.8 is cut to 1 copper, not rounded to 2.
    QTest::newRow("worth 9") << 5 << u"value=9"_s << u"worth"_s << u"1铜"_s;
    // A price of 0 leaves the box empty, while a record without a value shows the marker.
    QTest::newRow("price 0") << 5 << u"value=0"_s << u"price"_s << u""_s;
    QTest::newRow("worth 0") << 5 << u"value=0"_s << u"worth"_s << u""_s;
    // Counts as 0, so it gives the same empty box as a real zero.
    QTest::newRow("price not a number") << 5 << u"value=abc"_s << u"price"_s << u""_s;
    QTest::newRow("worth not a number") << 5 << u"value=abc"_s << u"worth"_s << u""_s;
    QTest::newRow("price negative") << 5 << u"value=-100"_s << u"price"_s << u""_s;
    QTest::newRow("price all coins")
        << 5 << u"value=1234567"_s << u"price"_s << u"1铂23金45银67铜"_s;
    // 1,234,567 / 5 = 246,913 in whole copper: 24 gold, 69 silver and 13 copper.
    QTest::newRow("worth all coins") << 5 << u"value=1234567"_s << u"worth"_s << u"24金69银13铜"_s;

    // Recipe caption.
    QTest::newRow("recipe without yield") << 5 << u"recipe=x"_s << u"recipeCaption"_s << u"合成"_s;
    // The caption depends on the yield, not on the recipe. This record has a yield and no recipe,
    // and the row above has the reverse.
    QTest::newRow("recipe yield") << 5 << u"craftYield=12"_s << u"recipeCaption"_s << u"合成(12)"_s;

    // Placement box and its caption.
    QTest::newRow("buff before block") << 5 << u"buffId=26;tileId=4"_s << u"placement"_s << u"26"_s;
    // The caption must follow the same precedence as the value, buff, then block, then wall;
    // otherwise a number would stand under the wrong heading.
    QTest::newRow("buff caption") << 5 << u"buffId=26;tileId=4"_s << u"placementCaption"_s
                                  << u"BUFF"_s;
    QTest::newRow("block before wall") << 5 << u"tileId=4;wallId=9"_s << u"placement"_s << u"4"_s;
    QTest::newRow("block caption")
        << 5 << u"tileId=4;wallId=9"_s << u"placementCaption"_s << u"砖块"_s;
    QTest::newRow("wall") << 5 << u"wallId=9"_s << u"placement"_s << u"9"_s;
    // With neither buff nor block set, the wall is reached last.
    QTest::newRow("wall caption") << 5 << u"wallId=9"_s << u"placementCaption"_s << u"墙壁"_s;

    // Bonus boxes: shares times hundred, whole percentages as they are.
    QTest::newRow("damage bonus second share")
        << 5 << u"damageBonus2=0.1;damageBonus3=0.3;damageBonus4=9"_s << u"damageBonus"_s
        << u"10%"_s;
    // The first share that is set wins, and shares are not added up: 0.07 shows as 7%, with the
    // 0.5 ignored.
    QTest::newRow("damage bonus first share")
        << 5 << u"damageBonus1=0.07;damageBonus2=0.5"_s << u"damageBonus"_s << u"7%"_s;
    QTest::newRow("damage bonus third share")
        << 5 << u"damageBonus3=0.22;damageBonus4=5"_s << u"damageBonus"_s << u"22%"_s;
    // The fourth field already holds a percentage. Scaled like the other three it would read 500%.
    QTest::newRow("damage bonus whole percent")
        << 5 << u"damageBonus4=5"_s << u"damageBonus"_s << u"5%"_s;
    // Critical bonuses are whole percentages in each of the three fields, and again the first one
    // set is shown, not the sum.
    QTest::newRow("crit bonus first")
        << 5 << u"critBonus1=5;critBonus2=8"_s << u"critBonus"_s << u"5%"_s;
    QTest::newRow("crit bonus second") << 5 << u"critBonus2=18"_s << u"critBonus"_s << u"18%"_s;
    QTest::newRow("crit bonus third") << 5 << u"critBonus3=2"_s << u"critBonus"_s << u"2%"_s;

    // Damage class and critical chance.
    QTest::newRow("ranged caption")
        << 5 << u"isRanged=true;crit=7"_s << u"damageCaption"_s << u"远程伤害"_s;
    // The base chance of 4 is added to the record's crit: 7 + 4 = 11.
    QTest::newRow("ranged crit") << 5 << u"isRanged=true;crit=7"_s << u"critChance"_s << u"11%"_s;
    QTest::newRow("no class caption") << 5 << u"crit=7"_s << u"damageCaption"_s << u"伤害"_s;
    // Without a damage class the chance stays cleared, even though the record has a crit value.
    QTest::newRow("no class no crit") << 5 << u"crit=7"_s << u"critChance"_s << u"※"_s;
    // Flags are compared with the exact text "true", so a capital letter leaves the item without a
    // class.
    QTest::newRow("capital True is false")
        << 5 << u"isMelee=True;crit=7"_s << u"damageCaption"_s << u"伤害"_s;
    QTest::newRow("capital True no crit")
        << 5 << u"isMelee=True;crit=7"_s << u"critChance"_s << u"※"_s;
    // Together with the rows below, this fixes the order melee, ranged, magic, summon when several
    // flags are set.
    QTest::newRow("melee before magic")
        << 5 << u"isMelee=true;isMagic=true"_s << u"damageCaption"_s << u"近战伤害"_s;
    QTest::newRow("ranged before magic")
        << 5 << u"isRanged=true;isMagic=true"_s << u"damageCaption"_s << u"远程伤害"_s;
    QTest::newRow("magic before summon")
        << 5 << u"isMagic=true;isSummon=true"_s << u"damageCaption"_s << u"魔法伤害"_s;
    QTest::newRow("melee before summon")
        << 5 << u"isMelee=true;isSummon=true"_s << u"damageCaption"_s << u"近战伤害"_s;
    // A flag with some other text is passed over, and the search goes on to the later classes.
    QTest::newRow("a later class when an earlier flag is not true")
        << 5 << u"isRanged=yes;isSummon=true"_s << u"damageCaption"_s << u"召唤伤害"_s;
    QTest::newRow("magic") << 5 << u"isMagic=true"_s << u"damageCaption"_s << u"魔法伤害"_s;
    QTest::newRow("summon") << 5 << u"isSummon=true;crit=1"_s << u"damageCaption"_s
                            << u"召唤伤害"_s;
    QTest::newRow("summon crit") << 5 << u"isSummon=true;crit=1"_s << u"critChance"_s << u"5%"_s;
    // Unreadable text adds 0, leaving the base of 4.
    QTest::newRow("crit not a number")
        << 5 << u"isMelee=true;crit=abc"_s << u"critChance"_s << u"4%"_s;
    // -4 + 4 = 0 is shown as 0%, because a zero chance is still a result and not an unset field.
    QTest::newRow("crit negative") << 5 << u"isMagic=true;crit=-4"_s << u"critChance"_s << u"0%"_s;

    // Use-speed tiers at their edges.
    const std::pair<const char16_t *, const char16_t *> kSpeeds[] = {
        {u"-5", u"疯狂"},   {u"abc", u"疯狂"},    {u"8", u"疯狂"},    {u"9", u"非常快"},
        {u"20", u"非常快"}, {u"20.9", u"非常快"}, {u"21", u"快速"},   {u"25", u"快速"},
        {u"26", u"一般"},   {u"30", u"一般"},     {u"31", u"缓慢"},   {u"35", u"缓慢"},
        {u"36", u"非常慢"}, {u"45", u"非常慢"},   {u"46", u"极其慢"}, {u"55", u"极其慢"},
        {u"56", u"蜗牛般"}, {u"600", u"蜗牛般"},
    };
    // The rows pin the last value of each tier: 8, 20, 25, 30, 35, 45 and 55, with the next whole
    // number falling in the tier after it. 20.9 stays with 20 because the fraction is dropped, and
    // "abc" counts as 0, which lands in the fastest tier.
    for (const auto &[useSpeed, tier] : kSpeeds) {
        const QString value = QString::fromUtf16(useSpeed);
        // The value is part of the row name, so each edge can be picked out in the results.
        // Addition binds tighter than <<, so the record text is joined before it is streamed.
        QTest::addRow("use speed %s", qPrintable(value))
            << 5 << u"useSpeed="_s + value << u"useSpeedTier"_s << QString::fromUtf16(tier);
    }

    // Knockback tiers: bounds widened by 0.0000001 in double arithmetic.
    const std::pair<const char16_t *, const char16_t *> kKnockbacks[] = {
        {u"0", u"无"},           {u"0.0", u"无"},        {u"abc", u"无"},
        {u"0.0000001", u"无"},   {u"-0.0000001", u"无"}, {u"0.0000002", u"极弱"},
        {u"-1", u"极弱"},        {u"1.5", u"极弱"},      {u"1.50000005", u"极弱"},
        {u"1.5000002", u"很弱"}, {u"2", u"很弱"},        {u"3", u"很弱"},
        {u"3.0000001", u"很弱"}, {u"4", u"弱"},          {u"4.5", u"普通"},
        {u"6", u"普通"},         {u"6.0000001", u"强"},  {u"7", u"强"},
        {u"9", u"很强"},         {u"11", u"极强"},       {u"11.0000001", u"极强"},
        {u"12", u"疯狂"},        {u"1e3", u"疯狂"},
    };
    // 1.50000005 lies within the widened bound of 1.5, while 1.5000002 is past it. Right at a
    // widened bound the rounding of the doubles decides: 3.0000001 stays in the lower tier, but
    // 6.0000001 moves up. The lowest tier takes values within the tolerance of zero on either
    // side, so -1 falls into the tier after it. "1e3" is read as 1000.
    for (const auto &[knockback, tier] : kKnockbacks) {
        const QString value = QString::fromUtf16(knockback);
        QTest::addRow("knockback %s", qPrintable(value))
            << 5 << u"knockback="_s + value << u"knockbackTier"_s << QString::fromUtf16(tier);
    }
}

void TestItemDetails::box() {
    QFETCH(int, id);
    QFETCH(QString, record);
    QFETCH(QString, field);
    QFETCH(QString, shown);
    // Each row passes through the real derivation with a fresh record, so rows cannot affect one
    // another and may be reordered freely.
    const ItemDetails details = deriveItemDetails(id, makeRecord(record));
    // Compares decoded text, so a failure prints readable characters; the exact bytes of the fixed
    // texts have their own test above.
    QCOMPARE(unicode(details.*detailField(field)), shown);
}

QTEST_APPLESS_MAIN(TestItemDetails)
#include "test_item_details.moc"
