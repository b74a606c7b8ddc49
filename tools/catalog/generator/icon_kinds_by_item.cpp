/*
 * Picks the icon kind of each catalog item from its key, its English name and its family, writing
 * over the kind the item already has. A table of key prefixes is applied first, then suffix and
 * word rules for furniture and a few other groups, then rules for dishes, creature parts, fossils,
 * statues and traps. A later rule replaces the result of an earlier one, so the order of the steps
 * is their precedence. An item that no rule matches keeps the kind it came with.
 */
#include "icon_looks.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace {

// Covers the word breaks of keys (hyphen, slash) as well as those of English names (space,
// brackets, apostrophe), so the same word matching serves both. An underscore or a digit counts as
// part of a word.
bool isSeparator(char c) {
    return c == ' ' || c == '-' || c == '/' || c == '(' || c == ')' || c == '\'';
}

// Kinds by the start of the key: whole lines of items whose family default is another kind.
const std::pair<std::string_view, IconKind> kKindByKeyPrefix[] = {
    {"flail/", IconKind::Flail},
    {"basic/feather", IconKind::Feather},
    {"basic/bone", IconKind::Bone},
    {"basic/dragon-bone", IconKind::Bone},
    {"cook/mushroom", IconKind::Mushroom},
    {"cook/egg", IconKind::Egg},
    {"cook/tea-leaves", IconKind::Leaves},
    {"map/", IconKind::MapScrap},
    {"totem/", IconKind::Totem},
    {"balloon/", IconKind::Balloon},
    {"cook/flour", IconKind::Bag},
    {"cook/sugar", IconKind::Bag},
    {"cook/salt", IconKind::Bag},
    {"cook/rice", IconKind::Bag},
    {"cook/milk", IconKind::Potion},
    {"cook/honey", IconKind::Pot},
    {"cook/butter", IconKind::Bar},
    {"cook/cheese", IconKind::CheeseWedge},
    {"cook/noodles", IconKind::Rope},
    {"cook/cocoa-bean", IconKind::CocoaPod},
    {"cook/wheat", IconKind::Plant},
    {"cook/corn", IconKind::CornCob},
    {"cook/carrot", IconKind::Carrot},
    {"cook/pepper", IconKind::Chili},
    {"cook/raw-meat", IconKind::Roast},
    {"cook/fish-fillet", IconKind::Fish},
    {"basic/rope", IconKind::Rope},
    {"basic/chain", IconKind::Chain},
    {"chain/", IconKind::Chain},
    {"part/lens", IconKind::Lens},
    {"basic/bell", IconKind::Bell},
    {"pet/", IconKind::Bell},
    {"recall/recall-mirror", IconKind::Mirror},
    {"recall/pocket-mirror", IconKind::Mirror},
    {"basic/crystal", IconKind::Crystal},
    {"element-shard/", IconKind::Crystal},
    {"essence/", IconKind::Soul},
    {"mount/", IconKind::Saddle},
    {"misc/tombstone", IconKind::Tombstone},
    {"misc/clay-pot", IconKind::Pot},
    {"misc/flower-pot", IconKind::Pot},
    {"misc/urn", IconKind::Pot},
    {"misc/barrel", IconKind::Crate},
    {"gloves/", IconKind::Glove},
    {"cloak/", IconKind::Cloak},
    {"hat/", IconKind::Hat},
    {"info/star-chart", IconKind::Star},
    {"relic/bramble-king-heart", IconKind::Heart},
    {"relic/frost-wyrm-heart", IconKind::Heart},
    {"relic/hollow-colossus-heart", IconKind::Heart},
    {"relic/mire-queen-heart", IconKind::Heart},
    {"relic/storm-eye-heart", IconKind::Heart},
    {"relic/void-herald-heart", IconKind::Heart},
    {"station/altar", IconKind::Orb},
    {"hand-lantern/", IconKind::Lantern},
    {"crossbow/", IconKind::Crossbow},
    {"repeater/", IconKind::Crossbow},
    {"slingshot/", IconKind::Slingshot},
    {"musket/", IconKind::LongGun},
    {"rifle/", IconKind::LongGun},
    {"blunderbuss/", IconKind::Blunderbuss},
    {"launcher/", IconKind::Launcher},
    {"blowpipe/", IconKind::Blowpipe},
    {"drone/", IconKind::Drone},
    {"toy/rubber-duck", IconKind::ToyDuck},
    {"umbrella/", IconKind::Umbrella},
    {"offering/frozen-horn", IconKind::Horn},
    {"instrument/horn", IconKind::Horn},
    {"toy/party-horn", IconKind::Horn},
    {"minecart/", IconKind::Minecart},
    {"kite/", IconKind::Kite},
    {"trap/bear-trap", IconKind::Trap},
    {"explosive/tnt", IconKind::Crate},
    {"explosive/fireworks-crate", IconKind::Crate},
    {"explosive/powder-keg", IconKind::Pot},
    {"explosive/dynamite-bundle", IconKind::Candle},
    {"part/gear", IconKind::Coin},
    {"part/bearing", IconKind::Coin},
    {"part/spring", IconKind::Rope},
    {"part/coil", IconKind::Rope},
    {"part/wire", IconKind::Rope},
    {"part/pulley", IconKind::Yoyo},
    {"part/crank", IconKind::Wrench},
    {"part/lever", IconKind::Key},
    {"part/piston", IconKind::Bar},
    {"part/valve", IconKind::Lens},
    {"part/battery", IconKind::Potion},
    {"part/circuit-board", IconKind::Brick},
    {"info/compass", IconKind::Lens},
    {"info/pocket-watch", IconKind::Coin},
    {"info/depth-gauge", IconKind::Lens},
    {"info/barometer", IconKind::Lens},
    {"info/moon-dial", IconKind::Coin},
    {"info/hourglass", IconKind::Candle},
    {"info/thermometer", IconKind::Candle},
    {"info/spyglass", IconKind::Blowpipe},
    {"info/fish-finder", IconKind::Mirror},
    {"info/ore-lens", IconKind::Lens},
    {"info/metal-detector", IconKind::Wrench},
    {"info/weather-vane", IconKind::Kite},
    {"die/D4", IconKind::Gem},
    {"die/D8", IconKind::Gem},
    {"die/D10", IconKind::Gem},
    {"die/D12", IconKind::Gem},
    {"die/D20", IconKind::Gem},
};

// Kinds by a word of the English name, for dishes.
const std::pair<std::string_view, IconKind> kDishByWord[] = {
    {"Roast", IconKind::Roast}, {"Egg", IconKind::FriedEgg},   {"Soup", IconKind::Bowl},
    {"Stew", IconKind::Bowl},   {"Porridge", IconKind::Bowl},  {"Dumplings", IconKind::Bowl},
    {"Pie", IconKind::Pie},     {"Tart", IconKind::Pie},       {"Cake", IconKind::Pie},
    {"Bread", IconKind::Bread}, {"Sushi", IconKind::RiceBall},
};

// Parts of creatures by the part's English word, the part being the last words of the name
// (so "Cave Wolf Fang" and a plain "Wolf Fang" alike).
const std::pair<std::string_view, IconKind> kPartByWord[] = {
    {"Wing Case", IconKind::Shell},   {"Shed Skin", IconKind::Pelt},
    {"Glow Sac", IconKind::Venom},    {"Venom Gland", IconKind::Venom},
    {"Eye", IconKind::Eye},           {"Eyestalk", IconKind::Eye},
    {"Fang", IconKind::Fang},         {"Tooth", IconKind::Fang},
    {"Tusk", IconKind::Fang},         {"Stinger", IconKind::Fang},
    {"Beak", IconKind::Fang},         {"Claw", IconKind::Claw},
    {"Talon", IconKind::Claw},        {"Pincer", IconKind::Claw},
    {"Scythe", IconKind::Claw},       {"Hoof", IconKind::Claw},
    {"Leg", IconKind::Claw},          {"Wing", IconKind::PartWing},
    {"Membrane", IconKind::PartWing}, {"Veil", IconKind::PartWing},
    {"Tail", IconKind::Tail},         {"Tentacle", IconKind::Tail},
    {"Tongue", IconKind::Tail},       {"Whisker", IconKind::Tail},
    {"Antenna", IconKind::Tail},      {"Skin", IconKind::Pelt},
    {"Fur", IconKind::Pelt},          {"Pelt", IconKind::Pelt},
    {"Hide", IconKind::Pelt},         {"Bristle", IconKind::Pelt},
    {"Ear", IconKind::Pelt},          {"Snout", IconKind::Pelt},
    {"Carapace", IconKind::Shell},    {"Shell", IconKind::Shell},
    {"Comb", IconKind::Shell},        {"Scale", IconKind::Scale},
    {"Fin", IconKind::Scale},         {"Bone", IconKind::Bone},
    {"Rib", IconKind::Bone},          {"Jaw", IconKind::Bone},
    {"Skull", IconKind::Skull},       {"Horn", IconKind::Horn},
    {"Feather", IconKind::Feather},   {"Gel", IconKind::Gel},
    {"Slime", IconKind::Gel},         {"Droplet", IconKind::Gel},
    {"Ectoplasm", IconKind::Gel},     {"Dust", IconKind::Gel},
    {"Silk", IconKind::Silk},         {"Cocoon", IconKind::Silk},
    {"Venom", IconKind::Venom},       {"Gland", IconKind::Venom},
    {"Sac", IconKind::Venom},         {"Essence", IconKind::Soul},
    {"Chain", IconKind::Chain},       {"Egg", IconKind::Egg},
    {"Pearl", IconKind::Egg},         {"Core", IconKind::Gem},
    {"Rune", IconKind::Gem},          {"Fragment", IconKind::Crystal},
    {"Fist", IconKind::Ore},          {"Crown", IconKind::Ring},
    {"Pellet", IconKind::Seed},
};

// Fossils show the creature's most telling part in stone.
const std::pair<std::string_view, IconKind> kFossilByCreature[] = {
    {"bat", IconKind::PartWing},  {"boar", IconKind::Skull},  {"crab", IconKind::Claw},
    {"crow", IconKind::Feather},  {"spider", IconKind::Claw}, {"lizard", IconKind::Tail},
    {"golem", IconKind::Ore},     {"snail", IconKind::Shell}, {"rat", IconKind::Tail},
    {"wasp", IconKind::PartWing}, {"eel", IconKind::Bone},    {"wraith", IconKind::Skull},
};

// One silhouette per animal statue, by the animal's key word.
const std::pair<std::string_view, IconKind> kStatueByAnimal[] = {
    {"fox", IconKind::FoxStatue},           {"kitten", IconKind::KittenStatue},
    {"puppy", IconKind::PuppyStatue},       {"owlet", IconKind::OwletStatue},
    {"turtle", IconKind::TurtleStatue},     {"hedgehog", IconKind::HedgehogStatue},
    {"bunny", IconKind::BunnyStatue},       {"lamb", IconKind::LambStatue},
    {"piglet", IconKind::PigletStatue},     {"chick", IconKind::ChickStatue},
    {"duckling", IconKind::DucklingStatue}, {"ferret", IconKind::FerretStatue},
    {"squirrel", IconKind::SquirrelStatue}, {"frog", IconKind::FrogStatue},
    {"mouse", IconKind::MouseStatue},       {"penguin", IconKind::PenguinStatue},
    {"seal", IconKind::SealStatue},         {"panda", IconKind::PandaStatue},
    {"koala", IconKind::KoalaStatue},       {"sloth", IconKind::SlothStatue},
    {"otter", IconKind::OtterStatue},       {"raccoon", IconKind::RaccoonStatue},
    {"gecko", IconKind::GeckoStatue},       {"parrot", IconKind::ParrotStatue},
    {"hamster", IconKind::HamsterStatue},   {"firefly", IconKind::FireflyStatue},
    {"yak", IconKind::YakStatue},           {"camel", IconKind::CamelStatue},
    {"warhorse", IconKind::WarhorseStatue}, {"giant-tortoise", IconKind::GiantTortoiseStatue},
};

// True when the text ends in the given words and they start at a word boundary. For "Cave Wolf
// Fang" and "Fang", at is 14 - 4 = 10 and the character before it is a space, so it matches.
// Unlike hasWord, it compares case exactly and accepts words that contain a space.
bool endsWithWords(std::string_view text, std::string_view words) {
    // Without this test the unsigned subtraction below would wrap for a short text and substr
    // would throw.
    if (text.size() < words.size()) {
        return false;
    }
    const std::size_t at = text.size() - words.size();
    // The at == 0 case accepts a text that is nothing but the words, and keeps text[at - 1] from
    // reading before the start.
    return text.substr(at) == words && (at == 0 || isSeparator(text[at - 1]));
}

// Refines kinds by the end of the key, after the prefix table has been applied. The suffixes
// include their hyphen, so "furniture/oak-lantern" would match but "furniture/lantern" would not;
// furniture with another ending keeps its kind.
void chooseFurnitureKind(Item &item) {
    const std::string &k = item.key;
    if (k.starts_with("furniture/")) {
        if (k.ends_with("-lantern")) {
            item.icon.kind = IconKind::Lantern;
        } else if (k.ends_with("-bookcase")) {
            item.icon.kind = IconKind::Bookcase;
        } else if (k.ends_with("-grandfather-clock")) {
            item.icon.kind = IconKind::Clock;
        } else if (k.ends_with("-chandelier")) {
            item.icon.kind = IconKind::Chandelier;
        }
    }
    if (k.starts_with("vanity/") && k.ends_with("-hat")) {
        item.icon.kind = IconKind::Hat;
    }
    if (k.starts_with("summoner/") && k.ends_with("-mask")) {
        item.icon.kind = IconKind::Mask;
    }
    // Applies to a key of any group and comes last here, so it overrides the choices above. The
    // word must stand alone: "wrenches" would not count.
    if (hasWord(k, "wrench")) {
        item.icon.kind = IconKind::Wrench;
    }
}

} // namespace

// Looks for one whole word, ignoring case, by cutting the text at separators. "fossil/cave-bat"
// yields "fossil", "cave" and "bat", so "bat" is found, while "wombat" would not contain it. The
// word itself must hold no separator: "giant-tortoise" could never match, because the text is cut
// at the hyphen.
bool hasWord(std::string_view text, std::string_view word) {
    std::size_t at = 0;
    // A position equal to the size is still valid for substr and gives an empty last word; one
    // step further would throw. The loop ends because at moves past the end of the word each time.
    while (at <= text.size()) {
        std::size_t end = at;
        while (end < text.size() && !isSeparator(text[end])) {
            ++end;
        }
        const std::string_view w = text.substr(at, end - at);
        // The sizes are compared first because std::equal reads as many characters from word as w
        // has.
        if (w.size() == word.size() &&
            std::equal(w.begin(), w.end(), word.begin(), [](char a, char b) {
                // std::tolower is undefined for negative values other than EOF, which a plain char
                // can hold for a non-ASCII byte, hence the casts.
                return std::tolower(static_cast<unsigned char>(a)) ==
                       std::tolower(static_cast<unsigned char>(b));
            })) {
            return true;
        }
        at = end + 1;
    }
    return false;
}

void chooseIconKinds(Catalog &catalog) {
    for (Item &item : catalog.items()) {
        // The loop does not stop at a hit, so where two prefixes fit a key the later entry wins; a
        // more specific prefix belongs below a general one. Prefixes without a closing slash are
        // not tied to whole words: "cook/egg" would also take a key such as "cook/eggplant".
        for (const auto &[prefix, kind] : kKindByKeyPrefix) {
            if (item.key.starts_with(prefix)) {
                item.icon.kind = kind;
            }
        }
        chooseFurnitureKind(item);
        if (item.family == Family::Food) {
            // Here the first hit wins, so the table order decides between two dish words: an "Egg
            // Soup" would become FriedEgg, because Egg is listed before Soup. Only whole words
            // count, so "Pancake" would not be taken for a Cake. A dish with none of the words
            // keeps its kind from the steps above.
            for (const auto &[word, kind] : kDishByWord) {
                if (hasWord(item.english, word)) {
                    item.icon.kind = kind;
                    break;
                }
            }
        }
        if (item.family == Family::CreaturePart) {
            // The longest matching ending wins ("Wing Case" over "Case", "Shed Skin" over
            // "Skin"); the table lists two-word parts first.
            for (const auto &[part, kind] : kPartByWord) {
                // The part has to close the name: "Wolf Fang" gives Fang, but a name like "Wolf
                // Fang Charm" would find nothing and leave the kind as it was.
                if (endsWithWords(item.english, part)) {
                    item.icon.kind = kind;
                    break;
                }
            }
        }
        if (item.key.starts_with("fossil/")) {
            for (const auto &[creature, kind] : kFossilByCreature) {
                // The creature may stand anywhere in the key as a whole word, so descriptive words
                // around it do no harm. If a key named two creatures, the one lower in the table
                // would win.
                if (hasWord(item.key, creature)) {
                    item.icon.kind = kind;
                }
            }
        }
        if (item.key.starts_with("statue/")) {
            for (const auto &[animal, kind] : kStatueByAnimal) {
                // Drops the 7 characters of "statue/" and compares the whole remainder, which lets
                // "giant-tortoise" match despite its hyphen. The prefix test above guarantees that
                // substr(7) stays in range. A key with anything after the animal, such as
                // "statue/fox-small", would keep its earlier kind.
                if (item.key.substr(7) == animal) {
                    item.icon.kind = kind;
                }
            }
        }
        // Only traps still drawn as a Block are changed, so this has to follow the rules above:
        // "trap/bear-trap" already has its own kind from the prefix table and would otherwise end
        // up as a Dispenser.
        if (item.family == Family::Trap && item.icon.kind == IconKind::Block) {
            // Both "spike" and "spikes" are listed because hasWord matches whole words only;
            // "spiked" would fall through to Dispenser.
            const bool spiked = hasWord(item.key, "spikes") || hasWord(item.key, "spike") ||
                                hasWord(item.key, "spear");
            item.icon.kind = spiked ? IconKind::Spikes : IconKind::Dispenser;
        }
    }
}
