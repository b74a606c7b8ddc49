// Item lines: content rows expanded over ladder ranges into items (keys, tiers, figures, recipes,
// per-member changes), every unusable row named by file and line, and a ladder member added to
// the content that the weapon lines take in.

#include "catalog.h"
#include "content_copy.h"
#include "families.h"
#include "item_lines.h"
#include "line_recipe.h"
#include "line_stats.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// The items a small table of lines makes (the ladders are the shipped ones).
std::vector<LineItem> expand(const std::string &table, std::string_view section = "s") {
    // The folder is deleted when this function returns, so the table has to be read and expanded
    // before that. The file name given below is the one the expected error messages start with.
    QTemporaryDir dir;
    writeFile(fs::path(dir.path().toStdString()) / "lines.jsonl", table);
    return expandLines(readContentTable(dir.path().toStdString(), "lines.jsonl"), section);
}

// Writes the items as "key tier" in the order they came, so one comparison covers the keys, the
// tiers, the order and the number of items.
QString keysAndTiers(const std::vector<LineItem> &items) {
    QStringList parts;
    for (const LineItem &item : items) {
        parts << QString::fromStdString(item.row.text("key")) + u" "_qs +
                     QString::number(item.tier);
    }
    return parts.join(u", "_qs);
}

// Returns the message of a ContentError, or "(accepted)" if nothing was thrown, so that a row
// wrongly accepted shows up as a plain mismatch. Any other exception passes through and fails the
// test.
QString failureOf(const std::function<void()> &run) {
    try {
        run();
    } catch (const ContentError &e) {
        return QString::fromStdString(e.what());
    }
    return u"(accepted)"_qs;
}

} // namespace

class TestItemLines : public QObject {
    Q_OBJECT

private slots:
    // Runs after each test function and each data row, also when a check failed halfway, so the
    // next one starts from the shipped content again.
    void cleanup() { useContentFolder(kShippedContent); }

    void linesExpandOverTheirMembersInRowOrder_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("items");
        // Both ends belong to the range. With no "tier" in the row, an item takes the tier of its
        // member.
        QTest::newRow("range by name")
            << u"{\"section\": \"s\", \"over\": \"metals\", \"from\": \"Pyrite\", \"to\": \"Cinnabar\", \"key\": \"k/{slug}\"}"_qs
            << u"k/pyrite 3, k/chrome 3, k/cinnabar 4"_qs;
        // Without "to" the range runs to the last member of the ladder; without "from", as in
        // later rows, it starts at the first.
        QTest::newRow("range open at the top")
            << u"{\"section\": \"s\", \"over\": \"metals\", \"from\": \"Voidcrystal\", \"key\": \"k/{slug}\"}"_qs
            << u"k/voidcrystal 9, k/dragonbone 10"_qs;
        // The list sets the order, not the ladder: Star, of tier 9, comes before Fire, of tier 3.
        QTest::newRow("members by name, in their order")
            << u"{\"section\": \"s\", \"over\": \"elements\", \"members\": [\"Star\", \"Fire\"], \"key\": \"k/{slug}\"}"_qs
            << u"k/star 9, k/fire 3"_qs;
        // The lines of "each" take turns within a member: both Flint items come before the first
        // Bronze one, instead of all "a" keys before all "b" keys.
        QTest::newRow("each: member by member")
            << u"{\"section\": \"s\", \"over\": \"metals\", \"to\": \"Bronze\", \"each\": [{\"key\": \"a/{slug}\"}, {\"key\": \"b/{slug}\"}]}"_qs
            << u"a/flint 0, b/flint 0, a/bronze 1, b/bronze 1"_qs;
        // "plus" is added to the member's own tier: Star stands at 9 and comes out at 10, the
        // highest tier allowed.
        QTest::newRow("tier plus")
            << u"{\"section\": \"s\", \"over\": \"elements\", \"members\": [\"Nature\", \"Star\"], \"key\": \"k/{slug}\", \"tier\": {\"plus\": 1}}"_qs
            << u"k/nature 2, k/star 10"_qs;
        // The tier is 2 plus the member's index divided by two, rounded down: indexes 0 and 1 give
        // 2, 2 and 3 give 3, and index 4, Amethyst, gives 4.
        QTest::newRow("tier climbs one every two members")
            << u"{\"section\": \"s\", \"over\": \"gems\", \"to\": \"Amethyst\", \"key\": \"k/{slug}\", \"tier\": {\"first\": 2, \"climb\": [1, 2]}}"_qs
            << u"k/ruby 2, k/sapphire 2, k/emerald 3, k/topaz 3, k/amethyst 4"_qs;
        // Unlike "each", "alternate" makes one item a member and goes round its list: Flint takes
        // the first entry, Bronze the second, Zinc the first again.
        QTest::newRow("alternate: keys that take turns")
            << u"{\"section\": \"s\", \"over\": \"metals\", \"to\": \"Zinc\", \"alternate\": [{\"key\": \"a/{slug}\"}, {\"key\": \"b/{slug}\"}]}"_qs
            << u"a/flint 0, b/bronze 1, a/zinc 1"_qs;
        // An "at" entry wins over the row's own key: the row says tier 2, yet Sapphire comes out
        // at 7 while Ruby keeps the 2.
        QTest::newRow("at: a member's own tier")
            << u"{\"section\": \"s\", \"over\": \"gems\", \"to\": \"Sapphire\", \"key\": \"k/{slug}\", \"tier\": 2, \"at\": {\"Sapphire\": {\"tier\": 7}}}"_qs
            << u"k/ruby 2, k/sapphire 7"_qs;
        // When the text for a member is an object, its parts are reached as {with.a} and {with.b};
        // a plain string is reached as {with}.
        QTest::newRow("with: several texts a member")
            << u"{\"section\": \"s\", \"over\": \"fabrics\", \"to\": \"Bone\", \"key\": \"k/{with.a}-{with.b}\", \"with\": {\"Bone\": {\"a\": \"x\", \"b\": \"y\"}}}"_qs
            << u"k/x-y 0"_qs;
        // The second ladder runs through in full before the first one moves on, and the tier is
        // that of the first ladder's member. "atBy" changes the item of one second-ladder member
        // each time round. {en} keeps the capital of the name where {slug} does not.
        QTest::newRow("by: every member of a second ladder for each member")
            << u"{\"section\": \"s\", \"over\": \"metals\", \"to\": \"Bronze\", \"by\": \"gems\", \"key\": \"k/{slug}-{by.slug}\", \"atBy\": {\"Aquamarine\": {\"key\": \"last/{en}\"}}}"_qs
            << u"k/flint-ruby 0, k/flint-sapphire 0, k/flint-emerald 0, k/flint-topaz 0, "
               "k/flint-amethyst 0, k/flint-diamond 0, k/flint-garnet 0, k/flint-opal 0, "
               "k/flint-onyx 0, k/flint-pearl 0, k/flint-peridot 0, last/Flint 0, "
               "k/bronze-ruby 1, k/bronze-sapphire 1, k/bronze-emerald 1, k/bronze-topaz 1, "
               "k/bronze-amethyst 1, k/bronze-diamond 1, k/bronze-garnet 1, k/bronze-opal 1, "
               "k/bronze-onyx 1, k/bronze-pearl 1, k/bronze-peridot 1, last/Bronze 1"_qs;
        QTest::newRow("at: a pet's own tier")
            << u"{\"section\": \"s\", \"over\": \"pets\", \"to\": \"Puppy\", \"key\": \"k/{slug}\", \"tier\": 2, \"at\": {\"Kitten\": {\"tier\": 6}}}"_qs
            << u"k/fox 2, k/kitten 6, k/puppy 2"_qs;
        // "atEvery" makes a missing "at" entry an error; here both members have theirs, so the row
        // is accepted.
        QTest::newRow("atEvery: each member given its entry")
            << u"{\"section\": \"s\", \"over\": \"pets\", \"to\": \"Kitten\", \"key\": \"k/{slug}\", \"atEvery\": true, \"at\": {\"Fox\": {\"tier\": 1}, \"Kitten\": {\"tier\": 4}}}"_qs
            << u"k/fox 1, k/kitten 4"_qs;
        // Items follow the order of the rows, so the toy stands between two lines over the same
        // ladder. The row of section "other" is skipped.
        QTest::newRow("one-off between lines, other sections left out")
            << u"{\"section\": \"s\", \"over\": \"woods\", \"to\": \"Oak\", \"key\": "
               u"\"k/{slug}\"}\n"
               "{\"section\": \"other\", \"key\": \"x\", \"tier\": 5}\n"
               "{\"section\": \"s\", \"key\": \"toy\", \"tier\": 1}\n"
               "{\"section\": \"s\", \"over\": \"woods\", \"members\": [\"Yew\"], \"key\": \"k/{slug}\"}"_qs
            << u"k/oak 0, toy 1, k/yew 0"_qs;
        // The mark thins out a range that would otherwise be longer: Flint drops out of the first
        // line and Dragonbone out of the second, while the rest keep their order.
        QTest::newRow("only the metals mined as ore")
            << u"{\"section\": \"s\", \"over\": \"metals\", \"to\": \"Zinc\", \"only\": \"ore\", "
               u"\"key\": \"k/{slug}\"}\n"
               "{\"section\": \"s\", \"over\": \"metals\", \"from\": \"Starmetal\", \"only\": \"ore\", \"key\": \"k/{slug}\"}"_qs
            << u"k/bronze 1, k/zinc 1, k/starmetal 8, k/voidcrystal 9"_qs;
        QTest::newRow("only the stones cut into bricks")
            << u"{\"section\": \"s\", \"over\": \"stones\", \"to\": \"Slate\", \"only\": \"brick\", \"key\": \"k/{slug}\"}"_qs
            << u"k/chalk 0, k/slate 0"_qs;
        // The slug is the name in lower case with a hyphen for the space: "Void Rat" gives
        // "void-rat".
        QTest::newRow("creatures by name, at their home's tier")
            << u"{\"section\": \"s\", \"over\": \"creatures\", \"members\": [\"Void Rat\", \"Cave Wolf\"], \"key\": \"k/{slug}\"}"_qs
            << u"k/void-rat 9, k/cave-wolf 1"_qs;
    }
    void linesExpandOverTheirMembersInRowOrder() {
        QFETCH(QString, table);
        QFETCH(QString, items);
        QCOMPARE(keysAndTiers(expand(table.toStdString())), items);
    }

    // Follows one line from its row to recipes and figures. {material} gives the key of what the
    // member is worked from, which cannot be guessed from its slug: a bar for Chrome, but
    // "basic/dragon-bone" for Dragonbone.
    void membersFillInTheirTextsAndTakeTheirOwnKeys() {
        const auto items = expand(
            "{\"section\": \"s\", \"over\": \"metals\", \"members\": [\"Flint\", \"Chrome\", "
            "\"Dragonbone\"], \"key\": \"k/{slug}\", \"damage\": 5, \"with\": {\"Flint\": \"a\", "
            "\"Chrome\": \"b\", \"Dragonbone\": \"c\"}, \"recipe\": {\"station\": \"by tier\", "
            "\"materials\": [[\"{material}\", 3], [\"gem/{with}\", 1]]}, \"at\": {\"Chrome\": "
            "{\"damage\": 9}}}");
        // A failed QCOMPARE leaves the test function, so the loop below never indexes past the
        // expected values.
        QCOMPARE(items.size(), std::size_t(3));
        const std::vector<std::string> materials{"basic/flint", "bar/chrome", "basic/dragon-bone"};
        const std::vector<std::string> gems{"gem/a", "gem/b", "gem/c"};
        const std::vector<int> damage{5, 9, 5};
        for (std::size_t i = 0; i < items.size(); ++i) {
            const auto recipe = lineRecipe(items[i].row, items[i].tier);
            QVERIFY(recipe);
            QCOMPARE(recipe->plan.ingredients.at(0).key, materials[i]);
            QCOMPARE(recipe->plan.ingredients.at(1).key, gems[i]);
            // Damage is a plain number and so the same at any tier; the 9 in the middle comes from
            // the "at" entry for Chrome.
            QCOMPARE(figureForTier(items[i].row, "damage", items[i].tier), damage[i]);
            // Expansion uses these keys up. An item's row holds only what applies to that item, so
            // later readers need not know about members.
            QVERIFY(!items[i].row.has("at") && !items[i].row.has("with"));
        }
    }

    // "by tier" covers three cases here: Flint, at tier 0, is worked without a station, Moonsilver
    // at the station of tier 5, and Dragonbone, at tier 10, at the dragon forge.
    void recipesByTierAreWorkedAtTheStationOfTheirTier() {
        const auto items = expand(
            "{\"section\": \"s\", \"over\": \"metals\", \"members\": [\"Flint\", \"Moonsilver\", "
            "\"Dragonbone\"], \"key\": \"k/{slug}\", \"recipe\": {\"station\": \"by tier\", "
            "\"materials\": [[\"{material}\", 3]]}}");
        QCOMPARE(items.size(), std::size_t(3));
        // auto makes a copy of the plan, so it stays valid after the value returned by lineRecipe
        // is gone.
        const auto byHand = lineRecipe(items[0].row, items[0].tier)->plan;
        QVERIFY(byHand.stations.empty());
        QVERIFY(byHand.stationOptional);
        QCOMPARE(lineRecipe(items[1].row, items[1].tier)->plan.stations,
                 std::vector<std::string>{stationForTier(5)});
        QCOMPARE(lineRecipe(items[2].row, items[2].tier)->plan.stations,
                 std::vector<std::string>{"station/dragon-forge"});
        // The row gives no "want"; for the item of the top tier the reader settles on must.
        QCOMPARE(lineRecipe(items[2].row, items[2].tier)->want, Want::must);
    }

    void aRecipeMayNeedSeveralStations() {
        // The row is built directly, without a table file. Its first argument stands for the file
        // and line, and errors about the row begin with it.
        const ContentRow row(
            "t:1",
            nlohmann::json::parse("{\"recipe\": {\"station\": [\"station/tinker\", "
                                  "\"station/sawmill\"], \"materials\": [[\"bar/zinc\", 1]]}}"));
        const RecipePlan plan = lineRecipe(row, 3)->plan;
        // The parentheses are needed: the preprocessor would split the braced list at its comma
        // and hand QCOMPARE too many arguments.
        QCOMPARE(plan.stations, (std::vector<std::string>{"station/tinker", "station/sawmill"}));
        QVERIFY(!plan.stationOptional);
        // A list alone is not enough, its entries must be keys: the number 3 is refused.
        const ContentRow wrong("t:2",
                               nlohmann::json::parse("{\"recipe\": {\"station\": [3], "
                                                     "\"materials\": [[\"bar/zinc\", 1]]}}"));
        QCOMPARE(failureOf([&wrong] { lineRecipe(wrong, 3); }),
                 u"t:2: \"station\" must list the keys of the stations it takes"_qs);
    }

    // A wood's raw item carries names of its own, in both languages. A ladder without raw items
    // leaves the field unset, so code that uses it has to check first.
    void aWoodNamesItsRawItem() {
        const auto items = expand("{\"section\": \"s\", \"over\": \"woods\", \"members\": "
                                  "[\"Oak\", \"Bamboo\"], \"key\": \"k/{slug}\"}");
        QCOMPARE(items.size(), std::size_t(2));
        QCOMPARE(items[0].rung->raw->en, std::string_view("Oak Wood"));
        QCOMPARE(items[1].rung->raw->zh, std::string_view("竹子"));
        QVERIFY(!lineLadder("stones").front().raw);
    }

    // A pair of values spans tiers 0 to 10. An object with "tiers" and "values" names its own span
    // and gives no figure below its first tier.
    void figuresFollowTheTier_data() {
        QTest::addColumn<QString>("figure");
        QTest::addColumn<int>("tier");
        QTest::addColumn<int>("value"); // -1: no figure
        QTest::newRow("from tier 0 to 10, at 0") << u"[35, 230]"_qs << 0 << 35;
        // 35 + (230 - 35) * 7 / 10 = 171.5, which is cut to 171.
        QTest::newRow("from tier 0 to 10, at 7, rounded down") << u"[35, 230]"_qs << 7 << 171;
        QTest::newRow("falling figure") << u"[24, 19]"_qs << 10 << 19;
        QTest::newRow("below the first tier: none")
            << u"{\"tiers\": [4, 8], \"values\": [2, 9]}"_qs << 3 << -1;
        QTest::newRow("from its first tier")
            << u"{\"tiers\": [4, 8], \"values\": [2, 9]}"_qs << 4 << 2;
        // Tier 6 is halfway from 4 to 8, so the figure is halfway from 2 to 9: 5.5, cut to 5.
        QTest::newRow("between its tiers")
            << u"{\"tiers\": [4, 8], \"values\": [2, 9]}"_qs << 6 << 5;
        QTest::newRow("a fixed figure") << u"40"_qs << 9 << 40;
    }
    void figuresFollowTheTier() {
        QFETCH(QString, figure);
        QFETCH(int, tier);
        QFETCH(int, value);
        const ContentRow row("t:1", nlohmann::json::parse(u"{\"f\": "_qs.toStdString() +
                                                          figure.toStdString() + "}"));
        // A missing figure is turned into -1 so that it fits the int column; this works as long as
        // no row expects a real figure of -1.
        QCOMPARE(figureForTier(row, "f", tier).value_or(-1), value);
    }

    void unusableRowsAreNamedByFileAndLine_data() {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("message");
        // The message lists the ladders by name, so adding, renaming or reordering one means
        // changing this text as well.
        QTest::newRow("no such ladder")
            << u"\"over\": \"metal\", \"key\": \"k\""_qs
            << u"lines.jsonl:2: \"over\": no ladder \"metal\" (metals, woods, stones, gems, "
               "elements, colours, herbs, habitats, animals, creatures, fabrics, hides, "
               "costume-themes, class-titles, pets, mounts, fish)"_qs;
        // The error comes from the expansion itself, before any recipe is read: Bone, the first of
        // the fabrics, has nothing to fill {material} with.
        QTest::newRow("a ladder of names has no material")
            << u"\"over\": \"fabrics\", \"key\": \"k/{slug}\", \"recipe\": {\"materials\": [[\"{material}\", 1]]}"_qs
            << u"lines.jsonl:2: \"Bone\" is worked from nothing: its ladder has no {material}"_qs;
        QTest::newRow("no such member")
            << u"\"over\": \"metals\", \"from\": \"Tin\", \"key\": \"k\""_qs
            << u"lines.jsonl:2: \"from\": the ladder has no member \"Tin\""_qs;
        // Zinc stands before Chrome in the ladder. The range is refused, not taken as empty or
        // turned round.
        QTest::newRow("range backwards")
            << u"\"over\": \"metals\", \"from\": \"Chrome\", \"to\": \"Zinc\", \"key\": \"k\""_qs
            << u"lines.jsonl:2: the range \"Chrome\" to \"Zinc\" runs backwards"_qs;
        QTest::newRow("members and a range")
            << u"\"over\": \"gems\", \"from\": \"Ruby\", \"members\": [\"Opal\"], \"key\": \"k\""_qs
            << u"lines.jsonl:2: a line takes \"members\" or a range \"from\"/\"to\", not both"_qs;
        // Star's own tier is 9, and 9 + 2 = 11 is past the top. The tier is refused, not lowered
        // to 10.
        QTest::newRow("tier above the top")
            << u"\"over\": \"elements\", \"members\": [\"Star\"], \"tier\": {\"plus\": 2}, \"key\": \"k\""_qs
            << u"lines.jsonl:2: \"tier\" comes to 11, outside 0 to 10"_qs;
        QTest::newRow("one-off without a tier")
            << u"\"key\": \"k\""_qs << u"lines.jsonl:2: a one-off needs a \"tier\""_qs;
        // "with" must cover the line exactly: this row lacks a text for Bronze, and the "Flnt" row
        // further down has one too many.
        QTest::newRow("a member without its text")
            << u"\"over\": \"metals\", \"to\": \"Bronze\", \"with\": {\"Flint\": \"a\"}, \"key\": \"k\""_qs
            << u"lines.jsonl:2: \"with\" has no text for \"Bronze\""_qs;
        // Zinc is in the ladder but beyond this line's last member, Bronze. Names are checked
        // against the line, not the whole ladder.
        QTest::newRow("at names no member of the line")
            << u"\"over\": \"metals\", \"to\": \"Bronze\", \"key\": \"k\", \"at\": {\"Zinc\": {\"key\": \"z\"}}"_qs
            << u"lines.jsonl:2: \"at\": \"Zinc\" is not a member of the line"_qs;
        QTest::newRow("with names no member of the line")
            << u"\"over\": \"metals\", \"to\": \"Flint\", \"key\": \"k\", \"with\": {\"Flint\": \"a\", \"Flnt\": \"b\"}"_qs
            << u"lines.jsonl:2: \"with\": \"Flnt\" is not a member of the line"_qs;
        QTest::newRow("atBy names no member of the second ladder")
            << u"\"over\": \"metals\", \"to\": \"Flint\", \"by\": \"gems\", \"key\": \"k\", \"atBy\": {\"Jade\": {}}"_qs
            << u"lines.jsonl:2: \"atBy\": \"Jade\" is not a member of the line"_qs;
        // The range holds Dragonbone alone, which is not mined as ore. A mark that leaves a line
        // without items is an error, not an empty line.
        QTest::newRow("a mark no member has")
            << u"\"over\": \"metals\", \"from\": \"Dragonbone\", \"only\": \"ore\", \"key\": \"k\""_qs
            << u"lines.jsonl:2: \"only\": no member of the line is marked \"ore\""_qs;
        // Ox has an entry, if an empty one, so the complaint is about Yak, which has none.
        QTest::newRow("a member without its entry, where every member needs one")
            << u"\"over\": \"mounts\", \"to\": \"Yak\", \"atEvery\": true, \"at\": {\"Ox\": {}}, \"key\": \"k\""_qs
            << u"lines.jsonl:2: \"at\" has no entry for \"Yak\""_qs;
        // The number 1 does not pass for true; the flag must be a JSON boolean.
        QTest::newRow("atEvery not a flag")
            << u"\"over\": \"mounts\", \"to\": \"Yak\", \"atEvery\": 1, \"key\": \"k\""_qs
            << u"lines.jsonl:2: \"atEvery\" must be true or false"_qs;
        QTest::newRow("each not a list")
            << u"\"over\": \"metals\", \"each\": {\"key\": \"k\"}"_qs
            << u"lines.jsonl:2: \"each\" must list the lines made of every member"_qs;
    }
    void unusableRowsAreNamedByFileAndLine() {
        QFETCH(QString, row);
        QFETCH(QString, message);
        const std::string table = "// a table\n{\"section\": \"s\", " + row.toStdString() + "}\n";
        QCOMPARE(failureOf([&table] { expand(table); }), message);
    }

    void unusableRecipesAreNamedByFileAndLine_data() {
        QTest::addColumn<QString>("recipe");
        QTest::addColumn<QString>("message");
        QTest::newRow("no materials") << u"{\"station\": \"by tier\", \"materials\": []}"_qs
                                      << u"t:4: \"materials\" must list one material or more"_qs;
        QTest::newRow("count of nothing")
            << u"{\"materials\": [[\"bar/zinc\", 0]]}"_qs
            << u"t:4: each material must be [item key, count of 1 or more]"_qs;
        // Unknown keys are refused, not ignored; otherwise a misspelling would silently drop the
        // setting.
        QTest::newRow("misspelt key") << u"{\"materials\": [[\"bar/zinc\", 1]], \"yeild\": 2}"_qs
                                      << u"t:4: unknown key \"yeild\""_qs;
        QTest::newRow("unknown want")
            << u"{\"materials\": [[\"bar/zinc\", 1]], \"want\": \"always\"}"_qs
            << u"t:4: \"want\" must be \"never\", \"maybe\", \"likely\" or \"must\""_qs;
    }
    void unusableRecipesAreNamedByFileAndLine() {
        QFETCH(QString, recipe);
        QFETCH(QString, message);
        // The recipe goes straight to lineRecipe, without a ladder or a file, so the messages
        // begin with the "t:4" given here.
        const ContentRow row("t:4",
                             nlohmann::json::parse("{\"recipe\": " + recipe.toStdString() + "}"));
        QCOMPARE(failureOf([&row] { lineRecipe(row, 3); }), message);
    }

    // Base and accent are settled separately: what the row leaves out comes from the member, here
    // Bronze with 184,122,60 and 110,74,40.
    void coloursComeFromTheRowOrTheMember_data() {
        QTest::addColumn<QString>("colours");
        QTest::addColumn<QString>("expected"); // base and accent
        QTest::newRow("the member's own") << u""_qs << u"184,122,60 110,74,40"_qs;
        QTest::newRow("given") << u", \"base\": [1, 2, 3], \"accent\": [4, 5, 6]"_qs
                               << u"1,2,3 4,5,6"_qs;
        // The shades are worked one after the other. Half of 184,122,60 is the base 92,61,30, and
        // half of that base, rounded down, is the accent 46,30,15. Half of Bronze's own accent
        // would be 55,37,20.
        QTest::newRow("base shaded from the member, accent from the base")
            << u", \"base\": {\"shade\": 50}, \"accent\": {\"shade\": 50}"_qs
            << u"92,61,30 46,30,15"_qs;
        // "member" stands for the member's base colour, even when it is used for the accent.
        QTest::newRow("accent the member's colour")
            << u", \"base\": [9, 9, 9], \"accent\": \"member\""_qs << u"9,9,9 184,122,60"_qs;
        // Only the base is borrowed from Ruby; the accent is still Bronze's own, not Ruby's.
        QTest::newRow("another ladder's member")
            << u", \"base\": \"gems:Ruby\""_qs << u"214,30,60 110,74,40"_qs;
    }
    void coloursComeFromTheRowOrTheMember() {
        QFETCH(QString, colours);
        QFETCH(QString, expected);
        // The colours are pasted in after the key and bring their own leading comma, so the empty
        // text of the first row still gives valid JSON.
        const auto items = expand("{\"section\": \"s\", \"over\": \"metals\", \"members\": "
                                  "[\"Bronze\"], \"key\": \"k\"" +
                                  colours.toStdString() + "}");
        QCOMPARE(items.size(), std::size_t(1));
        auto [base, accent] = lineColours(items[0]);
        auto text = [](Rgb c) {
            return u"%1,%2,%3"_qs.arg(c.r).arg(c.g).arg(c.b);
        };
        QCOMPARE(text(base) + u" "_qs + text(accent), expected);
    }

    void statsAreWrittenByRecordKey_data() {
        QTest::addColumn<QString>("stats");
        QTest::addColumn<int>("tier");
        QTest::addColumn<QString>("written"); // key=value of every position written
        QTest::newRow("whole number") << u"{\"defense\": 5}"_qs << 3 << u"defense=5"_qs;
        // Some positions hold a fraction, and their figures are written in the table as percent: 5
        // becomes 0.05. Whole-number positions such as defense take the figure as it is.
        QTest::newRow("fraction in percent")
            << u"{\"moveSpeedBonus\": 5}"_qs << 3 << u"moveSpeedBonus=0.05"_qs;
        // The figure for the tier is worked out first and then turned into a fraction: 15 at tier
        // 10, written as 0.15.
        QTest::newRow("fraction by tier")
            << u"{\"damageBonus2\": [2, 15]}"_qs << 10 << u"damageBonus2=0.15"_qs;
        // Below its first tier a stat leaves its position empty, not zero, and does not stop the
        // other stats of the row from being written.
        QTest::newRow("below its first tier")
            << u"{\"critBonus1\": {\"tiers\": [4, 10], \"values\": [11, 17]}, \"defense\": 1}"_qs
            << 3 << u"defense=1"_qs;
        QTest::newRow("from its first tier")
            << u"{\"critBonus1\": {\"tiers\": [4, 10], \"values\": [11, 17]}}"_qs << 4
            << u"critBonus1=11"_qs;
    }
    void statsAreWrittenByRecordKey() {
        QFETCH(QString, stats);
        QFETCH(int, tier);
        QFETCH(QString, written);
        Item item;
        writeLineStats(
            item,
            ContentRow("t:1", nlohmann::json::parse("{\"stats\": " + stats.toStdString() + "}")),
            tier);
        QStringList fields;
        // Goes through the whole schema, not just the keys in the row, so a value written to a
        // wrong position shows up as well. The result is in schema order.
        for (const FieldSchema &schema : recordSchema()) {
            if (!item.fields[schema.position].empty()) {
                fields << QString::fromStdString(std::string(schema.field) + "=" +
                                                 item.fields[schema.position]);
            }
        }
        QCOMPARE(fields.join(u" "_qs), written);
    }

    void statsNameFigurePositions_data() {
        QTest::addColumn<QString>("stats");
        QTest::addColumn<QString>("message");
        QTest::newRow("misspelt")
            << u"{\"defence\": 5}"_qs
            << u"t:1: \"stats\": \"defence\" is not a position that holds a figure"_qs;
        // Unlike the misspelt key above, "name" does exist in the record, but it holds text, so a
        // figure for it is refused too.
        QTest::newRow("a text position")
            << u"{\"name\": 5}"_qs
            << u"t:1: \"stats\": \"name\" is not a position that holds a figure"_qs;
        QTest::newRow("not an object")
            << u"[5]"_qs << u"t:1: \"stats\" must map record keys to figures"_qs;
    }
    void statsNameFigurePositions() {
        QFETCH(QString, stats);
        QFETCH(QString, message);
        Item item;
        const ContentRow row("t:1",
                             nlohmann::json::parse("{\"stats\": " + stats.toStdString() + "}"));
        QCOMPARE(failureOf([&item, &row] { writeLineStats(item, row, 1); }), message);
    }

    // A metal added to the ladder joins the armour and accessory lines over ranges around it; the
    // circlet line asks which stone the new circlet is set with.
    void aMetalAddedToTheLadderJoinsTheArmourLines() {
        ContentCopy content;
        Catalog before;
        addArmourAndAccessories(before); // the copy as shipped
        // The inserted text ends with a line break and so becomes a row of its own above Chrome.
        // Its place matters: Tin joins the lines whose range runs across that point.
        QVERIFY(content.insertBefore("ladders/metals.jsonl", "{\"en\": \"Chrome\"",
                                     "{\"en\": \"Tin\", \"zh\": \"锡\", \"tier\": 3, \"base\": "
                                     "[200, 200, 200], \"accent\": [90, 70, 40], \"ore\": "
                                     "true}\n"));
        // The attempt gets a catalog of its own, which is dropped with the error, so nothing half
        // filled reaches the comparison below.
        const QString failure = failureOf([] {
            Catalog catalog;
            addArmourAndAccessories(catalog);
        });
        // Only the start and end of the message are compared. The line number is left open, so
        // rows may be added to the armour table without breaking this test.
        QVERIFY2(failure.startsWith(u"families/armour.jsonl:"_qs) &&
                     failure.endsWith(u": \"with\" has no text for \"Tin\""_qs),
                 qPrintable(failure));
        // This time the text goes inside an existing row, into the object that gives a stone for
        // each metal, so it ends with a comma and has no line break.
        QVERIFY(content.insertBefore("families/armour.jsonl", "\"Chrome\": \"gem/garnet\"",
                                     "\"Tin\": \"gem/topaz\", "));
        Catalog after;
        addArmourAndAccessories(after);
        QStringList added;
        for (const Item &item : after.items()) {
            if (!before.contains(item.key)) {
                added << QString::fromStdString(item.key);
            }
        }
        // Compares the new keys as one text in catalog order: a missing item, an extra one or a
        // change of order fails here.
        QCOMPARE(added.join(u" "_qs), u"plate/tin-helmet plate/tin-chestplate plate/tin-greaves "
                                      "plate/tin-visor plate/tin-circlet buckler/tin band/tin"_qs);
        const Item &helmet = after.at("plate/tin-helmet");
        QCOMPARE(helmet.chinese, std::string("锡头盔"));
        QCOMPARE(helmet.recipe->ingredients.at(0).key, std::string("bar/tin"));
        QCOMPARE(helmet.recipe->stations, std::vector<std::string>{stationForTier(3)});
        // The first ingredient follows from the metal, the second from the text added above, which
        // shows that the answer given for Tin reached the recipe.
        QCOMPARE(after.at("plate/tin-circlet").recipe->ingredients.at(1).key,
                 std::string("gem/topaz"));
    }

    // One row added to the metal ladder: the scepter line asks which stone the new scepter is set
    // with; told, every weapon line over a range around the metal makes its item, worked from
    // its bars at the station of its tier, and nothing else moves.
    void aMetalAddedToTheLadderJoinsTheWeaponLines() {
        ContentCopy content;
        Catalog before;
        addWeaponsAndTools(before); // the copy as shipped
        QVERIFY(content.insertBefore("ladders/metals.jsonl", "{\"en\": \"Chrome\"",
                                     "{\"en\": \"Tin\", \"zh\": \"锡\", \"tier\": 3, \"base\": "
                                     "[200, 200, 200], \"accent\": [90, 70, 40], \"ore\": "
                                     "true}\n"));
        const QString failure = failureOf([] {
            Catalog catalog;
            addWeaponsAndTools(catalog);
        });
        // The pattern fixes the file and the wording but allows any line number, so the weapons
        // table can grow without changing this test.
        QVERIFY2(QRegularExpression(u"^families/weapons\\.jsonl:\\d+: \"with\" has no text for "
                                    "\"Tin\"$"_qs)
                     .match(failure)
                     .hasMatch(),
                 qPrintable(failure));

        // The text here is the bare "opal" and the recipe below asks for "gem/opal", whereas the
        // armour table gives the whole key. A new member has to follow the form its table uses.
        QVERIFY(content.insertBefore("families/weapons.jsonl", "\"Chrome\": \"garnet\"",
                                     "\"Tin\": \"opal\", "));
        Catalog after;
        addWeaponsAndTools(after);

        QStringList added;
        for (const Item &item : after.items()) {
            if (!before.contains(item.key)) {
                added << QString::fromStdString(item.key);
            }
        }
        QCOMPARE(added.join(u" "_qs),
                 u"pickaxe/tin axe/tin hammer/tin poleaxe/tin broadsword/tin shortsword/tin "
                 "spear/tin bow/tin crossbow/tin pistol/tin musket/tin blunderbuss/tin arrow/tin "
                 "bolt/tin bullet/tin shot/tin cannonball/tin scepter/tin knife/tin javelin/tin "
                 "throwing-axe/tin"_qs);
        QCOMPARE(after.at("scepter/tin").recipe->ingredients.at(1).key, std::string("gem/opal"));
        const Item &sword = after.at("broadsword/tin");
        QCOMPARE(sword.chinese, std::string("锡阔剑"));
        // The tier comes from the inserted ladder row and also decides the station checked below.
        QCOMPARE(sword.tier, 3);
        QCOMPARE(sword.recipe->ingredients.at(0).key, std::string("bar/tin"));
        QCOMPARE(sword.recipe->stations, std::vector<std::string>{stationForTier(3)});
        // The added keys are exactly those not in the earlier catalog, so equal counts mean that
        // no earlier item was lost when Tin came in.
        QCOMPARE(after.items().size(), before.items().size() + added.size());
    }
};

QTEST_APPLESS_MAIN(TestItemLines)
#include "test_item_lines.moc"
