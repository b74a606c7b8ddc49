#include "generator.h"

#include "descriptions.h"
#include "families.h"
#include "gbk.h"
#include "passes.h"
#include "recipes.h"
#include "targets.h"

#include <stdexcept>

namespace {

// GBK bytes of every text payload except the descriptions, which are steered to fill the rest.
std::int64_t textBytesBesidesDescriptions(const Catalog &catalog) {
    std::int64_t total = 0;
    for (const Item &item : catalog.items()) {
        for (int p = 1; p <= kFieldCount; ++p) {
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
    if (static_cast<int>(catalog.items().size()) != kRecordCount) {
        throw std::logic_error("the catalog has " + std::to_string(catalog.items().size()) +
                               " records");
    }
    for (Item &item : catalog.items()) {
        item[Field::englishName] = item.english;
        item[Field::name] = item.chinese;
    }
    writeIrregularValues(catalog);
    assignNumbers(catalog);
    applyRarityAndValue(catalog);
    balanceKnockback(catalog);
    writeRecipes(catalog);
    settleCraftedWorth(catalog);
    out.icons = makeIcons(catalog);
    std::int64_t budget = kPayloadBytes - kPngBytes - textBytesBesidesDescriptions(catalog);
    writeDescriptions(catalog, budget);
    return out;
}

std::vector<ChunkRecord> chunkRecords(const GeneratedCatalog &generated) {
    std::vector<ChunkRecord> records;
    for (const Item &item : generated.catalog.items()) {
        ChunkRecord r;
        for (int p = 1; p <= kFieldCount; ++p) {
            r[p] = toGbk(item.fields[p]);
        }
        const IconFile &icon = generated.icons.files[generated.icons.byItem.at(item.key)];
        r[2] = std::string(icon.bytes.begin(), icon.bytes.end());
        records.push_back(std::move(r));
    }
    return records;
}

const std::map<std::string, std::int64_t> &expectedFigures() {
    static const std::map<std::string, std::int64_t> kExpected = [] {
        std::map<std::string, std::int64_t> e{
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
            {"min thousandths p27", 0},
            {"max thousandths p27", 20000},
            {"records with only one of recipe and yield", 0},
            {"records where p36 and p39 differ", 0},
            {"records filling p28 p36 p29 p39", 17},
            {"records filling p28 p36 p29 p39 with one value", 17},
            {"records filling p37 p41 p38", 18},
            {"records filling p37 p41 p38 with one value", 18},
            {"records filling p28 and p37", 17},
            {"min bytes p03", kDescriptionMinBytes},
            {"max bytes p03", kDescriptionMaxBytes},
            {"two-line descriptions", kTwoLineDescriptions},
            {"descriptions of another shape", 0},
            {"descriptions ending in a space", kDescriptionsEndingInSpace},
            {"texts with a lone CR or LF", 0},
            {"min bytes p12", 2},
            {"max bytes p12", 34},
            {"min bytes p13", 2},
            {"max bytes p13", 25},
            {"plain ASCII names p13", kAsciiChineseNames},
            {"English names not ASCII", 0},
            {"names with a line break", 0},
            {"min bytes p14", kShortestRecipeBytes},
            {"max bytes p14", kLongestRecipeBytes},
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
        };
        auto p = [](int n) {
            return (n < 10 ? "p0" : "p") + std::to_string(n);
        };
        for (int n = 1; n <= 42; ++n) {
            e["filled " + p(n)] = kFilled[n];
        }
        // Integer positions: range ends, malformed payloads, repeats where values are unique.
        struct Range {
            int position;
            std::int64_t lo, hi;
            int irregular;
        };
        const Range ranges[] = {
            {1, 7, 35, 0},      {5, 0, 10, 0},    {6, 35, 230, 0}, {7, 2, 20, 0},   {8, 2, 40, 0},
            {9, 0, 5000000, 1}, {15, 25, 100, 0}, {18, 0, 350, 0}, {19, 0, 134, 1}, {20, 0, 34, 0},
            {21, 1, 333, 0},    {22, 0, 193, 1},  {23, 0, 194, 0}, {24, 1, 190, 1}, {28, 2, 17, 0},
            {29, 2, 18, 0},     {30, 1, 1, 0},    {33, 1, 224, 0}, {34, 0, 414, 0}, {36, 2, 15, 0},
            {39, 2, 15, 0},     {40, 4, 90, 1},   {42, 20, 100, 0}};
        for (const Range &r : ranges) {
            e["min " + p(r.position)] = r.lo;
            e["max " + p(r.position)] = r.hi;
            e["irregular " + p(r.position)] = r.irregular;
            e["malformed " + p(r.position)] = 0;
        }
        for (int unique : {19, 22, 23, 33}) {
            e["repeated values " + p(unique)] = 0;
        }
        const Range fractions[] = {{25, 50, 170, 0}, {31, 50, 150, 0}, {35, 60, 150, 0},
                                   {37, 20, 220, 0}, {38, 20, 160, 0}, {41, 20, 160, 0}};
        for (const Range &r : fractions) {
            e["min thousandths " + p(r.position)] = r.lo * 10 / 10;
            e["max thousandths " + p(r.position)] = r.hi;
            e["malformed " + p(r.position)] = 0;
        }
        for (int n : {9, 19, 22, 24, 40}) {
            e["irregular min length " + p(n)] = n == 40 ? 17 : n == 22 ? 20 : n == 19 ? 19 : 18;
            e["irregular max length " + p(n)] = e["irregular min length " + p(n)];
        }
        return e;
    }();
    return kExpected;
}
