#include "leftover_uses.h"

#include "content_table.h"
#include "gbk.h"
#include "item_lines.h"
#include "item_rules.h"
#include "prng.h"
#include "steering_rules.h"
#include "targets.h"
#include "vocabulary.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

namespace {

// Things that are used in play by themselves, as the catalog check reads them.
bool hasOwnUse(const Item &item) {
    for (Field f :
         {Field::damage, Field::defense, Field::pickPower, Field::axePower, Field::hammerPower,
          Field::isAccessory, Field::isConsumable, Field::headSlot, Field::bodySlot, Field::legSlot,
          Field::buffId, Field::tileId, Field::wallId, Field::useSpeed}) {
        if (item.has(f)) {
            return true;
        }
    }
    // A treasure worth the highest price anything fetches is kept or sold like money.
    if (item.price >= kHighestValue) {
        return true;
    }
    for (std::string_view kind : {" Dye", " Paint", " Key", " Coin"}) {
        const std::string &en = item.english;
        if (en.size() >= kind.size() &&
            en.compare(en.size() - kind.size(), kind.size(), kind) == 0) {
            return true;
        }
    }
    return false;
}

// A treasure (a crown worth millions) is no ingredient: it would crowd the product's worth.
constexpr std::int64_t kMostWorthPerLine = 200000;
constexpr int kMostNewLines = 2;

std::int64_t worthOf(const Item &item) {
    const std::string &v = item[Field::value];
    if (v.empty() || v.find_first_not_of("0123456789") != std::string::npos) {
        return item.price;
    }
    return std::stoll(v);
}

std::size_t recipeBytes(const Catalog &catalog, const RecipePlan &plan) {
    std::size_t bytes = 0;
    for (const std::string &station : plan.stations) {
        bytes += gbkLength(catalog.at(station).chinese) + 2;
    }
    for (const Ingredient &ing : plan.ingredients) {
        bytes += gbkLength(catalog.at(ing.key).chinese) + std::to_string(ing.count).size() + 4;
    }
    return bytes;
}

// Which families' recipes a gathered thing reads naturally in, best first, and the plain
// materials it can stand in for there (rules/leftover-uses.jsonl).
struct UseRule {
    std::optional<Family> family;   // the rule of every item of this family
    std::vector<std::string> words; // else: English name endings
    std::vector<Family> families;
    std::vector<std::string> standsFor;
    std::vector<std::string> onlyKeys; // if given, only recipes of these key beginnings
    bool sameMaterial = false;         // only recipes named for the leftover's material
    std::vector<std::string> closedTo; // a row of its own: recipes that take no leftover
};

std::vector<std::string> textsOf(const ContentRow &row, const char *key) {
    std::vector<std::string> texts;
    if (row.has(key)) {
        for (const nlohmann::json &text : row.json(key)) {
            if (!text.is_string()) {
                row.fail("\"" + std::string(key) + "\" must list texts");
            }
            texts.push_back(text.get<std::string>());
        }
    }
    return texts;
}

std::vector<UseRule> readUseRules() {
    std::vector<UseRule> rules;
    for (const ContentRow &row : readContentTable(contentFolder(), "rules/leftover-uses.jsonl")) {
        row.allowOnly(
            {"family", "words", "families", "standsFor", "onlyItems", "sameMaterial", "closedTo"});
        UseRule rule;
        if (row.has("closedTo")) {
            rule.closedTo = textsOf(row, "closedTo");
            rules.push_back(std::move(rule));
            continue;
        }
        if (row.has("family")) {
            rule.family = lineFamily(row, "family");
        } else if (!row.has("words")) {
            row.fail("a rule names the \"words\" a thing's name ends with, or its \"family\"");
        }
        rule.words = textsOf(row, "words");
        for (const std::string &family : textsOf(row, "families")) {
            const ContentRow one(row.where(), {{"family", family}});
            rule.families.push_back(lineFamily(one, "family"));
        }
        rule.standsFor = textsOf(row, "standsFor");
        rule.onlyKeys = textsOf(row, "onlyItems");
        rule.sameMaterial = row.has("sameMaterial") && row.flag("sameMaterial");
        rules.push_back(std::move(rule));
    }
    return rules;
}

// The rule of a gathered thing: its family's, else the first whose word its name ends with;
// none if no rule names it (better unused than out of place).
UseRule ruleFor(const std::vector<UseRule> &rules, const Item &item) {
    for (const UseRule &rule : rules) {
        if (rule.family == item.family) {
            return rule;
        }
    }
    for (const UseRule &rule : rules) {
        for (const std::string &word : rule.words) {
            if (item.english.ends_with(word)) {
                return rule;
            }
        }
    }
    return {};
}

bool hasIngredientOf(const Item &recipe, std::string_view keyPrefix) {
    for (const Ingredient &ing : recipe.recipe->ingredients) {
        if (ing.key.rfind(keyPrefix, 0) == 0) {
            return true;
        }
    }
    return false;
}

// A row of rules/catch-room.jsonl: the recipes it fits, and the room they have for a catch.
struct CatchRoom {
    Family catchFamily;
    std::optional<Family> into;
    std::vector<std::string> nameHas, items, catchEndsWith;
    std::string takes, intoName;
    int room = 0;

    bool fits(const Item &leftover, const Item &recipe) const {
        auto any = [](const std::vector<std::string> &texts, auto &&test) {
            return texts.empty() || std::any_of(texts.begin(), texts.end(), test);
        };
        return leftover.family == catchFamily && (!into || recipe.family == *into) &&
               any(nameHas,
                   [&recipe](const std::string &w) {
                       return recipe.english.find(w) != std::string::npos;
                   }) &&
               any(items, [&recipe](const std::string &k) { return recipe.key == k; }) &&
               any(catchEndsWith,
                   [&leftover](const std::string &w) { return leftover.english.ends_with(w); }) &&
               (takes.empty() || hasIngredientOf(recipe, takes)) &&
               (intoName.empty() || recipe.english == intoName);
    }
};

std::vector<CatchRoom> readCatchRooms() {
    std::vector<CatchRoom> rooms;
    for (const ContentRow &row : readContentTable(contentFolder(), "rules/catch-room.jsonl")) {
        row.allowOnly(
            {"catch", "into", "nameHas", "items", "catchEndsWith", "takes", "intoName", "room"});
        CatchRoom room{lineFamily(row, "catch"),
                       std::nullopt,
                       textsOf(row, "nameHas"),
                       textsOf(row, "items"),
                       textsOf(row, "catchEndsWith"),
                       "",
                       "",
                       0};
        if (row.has("into")) {
            room.into = lineFamily(row, "into");
        }
        room.takes = row.has("takes") ? row.text("takes") : "";
        room.intoName = row.has("intoName") ? row.text("intoName") : "";
        room.room = row.integer("room", 0, 99);
        rooms.push_back(std::move(room));
    }
    return rooms;
}

// How many more of a catch a recipe takes: the first row that fits; none if no row does.
int catchRoom(const std::vector<CatchRoom> &rooms, const Item &leftover, const Item &recipe) {
    for (const CatchRoom &room : rooms) {
        if (room.fits(leftover, recipe)) {
            return room.room;
        }
    }
    return 0;
}

// Everything that making `item` takes, stations and their own inputs included, itself too: a
// crafted thing must not go into any of these, or it could never be made.
std::set<std::string> inputsNeeded(const Catalog &catalog, const Item &item) {
    std::set<std::string> needed{item.key};
    std::vector<const Item *> open{&item};
    while (!open.empty()) {
        const Item *next = open.back();
        open.pop_back();
        if (!next->recipe) {
            continue;
        }
        std::vector<std::string> inputs = next->recipe->stations;
        for (const Ingredient &ing : next->recipe->ingredients) {
            inputs.push_back(ing.key);
        }
        for (const std::string &key : inputs) {
            if (needed.insert(key).second) {
                open.push_back(&catalog.at(key));
            }
        }
    }
    return needed;
}

// The creature each part comes from (part key to the creature's English name), to find the
// creature's own summoning staff. Read anew for each run: the ladders are the content folder's,
// and a test may switch folders between two runs.
std::map<std::string, std::string> creatureOfPart() {
    std::map<std::string, std::string> owners;
    for (const Creature &cr : creatures()) {
        for (const Term &part : cr.animal->parts) {
            owners.emplace("drop/" + slug(enJoin(cr.en, part.en)), std::string(cr.en));
        }
    }
    return owners;
}

} // namespace

namespace {

// How the recipes of the catalog use each item: what some recipe names, and how many lines
// name each ingredient.
struct IngredientUses {
    std::set<std::string> used;
    std::map<std::string, int> lines;
};

IngredientUses ingredientUses(const Catalog &catalog) {
    IngredientUses uses;
    for (const Item &item : catalog.items()) {
        if (!item.recipe) {
            continue;
        }
        for (const std::string &station : item.recipe->stations) {
            uses.used.insert(station);
        }
        const auto &lines = item.recipe->ingredients;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // A line that lost its name in the data names nothing.
            if (static_cast<int>(i) != item.recipe->blankIngredient) {
                uses.used.insert(lines[i].key);
                ++uses.lines[lines[i].key];
            }
        }
    }
    return uses;
}

// Places leftover gathered things in recipes that read naturally with them.
class LeftoverPlacer {
public:
    LeftoverPlacer(Catalog &catalog, std::size_t maxRecipeBytes)
        : catalog_(catalog), maxRecipeBytes_(maxRecipeBytes), rules_(readUseRules()),
          uses_(ingredientUses(catalog)), catchRooms_(readCatchRooms()),
          creatureOfPart_(creatureOfPart()) {
        openRecipes();
    }

    // The things no recipe uses and that have no use of their own, gathered things first: a
    // crafted leftover at least has a recipe to show.
    std::vector<Item *> leftovers() {
        std::vector<Item *> found;
        for (Item &item : catalog_.items()) {
            if (item.family != Family::Blank && !hasOwnUse(item) &&
                uses_.used.count(item.key) == 0 && !item.chinese.empty()) {
                found.push_back(&item);
            }
        }
        std::stable_partition(found.begin(), found.end(),
                              [](const Item *item) { return !item->recipe; });
        return found;
    }

    // Puts `item` in place of a plain material it can stand in for, while the plain one keeps
    // uses; false if no recipe takes it so. Spends the bytes the names differ by.
    bool standIn(Item &item, std::int64_t &byteAllowance) {
        Item *target = nearest(item, [this, &item](Item &c) {
            return plainLine(item, c) != nullptr &&
                   recipeBytes(catalog_, *c.recipe) + gbkLength(item.chinese) <= maxRecipeBytes_;
        });
        if (target == nullptr) {
            return false;
        }
        Ingredient *line = plainLine(item, *target);
        byteAllowance -= static_cast<std::int64_t>(gbkLength(item.chinese)) -
                         static_cast<std::int64_t>(gbkLength(catalog_.at(line->key).chinese));
        --uses_.lines[line->key];
        line->key = item.key;
        ++added_[target->key];
        return true;
    }

    // Gives `item` a line of its own in a recipe, if the bytes allow.
    void addLine(Item &item, std::int64_t &byteAllowance) {
        int count = item.family == Family::CreaturePart ? 1 + item.tier / 4 : 2;
        std::int64_t cost = static_cast<std::int64_t>(gbkLength(item.chinese)) + 4 +
                            static_cast<std::int64_t>(std::to_string(count).size());
        if (cost > byteAllowance || worthOf(item) * count > kMostWorthPerLine) {
            return;
        }
        Item *target = ownStaff(item, cost);
        if (target == nullptr) {
            target = nearest(item, [this, &item, cost](Item &c) { return hasRoom(item, c, cost); });
        }
        if (target == nullptr) {
            return;
        }
        target->recipe->ingredients.push_back({item.key, count});
        ++caught_[{target->key, item.family}];
        ++grown_[target->key];
        byteAllowance -= cost;
        ++added_[target->key];
    }

private:
    // Recipes that may take one more line: whole, finished ones only, not those written as they
    // stand nor those the rules close (a mounted trophy is the catch on its board and nothing
    // else; rounds fired by powder are metal and powder).
    void openRecipes() {
        const RecipeRules recipeRules = readRecipeRules();
        std::vector<std::string> closedTo;
        for (const UseRule &rule : rules_) {
            closedTo.insert(closedTo.end(), rule.closedTo.begin(), rule.closedTo.end());
        }
        for (Item &item : catalog_.items()) {
            const bool closed =
                std::any_of(closedTo.begin(), closedTo.end(),
                            [&item](const std::string &key) { return item.key.starts_with(key); });
            if (item.recipe && !item.recipe->placeholderCounts &&
                item.recipe->blankIngredient < 0 && !recipeRules.isAsWritten(item) && !closed) {
                open_[item.family].push_back(&item);
            }
        }
    }

    // The open recipe nearest the item in tier, of the families its rule names (best first),
    // that `accepts` takes, spreading the lines over many recipes.
    template <class Accepts> Item *nearest(const Item &item, Accepts &&accepts) {
        Item *target = nullptr;
        std::int64_t bestScore = INT64_MAX;
        int rank = 0;
        const std::set<std::string> needed = inputsNeeded(catalog_, item);
        const UseRule rule = ruleFor(rules_, item);
        const std::string material = item.english.substr(0, item.english.rfind(' '));
        auto fits = [&rule, &material](const Item &candidate) {
            bool keyFits = rule.onlyKeys.empty();
            for (std::string_view prefix : rule.onlyKeys) {
                keyFits = keyFits || candidate.key.rfind(prefix, 0) == 0;
            }
            return keyFits &&
                   (!rule.sameMaterial || candidate.english.find(material) != std::string::npos);
        };
        for (Family family : rule.families) {
            for (Item *candidate : open_[family]) {
                if (needed.count(candidate->key) != 0 || !fits(*candidate) ||
                    !accepts(*candidate)) {
                    continue;
                }
                std::int64_t score =
                    std::abs(candidate->tier - item.tier) * 8 + added_[candidate->key] * 12 +
                    rank * 6 +
                    static_cast<std::int64_t>(stableHash(candidate->key, stableHash(item.key)) % 5);
                if (score < bestScore) {
                    bestScore = score;
                    target = candidate;
                }
            }
            ++rank;
        }
        return target;
    }

    // The line of `candidate`'s recipe that `item` can take the place of.
    Ingredient *plainLine(const Item &item, Item &candidate) {
        const std::vector<std::string> standsFor = ruleFor(rules_, item).standsFor;
        auto &lines = candidate.recipe->ingredients;
        for (auto ing = lines.begin(); ing < lines.end(); ++ing) {
            // Never the material the thing is named for (the bone of a dragonbone blade),
            // except by what is made of it (a herb's extract); an extract only for its herb.
            const std::string &plainName = catalog_.at(ing->key).english;
            bool ownSource = item.english == plainName + " Extract";
            if (item.english.ends_with(" Extract") && !ownSource) {
                continue;
            }
            if (!ownSource && candidate.english.find(plainName.substr(0, plainName.find(' '))) !=
                                  std::string::npos) {
                continue;
            }
            for (std::string_view plain : standsFor) {
                // A plain name ending in '/' stands for any of that kind (any herb).
                bool kind = plain.back() == '/' && ing->key.rfind(plain, 0) == 0;
                if ((kind || ing->key == plain) && uses_.lines[ing->key] > 1 &&
                    worthOf(item) * ing->count <= kMostWorthPerLine) {
                    return &*ing;
                }
            }
        }
        return nullptr;
    }

    // A creature's part goes first into the staff that calls its creature.
    Item *ownStaff(const Item &item, std::int64_t cost) {
        auto owner = creatureOfPart_.find(item.key);
        if (owner == creatureOfPart_.end()) {
            return nullptr;
        }
        std::string staff = "summon/" + slug(owner->second);
        if (catalog_.contains(staff) && catalog_.at(staff).recipe &&
            inputsNeeded(catalog_, item).count(staff) == 0 &&
            catalog_.at(staff).recipe->ingredients.size() < 12 &&
            recipeBytes(catalog_, *catalog_.at(staff).recipe) + static_cast<std::size_t>(cost) <=
                maxRecipeBytes_) {
            return &catalog_.at(staff);
        }
        return nullptr;
    }

    // A recipe takes a line or two more, a potion or a mage's weapon three, a pot of soup a
    // whole catch.
    bool hasRoom(const Item &item, const Item &c, std::int64_t cost) {
        bool isCatch = item.family == Family::Fish || item.family == Family::Critter;
        bool full = isCatch && caught_[{c.key, item.family}] >= catchRoom(catchRooms_, item, c);
        bool brewed = c.family == Family::Potion || c.family == Family::MagicWeapon;
        int room = brewed ? kMostNewLines + 1 : kMostNewLines;
        bool crowded =
            grown_[c.key] >= room && !(isCatch && catchRoom(catchRooms_, item, c) > room);
        return &c != &item && !full && !crowded && c.recipe->ingredients.size() < 12 &&
               recipeBytes(catalog_, *c.recipe) + static_cast<std::size_t>(cost) <= maxRecipeBytes_;
    }

    Catalog &catalog_;
    std::size_t maxRecipeBytes_;
    std::vector<UseRule> rules_;
    IngredientUses uses_;
    std::vector<CatchRoom> catchRooms_;
    std::map<std::string, std::string> creatureOfPart_;
    std::map<Family, std::vector<Item *>> open_;
    std::map<std::pair<std::string, Family>, int> caught_; // catch lines added to each recipe
    std::map<std::string, int> added_;                     // lines given to each recipe
    std::map<std::string, int> grown_;                     // new lines given to each recipe
};

} // namespace

void useLeftoverGathered(Catalog &catalog, std::size_t maxRecipeBytes, std::int64_t byteAllowance) {
    LeftoverPlacer placer(catalog, maxRecipeBytes);
    // First the plain materials that a part can stand in for; then new lines, the cheapest
    // first, as far as the text bytes allow.
    std::vector<Item *> still;
    for (Item *item : placer.leftovers()) {
        if (!placer.standIn(*item, byteAllowance)) {
            still.push_back(item);
        }
    }
    std::stable_sort(still.begin(), still.end(), [](const Item *a, const Item *b) {
        return gbkLength(a->chinese) < gbkLength(b->chinese);
    });
    for (Item *item : still) {
        placer.addLine(*item, byteAllowance);
    }
}
