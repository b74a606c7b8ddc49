// The description pass on an armoury of eight items: it describes exactly as many as it is
// asked, the rarest and the ones with something to say first, fills its byte budget exactly by
// choosing among the ways of saying a thing, and reports a budget its texts cannot fill.

#include "content_copy.h"
#include "descriptions.h"
#include "gbk.h"

#include <QTest>

namespace {

// Three ways of saying what a sword does, of 12, 16 and 18 bytes; lanterns have nothing to say.
constexpr const char *kTexts =
    "{\"items\": \"sword/\", \"text\": [\"挥出一道弧光\", \"劈开木桩只需一下\", "
    "\"刃口磨得能照见人影\"]}\n";

Catalog armoury() {
    Catalog c;
    c.beginSection(1);
    for (int i = 0; i < 6; ++i) {
        Item &sword = c.add("sword/s" + std::to_string(i), Family::MeleeWeapon, "Sword",
                            "剑" + std::to_string(i));
        sword.rarity = i;
        sword.set(Field::rarity, i);
        sword.wantsDescription = Want::maybe;
    }
    for (int i = 0; i < 2; ++i) {
        Item &lantern = c.add("lantern/l" + std::to_string(i), Family::Light, "Lantern", "灯");
        lantern.wantsDescription = Want::maybe;
    }
    c.number();
    return c;
}

struct Written {
    int described = 0;
    std::int64_t bytes = 0;
    QStringList keys;
};

Written written(const Catalog &c) {
    Written w;
    for (const Item &item : c.items()) {
        if (item.has(Field::description)) {
            ++w.described;
            w.bytes += static_cast<std::int64_t>(gbkLength(item[Field::description]));
            w.keys << QString::fromStdString(item.key);
        }
    }
    return w;
}

} // namespace

class TestDescriptionPass : public QObject {
    Q_OBJECT

private slots:
    void init() {
        content_ = std::make_unique<ContentCopy>();
        content_->write("texts/descriptions.jsonl", kTexts);
        content_->write("texts/remarks.jsonl", "");
    }
    void cleanup() { content_.reset(); }

    void fillsItsBudgetExactly_data() {
        QTest::addColumn<int>("described");
        QTest::addColumn<int>("budget");
        // A text may also end in a space (one byte more), as some of the data's texts do.
        QTest::newRow("four at their tersest") << 4 << 50;
        QTest::newRow("four at their fullest") << 4 << 74;
        QTest::newRow("a mix of ways") << 4 << 60;
        QTest::newRow("every sword") << 6 << 96;
        QTest::newRow("one") << 1 << 17;
    }
    void fillsItsBudgetExactly() {
        QFETCH(int, described);
        QFETCH(int, budget);
        Catalog c = armoury();
        writeDescriptions(c, budget, {described, 0});
        const Written w = written(c);
        QCOMPARE(w.described, described);
        QCOMPARE(w.bytes, std::int64_t(budget));
    }

    // The swords have something to say and the rarest go first; the lanterns wait behind.
    void theRarestWithSomethingToSayGoFirst() {
        Catalog c = armoury();
        writeDescriptions(c, 50, {4, 0});
        QCOMPARE(written(c).keys.join(u' '), u"sword/s2 sword/s3 sword/s4 sword/s5"_qs);
    }

    void aBudgetTheTextsCannotFillIsMissed() {
        Catalog c = armoury();
        writeDescriptions(c, 200, {4, 0}); // four texts of at most 19 bytes
        QVERIFY(written(c).bytes < 200);
    }

private:
    std::unique_ptr<ContentCopy> content_;
};

QTEST_GUILESS_MAIN(TestDescriptionPass)
#include "test_description_pass.moc"
