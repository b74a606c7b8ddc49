// The economy on small catalogs priced by the shipped rules (and by edited copies of them): a
// made thing is worth at least its inputs, a piece cut from a whole at most its share, gear
// dearer with its tier, every price written with two significant figures.

#include "content_copy.h"
#include "content_table.h"
#include "families.h"
#include "item_rules.h"
#include "price_rules.h"
#include "prices.h"
#include "targets.h"

#include <QTest>

#include <stdexcept>

namespace {

// An item of the catalog with a recipe of `inputs` at `station` ("" by hand).
Item &addMade(Catalog &catalog, const std::string &key, Family family, int tier,
              std::vector<Ingredient> inputs, const std::string &station = "", int yield = 1) {
    Item &item = catalog.add(key, family, key, "物");
    item.tier = tier;
    RecipePlan recipe;
    if (!station.empty()) {
        recipe.stations.push_back(station);
    }
    recipe.ingredients = std::move(inputs);
    recipe.yield = yield;
    item.recipe = recipe;
    return item;
}

Item &addGathered(Catalog &catalog, const std::string &key, int tier) {
    Item &item = catalog.add(key, Family::Material, key, "料");
    item.tier = tier;
    return item;
}

bool atTwoFigures(std::int64_t copper) {
    while (copper >= 100) {
        if (copper % 10 != 0) {
            return false;
        }
        copper /= 10;
    }
    return true;
}

} // namespace

class TestSteeringPrices : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { useContentFolder(kShippedContent); }

    void pricesAreWrittenWithTwoSignificantFigures_data() {
        QTest::addColumn<qint64>("copper");
        QTest::addColumn<int>("rounding");
        QTest::addColumn<qint64>("written");
        const int down = static_cast<int>(Rounding::down);
        const int nearest = static_cast<int>(Rounding::nearest);
        const int up = static_cast<int>(Rounding::up);
        QTest::newRow("small prices as they are") << qint64{45} << up << qint64{45};
        QTest::newRow("99 stays") << qint64{99} << nearest << qint64{99};
        QTest::newRow("a round price stays") << qint64{1200} << up << qint64{1200};
        QTest::newRow("a copper tail goes") << qint64{40005} << nearest << qint64{40000};
        QTest::newRow("nearest, below the half") << qint64{1249} << nearest << qint64{1200};
        QTest::newRow("nearest, at the half") << qint64{1250} << nearest << qint64{1300};
        QTest::newRow("up, by one copper") << qint64{1001} << up << qint64{1100};
        QTest::newRow("up into the next figure") << qint64{9901} << up << qint64{10000};
        QTest::newRow("down") << qint64{123456} << down << qint64{120000};
        QTest::newRow("the highest price") << qint64{5000000} << nearest << qint64{5000000};
        QTest::newRow("nothing") << qint64{0} << up << qint64{0};
    }
    void pricesAreWrittenWithTwoSignificantFigures() {
        QFETCH(qint64, copper);
        QFETCH(int, rounding);
        QFETCH(qint64, written);
        QCOMPARE(shopPrice(copper, static_cast<Rounding>(rounding)), written);
    }

    // Ores smelted at a station of a tier, three to six to the bar, as the metals take them.
    void aBarIsWorthAtLeastItsOres_data() {
        QTest::addColumn<int>("tier");
        QTest::addColumn<int>("ores");
        QTest::addColumn<QString>("station");
        QTest::newRow("copper-tier ore at the furnace") << 1 << 3 << u"station/furnace"_qs;
        QTest::newRow("by hand") << 2 << 4 << u""_qs;
        QTest::newRow("at the anvil") << 5 << 4 << u"station/anvil"_qs;
        QTest::newRow("the deepest ore at the top forge") << 9 << 6 << u"station/dragon-forge"_qs;
    }
    void aBarIsWorthAtLeastItsOres() {
        QFETCH(int, tier);
        QFETCH(int, ores);
        QFETCH(QString, station);
        Catalog catalog;
        addGathered(catalog, "ore/x", tier);
        addMade(catalog, "bar/x", Family::Bar, tier, {{"ore/x", ores}}, station.toStdString());
        Appraiser appraiser(catalog, priceRules());
        const std::int64_t ore = appraiser.worth(catalog.at("ore/x"));
        const std::int64_t bar = appraiser.worth(catalog.at("bar/x"));
        QVERIFY(ore > 0);
        QVERIFY2(bar > ore * ores, appraiser.reason(catalog.at("bar/x")).c_str());
        QVERIFY(atTwoFigures(bar));
    }

    void aShardIsAtMostAQuarterOfItsGem_data() {
        QTest::addColumn<int>("tier");
        QTest::addColumn<QString>("gem");
        QTest::newRow("a common gem") << 1 << u"gem/ruby"_qs;
        QTest::newRow("a precious gem") << 2 << u"gem/diamond"_qs;
        QTest::newRow("a deep gem") << 5 << u"gem/aquamarine"_qs;
    }
    void aShardIsAtMostAQuarterOfItsGem() {
        QFETCH(int, tier);
        QFETCH(QString, gem);
        Catalog catalog;
        addGathered(catalog, gem.toStdString(), tier);
        addMade(catalog, "gem-shard/x", Family::Material, tier, {{gem.toStdString(), 1}}, "", 4);
        Appraiser appraiser(catalog, priceRules());
        const std::int64_t whole = appraiser.worth(catalog.at(gem.toStdString()));
        const std::int64_t shard = appraiser.worth(catalog.at("gem-shard/x"));
        QVERIFY(shard > 0);
        QVERIFY2(shard * 4 <= whole, appraiser.reason(catalog.at("gem-shard/x")).c_str());
    }

    // The rules' last scarcity row that names an item counts: a diamond outprices a gem of the
    // tier above, and a gem any common thing of its tier.
    void scarcityPricesGatheredThings() {
        Catalog catalog;
        addGathered(catalog, "gem/diamond", 2);
        addGathered(catalog, "gem/garnet", 3);
        addGathered(catalog, "basic/stone-of-tier-three", 3);
        Appraiser appraiser(catalog, priceRules());
        QVERIFY(appraiser.worth(catalog.at("gem/diamond")) >
                appraiser.worth(catalog.at("gem/garnet")));
        QVERIFY(appraiser.worth(catalog.at("gem/garnet")) >
                appraiser.worth(catalog.at("basic/stone-of-tier-three")));
    }

    // A line of swords, one per tier, each forged at its tier's station from a dozen bars of
    // its tier's ore: the dearer tier is never the cheaper sword, whether its price comes from
    // what it does or from its making.
    void gearOfAHigherTierIsNeverCheaper() {
        Catalog catalog;
        for (int tier = 0; tier <= 10; ++tier) {
            const std::string t = std::to_string(tier);
            addGathered(catalog, "ore/" + t, tier);
            addMade(catalog, "bar/" + t, Family::Bar, tier, {{"ore/" + t, 3 + tier / 3}},
                    "station/furnace");
            Item &sword = addMade(catalog, "sword/" + t, Family::MeleeWeapon, tier,
                                  {{"bar/" + t, 12}}, stationForTier(tier));
            sword.price = tierPrice(tier);
        }
        Appraiser appraiser(catalog, priceRules());
        for (int tier = 1; tier <= 10; ++tier) {
            const Item &lower = catalog.at("sword/" + std::to_string(tier - 1));
            const Item &higher = catalog.at("sword/" + std::to_string(tier));
            QVERIFY2(appraiser.worth(higher) >= appraiser.worth(lower),
                     (higher.key + ": " + appraiser.reason(higher) + "; " + lower.key + ": " +
                      appraiser.reason(lower))
                         .c_str());
        }
    }

    // Made gear fetches the dearer of its own price and its making; a gathered thing priced by
    // the rules ignores a price its table gives.
    void gearTakesTheDearerOfItsPriceAndItsMaking() {
        Catalog catalog;
        addGathered(catalog, "ore/a", 4).price = 999999;
        Item &cheap = addMade(catalog, "sword/cheap", Family::MeleeWeapon, 4, {{"ore/a", 1}});
        cheap.price = 18000;
        Item &dear = addMade(catalog, "sword/dear", Family::MeleeWeapon, 4, {{"ore/a", 1000}});
        dear.price = 18000;
        Appraiser appraiser(catalog, priceRules());
        const std::int64_t ore = appraiser.worth(catalog.at("ore/a"));
        QCOMPARE(ore, shopPrice(priceRules().raw[4], Rounding::nearest));
        QCOMPARE(appraiser.worth(catalog.at("sword/cheap")), 18000);
        QVERIFY(appraiser.worth(catalog.at("sword/dear")) > ore * 1000);
    }

    // Only items that show a value are written; the formula a data editor left stays.
    void priceCatalogWritesShownValuesOnly() {
        Catalog catalog;
        addGathered(catalog, "ore/shown", 3)[Field::value] = "0";
        addGathered(catalog, "ore/hidden", 3);
        addGathered(catalog, "ore/formula", 3)[Field::value] = "base*2";
        priceCatalog(catalog);
        QCOMPARE(catalog.at("ore/shown")[Field::value],
                 std::to_string(shopPrice(priceRules().raw[3], Rounding::nearest)));
        QVERIFY(!catalog.at("ore/hidden").has(Field::value));
        QCOMPARE(catalog.at("ore/formula")[Field::value], std::string("base*2"));
    }

    void aWorthAboveTheHighestPriceStopsTheRun() {
        Catalog catalog;
        addGathered(catalog, "basic/bone", 10);
        addMade(catalog, "crown/x", Family::Collectible, 10, {{"basic/bone", 5000}})[Field::value] =
            "0";
        try {
            priceCatalog(catalog);
            QFAIL("a worth above the highest price was written");
        } catch (const std::logic_error &e) {
            QVERIFY(QString::fromStdString(e.what()).startsWith(u"crown/x comes to "_qs));
        }
    }

    // A gathered thing's worth is the economy's: a row that asks a price of its own is refused
    // with its file and line; a collectible (a coin) keeps the price its row gives.
    void onlyItemsOutsideTheEconomyAskTheirOwnPrice_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("refused");
        QTest::newRow("a material") << u"material"_qs << true;
        QTest::newRow("a fish") << u"fish"_qs << true;
        QTest::newRow("a collectible") << u"collectible"_qs << false;
    }
    void onlyItemsOutsideTheEconomyAskTheirOwnPrice() {
        QFETCH(QString, family);
        QFETCH(bool, refused);
        ContentCopy copy;
        const int line =
            copy.append("families/materials.jsonl",
                        "{\"section\": \"collectibles\", \"family\": \"" + family.toStdString() +
                            "\", \"key\": \"test/x\", \"name\": [\"Test X\", \"叉\"], \"tier\": 1, "
                            "\"icon\": \"Coin\", \"base\": [1, 2, 3], \"accent\": [1, 2, 3], "
                            "\"price\": 700}");
        Catalog catalog;
        try {
            addMaterials(catalog);
            QVERIFY(!refused);
            QCOMPARE(catalog.at("test/x").price, 700);
        } catch (const ContentError &e) {
            QVERIFY2(refused, e.what());
            QCOMPARE(QString::fromStdString(e.what()),
                     u"families/materials.jsonl:%1: \"price\": what a %2 fetches is "
                     "rules/prices.jsonl's (its tier and scarcity, or its making)"_qs.arg(line)
                         .arg(family));
        }
    }

    void theRulesTableNamesItsFaults_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("message");
        QTest::newRow("a tier missing") << u"{\"tiers\": [100, "_qs << u"{\"tiers\": ["_qs
                                        << u"\"tiers\" must list 11 figures, tier 0 to tier 10"_qs;
        QTest::newRow("an unknown family")
            << u"\"critter\""_qs << u"\"critters\""_qs << u"\"rawFamilies\": no family"_qs;
        QTest::newRow("an undefined scarcity")
            << u"\"scarcity\": \"rare\", \"items\""_qs << u"\"scarcity\": \"scarse\", \"items\""_qs
            << u"no scarcity \"scarse\" defined above"_qs;
    }
    void theRulesTableNamesItsFaults() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, message);
        ContentCopy copy;
        std::string table = copy.read("rules/prices.jsonl");
        const std::size_t at = table.find(from.toStdString());
        QVERIFY(at != std::string::npos);
        table.replace(at, from.toStdString().size(), to.toStdString());
        copy.write("rules/prices.jsonl", table);
        try {
            priceRules();
            QFAIL("the table was read");
        } catch (const ContentError &e) {
            const QString what = QString::fromStdString(e.what());
            QVERIFY2(what.contains(u"rules/prices.jsonl:"_qs) && what.contains(message), e.what());
        }
    }
};

QTEST_GUILESS_MAIN(TestSteeringPrices)
#include "test_steering_prices.moc"
