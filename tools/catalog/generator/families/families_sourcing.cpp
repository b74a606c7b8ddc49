// Where crafted things get their animal materials: parts of the game's creatures stand in
// for generic leather, feathers, silk and bone, and join the recipes of staves and potions.
#include "families.h"

#include <cstdlib>
#include <set>

namespace {

// The habitat whose creatures carry an element: fire gear takes parts of ember creatures.
std::string_view habitatOfElement(const std::string &english) {
    static const std::pair<std::string_view, std::string_view> kHomes[] = {
        {"Fire", "Ember"},  {"Frost", "Frost"}, {"Lightning", "Storm"}, {"Earth", "Dune"},
        {"Wind", "Sky"},    {"Tide", "Tide"},   {"Holy", "Star"},       {"Shadow", "Dusk"},
        {"Venom", "Marsh"}, {"Nature", "Moss"}, {"Arcane", "Crystal"},  {"Star", "Star"}};
    for (const auto &[element, habitat] : kHomes) {
        if (english.rfind(std::string(element) + " ", 0) == 0) {
            return habitat;
        }
    }
    return "";
}

// Which ingredient of which items comes from which animal's part.
struct PartSource {
    std::string_view match; // key prefix, or English name prefix for "hide:" entries
    std::string_view generic;
    std::string_view animal, part;
};

const PartSource kPartSources[] = {
    {"hide:Boarhide", "basic/leather", "Boar", "Hide"},
    {"hide:Wolfhide", "basic/leather", "Wolf", "Pelt"},
    {"hide:Lizardskin", "basic/leather", "Lizard", "Scale"},
    {"hide:Sharkskin", "basic/leather", "Shark", "Skin"},
    {"hide:Snakeskin", "basic/leather", "Serpent", "Shed Skin"},
    {"hide:Eelskin", "basic/leather", "Eel", "Skin"},
    {"hide:Raven Feather", "basic/leather", "Crow", "Feather"},
    {"hide:Crabshell", "basic/leather", "Crab", "Shell"},
    {"hide:Toadskin", "basic/leather", "Toad", "Skin"},
    {"wings/", "basic/feather", "Crow", "Feather"},
    {"cloak/", "basic/silk", "Spider", "Silk"},
    {"spike-charm/", "basic/thorn", "Scorpion", "Stinger"},
    {"spiked-shield/", "basic/thorn", "Wasp", "Stinger"},
    {"furniture/bone-", "basic/bone", "Skeleton", "Bone"},
    {"furniture/honeycomb-", "basic/honeycomb", "Wasp", "Comb"},
    {"bomb/venom-flask", "herb/mirecap", "Serpent", "Venom"},
};

bool matches(const Item &item, std::string_view match) {
    const std::string_view kHide = "hide:";
    if (match.rfind(kHide, 0) == 0) {
        return item.english.rfind(std::string(match.substr(kHide.size())) + " ", 0) == 0;
    }
    return item.key.rfind(match, 0) == 0;
}

// Potions brewed with what gives their effect: an owl's eye for night sight, an eel's fin
// for swimming.
const PartSource kPotionParts[] = {
    {"potion/stoneskin", "", "Golem", "Fragment"},
    {"potion/quickstep", "", "Rat", "Whisker"},
    {"potion/deepbreath", "", "Shark", "Fin"},
    {"potion/nightsight", "", "Owl", "Eye"},
    {"potion/glowskin", "", "Jelly", "Glow Sac"},
    {"potion/featherstep", "", "Crow", "Feather"},
    {"potion/oresight", "", "Mole", "Snout"},
    {"potion/mason", "", "Golem", "Core"},
    {"potion/keen-eye", "", "Mantis", "Eye"},
    {"potion/bramblehide", "", "Scorpion", "Stinger"},
    {"potion/tracker", "", "Wolf", "Fang"},
    {"potion/skyward", "", "Bat", "Wing"},
    {"potion/firebelly", "", "Lizard", "Scale"},
    {"potion/frostward", "", "Boar", "Bristle"},
    {"potion/steadfast", "", "Beetle", "Carapace"},
    {"potion/fury", "", "Boar", "Tusk"},
    {"potion/focus", "", "Owl", "Feather"},
    {"potion/wellspring", "", "Jelly", "Gel"},
    {"potion/beastcall", "", "Wolf", "Tail"},
    {"potion/hidden", "", "Wraith", "Veil"},
    {"potion/tranquil", "", "Moth", "Dust"},
    {"potion/angler", "", "Crab", "Eyestalk"},
    {"potion/echo", "", "Bat", "Ear"},
    {"potion/warding", "", "Crow", "Eye"},
    {"potion/swiftfin", "", "Eel", "Fin"},
    {"potion/lucky", "", "Rat", "Tail"},
    {"potion/mending", "", "Snail", "Slime"},
    {"potion/heartroot", "", "Toad", "Tongue"},
};

// The part of the animal's creature of `home`, else of the one nearest `tier`; a fresh one
// where it can, so that many creatures find a use. "" when no such part exists.
std::string pickPart(const Catalog &catalog, const PartSource &s, std::string_view home, int tier,
                     const std::set<std::string> &taken) {
    std::string best;
    int bestScore = 1 << 20;
    for (const Creature &cr : creatures()) {
        if (cr.animal->name.en != s.animal) {
            continue;
        }
        std::string key = "drop/" + slug(enJoin(cr.en, s.part));
        if (!catalog.contains(key)) {
            continue;
        }
        int score = cr.habitat->name.en == home
                        ? 0
                        : 1 + std::abs(cr.habitat->tier - tier) * 2 + (taken.count(key) ? 3 : 0);
        if (score < bestScore) {
            bestScore = score;
            best = key;
        }
    }
    return best;
}

} // namespace

void useCreatureParts(Catalog &catalog) {
    std::set<std::string> taken;
    for (Item &item : catalog.items()) {
        if (!item.recipe) {
            continue;
        }
        // A summoning staff holds a token of the creature it calls.
        for (const Creature &cr : creatures()) {
            std::string token = "drop/" + slug(enJoin(cr.en, cr.animal->parts[0].en));
            if (item.key == "summon/" + slug(cr.en) && catalog.contains(token)) {
                item.recipe->ingredients.push_back({token, 6});
                taken.insert(token);
            }
        }
        for (const PartSource &s : kPartSources) {
            if (!matches(item, s.match)) {
                continue;
            }
            std::string best =
                pickPart(catalog, s, habitatOfElement(item.english), item.tier, taken);
            for (Ingredient &ing : item.recipe->ingredients) {
                if (ing.key == s.generic && !best.empty()) {
                    ing.key = best;
                    taken.insert(best);
                }
            }
        }
        for (const PartSource &s : kPotionParts) {
            if (item.key != s.match) {
                continue;
            }
            std::string part = pickPart(catalog, s, "", item.tier, taken);
            if (!part.empty()) {
                item.recipe->ingredients.push_back({part, 1});
                taken.insert(part);
            }
        }
    }
}
