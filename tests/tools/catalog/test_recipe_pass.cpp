// The recipe pass on a workshop of a dozen items: it keeps exactly the recipes it is asked for,
// settles how many are made by hand and how many at two stations, leaves the asked number of
// entries half done, and refuses counts the workshop cannot meet.

#include "content_copy.h"
#include "recipes.h"

#include <QTest>

#include <algorithm>
#include <stdexcept>

namespace {

// Stations with their second fires (rules/recipes.jsonl), two materials, and crafted things:
// chairs at the workbench that read as well made by hand, swords at the star forge, rugs made
// by hand, and a lamp that hardly wants its recipe; with `handouts`, a kite a player makes for
// himself and a rod the world hands out (rules/recipes.jsonl).
Catalog workshop(bool handouts = false) {
    // Makes 11 planned recipes: four chairs, three swords, three rugs and the lamp. Three of them
    // have no station and eight have one. With `handouts` there are 13. The counts in the tests
    // below are worked out from these, so a thing added here changes them.
    Catalog c;
    c.beginSection(1);
    for (const char *station : {"workbench", "starforge", "void-altar", "dragon-forge"}) {
        c.add(std::string("station/") + station, Family::Station, station, station);
    }
    c.add("wood/oak", Family::Material, "Oak Wood", "橡木");
    c.add("bar/iron", Family::Material, "Iron Bar", "铁锭");
    // Every crafted thing gets the same two ingredients, so the tests turn only on family,
    // stations, `optional` and want. The reference from add is used up before the next add.
    auto craft = [&c](const std::string &key, Family family, std::vector<std::string> stations,
                      bool optional, Want want) {
        Item &item = c.add(key, family, key, "物品" + key);
        item.recipe = RecipePlan{
            std::move(stations), {{"wood/oak", 2}, {"bar/iron", 1}}, 1, optional, false, -1};
        item.wantsRecipe = want;
    };
    for (const char *chair : {"oak", "pine", "birch", "maple"}) {
        craft(std::string("furniture/") + chair + "-chair", Family::Furniture,
              {"station/workbench"}, true, Want::likely);
    }
    for (const char *sword : {"star", "comet", "nova"}) {
        craft(std::string("sword/") + sword, Family::MeleeWeapon, {"station/starforge"}, false,
              Want::must);
    }
    // An empty station list means made by hand. `optional` is true here as for the chairs, which
    // lets the pass give a rug a station when fewer handmade recipes are asked for.
    for (const char *rug : {"red", "blue", "green"}) {
        craft(std::string("furniture/") + rug + "-rug", Family::Furniture, {}, true, Want::likely);
    }
    // The one thing with Want::maybe, so it is the first to lose its recipe when ten of the eleven
    // are asked for.
    craft("furniture/lamp", Family::Furniture, {"station/workbench"}, true, Want::maybe);
    if (handouts) {
        // Kite and rod are alike in stations, `optional` and want. Only key, names and family
        // differ, so when one is kept before the other the reason lies there.
        craft("misc/kite", Family::Gadget, {"station/workbench"}, false, Want::likely);
        craft("rod/reed", Family::Tool, {"station/workbench"}, false, Want::likely);
    }
    c.number();
    return c;
}

struct Counts {
    int recipes = 0;
    // The index is the length of the station list: 0 by hand, 1 at one station, 2 at two.
    int byStations[3] = {0, 0, 0};
    int placeholders = 0;
    int blankNames = 0;
    QStringList faults; // items whose plan and texts disagree
};

// Counts from what the pass left in the items, not from the figures it was given. A recipe that
// was given up must have lost its plan as well as its text, or the item is listed as a fault.
Counts countRecipes(const Catalog &c) {
    Counts n;
    for (const Item &item : c.items()) {
        if (!item.has(Field::recipe)) {
            if (item.recipe) {
                n.faults << QString::fromStdString(item.key + ": a plan without its text");
            }
            // Stations and materials end here too, having neither plan nor text.
            continue;
        }
        ++n.recipes;
        ++n.byStations[item.recipe->stations.size()];
        // An entry counts once, however many times the mark stands in its text.
        n.placeholders += item[Field::recipe].find("[num1]") != std::string::npos ? 1 : 0;
        // A line that opens with the bracket has no name in front of it.
        n.blankNames += item[Field::recipe].find("\r\n[") != std::string::npos ? 1 : 0;
        if (item[Field::craftYield] != std::to_string(item.recipe->yield)) {
            n.faults << QString::fromStdString(item.key + ": yield " + item[Field::craftYield]);
        }
    }
    return n;
}

// The last two figures are the same for every test here, so only the first five vary.
RecipeFigures figures(int recipes, int byHand, int twoStations, int placeholders, int blank) {
    return {recipes, byHand, twoStations, placeholders, blank, 274, 0};
}

} // namespace

class TestRecipePass : public QObject {
    Q_OBJECT

private slots:
    void keepsExactlyTheCountsAskedFor_data() {
        QTest::addColumn<int>("recipes");
        QTest::addColumn<int>("byHand");
        QTest::addColumn<int>("twoStations");
        QTest::addColumn<int>("placeholders");
        QTest::addColumn<int>("blankNames");
        // The plan unchanged: three rugs by hand and the other eight at one station.
        QTest::newRow("every recipe, as planned") << 11 << 3 << 0 << 0 << 0;
        QTest::newRow("the lamp's recipe given up first") << 10 << 3 << 0 << 0 << 0;
        // The three rugs are not enough for six, so three of the things planned at the workbench
        // lose their station, leaving five at one station.
        QTest::newRow("chairs made by hand") << 11 << 6 << 0 << 0 << 0;
        // Two of the three rugs get a station, which makes ten recipes at one station and one by
        // hand.
        QTest::newRow("rugs made at the workbench") << 11 << 1 << 0 << 0 << 0;
        QTest::newRow("swords at two fires") << 11 << 3 << 2 << 0 << 0;
        QTest::newRow("half-done entries") << 11 << 3 << 1 << 2 << 1;
        // Nothing is left but the three swords, and each of them gets a second fire, so no recipe
        // stays at one station.
        QTest::newRow("only the musts") << 3 << 0 << 3 << 0 << 0;
    }
    void keepsExactlyTheCountsAskedFor() {
        QFETCH(int, recipes);
        QFETCH(int, byHand);
        QFETCH(int, twoStations);
        QFETCH(int, placeholders);
        QFETCH(int, blankNames);
        Catalog c = workshop();
        writeRecipes(c, figures(recipes, byHand, twoStations, placeholders, blankNames));
        const Counts n = countRecipes(c);
        // Joining the faults into one string makes a failure print the items concerned, not just
        // their number.
        QCOMPARE(n.faults.join(u", "_qs), QString());
        QCOMPARE(n.recipes, recipes);
        QCOMPARE(n.byStations[0], byHand);
        QCOMPARE(n.byStations[2], twoStations);
        // The rest must stand at exactly one station: for the swords at two fires, 11 - 3 - 2 = 6.
        QCOMPARE(n.byStations[1], recipes - byHand - twoStations);
        QCOMPARE(n.placeholders, placeholders);
        QCOMPARE(n.blankNames, blankNames);
        checkRecipeReferences(c);
    }

    void theMustsAlwaysKeepTheirRecipes() {
        Catalog c = workshop();
        // Three swords and two handmade things fill the five places, so the lamp goes without
        // while likely things compete for the two that are left.
        writeRecipes(c, figures(5, 2, 0, 0, 0));
        for (const char *sword : {"sword/star", "sword/comet", "sword/nova"}) {
            QVERIFY2(c.at(sword).has(Field::recipe), sword);
        }
        QVERIFY(!c.at("furniture/lamp").has(Field::recipe));
    }

    void whatPlayersMakeKeepsItsRecipeBeforeWhatTheWorldHandsOut() {
        Catalog c = workshop(true);
        // With the musts taking three of the four places, the kite has to win the last one from
        // the rod and from the chairs and rugs, which are just as likely.
        writeRecipes(c, figures(4, 0, 0, 0, 0)); // the three swords and one likely recipe
        QVERIFY(c.at("misc/kite").has(Field::recipe));
        // A fresh workshop is needed, since the first pass has already dropped recipes from the
        // old one. Ten of the 13 plans stay; the rod is among the three that go and the kite is
        // not.
        writeRecipes(c = workshop(true), figures(10, 3, 0, 0, 0)); // all but one likely one
        QVERIFY(!c.at("rod/reed").has(Field::recipe));
        QVERIFY(c.at("misc/kite").has(Field::recipe));
    }

    void aSecondFireIsTheOneTheRulesName() {
        Catalog c = workshop();
        writeRecipes(c, figures(11, 3, 3, 0, 0));
        for (const char *sword : {"sword/star", "sword/comet", "sword/nova"}) {
            // The planned station stays first and the added one follows. The dragon-forge is also
            // in the workshop, but it is not the one chosen for a starforge recipe.
            const std::vector<std::string> fires = {"station/starforge", "station/void-altar"};
            QCOMPARE(c.at(sword).recipe->stations, fires);
            // The text gives the stations by name, one to a line and in the order of the plan.
            // Names and key endings agree because workshop() uses the bare word for both.
            QVERIFY(c.at(sword)[Field::recipe].starts_with("starforge\r\nvoid-altar\r\n"));
        }
    }

    void countsTheWorkshopCannotMeetAreRefused_data() {
        QTest::addColumn<int>("recipes");
        QTest::addColumn<int>("twoStations");
        QTest::addColumn<int>("unfinished");
        // The workshop plans only 11, and the pass does not invent a twelfth.
        QTest::newRow("more recipes than planned") << 12 << 0 << 0;
        QTest::newRow("fewer than the musts") << 2 << 0 << 0;
        // Only three recipes are planned at the starforge, so a fourth has no second fire to take.
        QTest::newRow("a fourth sword at two fires") << 11 << 4 << 0;
        // Nine is fewer than the 11 recipes kept, so the limit on half-done entries is tighter
        // than the number of recipes.
        QTest::newRow("more half-done entries than two-line recipes") << 11 << 0 << 9;
    }
    void countsTheWorkshopCannotMeetAreRefused() {
        QFETCH(int, recipes);
        QFETCH(int, twoStations);
        QFETCH(int, unfinished);
        Catalog c = workshop();
        // Handmade recipes stay at three, the number of rugs planned, so that this figure gives no
        // cause for refusal when all 11 recipes are kept. The check also fails if an exception of
        // an unrelated type is thrown.
        QVERIFY_THROWS_EXCEPTION(std::logic_error,
                                 writeRecipes(c, figures(recipes, 3, twoStations, unfinished, 0)));
    }
};

// Creates a core application without any GUI, unlike the placeables' test, which creates none.
QTEST_GUILESS_MAIN(TestRecipePass)
#include "test_recipe_pass.moc"
