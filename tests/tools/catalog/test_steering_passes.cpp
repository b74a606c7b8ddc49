// The passes that steer the catalog to its figures, on small catalogs: which items keep an
// optional field (must first, then likely, then maybe, each in a stable order), what the quota
// refuses, and the content rules the passes follow instead of item keys of their own.

#include "content_copy.h"
#include "content_table.h"
#include "description_texts.h"
#include "generator.h"
#include "icon_looks.h"
#include "passes.h"
#include "steering_rules.h"
#include "vocabulary.h"

#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

namespace fs = std::filesystem;

namespace {

// Items "a", "b", ... with the wants the letters of `wants` give: M must, L likely, m maybe,
// - never.
std::vector<Item> itemsWanting(const std::string &wants) {
    std::vector<Item> items;
    for (std::size_t i = 0; i < wants.size(); ++i) {
        Item item;
        item.key = std::string(1, static_cast<char>('a' + i));
        item.wantsRecipe = wants[i] == 'M'   ? Want::must
                           : wants[i] == 'L' ? Want::likely
                           : wants[i] == 'm' ? Want::maybe
                                             : Want::never;
        items.push_back(item);
    }
    return items;
}

QString chosenKeys(const std::vector<Item *> &chosen) {
    QStringList keys;
    for (const Item *item : chosen) {
        keys << QString::fromStdString(item->key);
    }
    keys.sort();
    return keys.join(QString());
}

std::vector<Item *> select(std::vector<Item> &items, int count) {
    return selectExactly(
        items, count, [](const Item &item) { return item.wantsRecipe; }, "recipe");
}

} // namespace

class TestSteeringPasses : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { useContentFolder(kShippedContent); }

    void quotasTakeMustsThenLikelyThenMaybe_data() {
        QTest::addColumn<QString>("wants");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("kept"); // the keys, sorted; "?" where a stable pick decides
        QTest::newRow("musts only") << u"M-M-"_qs << 2 << u"ac"_qs;
        QTest::newRow("likely before maybe") << u"mLmL"_qs << 2 << u"bd"_qs;
        QTest::newRow("musts, then likely") << u"MLmL-"_qs << 3 << u"abd"_qs;
        QTest::newRow("every candidate") << u"MLm-"_qs << 3 << u"abc"_qs;
        QTest::newRow("nothing") << u"mm"_qs << 0 << u""_qs;
    }
    void quotasTakeMustsThenLikelyThenMaybe() {
        QFETCH(QString, wants);
        QFETCH(int, count);
        QFETCH(QString, kept);
        std::vector<Item> items = itemsWanting(wants.toStdString());
        QCOMPARE(chosenKeys(select(items, count)), kept);
    }

    void aGroupPartlyTakenIsTakenInAStableOrder() {
        std::vector<Item> items = itemsWanting("LLLLLLLL");
        const QString first = chosenKeys(select(items, 3));
        std::vector<Item> again = itemsWanting("LLLLLLLL");
        std::reverse(again.begin(), again.end());
        QCOMPARE(chosenKeys(select(again, 3)), first); // by key, not by place in the list
        QCOMPARE(first.size(), 3);
        // Each item's steering note says what the pass decided.
        std::vector<Item> noted = itemsWanting("MLm");
        select(noted, 2);
        QCOMPARE(QString::fromStdString(noted[0].steering.at(0)), u"recipe: kept (must)"_qs);
        QCOMPARE(QString::fromStdString(noted[1].steering.at(0)),
                 u"recipe: kept (likely, 2 of 2)"_qs);
        QCOMPARE(QString::fromStdString(noted[2].steering.at(0)),
                 u"recipe: left out (maybe; all 2 places taken)"_qs);
    }

    void beforeOrdersAGroupAheadOfItsStablePick() {
        std::vector<Item> items = itemsWanting("LLLLLL");
        const auto chosen = selectExactly(
            items, 2, [](const Item &item) { return item.wantsRecipe; }, "recipe",
            [](const Item &item) { return item.key == "e" || item.key == "b" ? 0 : 1; });
        QCOMPARE(chosenKeys(chosen), u"be"_qs);
    }

    void quotasRefuseWhatTheyCannotMeet_data() {
        QTest::addColumn<QString>("wants");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("message");
        QTest::newRow("more musts than places")
            << u"MMM"_qs << 2
            << u"more musts than wanted for recipe: 3 > 2; musts by rule: families/x.jsonl:4 3"_qs;
        QTest::newRow("too few candidates")
            << u"ML-"_qs << 3 << u"too few candidates for recipe: 2 < 3"_qs;
    }
    void quotasRefuseWhatTheyCannotMeet() {
        QFETCH(QString, wants);
        QFETCH(int, count);
        QFETCH(QString, message);
        std::vector<Item> items = itemsWanting(wants.toStdString());
        for (Item &item : items) {
            item.madeBy = "families/x.jsonl:4";
        }
        try {
            select(items, count);
            QFAIL("the quota was met");
        } catch (const std::logic_error &e) {
            QCOMPARE(QString::fromStdString(e.what()), message);
        }
    }

    // The shipped content, generated whole: descriptions go first to rare things and to what the
    // content marks as read first (a boss's spoils), when they have something of their own to say,
    // a thing is described by where it is found only when nothing that says what it does is left
    // out, and every remark fits the item it closes.
    void descriptionsGoToWhatPlayersRead() {
        const GeneratedCatalog generated = generateCatalog();
        const DescriptionTexts texts = readDescriptionTexts();
        std::map<std::string, const Remark *> remarks;
        for (const Remark &remark : texts.remarks) {
            remarks[remark.text] = &remark;
        }
        constexpr unsigned kAnyKind = kGear | kUsable | kPlaced | kGoods;
        QStringList rareLeftOut, remarksNotFitting;
        int saysOnlyWhereFound = 0, ownTextLeftOut = 0;
        std::map<std::string, int> remarkUses;
        for (const Item &item : generated.catalog.items()) {
            const std::string &description = item[Field::description];
            const DescriptionText *text = textFor(texts, item);
            const bool ownText = text != nullptr && item.origin.empty() &&
                                 !sentenceFor(*text, item).empty() && !text->onlyElemental;
            if (ownText && description.empty()) {
                ++ownTextLeftOut;
                if (item.rarity >= 8 || text->readFirst) {
                    rareLeftOut << QString::fromStdString(item.key);
                }
            }
            if (!item.origin.empty() && description.starts_with(item.origin)) {
                ++saysOnlyWhereFound;
            }
            const std::size_t lineBreak = description.find("\r\n");
            if (lineBreak == std::string::npos) {
                continue;
            }
            std::string second = description.substr(lineBreak + 2);
            while (second.ends_with(' ')) {
                second.pop_back();
            }
            const auto remark = remarks.find(second);
            if (remark != remarks.end()) {
                ++remarkUses[second];
                if (!remarkFits(*remark->second, item, kAnyKind)) {
                    remarksNotFitting << QString::fromStdString(item.key + ": " + second);
                }
            }
        }
        QVERIFY2(rareLeftOut.isEmpty(), qPrintable(rareLeftOut.join(u", "_qs)));
        QVERIFY2(remarksNotFitting.isEmpty(), qPrintable(remarksNotFitting.join(u", "_qs)));
        QVERIFY2(saysOnlyWhereFound == 0 || ownTextLeftOut == 0,
                 qPrintable(QString::number(saysOnlyWhereFound) + u" where-found lines while "_qs +
                            QString::number(ownTextLeftOut) + u" own texts are left out"_qs));
        for (const auto &[remark, uses] : remarkUses) {
            QVERIFY2(uses <= 6, remark.c_str());
        }
    }

    // Texts elsewhere that grow leave the descriptions fewer bytes: the least read of the
    // chosen items give their places to terser texts, and every figure still holds.
    void aTighterBudgetTakesTerserTexts() {
        ContentCopy content;
        const fs::path table = content.folder() / "texts/descriptions.jsonl";
        std::ifstream in(table);
        std::string rows((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string shortest = "\"制刷原料\"";
        const std::size_t at = rows.find(shortest);
        QVERIFY(at != std::string::npos);
        // Forty bytes more for the one text that must stand as written.
        rows.replace(at, shortest.size(), "\"制刷原料，猪鬃做的刷子最耐用，刷墙刷锅都离不开它\"");
        writeFile(table, rows);
        useContentFolder(content.folder());
        const GeneratedCatalog generated = generateCatalog();
        const std::map<std::string, std::int64_t> measured =
            measureFigures(chunkRecords(generated));
        for (const auto &[name, expected] : expectedFigures()) {
            QVERIFY2(measured.count(name) == 1 && measured.at(name) == expected, name.c_str());
        }
        int leftForTerser = 0;
        for (const Item &item : generated.catalog.items()) {
            for (const std::string &step : item.steering) {
                leftForTerser += step.starts_with("description: left out (its texts") ? 1 : 0;
            }
        }
        QVERIFY(leftForTerser > 0);
    }

    void formulasLeftInTheDataAreWrittenToTheirItems() {
        QTemporaryDir dir;
        const fs::path folder = dir.path().toStdString();
        fs::copy(kShippedContent, folder, fs::copy_options::recursive);
        writeFile(folder / "rules/irregular-values.jsonl",
                  "{\"item\": \"a\", \"field\": \"value\", \"text\": \"base*2\"}\n"
                  "{\"item\": \"b\", \"field\": \"headSlot\", \"text\": \"slot+1\"}\n");
        useContentFolder(folder);
        Catalog catalog;
        catalog.add("a", Family::Material, "A", "甲");
        catalog.add("b", Family::Vanity, "B", "乙");
        writeIrregularValues(catalog);
        QCOMPARE(catalog.at("a").wantsValue, Want::must); // the value quota writes it
        QCOMPARE(catalog.at("a").price, std::int64_t(-1));
        QCOMPARE(catalog.at("b")[Field::headSlot], std::string("slot+1"));
        QCOMPARE(irregularValueLengths(),
                 (std::map<Field, int>{{Field::value, 6}, {Field::headSlot, 6}}));
    }

    void rulesOfThePassesAreNamedByFileAndLine_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("message");
        QTest::newRow("formula where none may stand")
            << u"rules/irregular-values.jsonl"_qs
            << u"{\"item\": \"a\", \"field\": \"damage\", \"text\": \"x\"}"_qs
            << u"rules/irregular-values.jsonl:1: \"field\": \"damage\" is no position that may hold a formula"_qs;
        QTest::newRow("two formulas in one position")
            << u"rules/irregular-values.jsonl"_qs
            << u"{\"item\": \"a\", \"field\": \"value\", \"text\": \"x\"}\n{\"item\": \"b\", \"field\": \"value\", \"text\": \"y\"}"_qs
            << u"rules/irregular-values.jsonl:2: \"field\": \"value\" already holds a formula"_qs;
        QTest::newRow("unknown rule")
            << u"rules/recipes.jsonl"_qs
            << u"{\"handBench\": \"station/workbench\"}\n{\"bench\": \"x\"}"_qs
            << u"rules/recipes.jsonl:2: a rule is \"secondStation\", \"handBench\" or \"asWritten\""_qs;
        QTest::newRow("no bench") << u"rules/recipes.jsonl"_qs << u"{\"asWritten\": \"a/\"}"_qs
                                  << u"rules/recipes.jsonl: no \"handBench\""_qs;
    }
    void rulesOfThePassesAreNamedByFileAndLine() {
        QFETCH(QString, file);
        QFETCH(QString, rows);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const fs::path folder = dir.path().toStdString();
        fs::copy(kShippedContent, folder, fs::copy_options::recursive);
        writeFile(folder / file.toStdString(), rows.toStdString() + "\n");
        useContentFolder(folder);
        try {
            irregularValues();
            readRecipeRules();
            QFAIL("the rules were accepted");
        } catch (const ContentError &e) {
            QCOMPARE(QString::fromStdString(e.what()), message);
        }
    }

    void iconKindsFollowTheirRowsInOrder_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("english");
        QTest::addColumn<int>("family");
        QTest::addColumn<QString>("drawn");
        const int trap = static_cast<int>(Family::Trap);
        const int food = static_cast<int>(Family::Food);
        const int part = static_cast<int>(Family::CreaturePart);
        const int furniture = static_cast<int>(Family::Furniture);
        QTest::newRow("family default")
            << u"misc/thing"_qs << u"Thing"_qs << furniture << u"Block"_qs;
        QTest::newRow("a line by its key")
            << u"chain/zinc"_qs << u"Zinc Chain"_qs << furniture << u"Chain"_qs;
        QTest::newRow("a later row over an earlier")
            << u"chain/gold-lantern"_qs << u"Gold Lantern"_qs << furniture << u"Lantern"_qs;
        QTest::newRow("an exact key, not a longer one")
            << u"statue/foxglove"_qs << u"Foxglove Statue"_qs << furniture << u"Block"_qs;
        QTest::newRow("an exact key")
            << u"statue/fox"_qs << u"Fox Statue"_qs << furniture << u"Statue"_qs;
        QTest::newRow("a trap word while drawn as a block")
            << u"trap/spike-pit"_qs << u"Spike Pit"_qs << trap << u"Spikes"_qs;
        QTest::newRow("the rest of the traps")
            << u"trap/dart"_qs << u"Dart Trap"_qs << trap << u"Dispenser"_qs;
        QTest::newRow("a dish by the first word found")
            << u"food/fish-pie"_qs << u"Fish Pie"_qs << food << u"Pie"_qs;
        QTest::newRow("a part by its ending")
            << u"drop/cave-wing-case"_qs << u"Cave Beetle Wing Case"_qs << part << u"Shell"_qs;
    }
    void iconKindsFollowTheirRowsInOrder() {
        QFETCH(QString, key);
        QFETCH(QString, english);
        QFETCH(int, family);
        QFETCH(QString, drawn);
        QTemporaryDir dir;
        const fs::path folder = dir.path().toStdString();
        fs::copy(kShippedContent, folder, fs::copy_options::recursive);
        writeFile(folder / "icons/kinds.jsonl",
                  "{\"items\": \"chain/\", \"icon\": \"Chain\"}\n"
                  "{\"items\": \"chain/*-lantern\", \"icon\": \"Lantern\"}\n"
                  "{\"item\": \"statue/fox\", \"icon\": \"Statue\"}\n"
                  "{\"family\": \"trap\", \"drawnAs\": \"Block\", \"keyWord\": \"spike\", "
                  "\"icon\": \"Spikes\"}\n"
                  "{\"family\": \"trap\", \"drawnAs\": \"Block\", \"icon\": \"Dispenser\"}\n");
        writeFile(folder / "icons/dishes.jsonl",
                  "{\"word\": \"Pie\", \"icon\": \"Pie\"}\n{\"word\": \"Fish\", \"icon\": "
                  "\"Fish\"}\n");
        writeFile(folder / "icons/creature-parts.jsonl",
                  "{\"ending\": \"Wing Case\", \"icon\": \"Shell\"}\n{\"ending\": \"Case\", "
                  "\"icon\": \"Chest\"}\n");
        useContentFolder(folder);
        Catalog catalog;
        Item &item = catalog.add(key.toStdString(), static_cast<Family>(family),
                                 english.toStdString(), "物");
        item.icon.kind = IconKind::Block;
        chooseIconKinds(catalog);
        QCOMPARE(QString::fromUtf8(iconKindName(catalog.items()[0].icon.kind)), drawn);
    }

    void iconRowsNameRealDrawings() {
        QTemporaryDir dir;
        const fs::path folder = dir.path().toStdString();
        fs::copy(kShippedContent, folder, fs::copy_options::recursive);
        writeFile(folder / "icons/kinds.jsonl",
                  "// one\n{\"items\": \"sofa/\", \"icon\": \"NotADrawing\"}\n");
        useContentFolder(folder);
        Catalog catalog;
        try {
            chooseIconKinds(catalog);
            QFAIL("the row was accepted");
        } catch (const ContentError &e) {
            QCOMPARE(QString::fromStdString(e.what()),
                     u"icons/kinds.jsonl:2: \"icon\": no drawing called \"NotADrawing\""_qs);
        }
    }

    void recipesAsWrittenAreNamedByTheirKeys() {
        const RecipeRules rules = readRecipeRules();
        Item item;
        for (const auto &[key, asWritten] :
             {std::pair{"masterwork/bow/flint", true}, std::pair{"wall/slate", true},
              std::pair{"wall/shale", false}, std::pair{"bow/flint", false}}) {
            item.key = key;
            QVERIFY2(rules.isAsWritten(item) == asWritten, key);
        }
        QCOMPARE(rules.handBench, std::string("station/workbench"));
    }
};

QTEST_APPLESS_MAIN(TestSteeringPasses)
#include "test_steering_passes.moc"
