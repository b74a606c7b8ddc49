// The usables read from their content tables: an item takes its kind's keys under its own, a
// row or kind the reader cannot use is named by file and line, and members added to the ladders
// join the lines of bells, hooks and minecarts without moving any other item.

#include "catalog.h"
#include "content_copy.h"
#include "content_table.h"
#include "families.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

namespace fs = std::filesystem;

namespace {

QString failureOf(const std::function<void()> &run) {
    try {
        run();
    } catch (const ContentError &e) {
        return QString::fromStdString(e.what());
    }
    return u"(accepted)"_qs;
}

QString usablesFailure() {
    return failureOf([] {
        Catalog catalog;
        addUsables(catalog);
    });
}

QStringList keysAdded(const Catalog &before, const Catalog &after) {
    QStringList added;
    for (const Item &item : after.items()) {
        if (!before.contains(item.key)) {
            added << QString::fromStdString(item.key);
        }
    }
    return added;
}

QString rgb(Rgb c) {
    return QString(u"%1 %2 %3"_qs).arg(c.r).arg(c.g).arg(c.b);
}

std::string recipeText(const Item &item) {
    std::string text;
    if (item.recipe) {
        for (const std::string &station : item.recipe->stations) {
            text += station + " ";
        }
        for (const Ingredient &ingredient : item.recipe->ingredients) {
            text += ingredient.key + "*" + std::to_string(ingredient.count) + " ";
        }
    }
    return text;
}

// Every item of `before` is in `after` as it was, field for field.
void verifyUnchanged(const Catalog &before, const Catalog &after) {
    for (const Item &item : before.items()) {
        QVERIFY2(after.contains(item.key), item.key.c_str());
        const Item &now = after.at(item.key);
        QVERIFY2(now.fields == item.fields && now.tier == item.tier && now.price == item.price &&
                     rgb(now.icon.base) == rgb(item.icon.base) &&
                     recipeText(now) == recipeText(item),
                 item.key.c_str());
    }
}

const std::string kUsables = "families/usables.jsonl";
const std::string kKinds = "families/usable-kinds.jsonl";

} // namespace

class TestGeneratorUsables : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { useContentFolder(kShippedContent); }

    // The kind gives what its row leaves out, the recipe key by key: a potion's station and want
    // are its kind's, its materials its own; a drone's accent is its own, its base its kind's.
    void itemsTakeTheirKindsKeysUnderTheirOwn() {
        Catalog catalog;
        addUsables(catalog);
        const Item &potion = catalog.at("potion/stoneskin");
        QCOMPARE(potion.family, Family::Potion);
        QCOMPARE(potion.recipe->stations, std::vector<std::string>{"station/alchemy"});
        QCOMPARE(potion.recipe->ingredients.at(1).key, std::string("herb/ashroot"));
        QCOMPARE(potion.wantsRecipe, Want::must);
        QCOMPARE(potion[Field::buffId], std::string("#potion/stoneskin"));
        QCOMPARE(potion.madeBy.rfind(kUsables + ":", 0), std::size_t(0));

        const Item &bell = catalog.at("pet/puppy");
        QCOMPARE(bell.english, std::string("Puppy Bell"));
        QCOMPARE(bell.chinese, std::string("小狗铃铛"));
        QCOMPARE(bell.recipe->stations, std::vector<std::string>{"station/tinker"});
        QCOMPARE(bell.wantsRecipe, Want::likely);

        const Item &drone = catalog.at("drone/Q-7");
        QCOMPARE(rgb(drone.icon.base), u"150 160 170"_qs);
        QCOMPARE(rgb(drone.icon.accent), u"120 180 240"_qs); // sky blue, its own

        const Item &reins = catalog.at("mount/warhorse");
        QCOMPARE(reins.price, tierPrice(reins.tier)); // a mount costs its tier's full price
    }

    void unusableRowsAreNamedByFileAndLine_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("message");
        QTest::newRow("a kind nobody wrote")
            << QString::fromStdString(kUsables)
            << u"{\"section\": \"gadgets\", \"kind\": \"Dice\", \"key\": \"die/D100\", \"name\": [\"D100\", \"D100\"], \"tier\": 1}"_qs
            << u"\"kind\": families/usable-kinds.jsonl has no kind \"Dice\""_qs;
        QTest::newRow("misspelt key")
            << QString::fromStdString(kUsables)
            << u"{\"section\": \"gadgets\", \"kind\": \"Die\", \"key\": \"die/D100\", \"name\": [\"D100\", \"D100\"], \"teir\": 1, \"tier\": 1}"_qs
            << u"unknown key \"teir\""_qs;
        QTest::newRow("a one-off without its colour")
            << QString::fromStdString(kUsables)
            << u"{\"section\": \"gadgets\", \"kind\": \"Toy\", \"key\": \"toy/top\", \"name\": [\"Top\", \"陀\"], \"icon\": \"Yoyo\", \"useTime\": 9, \"tier\": 1}"_qs
            << u"a one-off needs its icon colour \"base\""_qs;
        QTest::newRow("a drawing nobody made")
            << QString::fromStdString(kUsables)
            << u"{\"section\": \"gadgets\", \"kind\": \"Die\", \"key\": \"die/D100\", \"name\": [\"D100\", \"D100\"], \"tier\": 1, \"icon\": \"Potatoe\"}"_qs
            << u"\"icon\": no drawing called \"Potatoe\""_qs;
        QTest::newRow("a one-off without a name")
            << QString::fromStdString(kUsables)
            << u"{\"section\": \"gadgets\", \"kind\": \"Die\", \"key\": \"die/D100\", \"tier\": 1}"_qs
            << u"an item needs a \"name\", or a line's kind a \"noun\""_qs;
        QTest::newRow("a kind of no family")
            << QString::fromStdString(kKinds)
            << u"{\"en\": \"Scroll\", \"family\": \"paper\", \"price\": {\"percent\": 25, \"plus\": 50}, \"rarity\": \"likely\", \"description\": \"must\"}"_qs
            << u"\"family\": no such family \"paper\""_qs;
        QTest::newRow("a kind without its price")
            << QString::fromStdString(kKinds)
            << u"{\"en\": \"Scroll\", \"family\": \"gadget\", \"rarity\": \"likely\", \"description\": \"must\"}"_qs
            << u"a kind needs \"price\""_qs;
        QTest::newRow("a kind's misspelt key")
            << QString::fromStdString(kKinds)
            << u"{\"en\": \"Scroll\", \"family\": \"gadget\", \"useTiem\": 3}"_qs
            << u"unknown key \"useTiem\""_qs;
    }
    void unusableRowsAreNamedByFileAndLine() {
        QFETCH(QString, table);
        QFETCH(QString, row);
        QFETCH(QString, message);
        ContentCopy content;
        const int line = content.append(table.toStdString(), row.toStdString());
        QCOMPARE(usablesFailure(), table + u":"_qs + QString::number(line) + u": "_qs + message);
    }

    // A pet added to the ladder: its bell waits for what it is paired with (its tier, colour and
    // treat); told, the bell joins the line in ladder order and no other item moves.
    void aPetAddedToTheLadderJoinsTheBells() {
        Catalog before;
        addUsables(before);
        ContentCopy content;
        QVERIFY(content.insertBefore("ladders/pets.jsonl", "{\"en\": \"Hamster\"",
                                     "{\"en\": \"Hare\", \"zh\": \"野兔\"}\n"));
        QVERIFY2(QRegularExpression(u"^families/usables\\.jsonl:\\d+: \"at\" has no entry for "
                                    "\"Hare\"$"_qs)
                     .match(usablesFailure())
                     .hasMatch(),
                 qPrintable(usablesFailure()));

        QVERIFY(content.insertBefore(
            kUsables, "\"Hamster\": {",
            "\"Hare\": {\"tier\": 3, \"base\": \"colours:Brown\", \"recipe\": "
            "{\"materials\": [[\"basic/bell\", 1], [\"cook/carrot\", 5]]}}, "));
        Catalog after;
        addUsables(after);
        QCOMPARE(keysAdded(before, after).join(u" "_qs), u"pet/hare"_qs);
        verifyUnchanged(before, after);
        const Item &bell = after.at("pet/hare");
        QCOMPARE(bell.chinese, std::string("野兔铃铛"));
        QCOMPARE(bell.tier, 3);
        QCOMPARE(rgb(bell.icon.base), u"120 80 48"_qs); // brown
        QCOMPARE(bell.recipe->stations, std::vector<std::string>{"station/tinker"});
        QCOMPARE(bell.recipe->ingredients.at(1).key, std::string("cook/carrot"));
        // Numbered in ladder order: right before the hamster's bell.
        QCOMPARE(&after.at("pet/hamster") - &after.at("pet/hare"), std::ptrdiff_t(1));
    }

    // A metal added between pyrite and chrome gets a grappling hook on its own chain and a
    // minecart (the carts run from bronze to ember iron); nothing else moves.
    void aMetalAddedToTheLadderJoinsTheHooksAndMinecarts() {
        Catalog before;
        addUsables(before);
        ContentCopy content;
        QVERIFY(content.insertBefore(
            "ladders/metals.jsonl", "{\"en\": \"Chrome\"",
            "{\"en\": \"Tin\", \"zh\": \"锡\", \"tier\": 3, \"base\": [200, 200, "
            "200], \"accent\": [90, 70, 40], \"ore\": true}\n"));
        Catalog after;
        addUsables(after);
        QCOMPARE(keysAdded(before, after).join(u" "_qs), u"hook/tin minecart/tin"_qs);
        verifyUnchanged(before, after);
        const Item &hook = after.at("hook/tin");
        QCOMPARE(hook.english, std::string("Tin Grappling Hook"));
        QCOMPARE(hook.recipe->ingredients.at(0).key, std::string("bar/tin"));
        QCOMPARE(hook.recipe->ingredients.at(1).key, std::string("chain/tin"));
        QCOMPARE(after.at("minecart/tin").tier, 3);
    }
};

QTEST_APPLESS_MAIN(TestGeneratorUsables)
#include "test_generator_usables.moc"
