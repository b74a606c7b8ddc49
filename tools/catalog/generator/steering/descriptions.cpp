#include "descriptions.h"

#include "description_texts.h"
#include "gbk.h"
#include "passes.h"
#include "prng.h"
#include "targets.h"
#include "vocabulary.h"

#include <algorithm>
#include <iostream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <tuple>

namespace {

// "12%" from a fraction text such as "0.12".
std::string percent(const std::string &fraction) {
    int whole = 0, frac = 0, digits = 0;
    std::size_t i = 0;
    for (; i < fraction.size() && fraction[i] != '.'; ++i) {
        whole = whole * 10 + (fraction[i] - '0');
    }
    for (++i; i < fraction.size() && digits < 2; ++i, ++digits) {
        frac = frac * 10 + (fraction[i] - '0');
    }
    if (digits == 1) {
        frac *= 10;
    }
    return std::to_string(whole * 100 + frac) + "%";
}

// What equipment bonuses do, in the order players read them.
std::string bonusText(const Item &item) {
    std::vector<std::string> parts;
    if (item.has(Field::damageBonus1) || item.has(Field::damageBonus2) ||
        item.has(Field::damageBonus3)) {
        const std::string &f = item.has(Field::damageBonus1)   ? item[Field::damageBonus1]
                               : item.has(Field::damageBonus2) ? item[Field::damageBonus2]
                                                               : item[Field::damageBonus3];
        parts.push_back("伤害提高" + percent(f));
    }
    for (Field f : {Field::critBonus1, Field::critBonus2, Field::critBonus3}) {
        if (item.has(f)) {
            parts.push_back("暴击率提高" + item[f] + "%");
            break;
        }
    }
    if (item.has(Field::moveSpeedBonus)) {
        parts.push_back("移动速度提高" + percent(item[Field::moveSpeedBonus]));
    }
    if (item.has(Field::speedBonus)) {
        parts.push_back("攻击速度提高" + percent(item[Field::speedBonus]));
    }
    if (item.has(Field::maxManaBonus)) {
        parts.push_back("魔法上限增加" + item[Field::maxManaBonus] + "点");
    }
    if (item.has(Field::manaCostReduction)) {
        parts.push_back("魔法消耗降低" + percent(item[Field::manaCostReduction]));
    }
    if (item.has(Field::toolRange)) {
        parts.push_back("工具范围增加1格");
    }
    // Equal damage and critical bonuses read as one (an emblem's "各提高").
    const std::string damage = parts.size() >= 2 ? parts[0] : "";
    const std::string crit = parts.size() >= 2 ? parts[1] : "";
    if (damage.starts_with("伤害提高") && crit.starts_with("暴击率提高") &&
        damage.substr(std::string_view("伤害提高").size()) ==
            crit.substr(std::string_view("暴击率提高").size())) {
        parts[0] = "伤害和暴击率各提高" + damage.substr(std::string_view("伤害提高").size());
        parts.erase(parts.begin() + 1);
    }
    std::string text;
    for (const std::string &p : parts) {
        text += (text.empty() ? "" : "，") + p;
    }
    return text;
}

bool startsWithElement(const std::string &english) {
    for (const Element &e : elements()) {
        if (english.starts_with(std::string(e.name.en) + " ")) {
            return true;
        }
    }
    return false;
}

// The ways of saying what the item does, its own pick first; none when it has nothing to say
// beyond flavour.
std::vector<std::string> mainTexts(const DescriptionTexts &texts, const Item &item) {
    std::string bonus = bonusText(item);
    if (!bonus.empty() && (item.family == Family::Accessory || item.family == Family::Armour)) {
        return {bonus};
    }
    if (!item.origin.empty()) {
        return {item.origin};
    }
    const DescriptionText *text = textFor(texts, item);
    // Ammunition tells its element; plain metal rounds have nothing to add.
    if (text == nullptr || (text->onlyElemental && !startsWithElement(item.english))) {
        return {};
    }
    std::vector<std::string> ways = sentencesFor(*text, item);
    std::erase(ways, std::string());
    return ways;
}

std::string mainText(const DescriptionTexts &texts, const Item &item) {
    std::vector<std::string> ways = mainTexts(texts, item);
    return ways.empty() ? "" : ways.front();
}

// The flavour lines of the item's own row.
std::vector<std::string> flavourOf(const DescriptionTexts &texts, const Item &item) {
    const DescriptionText *text = textFor(texts, item);
    return text == nullptr ? std::vector<std::string>{} : flavourFor(*text, item);
}

// A description written as its content row gives it, with no remark: the catalog's shortest
// and longest texts.
bool isFixed(const DescriptionTexts &texts, const Item &item) {
    const DescriptionText *text = textFor(texts, item);
    return text != nullptr && (text->exactly || !text->secondLine.empty());
}

// A remark may close at most this many descriptions, so that none reads as stock filler.
constexpr int kMostUsesOfARemark = 6;

RemarkSuits suitsOf(Family family) {
    switch (family) {
    case Family::Tool:
    case Family::MeleeWeapon:
    case Family::RangedWeapon:
    case Family::MagicWeapon:
    case Family::SummonWeapon:
    case Family::Ammo:
    case Family::Thrown:
    case Family::Armour:
    case Family::Vanity:
    case Family::Accessory:
        return kGear;
    case Family::Potion:
    case Family::Food:
    case Family::Healing:
    case Family::Pet:
    case Family::Mount:
    case Family::Gadget:
    case Family::BossSummon:
    case Family::HairDye:
        return kUsable;
    case Family::Block:
    case Family::Brick:
    case Family::Wall:
    case Family::Furniture:
    case Family::Station:
    case Family::Light:
    case Family::Decoration:
    case Family::Trap:
    case Family::Seed:
        return kPlaced;
    default:
        return kGoods;
    }
}

struct Description {
    Item *item;
    std::vector<std::string> variants;
    std::vector<std::int64_t> lengths;
    std::vector<int> remarks; // the remark each variant closes with, -1 for none
    std::size_t chosen = 0;
};

bool fits(std::size_t length) {
    return length >= kDescriptionMinBytes + 2 && length <= kDescriptionMaxBytes - 2;
}

// How many descriptions close with each remark; a variant is open when its remark has room.
class RemarkUses {
public:
    bool open(const Description &d, std::size_t v) const {
        int r = d.remarks[v];
        return r < 0 || (d.chosen < d.remarks.size() && d.remarks[d.chosen] == r) ||
               usesOf(r) < kMostUsesOfARemark;
    }
    void take(const Description &d, std::size_t v) {
        if (d.remarks[v] >= 0) {
            ++uses_[d.remarks[v]];
        }
    }
    void give(const Description &d, std::size_t v) {
        if (d.remarks[v] >= 0) {
            --uses_[d.remarks[v]];
        }
    }

private:
    int usesOf(int remark) const {
        auto found = uses_.find(remark);
        return found == uses_.end() ? 0 : found->second;
    }
    std::map<int, int> uses_;
};

constexpr std::size_t kTerseStepBytes = 2;
constexpr std::string_view kClauseBreak = "，";

// Terse texts first, a character at a time: the bytes a short line leaves over give gathered
// things their places in recipes.
int terseRank(const DescriptionTexts &texts, const Item &item) {
    return static_cast<int>(gbkLength(mainText(texts, item)) / kTerseStepBytes);
}

// What players read first: the top tier and what the content marks so (a boss's spoils, a
// one-off) before anything else; below it, the rarer a thing, the longer a text it is worth,
// two steps of rarity buying a character.
constexpr int kTopRarity = 8;

int readingRank(const DescriptionTexts &texts, const Item &item) {
    const int rarity = std::clamp(item.rarity, 0, 10);
    const DescriptionText *text = textFor(texts, item);
    const bool first = rarity >= kTopRarity || (text != nullptr && text->readFirst);
    return (first ? -1000 : 0) + 2 * terseRank(texts, item) - rarity;
}

// Where a thing is found is a line every gathered thing has alike; it is written only where
// the quota has room once everything that says what it does or shows has been.
bool saysOnlyWhereFound(const DescriptionTexts &texts, const Item &item) {
    return !item.origin.empty() && mainText(texts, item) == item.origin &&
           flavourOf(texts, item).empty();
}

// The items that get a description: the catalog's shortest and longest texts, then whatever
// has something to say, the rarest first, then the rest, by the quota of the description
// position.
std::vector<Item *> chooseDescribed(Catalog &catalog, const DescriptionTexts &texts,
                                    int described) {
    for (Item &item : catalog.items()) {
        if (isFixed(texts, item)) {
            item.wantsDescription = Want::must;
        }
    }
    auto want = [&texts](const Item &item) {
        if (item.family == Family::Blank) {
            return Want::never;
        }
        Want w = item.wantsDescription;
        // Flavour alone suits any item; what counts is whether it has something to say.
        if (w == Want::never) {
            w = Want::maybe;
        }
        // Whatever has something to say says it before another item's remark is written;
        // what has nothing to say but its name, or where it is found, waits behind.
        bool says = !mainText(texts, item).empty() && !saysOnlyWhereFound(texts, item);
        if (w == Want::maybe && says) {
            w = Want::likely;
        } else if (w == Want::likely && !says) {
            w = Want::maybe;
        }
        return w;
    };
    return selectExactly(catalog.items(), described, want, "description",
                         [&texts](const Item &item) { return readingRank(texts, item); });
}

// Whether the item has something for a second line: its own flavour, a text of two clauses, or
// a remark that fits it.
bool hasSecondLine(const DescriptionTexts &texts, const Item &item) {
    if (!flavourOf(texts, item).empty()) {
        return true;
    }
    for (const std::string &way : mainTexts(texts, item)) {
        if (way.find(kClauseBreak) != std::string::npos) {
            return true;
        }
    }
    return std::any_of(texts.remarks.begin(), texts.remarks.end(), [&](const Remark &remark) {
        return remarkFits(remark, item, suitsOf(item.family));
    });
}

// The items whose description takes two lines: first those with a line of flavour of their
// own, the rarest first; then the texts of two clauses, broken where the comma stands, as a
// tooltip lists them; then terse texts followed by a remark.
std::vector<Item *> twoLineItems(const std::vector<Item *> &chosen, const DescriptionTexts &texts,
                                 std::size_t count) {
    std::vector<Item *> twoLine;
    std::size_t fixedTwoLine = 0;
    for (Item *item : chosen) {
        if (isFixed(texts, *item)) {
            fixedTwoLine += textFor(texts, *item)->secondLine.empty() ? 0 : 1;
        } else if (!mainText(texts, *item).empty() && hasSecondLine(texts, *item)) {
            twoLine.push_back(item);
        }
    }
    auto order = [&texts](const Item *item) {
        bool flavour = !flavourOf(texts, *item).empty();
        bool clauses = mainText(texts, *item).find(kClauseBreak) != std::string::npos;
        return std::tuple(!flavour, !clauses, readingRank(texts, *item),
                          stableHash(item->key, 142));
    };
    std::sort(twoLine.begin(), twoLine.end(),
              [&order](const Item *a, const Item *b) { return order(a) < order(b); });
    if (twoLine.size() + fixedTwoLine < count) {
        throw std::logic_error("too few items for two-line descriptions");
    }
    twoLine.resize(count - fixedTwoLine);
    return twoLine;
}

// The texts an item's description may take, each of fitting length: its own sentence in each
// way of saying it, the sentence broken in two, followed by a line of its own flavour, or
// closed by a remark that suits its kind and rarity.
Description variantsOf(Item *item, const DescriptionTexts &texts, bool two,
                       const std::string &tail) {
    Description d{item, {}, {}, {}, 0};
    auto add = [&d](std::string text, int remark) {
        d.variants.push_back(std::move(text));
        d.remarks.push_back(remark);
    };
    const std::vector<std::string> ways = mainTexts(texts, *item);
    const std::string main = ways.empty() ? "" : ways.front();
    if (isFixed(texts, *item)) {
        const std::string &second = textFor(texts, *item)->secondLine;
        add(second.empty() ? main : main + "\r\n" + second, -1);
    } else {
        const std::vector<std::string> flavour = flavourOf(texts, *item);
        bool clauses = false;
        for (const std::string &way : ways) {
            const std::size_t comma = way.find(kClauseBreak);
            if (!two) {
                add(way + tail, -1);
            } else if (comma != std::string::npos) {
                clauses = true;
                add(way.substr(0, comma) + "\r\n" + way.substr(comma + kClauseBreak.size()) + tail,
                    -1);
            }
            for (const std::string &line : two ? flavour : std::vector<std::string>{}) {
                add(way + "\r\n" + line + tail, -1);
            }
        }
        const RemarkSuits suits = suitsOf(item->family);
        for (std::size_t f = 0; f < texts.remarks.size() && !clauses && flavour.empty(); ++f) {
            const Remark &remark = texts.remarks[f];
            if (!remarkFits(remark, *item, suits)) {
                continue;
            }
            const int r = static_cast<int>(f);
            if (two) {
                add(main + "\r\n" + remark.text + tail, r);
            } else if (main.empty()) {
                add(remark.text + tail, r);
            }
        }
    }
    Description kept{item, {}, {}, {}, 0};
    for (std::size_t v = 0; v < d.variants.size(); ++v) {
        std::int64_t len = static_cast<std::int64_t>(gbkLength(d.variants[v]));
        if (d.variants.size() == 1 || fits(static_cast<std::size_t>(len))) {
            kept.variants.push_back(d.variants[v]);
            kept.lengths.push_back(len);
            kept.remarks.push_back(d.remarks[v]);
        }
    }
    if (kept.variants.empty()) {
        throw std::logic_error("no description of fitting length for " + item->key);
    }
    return kept;
}

// Chooses a variant of every description so that together they take exactly the budget,
// spreading the difference over many texts in small steps, so that each keeps a variant close
// to its own pick; a last walk takes whatever variant closes the gap exactly.
class BudgetFit {
public:
    explicit BudgetFit(std::vector<Description> all) : all_(std::move(all)) {
        std::sort(all_.begin(), all_.end(), [](const Description &a, const Description &b) {
            return stableHash(a.item->key, 4) < stableHash(b.item->key, 4);
        });
        for (Description &d : all_) {
            pickOwn(d);
        }
    }

    void meet(std::int64_t budget) {
        for (int pass = 0; pass < 6 && total_ != budget; ++pass) {
            std::int64_t left = static_cast<std::int64_t>(all_.size());
            for (Description &d : all_) {
                std::int64_t diff = budget - total_;
                std::int64_t step = diff / left--;
                if (step == 0) {
                    step = diff > 0 ? 1 : diff < 0 ? -1 : 0;
                }
                std::size_t best = closest(d, step, 3);
                std::int64_t change = d.lengths[best] - d.lengths[d.chosen];
                if (std::llabs(diff - change) < std::llabs(diff)) {
                    choose(d, best);
                }
            }
        }
        for (Description &d : all_) {
            if (total_ == budget) {
                break;
            }
            choose(d, closest(d, budget - total_, 0));
        }
        closeWithTwo(budget);
        // A miss is reported by the figure check, which then refuses to write the catalog.
        // The range tells a designer whether to write terser or fuller texts.
        if (total_ != budget) {
            std::int64_t least = 0, most = 0;
            for (const Description &d : all_) {
                least += *std::min_element(d.lengths.begin(), d.lengths.end());
                most += *std::max_element(d.lengths.begin(), d.lengths.end());
            }
            std::cerr << "descriptions: " << total_ << " bytes for a budget of " << budget
                      << " (the chosen texts can take " << least << " to " << most << ")\n";
        }
    }

    void write() {
        for (Description &d : all_) {
            (*d.item)[Field::description] = d.variants[d.chosen];
        }
    }

private:
    // A gap no single text closes (one odd byte, when every text that could shrink by one has)
    // may close with two: one text grows while another shrinks.
    void closeWithTwo(std::int64_t budget) {
        if (total_ == budget) {
            return;
        }
        std::map<std::int64_t, std::vector<std::pair<std::size_t, std::size_t>>> byChange;
        for (std::size_t i = 0; i < all_.size(); ++i) {
            const Description &d = all_[i];
            for (std::size_t v = 0; v < d.variants.size(); ++v) {
                const std::int64_t change = d.lengths[v] - d.lengths[d.chosen];
                if (change != 0 && uses_.open(d, v)) {
                    byChange[change].emplace_back(i, v);
                }
            }
        }
        const std::int64_t gap = budget - total_;
        for (const auto &[change, firsts] : byChange) {
            const auto seconds = byChange.find(gap - change);
            if (seconds == byChange.end()) {
                continue;
            }
            for (const auto &[i, v] : firsts) {
                for (const auto &[j, w] : seconds->second) {
                    if (i == j) {
                        continue;
                    }
                    const std::size_t before = all_[i].chosen;
                    choose(all_[i], v);
                    if (uses_.open(all_[j], w)) {
                        choose(all_[j], w);
                        return;
                    }
                    choose(all_[i], before);
                }
            }
        }
    }

    // The item's own pick, or the next variant whose remark still has room.
    void pickOwn(Description &d) {
        std::size_t n = d.variants.size(), first = stableHash(d.item->key, 3) % n;
        d.chosen = n; // none yet
        for (std::size_t k = 0; k < n; ++k) {
            std::size_t v = (first + k) % n;
            if (uses_.open(d, v)) {
                d.chosen = v;
                break;
            }
        }
        if (d.chosen == n) {
            throw std::logic_error("every remark is used up for " + d.item->key);
        }
        uses_.take(d, d.chosen);
        total_ += d.lengths[d.chosen];
    }

    // The open variant whose change in length is nearest `change`; with some slack, one of the
    // near ones chosen by the item's own hash, so that items do not all pick the same line.
    std::size_t closest(const Description &d, std::int64_t change, std::int64_t slack) const {
        std::int64_t bestMiss = std::llabs(change);
        for (std::size_t v = 0; v < d.variants.size(); ++v) {
            if (uses_.open(d, v)) {
                bestMiss = std::min<std::int64_t>(
                    bestMiss, std::llabs(change - (d.lengths[v] - d.lengths[d.chosen])));
            }
        }
        std::size_t best = d.chosen;
        std::uint64_t bestRank = UINT64_MAX;
        for (std::size_t v = 0; v < d.variants.size(); ++v) {
            std::int64_t miss = std::llabs(change - (d.lengths[v] - d.lengths[d.chosen]));
            std::uint64_t rank = stableHash(d.item->key, 100 + v);
            if (uses_.open(d, v) && miss <= bestMiss + slack && rank < bestRank) {
                bestRank = rank;
                best = v;
            }
        }
        return best;
    }

    void choose(Description &d, std::size_t v) {
        uses_.give(d, d.chosen);
        total_ += d.lengths[v] - d.lengths[d.chosen];
        d.chosen = v;
        uses_.take(d, v);
    }

    std::vector<Description> all_;
    RemarkUses uses_;
    std::int64_t total_ = 0;
};

} // namespace

namespace {

// Every chosen item's texts, its description's kind (one line or two, a stray space) fixed.
std::vector<Description> describe(const std::vector<Item *> &chosen, const DescriptionTexts &texts,
                                  std::size_t twoLineCount) {
    const std::vector<Item *> twoLine = twoLineItems(chosen, texts, twoLineCount);
    // Two texts end in a stray space, as hand-typed data do.
    const std::vector<Item *> trailing{chosen[chosen.size() / 3], chosen[chosen.size() * 2 / 3]};
    std::vector<Description> all;
    for (Item *item : chosen) {
        const bool two = std::find(twoLine.begin(), twoLine.end(), item) != twoLine.end();
        const bool stray = std::find(trailing.begin(), trailing.end(), item) != trailing.end();
        all.push_back(variantsOf(item, texts, two, stray ? " " : ""));
    }
    return all;
}

std::int64_t fewestBytes(const Description &d) {
    return *std::min_element(d.lengths.begin(), d.lengths.end());
}

// The fewest bytes a one-line description of the item can take, or none.
std::optional<std::int64_t> fewestBytes(const DescriptionTexts &texts, const Item &item) {
    std::optional<std::int64_t> fewest;
    for (const std::string &way : mainTexts(texts, item)) {
        const std::size_t length = gbkLength(way);
        if (fits(length) && (!fewest || static_cast<std::int64_t>(length) < *fewest)) {
            fewest = static_cast<std::int64_t>(length);
        }
    }
    return fewest;
}

// When even the tersest texts of the chosen items overrun the budget, the least read of them
// give their places to items with terser texts, so that the figure holds without a text cut
// short. Places keep their order, so the stray spaces stay where they were.
std::vector<Description> makeRoom(Catalog &catalog, std::vector<Item *> &chosen,
                                  const DescriptionTexts &texts, std::int64_t budget,
                                  std::size_t twoLineCount) {
    std::vector<Description> all = describe(chosen, texts, twoLineCount);
    for (int round = 0; round < 20; ++round) {
        std::int64_t over = -budget;
        for (const Description &d : all) {
            over += fewestBytes(d);
        }
        if (over <= 0) {
            break;
        }
        std::vector<std::size_t> leaving; // places in `chosen`, least read first
        for (std::size_t i = 0; i < chosen.size(); ++i) {
            if (chosen[i]->wantsDescription != Want::must) {
                leaving.push_back(i);
            }
        }
        std::sort(leaving.begin(), leaving.end(), [&](std::size_t a, std::size_t b) {
            return readingRank(texts, *chosen[a]) > readingRank(texts, *chosen[b]);
        });
        std::vector<std::pair<std::int64_t, Item *>> coming; // terser texts first
        for (Item &item : catalog.items()) {
            const std::optional<std::int64_t> fewest = fewestBytes(texts, item);
            if (item.family != Family::Blank && fewest &&
                std::find(chosen.begin(), chosen.end(), &item) == chosen.end()) {
                coming.emplace_back(*fewest, &item);
            }
        }
        std::stable_sort(coming.begin(), coming.end(),
                         [](const auto &a, const auto &b) { return a.first < b.first; });
        std::size_t next = 0;
        for (std::size_t place : leaving) {
            if (over <= 0 || next == coming.size()) {
                break;
            }
            const std::int64_t saved = fewestBytes(all[place]) - coming[next].first;
            if (saved <= 0) {
                continue;
            }
            chosen[place]->steering.push_back(
                "description: left out (its texts overran the byte budget)");
            coming[next].second->steering.push_back(
                "description: kept (a terser text, for the byte budget)");
            chosen[place] = coming[next++].second;
            over -= saved;
        }
        if (next == 0) {
            break;
        }
        all = describe(chosen, texts, twoLineCount);
    }
    return all;
}

} // namespace

DescriptionFigures shippedDescriptionFigures() {
    return {filledQuota(Field::description), kTwoLineDescriptions};
}

void writeDescriptions(Catalog &catalog, std::int64_t budget, const DescriptionFigures &figures) {
    const DescriptionTexts texts = readDescriptionTexts();
    std::vector<Item *> chosen = chooseDescribed(catalog, texts, figures.described);
    BudgetFit fit(
        makeRoom(catalog, chosen, texts, budget, static_cast<std::size_t>(figures.twoLine)));
    fit.meet(budget);
    fit.write();
}
