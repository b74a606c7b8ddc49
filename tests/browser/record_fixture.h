/*
 * Builds an ItemRecord from a short line of assignments, so a test can name just the fields it
 * cares about. The text is cut at semicolons, each field name is looked up as a pointer to member,
 * and the value is encoded to GBK and stored through that pointer. Fields that are not named keep
 * their default state. A slip in the test text, such as an unknown name, a missing equals sign or
 * a character that GBK lacks, ends the run through qFatal instead of yielding a record that tests
 * something else.
 */
#pragma once

// Small item records for tests, written as "field=value;field=value" with the
// values in readable Unicode and stored as GBK, the way the data hold them.

#include "data/item_table.h"

#include <QString>
#include <QStringEncoder>
#include <QStringList>

#include <string>
#include <utility>

// GBK bytes of a Unicode text, by Qt's own encoder so that the tests do not
// lean on the program's codec.
inline std::string gbk(const QString &text) {
    QStringEncoder encoder("GBK");
    // The named QByteArray matters: encode() returns a proxy that converts when it is assigned, so
    // hasError() has to be asked after this line.
    const QByteArray bytes = encoder.encode(text);
    if (encoder.hasError()) {
        qFatal("test text has no GBK form");
    }
    return bytes.toStdString();
}

// The match is exact and case-sensitive. The result is applied to a record with .*, which lets one
// lookup serve both reading and writing.
inline std::string ItemRecord::*recordField(const QString &name) {
    static const std::pair<const char16_t *, std::string ItemRecord::*> kFields[] = {
        {u"englishName", &ItemRecord::englishName},
        {u"name", &ItemRecord::name},
        {u"description", &ItemRecord::description},
        {u"craftYield", &ItemRecord::craftYield},
        {u"recipe", &ItemRecord::recipe},
        {u"drops", &ItemRecord::drops},
        {u"isConsumable", &ItemRecord::isConsumable},
        {u"headSlot", &ItemRecord::headSlot},
        {u"bodySlot", &ItemRecord::bodySlot},
        {u"legSlot", &ItemRecord::legSlot},
        {u"isAccessory", &ItemRecord::isAccessory},
        {u"wallId", &ItemRecord::wallId},
        {u"tileId", &ItemRecord::tileId},
        {u"buffId", &ItemRecord::buffId},
        {u"rarity", &ItemRecord::rarity},
        {u"value", &ItemRecord::value},
        {u"useSpeed", &ItemRecord::useSpeed},
        {u"knockback", &ItemRecord::knockback},
        {u"pickPower", &ItemRecord::pickPower},
        {u"axePower", &ItemRecord::axePower},
        {u"hammerPower", &ItemRecord::hammerPower},
        {u"isMelee", &ItemRecord::isMelee},
        {u"isRanged", &ItemRecord::isRanged},
        {u"isMagic", &ItemRecord::isMagic},
        {u"isSummon", &ItemRecord::isSummon},
        {u"defense", &ItemRecord::defense},
        {u"damage", &ItemRecord::damage},
        {u"crit", &ItemRecord::crit},
        {u"manaCost", &ItemRecord::manaCost},
        {u"manaCostReduction", &ItemRecord::manaCostReduction},
        {u"speedBonus", &ItemRecord::speedBonus},
        {u"damageBonus1", &ItemRecord::damageBonus1},
        {u"damageBonus2", &ItemRecord::damageBonus2},
        {u"damageBonus3", &ItemRecord::damageBonus3},
        {u"damageBonus4", &ItemRecord::damageBonus4},
        {u"maxManaBonus", &ItemRecord::maxManaBonus},
        {u"critBonus1", &ItemRecord::critBonus1},
        {u"critBonus2", &ItemRecord::critBonus2},
        {u"critBonus3", &ItemRecord::critBonus3},
        {u"toolRange", &ItemRecord::toolRange},
        {u"moveSpeedBonus", &ItemRecord::moveSpeedBonus},
    };
    for (const auto &[fieldName, member] : kFields) {
        if (name == QStringView(fieldName)) {
            return member;
        }
    }
    qFatal("unknown record field %s", qPrintable(name));
}

// "tileId=5;isMelee=true" gives a record with those two fields set.
inline ItemRecord makeRecord(const QString &fields) {
    ItemRecord record;
    // Skipping empty parts allows a trailing semicolon and makes an empty text give a blank
    // record. A value cannot hold a semicolon itself.
    for (const QString &assignment : fields.split(u';', Qt::SkipEmptyParts)) {
        // The first equals sign splits, so later ones belong to the value, and "name=" stores an
        // empty value.
        const qsizetype equals = assignment.indexOf(u'=');
        if (equals < 0) {
            qFatal("field without a value in a test record");
        }
        // A field named twice keeps the later value.
        record.*recordField(assignment.left(equals)) = gbk(assignment.mid(equals + 1));
    }
    return record;
}
