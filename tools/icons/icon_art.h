#pragma once
// Pixel-art item icons drawn from a kind, two colours, a size and a variant number.
// Build-time tool code: the catalog generator draws every item's icon with it.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

struct Rgb {
    std::uint8_t r, g, b;
};

// Straight (not premultiplied) alpha, row-major, 4 bytes per pixel: r, g, b, a.
// Fully transparent pixels are always (0, 0, 0, 0).
struct IconImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// What an icon depicts. `base` is the main material (blade, armour plate, liquid, block
// surface), `accent` the secondary one (handle, grip, trim, gem, cork, frame).
enum class IconKind {
    Sword,       // long diagonal blade with crossguard and grip
    Dagger,      // short diagonal blade, long grip
    Spear,       // long diagonal shaft (accent) with a leaf-shaped head
    Pickaxe,     // diagonal handle (accent) with a curved two-pointed head
    Axe,         // diagonal handle (accent) with a broad one-sided blade
    Hammer,      // diagonal handle (accent) with a heavy block head
    Bow,         // curved limb with a straight string, grip in accent
    Gun,         // side view pointing right, grip and stock in accent
    Staff,       // long shaft (accent) holding an orb of the base colour
    Wand,        // short thin rod (accent) with a star of the base colour
    Tome,        // book: cover in base colour, pages, emblem in accent
    SummonStaff, // shaft (accent) with a ring head and a floating gem
    Arrow,       // diagonal shaft with a head of the base colour and accent fletching
    Bullet,      // small round: casing in accent, tip of the base colour
    Thrown,      // four-pointed throwing star
    Potion,      // round flask of glass with liquid of the base colour, cork in accent
    Food,        // round fruit of the base colour with a stem and leaf in accent
    Block,       // bevelled square tile with a natural surface texture
    Wall,        // flat recessed tile with grooves, darker than a block
    Brick,       // tile of brick courses with mortar lines in accent
    Helmet,      // dome helmet with visor slit and accent trim
    Chestplate,  // breastplate with shoulders and an accent belt
    Greaves,     // leg armour: two legs under an accent belt
    Ring,        // band of the base colour with an accent gem
    Amulet,      // accent chain with a pendant of the base colour
    Boots,       // boot in side view, accent cuff and sole
    Wings,       // pair of feathered wings
    Shield,      // heater shield with an accent boss and band
    Bar,         // metal ingot
    Ore,         // grey rock with veins of the base colour
    Gem,         // faceted gemstone
    Seed,        // small teardrop seed with an accent sprout
    Plant,       // leafy stalk of the base colour with an accent flower
    Torch,       // stick (accent) with a flame tinted by the base colour
    Chair,       // chair in side view
    Table,       // table with a top and two legs
    Door,        // panelled door with an accent handle
    Chest,       // storage chest with accent bands and lock
    Lamp,        // lamp post with a glowing head
    Banner,      // hanging swallow-tailed cloth with an accent emblem
    Station,     // crafting bench with tools on it
    Anvil,       // smith's anvil on a block
    Furnace,     // stone furnace with a glowing mouth
    Fish,        // fish in side view with accent fins
    Critter,     // small beetle with accent legs and feelers
    Key,         // key with a round bow and teeth
    Coin,        // round coin with a rim and an accent mark
    Bomb,        // round bomb with an accent fuse and spark
    Hook,        // grappling hook: three prongs on a shaft with a chain
    Dye,         // squat vial of coloured dye
    MusicBox,    // small box with a crank and an accent note
    Trophy,      // cup with handles on an accent plinth
    Statue,      // figure on an accent plinth
    Painting,    // framed landscape: frame in accent, sky in base colour
    Bag,         // tied sack with an accent cord
    Material,    // generic crafting material: an irregular faceted lump
    Boomerang,   // bent throwing stick
    Yoyo,        // yoyo with its string
    FishingRod,  // curved rod with line and float
    Bucket,      // pail with a handle, filled with the base colour
    Bed,         // bed in side view with an accent blanket
    Candle,      // wax candle of the base colour with a flame
    Platform,    // thin plank platform segment
    Blank,       // fully transparent
    // Kinds added after the first set; new kinds go at the end so the values of the older
    // ones stay the same.
    Whip,                // handle (accent) with a looping lash of the base colour
    Flail,               // handle (accent), short chain and a spiked ball
    Feather,             // quill feather, vane of the base colour, accent shaft
    Bone,                // bone with two knobbed ends
    Mushroom,            // cap of the base colour with accent spots on a pale stem
    Heart,               // heart of the base colour
    Star,                // five-pointed star
    Crate,               // plank crate with accent bands
    Lantern,             // hanging lantern with a glowing window
    Bookcase,            // shelves of books in base, accent and gem colours
    Clock,               // tall case clock with a face and pendulum
    Chandelier,          // hanging chandelier with candles
    Pot,                 // round pot with an accent rim
    Rope,                // coil of rope
    Chain,               // diagonal run of chain links
    Glove,               // glove with an accent cuff
    Cloak,               // cloak with an accent collar and clasp
    Hat,                 // hat: pointed, top hat or feathered cap
    Mask,                // face mask with eye holes
    Lens,                // round lens in an accent rim
    Egg,                 // egg with accent spots
    Bell,                // bell with an accent loop and clapper
    Mirror,              // hand mirror with an accent frame
    Crystal,             // crystal shards
    Tombstone,           // gravestone on an accent base
    Soul,                // floating wisp of the base colour
    Saddle,              // saddle with an accent stirrup strap
    Orb,                 // crystal ball on an accent stand
    Crossbow,            // crossbow: stock (accent) with a bow of the base colour across its front
    Slingshot,           // forked slingshot of the base colour with an accent band and pouch
    Blowpipe,            // long thin tube of the base colour with accent bands
    LongGun,             // long gun in side view: barrel of the base colour on an accent stock
    Blunderbuss,         // long gun with a flared muzzle
    Launcher,            // shoulder tube of the base colour on accent grips
    Bowl,                // bowl of soup or stew of the base colour, accent rim stripe
    Roast,               // roast joint of the base colour with a bone, on a plate
    FriedEgg,            // fried egg: white with a yolk of the base colour
    Pie,                 // pie or tart with a crust of the base colour and accent filling
    Bread,               // loaf of the base colour with accent score marks
    RiceBall,            // rounded triangle of rice with an accent wrap
    Leaves,              // sprig of leaves of the base colour on an accent twig
    Drone,               // hovering drone: body of the base colour, accent rotors
    ToyDuck,             // toy duck of the base colour with an accent beak
    Umbrella,            // open umbrella: canopy of the base colour, accent handle
    Horn,                // curved horn of the base colour with accent bands
    Wrench,              // open-jawed wrench of the base colour
    Minecart,            // mine cart of the base colour on iron wheels
    Trap,                // sprung jaw trap of the base colour on an iron plate
    Kite,                // diamond kite of the base colour with an accent tail
    PartWing,            // a creature's wing: skin of the base colour on accent bones
    Fang,                // curved fang of the base colour
    Claw,                // hooked claw of the base colour on an accent pad
    Pelt,                // stretched pelt of the base colour
    Tail,                // curling tail of the base colour with an accent tuft
    Shell,               // shell or carapace of the base colour
    Eye,                 // eyeball with an iris of the base colour
    Skull,               // skull of the base colour
    Scale,               // single scale of the base colour with an accent sheen
    Gel,                 // wobbling blob of gel of the base colour
    Silk,                // skein of silk of the base colour
    Venom,               // drop of venom of the base colour
    FoxStatue,           // statue of a fox on an accent plinth
    KittenStatue,        // statue of a kitten on an accent plinth
    PuppyStatue,         // statue of a puppy on an accent plinth
    OwletStatue,         // statue of a owlet on an accent plinth
    TurtleStatue,        // statue of a turtle on an accent plinth
    HedgehogStatue,      // statue of a hedgehog on an accent plinth
    BunnyStatue,         // statue of a bunny on an accent plinth
    LambStatue,          // statue of a lamb on an accent plinth
    PigletStatue,        // statue of a piglet on an accent plinth
    ChickStatue,         // statue of a chick on an accent plinth
    DucklingStatue,      // statue of a duckling on an accent plinth
    FerretStatue,        // statue of a ferret on an accent plinth
    SquirrelStatue,      // statue of a squirrel on an accent plinth
    FrogStatue,          // statue of a frog on an accent plinth
    MouseStatue,         // statue of a mouse on an accent plinth
    PenguinStatue,       // statue of a penguin on an accent plinth
    SealStatue,          // statue of a seal on an accent plinth
    PandaStatue,         // statue of a panda on an accent plinth
    KoalaStatue,         // statue of a koala on an accent plinth
    SlothStatue,         // statue of a sloth on an accent plinth
    OtterStatue,         // statue of a otter on an accent plinth
    RaccoonStatue,       // statue of a raccoon on an accent plinth
    GeckoStatue,         // statue of a gecko on an accent plinth
    ParrotStatue,        // statue of a parrot on an accent plinth
    HamsterStatue,       // statue of a hamster on an accent plinth
    FireflyStatue,       // statue of a firefly on an accent plinth
    YakStatue,           // statue of a yak on an accent plinth
    CamelStatue,         // statue of a camel on an accent plinth
    WarhorseStatue,      // statue of a warhorse on an accent plinth
    GiantTortoiseStatue, // statue of a giant tortoise on an accent plinth
    Spikes,              // iron spikes standing on a block of the base colour
    Dispenser,           // stone block whose mouth glows in the base colour
    MapScrap,            // torn scrap of a map: land of the base colour, accent mark
    Totem,               // carved pole of stacked faces under spread wings
    Balloon,             // balloon of the base colour on a string
    Carrot,              // tapering root of the base colour under an accent leaf top
    CheeseWedge,         // wedge of cheese of the base colour with holes
    CornCob,             // cob of kernels of the base colour in accent husks
    Chili,               // curved pod of the base colour with an accent stalk
    CocoaPod,            // ridged pod of the base colour, split to show its beans
    // Furniture and placeables, each drawn as itself.
    Sofa,         // sofa from the front: back, two rounded arms, an accent seat cushion
    Piano,        // upright piano: tall case, a keyboard of white and black keys, pedals
    Dresser,      // dressing table: an oval mirror on a chest of drawers with knobs
    Wardrobe,     // tall cabinet with a cornice, two doors meeting in the middle, feet
    Bathtub,      // tub on clawed feet, filled with water, a tap at one end
    Sink,         // basin on a cabinet under an arched iron tap
    Barrel,       // bulging barrel of staves bound by accent hoops
    BirdCage,     // domed cage of bars on a ring, with a perched bird of the accent colour
    Candelabra,   // stand with several branching arms, each holding a lit candle
    Obelisk,      // tall tapering pillar with a pointed tip on a stepped base
    Scarecrow,    // straw-hatted sack head on a pole, arms spread in an accent shirt
    Bench,        // long seat with a slatted back rail on four legs
    Campfire,     // crossed logs in a ring of stones under a flame of the base colour
    Signboard,    // board with written lines standing on two posts
    Signpost,     // post with two arrow-shaped boards pointing opposite ways
    StoneTablet,  // broad slab with rows of carved runes, a corner broken off
    Urn,          // amphora with a narrow neck and two handles on a foot
    FlowerPot,    // tapered pot of the base colour with a flowering plant
    WeaponRack,   // wooden rack holding a sword and a spear upright
    ArmorStand,   // stand on a cross foot wearing a helmet and breastplate of the base colour
    Mannequin,    // tailor's dummy: a torso of the base colour on a pole and three legs
    FishBowl,     // round glass bowl of water with a fish of the base colour
    Mailbox,      // box with a rounded lid and a raised accent flag on a post
    Beehive,      // domed straw hive of stacked rings with a dark entrance
    Well,         // stone ring under a little roof on posts, a bucket on a rope
    Fountain,     // wide basin with a column spouting water
    Sandcastle,   // castle of the base colour with towers and battlements
    Orchestrion,  // cabinet topped by a row of organ pipes, accent trim
    Sawmill,      // bench with a log and a round saw blade standing out of it
    Loom,         // upright frame strung with threads, a woven cloth of the base colour
    TinkerBench,  // bench with a large cog, a wrench and a spring on it
    Stonecutter,  // block of stone on a frame under a grinding wheel
    JewelerBench, // small bench with a gem of the gem colour under a magnifier on an arm
    Lectern,      // slanted reading stand on a pillar with an open glowing book
    PottersWheel, // turning disc on a stand with a clay pot on it
    AlchemyTable, // table with a round flask, a tall tube and a bubbling retort
    SewingTable,  // table with a spool of thread, a pin cushion and a length of cloth
    DyeVat,       // wide wooden vat of dye of the base colour with a stirring paddle
    CookingPot,   // iron cauldron on three legs over a small fire
    Kiln,         // domed brick kiln with an arched glowing mouth and a chimney
    Altar,        // stone altar table with a glowing crystal of the base colour on it
    Keg,          // barrel lying on a cradle with a tap in its end
};

// Every kind, in declaration order.
std::span<const IconKind> allIconKinds();

// A short English name of the kind: its enumerator's name ("Sword", "Potion", ...).
std::string_view iconKindName(IconKind kind);

// The kind of that name (as iconKindName gives it), if there is one.
std::optional<IconKind> iconKindFromName(std::string_view name);

// Smallest and largest sizes drawIcon accepts; other sizes are clamped into range.
inline constexpr int kIconMinWidth = 8;
inline constexpr int kIconMaxWidth = 74;
inline constexpr int kIconMinHeight = 6;
inline constexpr int kIconMaxHeight = 112;

// Draws one icon filling a width x height box (outline inside the box, transparent
// background). Deterministic: the same arguments give the same pixels everywhere. Different
// `variant` values change small details (a glint, a gem, a notch, a stripe), so items sharing
// kind, colours and size still get different images.
IconImage drawIcon(IconKind kind, Rgb base, Rgb accent, int width, int height,
                   std::uint32_t variant);
