/*
 * Ties each icon kind to its name, its drawing function and a Mat value in one constant table, and
 * answers lookups in both directions. A kind's numeric value is its row number, so iconKindEntry()
 * and iconKindName() go straight to the row, while iconKindFromName() has to scan. That indexing
 * is right only while the rows follow the order of the enum, which is checked during compilation.
 * allIconKinds() hands out a second array derived from the same rows, so the two cannot disagree.
 * Nothing here changes at run time.
 */
#include "icon_kind_table.h"

#include "icon_drawings.h"

#include <array>

namespace icon_art {

namespace {

// Stands in the row of IconKind::Blank and leaves the canvas as it found it. With a real function
// there, code that runs a row's drawing needs no special case for a kind without a picture. The
// parameters are unnamed because they are not used, but they must keep the types of the other
// drawings to fit the table.
void drawNothing(Canvas &, Style &) {}

// One row per kind, in declaration order.
constexpr IconKindEntry kKinds[] = {
    {IconKind::Sword, "Sword", drawSword, Mat::Base},
    {IconKind::Dagger, "Dagger", drawDagger, Mat::Base},
    {IconKind::Spear, "Spear", drawSpear, Mat::Base},
    {IconKind::Pickaxe, "Pickaxe", drawPickaxe, Mat::Base},
    {IconKind::Axe, "Axe", drawAxe, Mat::Base},
    {IconKind::Hammer, "Hammer", drawHammer, Mat::Base},
    {IconKind::Bow, "Bow", drawBow, Mat::Base},
    {IconKind::Gun, "Gun", drawGun, Mat::Base},
    {IconKind::Staff, "Staff", drawStaff, Mat::Base},
    {IconKind::Wand, "Wand", drawWand, Mat::Base},
    {IconKind::Tome, "Tome", drawTome, Mat::Base},
    {IconKind::SummonStaff, "SummonStaff", drawSummonStaff, Mat::Base},
    {IconKind::Arrow, "Arrow", drawArrow, Mat::Base},
    {IconKind::Bullet, "Bullet", drawBullet, Mat::Base},
    {IconKind::Thrown, "Thrown", drawThrown, Mat::Base},
    {IconKind::Potion, "Potion", drawPotion, Mat::Base},
    {IconKind::Food, "Food", drawFood, Mat::Base},
    {IconKind::Block, "Block", drawBlock, Mat::Base},
    {IconKind::Wall, "Wall", drawWall, Mat::BaseDark},
    {IconKind::Brick, "Brick", drawBrick, Mat::Base},
    {IconKind::Helmet, "Helmet", drawHelmet, Mat::Base},
    {IconKind::Chestplate, "Chestplate", drawChestplate, Mat::Base},
    {IconKind::Greaves, "Greaves", drawGreaves, Mat::Base},
    {IconKind::Ring, "Ring", drawRing, Mat::Base},
    {IconKind::Amulet, "Amulet", drawAmulet, Mat::Base},
    {IconKind::Boots, "Boots", drawBoots, Mat::Base},
    {IconKind::Wings, "Wings", drawWings, Mat::Base},
    {IconKind::Shield, "Shield", drawShield, Mat::Base},
    {IconKind::Bar, "Bar", drawBar, Mat::Base},
    {IconKind::Ore, "Ore", drawOre, Mat::Stone},
    {IconKind::Gem, "Gem", drawGem, Mat::Base},
    {IconKind::Seed, "Seed", drawSeed, Mat::Base},
    {IconKind::Plant, "Plant", drawPlant, Mat::Base},
    {IconKind::Torch, "Torch", drawTorch, Mat::Flame},
    {IconKind::Chair, "Chair", drawChair, Mat::Base},
    {IconKind::Table, "Table", drawTable, Mat::Base},
    {IconKind::Door, "Door", drawDoor, Mat::Base},
    {IconKind::Chest, "Chest", drawChest, Mat::Base},
    {IconKind::Lamp, "Lamp", drawLamp, Mat::Base},
    {IconKind::Banner, "Banner", drawBanner, Mat::Base},
    {IconKind::Station, "Station", drawStation, Mat::Base},
    {IconKind::Anvil, "Anvil", drawAnvil, Mat::Base},
    {IconKind::Furnace, "Furnace", drawFurnace, Mat::Stone},
    {IconKind::Fish, "Fish", drawFish, Mat::Base},
    {IconKind::Critter, "Critter", drawCritter, Mat::Base},
    {IconKind::Key, "Key", drawKey, Mat::Base},
    {IconKind::Coin, "Coin", drawCoin, Mat::Base},
    {IconKind::Bomb, "Bomb", drawBomb, Mat::Base},
    {IconKind::Hook, "Hook", drawHook, Mat::Base},
    {IconKind::Dye, "Dye", drawDye, Mat::Base},
    {IconKind::MusicBox, "MusicBox", drawMusicBox, Mat::Base},
    {IconKind::Trophy, "Trophy", drawTrophy, Mat::Base},
    {IconKind::Statue, "Statue", drawStatue, Mat::Base},
    {IconKind::Painting, "Painting", drawPainting, Mat::Accent},
    {IconKind::Bag, "Bag", drawBag, Mat::Base},
    {IconKind::Material, "Material", drawMaterial, Mat::Base},
    {IconKind::Boomerang, "Boomerang", drawBoomerang, Mat::Base},
    {IconKind::Yoyo, "Yoyo", drawYoyo, Mat::Base},
    {IconKind::FishingRod, "FishingRod", drawFishingRod, Mat::Base},
    {IconKind::Bucket, "Bucket", drawBucket, Mat::Base},
    {IconKind::Bed, "Bed", drawBed, Mat::Base},
    {IconKind::Candle, "Candle", drawCandle, Mat::Base},
    {IconKind::Platform, "Platform", drawPlatform, Mat::Base},
    {IconKind::Blank, "Blank", drawNothing, Mat::Base},
    {IconKind::Whip, "Whip", drawWhip, Mat::Base},
    {IconKind::Flail, "Flail", drawFlail, Mat::Base},
    {IconKind::Feather, "Feather", drawFeather, Mat::Base},
    {IconKind::Bone, "Bone", drawBone, Mat::Base},
    {IconKind::Mushroom, "Mushroom", drawMushroom, Mat::Base},
    {IconKind::Heart, "Heart", drawHeart, Mat::Base},
    {IconKind::Star, "Star", drawStar, Mat::Base},
    {IconKind::Crate, "Crate", drawCrate, Mat::Base},
    {IconKind::Lantern, "Lantern", drawLantern, Mat::Base},
    {IconKind::Bookcase, "Bookcase", drawBookcase, Mat::Base},
    {IconKind::Clock, "Clock", drawClock, Mat::Base},
    {IconKind::Chandelier, "Chandelier", drawChandelier, Mat::Base},
    {IconKind::Pot, "Pot", drawPot, Mat::Base},
    {IconKind::Rope, "Rope", drawRope, Mat::Base},
    {IconKind::Chain, "Chain", drawChain, Mat::Base},
    {IconKind::Glove, "Glove", drawGlove, Mat::Base},
    {IconKind::Cloak, "Cloak", drawCloak, Mat::Base},
    {IconKind::Hat, "Hat", drawHat, Mat::Base},
    {IconKind::Mask, "Mask", drawMask, Mat::Base},
    {IconKind::Lens, "Lens", drawLens, Mat::Base},
    {IconKind::Egg, "Egg", drawEgg, Mat::Base},
    {IconKind::Bell, "Bell", drawBell, Mat::Base},
    {IconKind::Mirror, "Mirror", drawMirror, Mat::Base},
    {IconKind::Crystal, "Crystal", drawCrystal, Mat::Base},
    {IconKind::Tombstone, "Tombstone", drawTombstone, Mat::Base},
    {IconKind::Soul, "Soul", drawSoul, Mat::Base},
    {IconKind::Saddle, "Saddle", drawSaddle, Mat::Base},
    {IconKind::Orb, "Orb", drawOrb, Mat::Base},
    {IconKind::Crossbow, "Crossbow", drawCrossbow, Mat::Base},
    {IconKind::Slingshot, "Slingshot", drawSlingshot, Mat::Base},
    {IconKind::Blowpipe, "Blowpipe", drawBlowpipe, Mat::Base},
    {IconKind::LongGun, "LongGun", drawLongGun, Mat::Base},
    {IconKind::Blunderbuss, "Blunderbuss", drawBlunderbuss, Mat::Base},
    {IconKind::Launcher, "Launcher", drawLauncher, Mat::Base},
    {IconKind::Bowl, "Bowl", drawBowl, Mat::Paper},
    {IconKind::Roast, "Roast", drawRoast, Mat::Base},
    {IconKind::FriedEgg, "FriedEgg", drawFriedEgg, Mat::Paper},
    {IconKind::Pie, "Pie", drawPie, Mat::Base},
    {IconKind::Bread, "Bread", drawBread, Mat::Base},
    {IconKind::RiceBall, "RiceBall", drawRiceBall, Mat::Base},
    {IconKind::Leaves, "Leaves", drawLeaves, Mat::Base},
    {IconKind::Drone, "Drone", drawDrone, Mat::Base},
    {IconKind::ToyDuck, "ToyDuck", drawToyDuck, Mat::Base},
    {IconKind::Umbrella, "Umbrella", drawUmbrella, Mat::Base},
    {IconKind::Horn, "Horn", drawHorn, Mat::Base},
    {IconKind::Wrench, "Wrench", drawWrench, Mat::Base},
    {IconKind::Minecart, "Minecart", drawMinecart, Mat::Base},
    {IconKind::Trap, "Trap", drawTrap, Mat::Base},
    {IconKind::Kite, "Kite", drawKite, Mat::Base},
    {IconKind::PartWing, "PartWing", drawPartWing, Mat::Base},
    {IconKind::Fang, "Fang", drawFang, Mat::Base},
    {IconKind::Claw, "Claw", drawClaw, Mat::Base},
    {IconKind::Pelt, "Pelt", drawPelt, Mat::Base},
    {IconKind::Tail, "Tail", drawTail, Mat::Base},
    {IconKind::Shell, "Shell", drawShell, Mat::Base},
    {IconKind::Eye, "Eye", drawEye, Mat::Base},
    {IconKind::Skull, "Skull", drawSkull, Mat::Base},
    {IconKind::Scale, "Scale", drawScale, Mat::Base},
    {IconKind::Gel, "Gel", drawGel, Mat::Base},
    {IconKind::Silk, "Silk", drawSilk, Mat::Base},
    {IconKind::Venom, "Venom", drawVenom, Mat::Base},
    {IconKind::FoxStatue, "FoxStatue", drawAnimalStatue<StatueAnimal::Fox>, Mat::Base},
    {IconKind::KittenStatue, "KittenStatue", drawAnimalStatue<StatueAnimal::Kitten>, Mat::Base},
    {IconKind::PuppyStatue, "PuppyStatue", drawAnimalStatue<StatueAnimal::Puppy>, Mat::Base},
    {IconKind::OwletStatue, "OwletStatue", drawAnimalStatue<StatueAnimal::Owlet>, Mat::Base},
    {IconKind::TurtleStatue, "TurtleStatue", drawAnimalStatue<StatueAnimal::Turtle>, Mat::Base},
    {IconKind::HedgehogStatue, "HedgehogStatue", drawAnimalStatue<StatueAnimal::Hedgehog>,
     Mat::Base},
    {IconKind::BunnyStatue, "BunnyStatue", drawAnimalStatue<StatueAnimal::Bunny>, Mat::Base},
    {IconKind::LambStatue, "LambStatue", drawAnimalStatue<StatueAnimal::Lamb>, Mat::Base},
    {IconKind::PigletStatue, "PigletStatue", drawAnimalStatue<StatueAnimal::Piglet>, Mat::Base},
    {IconKind::ChickStatue, "ChickStatue", drawAnimalStatue<StatueAnimal::Chick>, Mat::Base},
    {IconKind::DucklingStatue, "DucklingStatue", drawAnimalStatue<StatueAnimal::Duckling>,
     Mat::Base},
    {IconKind::FerretStatue, "FerretStatue", drawAnimalStatue<StatueAnimal::Ferret>, Mat::Base},
    {IconKind::SquirrelStatue, "SquirrelStatue", drawAnimalStatue<StatueAnimal::Squirrel>,
     Mat::Base},
    {IconKind::FrogStatue, "FrogStatue", drawAnimalStatue<StatueAnimal::Frog>, Mat::Base},
    {IconKind::MouseStatue, "MouseStatue", drawAnimalStatue<StatueAnimal::Mouse>, Mat::Base},
    {IconKind::PenguinStatue, "PenguinStatue", drawAnimalStatue<StatueAnimal::Penguin>, Mat::Base},
    {IconKind::SealStatue, "SealStatue", drawAnimalStatue<StatueAnimal::Seal>, Mat::Base},
    {IconKind::PandaStatue, "PandaStatue", drawAnimalStatue<StatueAnimal::Panda>, Mat::Base},
    {IconKind::KoalaStatue, "KoalaStatue", drawAnimalStatue<StatueAnimal::Koala>, Mat::Base},
    {IconKind::SlothStatue, "SlothStatue", drawAnimalStatue<StatueAnimal::Sloth>, Mat::Base},
    {IconKind::OtterStatue, "OtterStatue", drawAnimalStatue<StatueAnimal::Otter>, Mat::Base},
    {IconKind::RaccoonStatue, "RaccoonStatue", drawAnimalStatue<StatueAnimal::Raccoon>, Mat::Base},
    {IconKind::GeckoStatue, "GeckoStatue", drawAnimalStatue<StatueAnimal::Gecko>, Mat::Base},
    {IconKind::ParrotStatue, "ParrotStatue", drawAnimalStatue<StatueAnimal::Parrot>, Mat::Base},
    {IconKind::HamsterStatue, "HamsterStatue", drawAnimalStatue<StatueAnimal::Hamster>, Mat::Base},
    {IconKind::FireflyStatue, "FireflyStatue", drawAnimalStatue<StatueAnimal::Firefly>, Mat::Base},
    {IconKind::YakStatue, "YakStatue", drawAnimalStatue<StatueAnimal::Yak>, Mat::Base},
    {IconKind::CamelStatue, "CamelStatue", drawAnimalStatue<StatueAnimal::Camel>, Mat::Base},
    {IconKind::WarhorseStatue, "WarhorseStatue", drawAnimalStatue<StatueAnimal::Warhorse>,
     Mat::Base},
    {IconKind::GiantTortoiseStatue, "GiantTortoiseStatue",
     drawAnimalStatue<StatueAnimal::GiantTortoise>, Mat::Base},
    {IconKind::Spikes, "Spikes", drawSpikes, Mat::Base},
    {IconKind::Dispenser, "Dispenser", drawDispenser, Mat::Stone},
    {IconKind::MapScrap, "MapScrap", drawMapScrap, Mat::Paper},
    {IconKind::Totem, "Totem", drawTotem, Mat::Base},
    {IconKind::Balloon, "Balloon", drawBalloon, Mat::Base},
    {IconKind::Carrot, "Carrot", drawCarrot, Mat::Base},
    {IconKind::CheeseWedge, "CheeseWedge", drawCheeseWedge, Mat::Base},
    {IconKind::CornCob, "CornCob", drawCornCob, Mat::Base},
    {IconKind::Chili, "Chili", drawChili, Mat::Base},
    {IconKind::CocoaPod, "CocoaPod", drawCocoaPod, Mat::Base},
    {IconKind::Sofa, "Sofa", drawSofa, Mat::Base},
    {IconKind::Piano, "Piano", drawPiano, Mat::Base},
    {IconKind::Dresser, "Dresser", drawDresser, Mat::Base},
    {IconKind::Wardrobe, "Wardrobe", drawWardrobe, Mat::Base},
    {IconKind::Bathtub, "Bathtub", drawBathtub, Mat::Base},
    {IconKind::Sink, "Sink", drawSink, Mat::Base},
    {IconKind::Barrel, "Barrel", drawBarrel, Mat::Base},
    {IconKind::BirdCage, "BirdCage", drawBirdCage, Mat::Base},
    {IconKind::Candelabra, "Candelabra", drawCandelabra, Mat::Base},
    {IconKind::Obelisk, "Obelisk", drawObelisk, Mat::Base},
    {IconKind::Scarecrow, "Scarecrow", drawScarecrow, Mat::Base},
    {IconKind::Bench, "Bench", drawBench, Mat::Base},
    {IconKind::Campfire, "Campfire", drawCampfire, Mat::Base},
    {IconKind::Signboard, "Signboard", drawSignboard, Mat::Base},
    {IconKind::Signpost, "Signpost", drawSignpost, Mat::Base},
    {IconKind::StoneTablet, "StoneTablet", drawStoneTablet, Mat::Base},
    {IconKind::Urn, "Urn", drawUrn, Mat::Base},
    {IconKind::FlowerPot, "FlowerPot", drawFlowerPot, Mat::Base},
    {IconKind::WeaponRack, "WeaponRack", drawWeaponRack, Mat::Base},
    {IconKind::ArmorStand, "ArmorStand", drawArmorStand, Mat::Base},
    {IconKind::Mannequin, "Mannequin", drawMannequin, Mat::Base},
    {IconKind::FishBowl, "FishBowl", drawFishBowl, Mat::Base},
    {IconKind::Mailbox, "Mailbox", drawMailbox, Mat::Base},
    {IconKind::Beehive, "Beehive", drawBeehive, Mat::Base},
    {IconKind::Well, "Well", drawWell, Mat::Base},
    {IconKind::Fountain, "Fountain", drawFountain, Mat::Base},
    {IconKind::Sandcastle, "Sandcastle", drawSandcastle, Mat::Base},
    {IconKind::Orchestrion, "Orchestrion", drawOrchestrion, Mat::Base},
    {IconKind::Sawmill, "Sawmill", drawSawmill, Mat::Base},
    {IconKind::Loom, "Loom", drawLoom, Mat::Base},
    {IconKind::TinkerBench, "TinkerBench", drawTinkerBench, Mat::Base},
    {IconKind::Stonecutter, "Stonecutter", drawStonecutter, Mat::Base},
    {IconKind::JewelerBench, "JewelerBench", drawJewelerBench, Mat::Base},
    {IconKind::Lectern, "Lectern", drawLectern, Mat::Base},
    {IconKind::PottersWheel, "PottersWheel", drawPottersWheel, Mat::Base},
    {IconKind::AlchemyTable, "AlchemyTable", drawAlchemyTable, Mat::Base},
    {IconKind::SewingTable, "SewingTable", drawSewingTable, Mat::Base},
    {IconKind::DyeVat, "DyeVat", drawDyeVat, Mat::Base},
    {IconKind::CookingPot, "CookingPot", drawCookingPot, Mat::Base},
    {IconKind::Kiln, "Kiln", drawKiln, Mat::Base},
    {IconKind::Altar, "Altar", drawAltar, Mat::Base},
    {IconKind::Keg, "Keg", drawKeg, Mat::Base},
};

// Taken from the table itself, so adding a row updates the count, the order check, the size of
// kAllKinds and the range test in iconKindName() together. Each row gives kind, name, drawing and
// Mat value. That last value is Mat::Base except for the wall (BaseDark), the ore, furnace and
// dispenser (Stone), the torch (Flame), the painting (Accent), and the bowl, fried egg and map
// scrap (Paper).
constexpr std::size_t kKindCount = std::size(kKinds);

// Checks that row i holds the kind whose value is i, which the direct indexing below depends on.
// It is constexpr so that the assertion can run it during compilation, at no cost to the program.
// It looks at the kinds alone: a row with a misspelt name or with another kind's drawing still
// passes, so those two columns need care when a row is added.
constexpr bool inDeclarationOrder() {
    for (std::size_t i = 0; i < kKindCount; ++i) {
        // Sword must be at 0, Dagger at 1 and Spear at 2. If the last two rows were swapped, i = 1
        // would meet the value 2 and the check would fail there. A repeated row fails too, since
        // one value cannot match two positions.
        if (static_cast<std::size_t>(kKinds[i].kind) != i) {
            return false;
        }
    }
    return true;
}
// The two halves complement each other: the count catches a row that is absent at the end, which
// the order check alone would not see, and the order check catches rows that are swapped or
// repeated. Keg is named as the last kind, so when a kind is added after it, that kind takes its
// place here as well as getting a row. A kind inserted in the middle without a row raises the
// value of Keg and stops the build.
static_assert(kKindCount == static_cast<std::size_t>(IconKind::Keg) + 1 && inDeclarationOrder(),
              "every kind has one row, in declaration order");

// A span needs the kinds side by side in memory, but in kKinds they are separated by the other
// columns, so they are copied out once. The lambda is called on the spot and, as the array is
// constexpr, it runs during compilation. The result exists before any run-time code starts and can
// be used from the initialisers of other globals.
constexpr std::array<IconKind, kKindCount> kAllKinds = [] {
    // The braces give each element a value before the loop overwrites it; the loop covers the
    // whole array because both have kKindCount elements.
    std::array<IconKind, kKindCount> kinds{};
    for (std::size_t i = 0; i < kKindCount; ++i) {
        kinds[i] = kKinds[i].kind;
    }
    return kinds;
}();

} // namespace

// Gives the whole row, for code that needs the drawing or the Mat value as well as the name. The
// kind must be one that has a row: the value is used as an index without a range test, so a number
// cast to IconKind has to be checked before it gets here. The reference points into the constant
// table and stays valid for the whole run.
const IconKindEntry &iconKindEntry(IconKind kind) {
    return kKinds[static_cast<std::size_t>(kind)];
}

} // namespace icon_art

// Lists the kinds in declaration order, from Sword to Keg and including Blank, so a caller that
// wants only kinds with a picture has to skip that one. The span refers to the constant array and
// copies nothing; it can be kept as long as needed.
std::span<const IconKind> allIconKinds() {
    return icon_art::kAllKinds;
}

// Accepts values outside the enum, unlike iconKindEntry(), which makes it usable for messages
// about a bad value.
std::string_view iconKindName(IconKind kind) {
    const auto i = static_cast<std::size_t>(kind);
    // After the cast to an unsigned type a negative value becomes a very large one, so this single
    // comparison covers both ends of the range. The fallback is written as a string_view to give
    // both branches one type. No row is called "Unknown", so passing that text to
    // iconKindFromName() yields no kind.
    return i < icon_art::kKindCount ? icon_art::kKinds[i].name : std::string_view("Unknown");
}

// The reverse of iconKindName(): the name of any kind in the table leads back to that kind. This
// relies on the names being unique, because the first match wins and a later row with the same
// name could not be reached.
std::optional<IconKind> iconKindFromName(std::string_view name) {
    for (const icon_art::IconKindEntry &entry : icon_art::kKinds) {
        // Compares the whole text and its case: "Sword" is found, while "sword" or "Sword " is
        // not. The search goes row by row, so a name near the end, such as "Keg", costs a pass
        // over almost the entire table.
        if (entry.name == name) {
            return entry.kind;
        }
    }
    // An empty name ends up here too, since no row has one. Callers have to test the result before
    // using it; no kind is substituted for a name that is not in the table.
    return std::nullopt;
}
