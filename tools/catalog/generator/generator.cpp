/*
 * Builds the catalog in stages, turns it into GBK records and states the figures it must show.
 * Items are first collected and numbered in one Catalog, then their fields are written, then icons
 * are made; the descriptions come last because they take up whatever bytes the rest leaves of a
 * fixed payload total. The record step joins each item's fields with the bytes of its icon file.
 * The expected figures come from constants and the record schema, not from a built catalog, so the
 * two can be compared.
 */
#include "generator.h"

#include "descriptions.h"
#include "families.h"
#include "gbk.h"
#include "passes.h"
#include "prices.h"
#include "recipes.h"
#include "targets.h"

#include <stdexcept>

namespace {

// GBK bytes of every text payload except the descriptions, which are steered to fill the rest.
std::int64_t textBytesBesidesDescriptions(const Catalog &catalog) {
    // Each length comes from a full conversion, so a text with a character outside GBK throws
    // here, before the descriptions are written.
    std::int64_t total = 0;
    for (const Item &item : catalog.items()) {
        for (int p = 1; p <= kPositionsPerRecord; ++p) {
            if (p != static_cast<int>(Field::description)) {
                total += static_cast<std::int64_t>(gbkLength(item.fields[p]));
            }
        }
    }
    return total;
}

} // namespace

GeneratedCatalog generateCatalog() {
    GeneratedCatalog out;
    Catalog &catalog = out.catalog;
    addBlank(catalog);
    addWeaponsAndTools(catalog);
    addArmourAndAccessories(catalog);
    addUsables(catalog);
    addPlaceables(catalog);
    addMaterials(catalog);
    addCreatureDrops(catalog, kHighestId);
    addMasterworkVariants(catalog);
    useCreatureParts(catalog);
    checkRecipeReferences(catalog);
    catalog.number();
    // A count that is off by even one throws, so adding an item means raising kRecordCount as well
    // or dropping another item.
    if (static_cast<int>(catalog.items().size()) != kRecordCount) {
        throw std::logic_error("the catalog has " + std::to_string(catalog.items().size()) +
                               " records");
    }
    for (Item &item : catalog.items()) {
        // The byte count and the records read only the fields, so both names have to be copied
        // there before the budget is worked out.
        item[Field::englishName] = item.english;
        item[Field::name] = item.chinese;
    }
    writeIrregularValues(catalog);
    assignNumbers(catalog);
    applyRarityAndValue(catalog);
    balanceKnockback(catalog);
    writeRecipes(catalog);
    priceCatalog(catalog);
    out.icons = makeIcons(catalog);
    // Every text other than the descriptions has to be final here, since a name or recipe changed
    // later would move the total away from kPayloadBytes. With a payload of 1000 bytes, 600 of
    // them PNG and 150 other text, the descriptions would share 250.
    std::int64_t budget = kPayloadBytes - kPngBytes - textBytesBesidesDescriptions(catalog);
    writeDescriptions(catalog, budget);
    return out;
}

std::vector<ChunkRecord> chunkRecords(const GeneratedCatalog &generated) {
    std::vector<ChunkRecord> records;
    for (const Item &item : generated.catalog.items()) {
        ChunkRecord r;
        for (int p = 1; p <= kPositionsPerRecord; ++p) {
            r[p] = toGbk(item.fields[p]);
        }
        // byItem gives an index into files, so two items can share one icon file. An item key
        // without an entry makes at() throw std::out_of_range.
        const IconFile &icon = generated.icons.files[generated.icons.byItem.at(item.key)];
        // Replaces what the loop put at the icon position; the image bytes are copied raw, as a
        // GBK conversion would not accept or keep them.
        r[positionOf(Field::icon)] = std::string(icon.bytes.begin(), icon.bytes.end());
        records.push_back(std::move(r));
    }
    return records;
}

namespace {

std::string pos(Field field) {
    return figurePosition(positionOf(field));
}

// Counts and totals of the whole block.
void expectBlockFigures(std::map<std::string, std::int64_t> &e) {
    using F = Field;
    const std::string fourBonuses = pos(F::critBonus1) + " " + pos(F::critBonus2) + " " +
                                    pos(F::critBonus3) + " " + pos(F::damageBonus4);
    const std::string threeBonuses =
        pos(F::damageBonus1) + " " + pos(F::damageBonus2) + " " + pos(F::damageBonus3);
    // Fractions are expected in thousandths so that each figure stays an integer: a knockback
    // maximum of 20000 means 20.
    e.insert({
        {"records", kRecordCount},
        {"chunks", 153300},
        {"empty chunks", 128459},
        {"payload bytes", kPayloadBytes},
        {"png payload bytes", kPngBytes},
        {"stream bytes", 2559507},
        {"block bytes", 2559515},
        {"text payloads with a zero byte", 0},
        {"flags other than true", 0},
        {"knockback integers", 232},
        {"knockback fractions", 194},
        {"min thousandths " + pos(F::knockback), 0},
        {"max thousandths " + pos(F::knockback), 20000},
        {"records with only one of recipe and yield", 0},
        {"records where " + pos(F::critBonus2) + " and " + pos(F::damageBonus4) + " differ", 0},
        {"records filling " + fourBonuses, 17},
        {"records filling " + fourBonuses + " with one value", 17},
        {"records filling " + threeBonuses, 18},
        {"records filling " + threeBonuses + " with one value", 18},
        {"records filling " + pos(F::critBonus1) + " and " + pos(F::damageBonus1), 17},
        {"min bytes " + pos(F::description), kDescriptionMinBytes},
        {"max bytes " + pos(F::description), kDescriptionMaxBytes},
        {"two-line descriptions", kTwoLineDescriptions},
        {"descriptions of another shape", 0},
        {"descriptions ending in a space", kDescriptionsEndingInSpace},
        {"texts with a lone CR or LF", 0},
        {"min bytes " + pos(F::englishName), 2},
        {"max bytes " + pos(F::englishName), 34},
        {"min bytes " + pos(F::name), 2},
        {"max bytes " + pos(F::name), 25},
        {"plain ASCII names " + pos(F::name), kAsciiChineseNames},
        {"English names not ASCII", 0},
        {"names with a line break", 0},
    });
}

// Recipes, icons and the special records.
void expectTextAndIconFigures(std::map<std::string, std::int64_t> &e) {
    using F = Field;
    // With no icon used more than twice, the records number kDistinctIcons plus kSharedIcons: 10
    // icons, 3 of them shared, would serve 13 records. The constants have to change together.
    e.insert({
        {"min bytes " + pos(F::recipe), kShortestRecipeBytes},
        {"max bytes " + pos(F::recipe), kLongestRecipeBytes},
        {"recipes without station", kRecipesWithoutStation},
        {"recipes with one station", kRecipesWithOneStation},
        {"recipes with two stations", kRecipesWithTwoStations},
        {"recipes with more stations", 0},
        {"min ingredient lines", 1},
        {"max ingredient lines", 12},
        {"min ingredient count", 1},
        {"max ingredient count", 3996},
        {"recipes with placeholder counts", kRecipesWithPlaceholders},
        {"recipes with a nameless ingredient", kRecipesWithBlankName},
        {"malformed recipe lines", 0},
        {"recipe names of no item", 0},
        {"recipes with a lone CR or LF", 0},
        {"icons of another shape", 0},
        {"distinct icon sizes", kDistinctIconSizes},
        {"min icon width", 8},
        {"max icon width", 74},
        {"min icon height", 6},
        {"max icon height", 112},
        {"min icon bytes", kMinIconBytes},
        {"max icon bytes", kMaxIconBytes},
        {"distinct icons", kDistinctIcons},
        {"icons used twice", kSharedIcons},
        {"icons used more than twice", 0},
        {"id 0 chunks filled besides the icon", 0},
        {"id 0 icon bytes", kBlankRecordIconBytes},
        {"id 0 icon width", 16},
        {"id 0 icon height", 16},
        {"records other than id 0 without both names", 0},
        {"negative ids without names", 0},
        {"negative ids without recipe", 0},
    });
}

// Each number position spans exactly its schema's range, and only the positions that may hold
// an irregular value hold one: the values written by writeIrregularValues.
void expectRanges(std::map<std::string, std::int64_t> &e) {
    for (const FilledQuota &quota : kFilled) {
        e["filled " + pos(quota.field)] = quota.records;
    }
    for (const FieldSchema &schema : recordSchema()) {
        const std::string p = figurePosition(schema.position);
        if (schema.kind == ValueKind::Integer) {
            e["min " + p] = schema.min;
            e["max " + p] = schema.max;
            // Where an irregular value is allowed, exactly one record must hold it; none at all is
            // as wrong as two.
            e["irregular " + p] = schema.irregularAllowed ? 1 : 0;
            e["malformed " + p] = 0;
            if (schema.unique) {
                e["repeated values " + p] = 0;
            }
        } else if (schema.kind == ValueKind::Fraction) {
            e["min thousandths " + p] = schema.min;
            e["max thousandths " + p] = schema.max;
            e["malformed " + p] = 0;
        }
    }
    // One irregular value per position means its length is both the minimum and the maximum.
    for (const auto &[field, length] : irregularValueLengths()) {
        e["irregular min length " + pos(field)] = length;
        e["irregular max length " + pos(field)] = length;
    }
}

} // namespace

const std::map<std::string, std::int64_t> &expectedFigures() {
    static const std::map<std::string, std::int64_t> kExpected = [] {
        std::map<std::string, std::int64_t> e;
        expectBlockFigures(e);
        expectTextAndIconFigures(e);
        // Runs last because it assigns through [] and so replaces a figure already present under
        // the same name, whereas the inserts before it keep the first value.
        expectRanges(e);
        return e;
    }();
    return kExpected;
}
