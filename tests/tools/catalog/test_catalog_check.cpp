// The catalog check: each rule catches a crafted fault in a small catalog and names the item,
// and the shipped catalog breaks none of them.

#include "catalog_check.h"

#include <QTest>

#include <algorithm>

namespace {

using Fields = std::map<std::string, std::string>;

CheckedItem item(int id, Fields fields) {
    return {id, std::move(fields)};
}

// A sound little game: ore smelted at a furnace built from stone, a sword forged from bars.
std::vector<CheckedItem> soundCatalog() {
    // The prices leave room above the inputs: a bar at 200 takes three ores worth 150, and the
    // bronze sword at 1500 takes six bars worth 1200. In a recipe the station stands on a line
    // without a count, and each ingredient has its count in brackets. The fault rows below rely on
    // these ids and numbers, so a change here can stop them from being faults.
    return {
        item(1, {{"englishName", "Stone"}, {"name", "石块"}, {"value", "1"}, {"tileId", "1"}}),
        item(2, {{"englishName", "Bronze Ore"},
                 {"name", "青铜矿"},
                 {"value", "50"},
                 {"description", "在浅层洞穴中开采"},
                 {"tileId", "2"}}),
        item(3, {{"englishName", "Furnace"},
                 {"name", "熔炉"},
                 {"value", "100"},
                 {"tileId", "3"},
                 {"recipe", "石块[20]\r\n"},
                 {"craftYield", "1"}}),
        item(4, {{"englishName", "Bronze Bar"},
                 {"name", "青铜锭"},
                 {"value", "200"},
                 {"rarity", "1"},
                 {"recipe", "熔炉\r\n青铜矿[3]\r\n"},
                 {"craftYield", "1"}}),
        item(5, {{"englishName", "Bronze Sword"},
                 {"name", "青铜剑"},
                 {"value", "1500"},
                 {"rarity", "1"},
                 {"damage", "10"},
                 {"recipe", "熔炉\r\n青铜锭[6]\r\n"},
                 {"craftYield", "1"},
                 {"description", "青铜打造的短剑"}}),
        item(6, {{"englishName", "Pyrite Sword"},
                 {"name", "黄铁剑"},
                 {"value", "4000"},
                 {"rarity", "3"},
                 {"damage", "18"},
                 {"description", "黄铁打造的短剑"}}),
    };
}

// The id must be in the list, as the search result is dereferenced unchecked. The reference holds
// only until the vector grows, so use it before any push_back.
CheckedItem &byId(std::vector<CheckedItem> &items, int id) {
    return *std::find_if(items.begin(), items.end(),
                         [id](const CheckedItem &i) { return i.id == id; });
}

using Fault = std::function<void(std::vector<CheckedItem> &)>;

// Keeps the breaks of one rule and drops the rest, since a single fault may also upset other
// rules. The text is what a failing test prints.
QStringList breaksOf(const std::vector<CatalogBreak> &breaks, const std::string &rule) {
    QStringList out;
    for (const CatalogBreak &b : breaks) {
        if (b.rule == rule) {
            out << QString::fromStdString(describeBreak(b));
        }
    }
    return out;
}

} // namespace

// Lets QTest carry a std::function in a data column and QFETCH take it out again. It has to stand
// at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Fault)

class TestCatalogCheck : public QObject {
    Q_OBJECT

private slots:
    // The ground for the other tests: a break found after an edit can be put down to that edit
    // only while the unedited catalog has none.
    void soundCatalogBreaksNothing() {
        QStringList all;
        for (const CatalogBreak &b : checkCatalog(soundCatalog())) {
            all << QString::fromStdString(describeBreak(b));
        }
        QVERIFY2(all.isEmpty(), qPrintable(all.join(u'\n')));
    }

    void ruleCatchesFault_data() {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<int>("culprit");
        // The values are streamed in the order of the addColumn calls (rule, fault, culprit),
        // which is not the order of the parameters.
        auto row = [](const char *name, const char *rule, int culprit, Fault fault) {
            QTest::newRow(name) << QString::fromLatin1(rule) << fault << culprit;
        };
        // The pyrite sword has rarity 3 against the bronze sword's 1, so damage 9 falls below the
        // lower tier's 10. The next row does the same with value, 1000 against 1500.
        row("a higher tier hits softer", "tier-order", 6,
            [](auto &items) { byId(items, 6).fields["damage"] = "9"; });
        row("a higher tier is worth less", "tier-order", 6,
            [](auto &items) { byId(items, 6).fields["value"] = "1000"; });
        row("a bronze ring at rarity 8", "rarity-against-material", 5,
            [](auto &items) { byId(items, 5).fields["rarity"] = "8"; });
        // The furnace now needs a furnace as its station, so a first one can never be made.
        row("a station made only at itself", "recipe-unreachable", 3,
            [](auto &items) { byId(items, 3).fields["recipe"] = "熔炉\r\n石块[20]\r\n"; });
        row("an ingredient no item is", "recipe-unreachable", 4,
            [](auto &items) { byId(items, 4).fields["recipe"] = "熔炉\r\n锡矿[3]\r\n"; });
        // Two edits are needed to leave the ore without a use: it loses its tileId, and the bar,
        // the only item made from it, turns to stone.
        row("gathered ore nothing takes", "gathered-unused", 2, [](auto &items) {
            byId(items, 2).fields.erase("tileId");
            byId(items, 4).fields["recipe"] = "熔炉\r\n石块[3]\r\n";
        });
        // The sword takes 18 ores in place of six bars of three ores each. At 900 they are still
        // worth less than the sword, so the fault is only that the bar is left over.
        row("a crafted bar nothing takes", "crafted-unused", 4,
            [](auto &items) { byId(items, 5).fields["recipe"] = "熔炉\r\n青铜矿[18]\r\n"; });
        // Three ores at 50 make 150, so 140 is too low.
        row("a bar worth less than its ores", "worth-against-inputs", 4,
            [](auto &items) { byId(items, 4).fields["value"] = "140"; });
        // Six bars at 200 make 1200, so 1199 misses the bound by one.
        row("a sword a copper's worth below its bars", "worth-against-inputs", 5,
            [](auto &items) { byId(items, 5).fields["value"] = "1199"; });
        row("a piece cut dearer than its share of the whole", "worth-against-inputs", 8,
            [](auto &items) {
                // One ruby worth 400 yields four shards, so a shard's share is 100 and 110 is too
                // much. Here the made item is too dear, where the two rows above have it too
                // cheap.
                items.push_back(
                    item(7, {{"englishName", "Ruby"}, {"name", "红宝石"}, {"value", "400"}}));
                items.push_back(item(8, {{"englishName", "Ruby Shard"},
                                         {"name", "红宝石碎片"},
                                         {"value", "110"},
                                         {"recipe", "红宝石[1]\r\n"},
                                         {"craftYield", "4"}}));
            });
        // Still well above the bronze sword's 1500, so the order of the tiers stays intact and
        // only the figures of the price are wrong.
        row("a copper tail on a large price", "price-rounding", 6,
            [](auto &items) { byId(items, 6).fields["value"] = "4005"; });
        row("three figures in a small price", "price-rounding", 2,
            [](auto &items) { byId(items, 2).fields["value"] = "101"; });
        row("one sentence for a crowd", "sentence-repeated", 100, [](auto &items) {
            // The 25 descriptions differ as a whole, because the second line holds the id; only
            // their first line is shared. The break has to name the first item, 100.
            for (int id = 100; id < 125; ++id) {
                items.push_back(
                    item(id, {{"englishName", "Pebble " + std::to_string(id)},
                              {"name", "卵石" + std::to_string(id)},
                              {"tileId", "1"},
                              {"description", "小心轻放\r\n编号" + std::to_string(id)}}));
            }
        });
        // Item 1 gets a description so that three of them (1, 2 and 6) end without a full stop and
        // the one in item 5 is the exception.
        row("the odd closing full stop", "punctuation", 5, [](auto &items) {
            byId(items, 5).fields["description"] = "青铜打造的短剑。";
            byId(items, 1).fields["description"] = "随处可见的石块";
        });
        row("an ASCII comma", "punctuation", 6,
            [](auto &items) { byId(items, 6).fields["description"] = "黄铁打造,锋利"; });
        // The word for spider ends in the character that the word for its silk begins with, so
        // joining them doubles it. reduplicatedWordsAreNoSeam holds the opposite case.
        row("a seam doubles a character", "doubled-character", 2,
            [](auto &items) { byId(items, 2).fields["name"] = "星辰蜘蛛蛛丝"; });
    }

    // Checks first that the rule fired at all, then that one of its breaks names the culprit.
    // Further breaks, of this rule or others, are allowed.
    void ruleCatchesFault() {
        QFETCH(QString, rule);
        QFETCH(Fault, fault);
        QFETCH(int, culprit);
        std::vector<CheckedItem> items = soundCatalog();
        fault(items);
        std::vector<CatalogBreak> breaks = checkCatalog(items);
        QStringList found = breaksOf(breaks, rule.toStdString());
        QVERIFY2(!found.isEmpty(), "the rule missed its fault");
        bool named = std::any_of(breaks.begin(), breaks.end(), [&](const CatalogBreak &b) {
            return b.rule == rule.toStdString() && b.id == culprit;
        });
        QVERIFY2(named, qPrintable(found.join(u'\n')));
    }

    // The bounds of the worth rules: a made thing at exactly its inputs, a piece at exactly its
    // share, two-figure prices of every size.
    void worthRulesKeepTheirBounds_data() {
        QTest::addColumn<QString>("barValue");
        QTest::addColumn<QString>("shardValue");
        // Three ores at 50 make 150, and a ruby of 400 cut in four makes 100: equality must pass
        // on both sides.
        QTest::newRow("a bar at exactly its ores, a shard at exactly a quarter")
            << u"150"_qs << u"100"_qs;
        QTest::newRow("two figures at every size") << u"99000"_qs << u"99"_qs;
    }
    void worthRulesKeepTheirBounds() {
        QFETCH(QString, barValue);
        QFETCH(QString, shardValue);
        std::vector<CheckedItem> items = soundCatalog();
        byId(items, 4).fields["value"] = barValue.toStdString();
        // Six bars at 99000 come to 594000, so the sword stays above its inputs in both rows.
        byId(items, 5).fields["value"] = "600000"; // at least six of the dearest bars
        byId(items, 6).fields["value"] = "600000";
        items.push_back(item(7, {{"englishName", "Ruby"}, {"name", "红宝石"}, {"value", "400"}}));
        items.push_back(item(8, {{"englishName", "Ruby Shard"},
                                 {"name", "红宝石碎片"},
                                 {"value", shardValue.toStdString()},
                                 {"recipe", "红宝石[1]\r\n"},
                                 {"craftYield", "4"}}));
        const std::vector<CatalogBreak> breaks = checkCatalog(items);
        QVERIFY2(breaksOf(breaks, "worth-against-inputs").isEmpty(),
                 qPrintable(breaksOf(breaks, "worth-against-inputs").join(u'\n')));
        QVERIFY(breaksOf(breaks, "price-rounding").isEmpty());
    }

    void reduplicatedWordsAreNoSeam() {
        std::vector<CheckedItem> items = soundCatalog();
        // The word for orangutan is itself one character written twice, so the doubling belongs to
        // the word.
        byId(items, 2).fields["name"] = "猩猩雕像";
        QVERIFY(breaksOf(checkCatalog(items), "doubled-character").isEmpty());
    }

    void directlyUsedKindsNeedNoRecipe_data() {
        QTest::addColumn<QString>("english");
        QTest::newRow("dye") << u"Pale Red Dye"_qs;
        QTest::newRow("paint") << u"Red Paint"_qs;
        QTest::newRow("key") << u"Bronze Key"_qs;
        QTest::newRow("coin") << u"Gold Coin"_qs;
    }

    void directlyUsedKindsNeedNoRecipe() {
        QFETCH(QString, english);
        std::vector<CheckedItem> items = soundCatalog();
        // Without a recipe, a tileId or any recipe that takes it, the item would count as unused.
        // The Chinese name is the same in all rows; only the English name changes.
        items.push_back(item(7, {{"englishName", english.toStdString()}, {"name", "染料"}}));
        QVERIFY(breaksOf(checkCatalog(items), "gathered-unused").isEmpty());
    }

    void treasureWorthTheHighestPriceIsKeptLikeMoney_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("unused");
        QTest::newRow("highest price") << u"5000000"_qs << false;
        QTest::newRow("one copper less") << u"4999999"_qs << true;
        QTest::newRow("no value") << QString() << true;
    }

    void treasureWorthTheHighestPriceIsKeptLikeMoney() {
        QFETCH(QString, value);
        QFETCH(bool, unused);
        std::vector<CheckedItem> items = soundCatalog();
        CheckedItem crown = item(7, {{"englishName", "Old Crown"}, {"name", "古冠"}});
        // For the row without a value the field is left out altogether, not set to an empty
        // string.
        if (!value.isEmpty()) {
            crown.fields["value"] = value.toStdString();
        }
        items.push_back(crown);
        // The sound catalog has no such break, so the count of 1 can only come from the crown.
        QCOMPARE(breaksOf(checkCatalog(items), "gathered-unused").size(), unused ? 1 : 0);
    }

    void shippedCatalogKeepsRule_data() {
        QTest::addColumn<QString>("rule");
        // One row for each rule that catalogRules lists, so a rule added there is tested here
        // without an edit.
        for (const std::string &rule : catalogRules()) {
            QTest::newRow(rule.c_str()) << QString::fromStdString(rule);
        }
    }

    void shippedCatalogKeepsRule() {
        QFETCH(QString, rule);
        // Static, so the shipped catalog is read and checked once, on the first row, and the later
        // rows only filter the same breaks.
        static const std::vector<CatalogBreak> kBreaks =
            checkCatalog(readCatalogItems(WIKI_SHIPPED_CATALOG));
        QStringList found = breaksOf(kBreaks, rule.toStdString());
        // Prints the full count but at most 20 of the breaks, to keep a failure readable.
        QVERIFY2(found.isEmpty(), qPrintable(QString::number(found.size()) + u" breaks:\n"_qs +
                                             found.mid(0, 20).join(u'\n')));
    }
};

// Runs on a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestCatalogCheck)
#include "test_catalog_check.moc"
