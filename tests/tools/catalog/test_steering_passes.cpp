// The passes that steer the catalog to its figures, on small catalogs: which items keep an
// optional field (must first, then likely, then maybe, each in a stable order), what the quota
// refuses, and the content rules the passes follow instead of item keys of their own.

#include "content_copy.h"
#include "content_table.h"
#include "description_texts.h"
#include "descriptions.h"
#include "gbk.h"
#include "generator.h"
#include "icon_looks.h"
#include "passes.h"
#include "steering_rules.h"
#include "targets.h"
#include "vocabulary.h"

#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

namespace fs = std::filesystem;

namespace {

// Items "a", "b", ... with the wants the letters of `wants` give: M must, L likely, m maybe,
// - never.
std::vector<Item> itemsWanting(const std::string &wants) {
    // Each letter's place becomes the item's key and the letter its want, so "M-M-" makes a and c
    // musts and leaves b and d out. A test can then state its whole input and its expected choice
    // in a few letters.
    std::vector<Item> items;
    for (std::size_t i = 0; i < wants.size(); ++i) {
        Item item;
        // One character counted up from 'a', so `wants` should stay within 26 letters for the keys
        // to remain letters. Tests also rely on a key being one character long when they count
        // chosen items by the length of the joined string.
        item.key = std::string(1, static_cast<char>('a' + i));
        // The letters are matched by case: M is a must and m only a maybe. Any character not
        // listed, not just the dash, falls through to never.
        item.wantsRecipe = wants[i] == 'M'   ? Want::must
                           : wants[i] == 'L' ? Want::likely
                           : wants[i] == 'm' ? Want::maybe
                                             : Want::never;
        items.push_back(item);
    }
    return items;
}

// Joins the keys with no separator, which is unambiguous only because itemsWanting gives
// one-letter keys.
QString chosenKeys(const std::vector<Item *> &chosen) {
    QStringList keys;
    for (const Item *item : chosen) {
        keys << QString::fromStdString(item->key);
    }
    // Sorting makes the result say which items were chosen and nothing about the order in which
    // selectExactly returned them, so the tests do not depend on that order.
    keys.sort();
    return keys.join(QString());
}

// The returned pointers lead to the chosen items, so the caller's vector has to outlive them and
// must not be resized while they are in use. The list is taken by non-const reference because the
// pass also writes its steering notes into the items. "recipe" is the name that opens those notes
// and appears in the refusal messages.
std::vector<Item *> select(std::vector<Item> &items, int count) {
    return selectExactly(
        items, count, [](const Item &item) { return item.wantsRecipe; }, "recipe");
}

} // namespace

// The tests work at three scales: items built by hand for the quotas, small catalogs steered by
// tables written into a copy of the content, and the shipped content generated whole. Refusals and
// notes are compared word for word, so rewording a message in a pass means changing the row that
// expects it here.
class TestSteeringPasses : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each data row as well as after each plain test. The content folder
    // stays set beyond the function that chose it, and the temporary copies are deleted when their
    // test returns, so without this the next test could look for its tables in a folder that is
    // gone.
    void cleanup() { useContentFolder(kShippedContent); }

    // Each row isolates one step of the order. With "MLmL-" and three places, a goes in as the
    // must, the two likely items b and d fill what is left, c finds no place as a maybe, and e was
    // never a candidate. "MLm-" with three places takes the candidates to the last one, the
    // tightest quota that can still be met.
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
        // Eight equal candidates for three places: the want cannot settle the choice, so the
        // stable pick inside the group has to.
        std::vector<Item> items = itemsWanting("LLLLLLLL");
        const QString first = chosenKeys(select(items, 3));
        // Built afresh rather than reversing `items`, which already carries the notes of the first
        // selection. Reversed, the list starts with h instead of a, so a pick that followed list
        // order would choose other keys.
        std::vector<Item> again = itemsWanting("LLLLLLLL");
        std::reverse(again.begin(), again.end());
        QCOMPARE(chosenKeys(select(again, 3)), first); // by key, not by place in the list
        // One letter to a key, so the length of the string is the number of items chosen.
        QCOMPARE(first.size(), 3);
        // Each item's steering note says what the pass decided.
        std::vector<Item> noted = itemsWanting("MLm");
        // The chosen items are ignored here; the call is made for the notes it leaves. Of the two
        // places a takes one as a must and b the other as likely, so c, a maybe, finds none. at(0)
        // throws if an item was given no note at all, which fails the test as well.
        select(noted, 2);
        QCOMPARE(QString::fromStdString(noted[0].steering.at(0)), u"recipe: kept (must)"_qs);
        QCOMPARE(QString::fromStdString(noted[1].steering.at(0)),
                 u"recipe: kept (likely, 2 of 2)"_qs);
        QCOMPARE(QString::fromStdString(noted[2].steering.at(0)),
                 u"recipe: left out (maybe; all 2 places taken)"_qs);
    }

    // The optional last argument ranks items within a group, lower first. All six are equally
    // likely, and b and e rank 0 against 1 for the rest, so two places must go to exactly those
    // two, whatever the stable pick would have preferred.
    void beforeOrdersAGroupAheadOfItsStablePick() {
        std::vector<Item> items = itemsWanting("LLLLLL");
        const auto chosen = selectExactly(
            items, 2, [](const Item &item) { return item.wantsRecipe; }, "recipe",
            [](const Item &item) { return item.key == "e" || item.key == "b" ? 0 : 1; });
        QCOMPARE(chosenKeys(chosen), u"be"_qs);
    }

    // A quota fails in two directions. "MMM" for two places has 3 musts where 2 fit, and the
    // message ends with the rule behind them and how many it made. "ML-" for three places has only
    // 2 candidates, since a never does not count as one.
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
        // The refusal counts musts by the rule that made them. Giving the items the same origin
        // puts the three musts of the first row under one entry, "families/x.jsonl:4 3"; the
        // message about too few candidates does not mention it.
        for (Item &item : items) {
            item.madeBy = "families/x.jsonl:4";
        }
        // QFAIL records the failure and returns from the test, so it is not caught below. Only
        // std::logic_error is expected; an exception of an unrelated type escapes the handler and
        // fails the row.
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
        // Looks a remark up by its text. The pointers lead into `texts.remarks`, so `texts` has to
        // stay alive and unchanged for the rest of the test.
        std::map<std::string, const Remark *> remarks;
        for (const Remark &remark : texts.remarks) {
            remarks[remark.text] = &remark;
        }
        constexpr unsigned kAnyKind = kGear | kUsable | kPlaced | kGoods;
        // Offending items are collected and checked after the loop, so one failing run names all
        // of them instead of stopping at the first.
        QStringList rareLeftOut, remarksNotFitting;
        int saysOnlyWhereFound = 0, ownTextLeftOut = 0;
        std::map<std::string, int> remarkUses;
        for (const Item &item : generated.catalog.items()) {
            const std::string &description = item[Field::description];
            const DescriptionText *text = textFor(texts, item);
            // An item has something of its own to say only if a text is found for it, it has no
            // origin line, the text yields a sentence for this very item, and that text is not
            // marked as merely elemental. The null test has to come first, because the later
            // conditions read through `text`.
            const bool ownText = text != nullptr && item.origin.empty() &&
                                 !sentenceFor(*text, item).empty() && !text->onlyElemental;
            if (ownText && description.empty()) {
                ++ownTextLeftOut;
                // Leaving out an own text is not a failure in itself, since places are limited. It
                // is one for an item of rarity 8 or more or a text marked to be read first; the
                // others are only counted, for the comparison after the loop.
                if (item.rarity >= 8 || text->readFirst) {
                    rareLeftOut << QString::fromStdString(item.key);
                }
            }
            // The test for an empty origin is needed because every string starts with the empty
            // string: without it each item lacking an origin would count as described by where it
            // is found.
            if (!item.origin.empty() && description.starts_with(item.origin)) {
                ++saysOnlyWhereFound;
            }
            // A remark stands after a CR LF break, so a description without one has no remark to
            // check.
            const std::size_t lineBreak = description.find("\r\n");
            if (lineBreak == std::string::npos) {
                continue;
            }
            // The 2 skips the CR LF itself. Trailing spaces are then stripped, because the lookup
            // below needs the remark's exact text and padding at the end would make it miss.
            std::string second = description.substr(lineBreak + 2);
            while (second.ends_with(' ')) {
                second.pop_back();
            }
            // A second line that matches no remark is ordinary text and is passed over, neither
            // counted nor checked for fit.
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
        // Either count may be above zero, but not both at once: a single where-found line is too
        // many as long as any item's own text is still left out.
        QVERIFY2(saysOnlyWhereFound == 0 || ownTextLeftOut == 0,
                 qPrintable(QString::number(saysOnlyWhereFound) + u" where-found lines while "_qs +
                            QString::number(ownTextLeftOut) + u" own texts are left out"_qs));
        // Catches a remark that fits many items being repeated through the catalog: six uses of
        // one text are allowed, a seventh fails.
        for (const auto &[remark, uses] : remarkUses) {
            QVERIFY2(uses <= 6, remark.c_str());
        }
    }

    // Texts elsewhere that grow leave the descriptions fewer bytes: the least read of the
    // chosen items give their places to terser texts, and every figure still holds.
    void aTighterBudgetTakesTerserTexts() {
        // Two stages: first the shipped content with one text made longer, which must still reach
        // every expected figure, then the description pass run again by itself on the same catalog
        // with a smaller budget.
        ContentCopy content;
        const fs::path table = content.folder() / "texts/descriptions.jsonl";
        std::ifstream in(table);
        std::string rows((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The JSON quotes are part of the search, so only a text that consists of these four
        // characters matches, not a longer one containing them. In GBK they take 8 bytes; the
        // replacement has 24 characters, commas included, and takes 48, which gives the forty
        // extra bytes.
        const std::string shortest = "\"制刷原料\"";
        const std::size_t at = rows.find(shortest);
        // Stops the test with a clear failure if the shipped table no longer holds this text;
        // std::string::replace would throw on npos.
        QVERIFY(at != std::string::npos);
        // Forty bytes more for the one text that must stand as written.
        rows.replace(at, shortest.size(), "\"制刷原料，猪鬃做的刷子最耐用，刷墙刷锅都离不开它\"");
        writeFile(table, rows);
        useContentFolder(content.folder());
        GeneratedCatalog generated = generateCatalog();
        // The figures are measured on the records as they are chunked for output, not on the
        // catalog's own bookkeeping. In the loop below, count is tested before at, so a figure
        // that was not measured fails under its name instead of throwing.
        const std::map<std::string, std::int64_t> measured =
            measureFigures(chunkRecords(generated));
        for (const auto &[name, expected] : expectedFigures()) {
            QVERIFY2(measured.count(name) == 1 && measured.at(name) == expected, name.c_str());
        }
        // The budget the texts fill; then 600 bytes fewer, less than the items first chosen take
        // at their tersest, so that some give their places to items with terser texts.
        std::int64_t used = 0;
        // Adds up what the descriptions take in GBK bytes, then empties them so that the second
        // pass starts from nothing. The notes are cleared too, otherwise those of the first
        // generation would be counted as if the tighter run had written them.
        for (Item &item : generated.catalog.items()) {
            used += static_cast<std::int64_t>(gbkLength(item[Field::description]));
            item[Field::description].clear();
            item.steering.clear();
        }
        writeDescriptions(generated.catalog, used - 600);
        std::int64_t written = 0;
        int described = 0, leftForTerser = 0;
        for (const Item &item : generated.catalog.items()) {
            // Measured in GBK like the budget. The strings in the catalog are held in another
            // encoding, where Chinese characters have a different length, so size() would not
            // compare with `used`.
            written += static_cast<std::int64_t>(gbkLength(item[Field::description]));
            described += item.has(Field::description) ? 1 : 0;
            for (const std::string &step : item.steering) {
                // Only the opening of the note is matched, because the rest of it goes on to give
                // details that may differ from item to item.
                leftForTerser += step.starts_with("description: left out (its texts") ? 1 : 0;
            }
        }
        // The budget is a figure to be met to the byte, not an upper limit: writing less than
        // `used - 600` fails just as writing more does.
        QCOMPARE(written, used - 600);
        // A smaller budget may change which items are described and how tersely, but not how many.
        QCOMPARE(described, filledQuota(Field::description));
        // Shows that items really gave up their places. Without this check the test would also
        // pass if the 600 bytes had been saved by shortening the texts of the same items.
        QVERIFY(leftForTerser > 0);
    }

    // The two rows take different paths. The headSlot formula is written straight into its field,
    // while the one for value only marks the item as a must and leaves a price of -1, so that the
    // pass that hands out values writes it later.
    void formulasLeftInTheDataAreWrittenToTheirItems() {
        QTemporaryDir dir;
        const fs::path folder = dir.path().toStdString();
        // The whole shipped folder is copied and one table then overwritten, so other tables a
        // pass may read are still there. QTemporaryDir deletes the copy when the function returns.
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
        // The lengths are those of the formula texts: "base*2" and "slot+1" have six characters
        // each.
        QCOMPARE(irregularValueLengths(),
                 (std::map<Field, int>{{Field::value, 6}, {Field::headSlot, 6}}));
    }

    // A fault in a row is reported with the number of that row, so the second of two rows gives
    // ":2". The missing "handBench" belongs to no row, and its message names the file alone.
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
            << u"rules/recipes.jsonl:2: a rule is \"secondStation\", \"handBench\", \"asWritten\", "
               "\"madeByHand\" or \"foundOrBought\""_qs;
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
        // Replaces the whole table, so the lines are counted from the first row given here and
        // none of the shipped rows can interfere.
        writeFile(folder / file.toStdString(), rows.toStdString() + "\n");
        useContentFolder(folder);
        try {
            // Both readers run for every row of data, though only one table is altered. For the
            // recipe rows the first call reads the untouched shipped table and has to succeed
            // before the second can refuse.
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
        // Families pass through the data table as ints, a type Qt's meta-type system already
        // knows, and are cast back when the item is added.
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
        // The spike row turns Block into Spikes, and the trap row after it then no longer applies,
        // because it asks for an item still drawn as Block. The dart trap lacks the word, stays a
        // Block until that last row and becomes a Dispenser. Swapping the two rows would make both
        // of them Dispensers.
        QTest::newRow("a trap word while drawn as a block")
            << u"trap/spike-pit"_qs << u"Spike Pit"_qs << trap << u"Spikes"_qs;
        QTest::newRow("the rest of the traps")
            << u"trap/dart"_qs << u"Dart Trap"_qs << trap << u"Dispenser"_qs;
        // The order of the rows decides, not the order of the words: "Fish" comes first in the
        // name, but the Pie row comes first in the table.
        QTest::newRow("a dish by the first word found")
            << u"food/fish-pie"_qs << u"Fish Pie"_qs << food << u"Pie"_qs;
        // "Wing Case" and "Case" both end this name. The longer ending is listed first and wins;
        // with the rows the other way round the part would be drawn as a Chest.
        QTest::newRow("a part by its ending")
            << u"drop/cave-wing-case"_qs << u"Cave Beetle Wing Case"_qs << part << u"Shell"_qs;
        QTest::newRow("an animal's own part")
            << u"drop/void-crab-leg"_qs << u"Void Crab Leg"_qs << part << u"CrabLeg"_qs;
        QTest::newRow("another animal's part of that name")
            << u"drop/void-spider-leg"_qs << u"Void Spider Leg"_qs << part << u"SpiderLeg"_qs;
        QTest::newRow("an animal without a row of its own")
            << u"drop/void-beetle-leg"_qs << u"Void Beetle Leg"_qs << part << u"Claw"_qs;
        QTest::newRow("the animal is a whole word of the name")
            << u"drop/crabby-leg"_qs << u"Crabby Leg"_qs << part << u"Claw"_qs;
        QTest::newRow("the animal's row holds only for its ending")
            << u"drop/void-crab-shell"_qs << u"Void Crab Shell"_qs << part << u"Shell"_qs;
    }
    void iconKindsFollowTheirRowsInOrder() {
        QFETCH(QString, key);
        QFETCH(QString, english);
        QFETCH(int, family);
        QFETCH(QString, drawn);
        QTemporaryDir dir;
        const fs::path folder = dir.path().toStdString();
        fs::copy(kShippedContent, folder, fs::copy_options::recursive);
        // All three tables are written here, so the expected drawings depend on these few rows and
        // do not shift when the shipped rows are edited.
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
                  "{\"animal\": \"Crab\", \"ending\": \"Leg\", \"icon\": \"CrabLeg\"}\n"
                  "{\"animal\": \"Spider\", \"ending\": \"Leg\", \"icon\": \"SpiderLeg\"}\n"
                  "{\"ending\": \"Wing Case\", \"icon\": \"Shell\"}\n{\"ending\": \"Case\", "
                  "\"icon\": \"Chest\"}\n{\"ending\": \"Leg\", \"icon\": \"Claw\"}\n"
                  "{\"ending\": \"Shell\", \"icon\": \"Shell\"}\n");
        useContentFolder(folder);
        Catalog catalog;
        Item &item = catalog.add(key.toStdString(), static_cast<Family>(family),
                                 english.toStdString(), "物");
        // The starting kind matters: the trap rows apply only to something drawn as Block, and the
        // cases where no row applies expect this Block back.
        item.icon.kind = IconKind::Block;
        chooseIconKinds(catalog);
        QCOMPARE(QString::fromUtf8(iconKindName(catalog.items()[0].icon.kind)), drawn);
    }

    // The last word of the name picks the species. The marks are bits joined into one number, so
    // it does not matter that the ladder lists SpinyFin before Stripe. "Boot" is no species, so
    // that item keeps the Fish it starts with and gets no marks.
    void aCatchIsDrawnByItsSpeciesShapeAndMarks_data() {
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("drawn");
        QTest::addColumn<uint>("marks");
        QTest::newRow("one species")
            << u"Marsh Snook"_qs << u"LongFish"_qs << uint{kMarkStripe | kMarkSpinyFin};
        QTest::newRow("another species") << u"Frost Sole"_qs << u"FlatFish"_qs << uint{kMarkSpots};
        QTest::newRow("a species of no marks") << u"Tide Tetra"_qs << u"SmallFish"_qs << uint{0};
        QTest::newRow("no species of the ladder") << u"Tide Boot"_qs << u"Fish"_qs << uint{0};
    }
    void aCatchIsDrawnByItsSpeciesShapeAndMarks() {
        QFETCH(QString, english);
        QFETCH(QString, drawn);
        QFETCH(uint, marks);
        ContentCopy content;
        writeFile(content.folder() / "ladders/fish.jsonl",
                  "{\"en\": \"Snook\", \"zh\": \"锯盖鱼\", \"colour\": [1, 2, 3], \"shape\": "
                  "\"LongFish\", \"marks\": [\"SpinyFin\", \"Stripe\"]}\n"
                  "{\"en\": \"Sole\", \"zh\": \"鳎\", \"colour\": [1, 2, 3], \"shape\": "
                  "\"FlatFish\", \"marks\": [\"Spots\"]}\n"
                  "{\"en\": \"Tetra\", \"zh\": \"灯鱼\", \"colour\": [1, 2, 3], \"shape\": "
                  "\"SmallFish\"}\n");
        useContentFolder(content.folder());
        Catalog catalog;
        Item &item = catalog.add("fish/catch", Family::Fish, english.toStdString(), "鱼");
        item.icon.kind = IconKind::Fish;
        chooseIconKinds(catalog);
        QCOMPARE(QString::fromUtf8(iconKindName(catalog.items()[0].icon.kind)), drawn);
        QCOMPARE(uint{catalog.items()[0].icon.marks}, marks);
    }

    // A claw, leg, fang, sting or tail of one animal is not another animal's drawing in another
    // colour: the shipped rows give each animal's part of these kinds a drawing of its own.
    void partsOfDifferentAnimalsAreDrawnApart() {
        // Only the parts named here are held to a drawing of their own; animals may share the
        // drawing of any other part.
        const std::set<std::string> bodyParts = {
            "Claw",     "Talon",  "Pincer",  "Scythe",  "Hoof", "Leg",
            "Fang",     "Tooth",  "Tusk",    "Stinger", "Beak", "Tail",
            "Tentacle", "Tongue", "Whisker", "Antenna", "Wing", "Fin"};
        Catalog catalog;
        // Numbers the keys, so that no two parts collide in the catalog, and also counts how many
        // parts there are to check.
        int n = 0;
        for (const Animal &animal : animals()) {
            for (const Term &part : animal.parts) {
                if (bodyParts.count(std::string(part.en))) {
                    catalog.add("drop/" + std::to_string(n++), Family::CreaturePart,
                                "Cave " + std::string(animal.name.en) + " " + std::string(part.en),
                                "物");
                }
            }
        }
        // Guards against passing on nothing: if the content renamed its parts, few or none would
        // match the set above and the loop below would have little to compare.
        QVERIFY(n > 30);
        chooseIconKinds(catalog);
        std::map<IconKind, std::string> drawnFor;
        for (const Item &item : catalog.items()) {
            // emplace leaves an existing entry alone and returns it, so on a clash `at` still
            // holds the first item drawn this way and the message can name both. Two listed parts
            // of the same animal sharing a drawing fail here too.
            const auto [at, added] = drawnFor.emplace(item.icon.kind, item.english);
            QVERIFY2(added, (item.english + " is drawn as " + at->second).c_str());
        }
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

    // The start is base 100,100,100 and accent 200,0,0. For the fire grenade, 10,20,30 blended
    // half way to fire's 210,100,50 gives 110,60,40. The scout moves a quarter of the way to its
    // accent: 125,75,75. For the fire bomb the base becomes fire's colour, while the accent takes
    // the base as it was before the row, 100,100,100.
    void iconColoursFollowTheFirstRowThatApplies_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("drawn");
        QTest::addColumn<QString>("colours");
        QTest::newRow("a fixed colour blended toward a word of the key")
            << u"bomb/fire-grenade"_qs << u"Bomb"_qs << u"110,60,40 200,0,0"_qs;
        QTest::newRow("a row whose word the key lacks is passed over")
            << u"bomb/grenade"_qs << u"Bomb"_qs << u"10,20,30 200,0,0"_qs;
        QTest::newRow("a word colour, and the accent from the base so far")
            << u"bomb/fire-bomb"_qs << u"Bomb"_qs << u"210,100,50 100,100,100"_qs;
        QTest::newRow("another drawing meets no row")
            << u"bomb/fire-bomb"_qs << u"Block"_qs << u"100,100,100 200,0,0"_qs;
        QTest::newRow("the kind word of the key names no colour")
            << u"fire/bomb"_qs << u"Bomb"_qs << u"100,100,100 200,0,0"_qs;
        QTest::newRow("blended toward its own accent")
            << u"drone/scout"_qs << u"Drone"_qs << u"125,75,75 200,0,0"_qs;
        // The ruby's 214,30,60 stands in none of the tables this test writes, so this expectation
        // has to follow if that gem's colour is changed.
        QTest::newRow("a ring's stone of the gem it is named for")
            << u"ring/ruby"_qs << u"Ring"_qs << u"100,100,100 214,30,60"_qs;
        QTest::newRow("an item coloured by hand after the rows")
            << u"drone/painted"_qs << u"Drone"_qs << u"1,2,3 4,5,6"_qs;
    }
    void iconColoursFollowTheFirstRowThatApplies() {
        QFETCH(QString, key);
        QFETCH(QString, drawn);
        QFETCH(QString, colours);
        ContentCopy content;
        // The first two rows both cover grenades. Where the key has a theme word the first applies
        // and ends the search; where it has none, there is nothing to blend toward and the second,
        // plain row takes over.
        content.write("icons/colour-rules.jsonl",
                      "{\"items\": \"bomb/\", \"keyWord\": \"grenade\", \"base\": [10, 20, 30], "
                      "\"mix\": \"theme\", \"percent\": 50}\n"
                      "{\"items\": \"bomb/\", \"keyWord\": \"grenade\", \"base\": [10, 20, 30]}\n"
                      "{\"items\": \"bomb/\", \"drawnAs\": \"Bomb\", \"base\": \"theme\", "
                      "\"accent\": \"base\"}\n"
                      "{\"items\": \"drone/\", \"mix\": \"accent\", \"percent\": 25}\n"
                      "{\"items\": \"ring/\", \"accent\": \"gem\"}\n");
        content.write("icons/theme-colours.jsonl",
                      "{\"word\": \"fire\", \"colour\": [210, 100, 50]}\n"
                      "{\"word\": \"bomb\", \"colour\": [0, 0, 0]}\n");
        content.write(
            "icons/item-colours.jsonl",
            "{\"item\": \"drone/painted\", \"base\": [1, 2, 3], \"accent\": [4, 5, 6]}\n");
        Catalog catalog;
        Item &item = catalog.add(key.toStdString(), Family::Gadget, "Thing", "物");
        // The name is turned into a kind without a check, so the "drawn" column may hold only
        // names of real drawings.
        item.icon.kind = *iconKindFromName(drawn.toStdString());
        // Base and accent differ, so a row that reads or sets the wrong one shows, and the blends
        // of 50 and 25 percent come out in whole numbers.
        item.icon.base = Rgb{100, 100, 100};
        item.icon.accent = Rgb{200, 0, 0};
        chooseIconColours(catalog);
        const auto text = [](Rgb c) {
            return QStringLiteral("%1,%2,%3").arg(c.r).arg(c.g).arg(c.b);
        };
        const IconPlan &icon = catalog.items()[0].icon;
        QCOMPARE(text(icon.base) + u' ' + text(icon.accent), colours);
    }

    void iconColourRowsAreCheckedByFileAndLine_data() {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("message");
        QTest::newRow("a word that names no colour")
            << u"{\"items\": \"bomb/\", \"base\": \"themes\"}"_qs
            << u"icons/colour-rules.jsonl:2: \"base\": no such choice \"themes\" (base, accent, "
               "theme, statue, fish, creature, gem)"_qs;
        QTest::newRow("a blend without its share")
            << u"{\"items\": \"bomb/\", \"mix\": \"theme\"}"_qs
            << u"icons/colour-rules.jsonl:2: \"mix\" and \"percent\" go together"_qs;
        QTest::newRow("a row that colours nothing")
            << u"{\"items\": \"bomb/\", \"keyWord\": \"fire\"}"_qs
            << u"icons/colour-rules.jsonl:2: the row sets no colour (\"base\", \"mix\" or "
               "\"accent\")"_qs;
    }
    void iconColourRowsAreCheckedByFileAndLine() {
        QFETCH(QString, row);
        QFETCH(QString, message);
        ContentCopy content;
        content.write("icons/colour-rules.jsonl", "// one\n" + row.toStdString() + "\n");
        Catalog catalog;
        try {
            chooseIconColours(catalog);
            QFAIL("the row was accepted");
        } catch (const ContentError &e) {
            QCOMPARE(QString::fromStdString(e.what()), message);
        }
    }

    // Nouns: an item keeps the noun its family gave it unless a row names another; a later row
    // wins, and a row that names no item is a mistake the run stops at.
    void nounsFollowTheirRows() {
        QTemporaryDir dir;
        const fs::path folder = dir.path().toStdString();
        fs::copy(kShippedContent, folder, fs::copy_options::recursive);
        // The shipped nouns cannot be used on a catalog of three items: a row for anything this
        // catalog lacks would stop the run. Here "painting/" covers both paintings, and the exact
        // row after it gives one of them its own noun back.
        writeFile(folder / "icons/nouns.jsonl",
                  "{\"items\": \"painting/\", \"noun\": \"Picture\"}\n"
                  "{\"item\": \"painting/quiet-harbor\", \"noun\": \"Painting\"}\n");
        useContentFolder(folder);
        Catalog catalog;
        catalog.add("painting/quiet-harbor", Family::Decoration, "Quiet Harbor", "港");
        catalog.add("painting/misty-forest", Family::Decoration, "Misty Forest", "林");
        catalog.add("misc/urn", Family::Furniture, "Urn", "瓮");
        nameNouns(catalog);
        QCOMPARE(catalog.at("painting/quiet-harbor").noun, std::string("Painting"));
        QCOMPARE(catalog.at("painting/misty-forest").noun, std::string("Picture"));
        QCOMPARE(catalog.at("misc/urn").noun, std::string("Urn"));

        // None of the three items is a sofa, so the same catalog that was accepted above is now
        // refused. The folder is named again after the table has been rewritten, and before the
        // second run.
        writeFile(folder / "icons/nouns.jsonl", "{\"items\": \"sofa/\", \"noun\": \"Sofa\"}\n");
        useContentFolder(folder);
        try {
            nameNouns(catalog);
            QFAIL("the row was accepted");
        } catch (const ContentError &e) {
            QCOMPARE(QString::fromStdString(e.what()),
                     u"icons/nouns.jsonl:1: no item is \"sofa/\""_qs);
        }
    }

    // Reads the shipped rules, so these keys follow the content. The pairs test both edges of a
    // match: "bow/flint" is the tail of "masterwork/bow/flint" and must not match by that, and
    // "wall/shale" must not be taken in along with "wall/slate".
    void recipesAsWrittenAreNamedByTheirKeys() {
        const RecipeRules rules = readRecipeRules();
        Item item;
        for (const auto &[key, asWritten] :
             {std::pair{"masterwork/bow/flint", true}, std::pair{"wall/slate", true},
              std::pair{"wall/shale", false}, std::pair{"bow/flint", false}}) {
            // One item serves for all four cases, with nothing but its key changed, so the answer
            // can come only from the key.
            item.key = key;
            QVERIFY2(rules.isAsWritten(item) == asWritten, key);
        }
        QCOMPARE(rules.handBench, std::string("station/workbench"));
    }
};

// Supplies a main() that creates no application object, so nothing in these tests may depend on
// one, such as an event loop.
QTEST_APPLESS_MAIN(TestSteeringPasses)
#include "test_steering_passes.moc"
