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
    Amulet,      // accent chain and setting holding a stone of the base colour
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
    // Gadgets, musical instruments, dice and wearables.
    Sextant,     // arc frame of the base colour on its pivot, iron telescope, accent arm
    Pedometer,   // upright case of the base colour, belt clip, dial, accent footprint
    Radio,       // box of the base colour: speaker grille, tuning window, knobs, aerial
    WireCutter,  // pliers: grips of the base colour, an accent pivot, short iron cutting jaws
    BugNet,      // long accent handle with a hoop of the base colour and a mesh bag
    Conch,       // spiral shell of banded whorls of the base colour, its opening in accent
    Harp,        // harp: frame of the base colour with strings and an accent foot
    Lute,        // pear-shaped bowl of the base colour, short neck and a bent-back peg box
    Guitar,      // waisted body of the base colour with a sound hole and a long accent neck
    Banjo,       // round body with a pale head in a rim of the base colour, long accent neck
    Violin,      // small waisted body of the base colour with f-holes and scroll, and its bow
    Drum,        // laced drum of the base colour from the side, accent hoops, crossed sticks
    Tambourine,  // hoop of the base colour with a pale head and iron jingles
    Flute,       // slim tube of the base colour with accent caps and finger holes
    Ocarina,     // rounded body of the base colour with a mouthpiece and finger holes
    Accordion,   // pleated accent bellows between boards of the base colour with keys
    Bagpipe,     // bag of the base colour with accent stripes, three drones and a chanter
    MusicNote,   // written note of the base colour: one with a flag, or two beamed
    Die4,        // four-sided die of the base colour: a tetrahedron, accent pip
    Die6,        // six-sided die of the base colour: a cube with accent pips
    Die8,        // eight-sided die of the base colour: a diamond of four faces
    Die10,       // ten-sided die of the base colour: a kite of a face between two flanks
    Die12,       // twelve-sided die of the base colour: a pentagon face ringed by others
    Die20,       // twenty-sided die of the base colour: a triangle face in a hexagon
    Band,        // plain finger band of the base colour without a stone
    Bracer,      // forearm guard of the base colour: an open tube, accent lacing
    Belt,        // strap of the base colour through an accent buckle, pierced tail hanging
    TopHat,      // tall top hat of the base colour with an accent band
    StrawHat,    // woven hat of the base colour: low crown, wide brim, accent band
    BowlerHat,   // round-domed hat of the base colour with a narrow brim
    SunHat,      // floppy wide-brimmed hat of the base colour with an accent ribbon
    Beret,       // soft flat beret of the base colour with an accent stalk
    Fez,         // flat-topped cone of the base colour with an accent tassel
    Bandana,     // scarf of the base colour tied over the head, accent dots
    FlowerCrown, // wreath of the base colour with accent blossoms
    Goggles,     // two round accent lenses in iron rims on a strap of the base colour
    Headband,    // band of the base colour across the forehead, tied at the side
    Tiara,       // slim band of the base colour rising to a point with an accent jewel
    WitchHat,    // wide brim under a tall bent cone of the base colour, accent band
    PartyHat,    // brimless cone of the base colour with accent stripes and pompom
    BunnyEars,   // two long ears of the base colour, accent inside, on a headband
    CatEars,     // two pointed ears of the base colour, accent inside, on a headband
    Antlers,     // branching antlers of the base colour on a headband
    Halo,        // floating ring of the base colour with sparkles
    Monocle,     // single lens in a rim of the base colour with an accent chain
    Eyepatch,    // patch of the base colour on a strap
    Mustache,    // handlebar moustache of the base colour
    Bolt,        // crossbow bolt: stout shaft, squat head of the base colour, accent vanes
    Crown,       // crown of the base colour: even ball-tipped points, accent stones
    Circlet,     // slim brow band of the base colour with an accent stone at the front
    Dart,        // throwing dart: needle point, barrel of the base colour, accent flight
    // Creatures: fish by body shape (marks per species), bugs by body plan, pets' bells by
    // their animal, and parts of creatures shaped by the creature they come from.
    SlimFish,       // fish with a slender body, by the species' marks
    DeepFish,       // fish with a deep, tall body, by the species' marks
    LongFish,       // long fish with a pointed snout and its back fin by the tail
    BroadFish,      // fish with a big flat head, wide mouth and round tail
    SmallFish,      // little slender fish with a large eye
    FlatFish,       // flat fish seen from above, fringed by one fin, both eyes on top
    EelFish,        // long wavy fish with a fin ribbon along its back
    Butterfly,      // butterfly from above: broad wings of the base colour, accent body
    Dragonfly,      // dragonfly from above: two pairs of clear wings, long thin tail
    Ladybird,       // ladybird from above: round spotted shell, dark head
    Grasshopper,    // grasshopper in side view with its great bent hind leg
    FoxBell,        // fox with a brass bell on a collar of the accent colour
    KittenBell,     // kitten with a brass bell on a collar of the accent colour
    PuppyBell,      // puppy with a brass bell on a collar of the accent colour
    OwletBell,      // owlet with a brass bell on a collar of the accent colour
    TurtleBell,     // turtle with a brass bell on a collar of the accent colour
    HedgehogBell,   // hedgehog with a brass bell on a collar of the accent colour
    BunnyBell,      // bunny with a brass bell on a collar of the accent colour
    LambBell,       // lamb with a brass bell on a collar of the accent colour
    PigletBell,     // piglet with a brass bell on a collar of the accent colour
    ChickBell,      // chick with a brass bell on a collar of the accent colour
    DucklingBell,   // duckling with a brass bell on a collar of the accent colour
    FerretBell,     // ferret with a brass bell on a collar of the accent colour
    SquirrelBell,   // squirrel with a brass bell on a collar of the accent colour
    FrogBell,       // frog with a brass bell on a collar of the accent colour
    MouseBell,      // mouse with a brass bell on a collar of the accent colour
    PenguinBell,    // penguin with a brass bell on a collar of the accent colour
    SealBell,       // seal with a brass bell on a collar of the accent colour
    PandaBell,      // panda with a brass bell on a collar of the accent colour
    KoalaBell,      // koala with a brass bell on a collar of the accent colour
    SlothBell,      // sloth with a brass bell on a collar of the accent colour
    OtterBell,      // otter with a brass bell on a collar of the accent colour
    RaccoonBell,    // raccoon with a brass bell on a collar of the accent colour
    GeckoBell,      // gecko with a brass bell on a collar of the accent colour
    ParrotBell,     // parrot with a brass bell on a collar of the accent colour
    HamsterBell,    // hamster with a brass bell on a collar of the accent colour
    FireflyBell,    // firefly with a brass bell on a collar of the accent colour
    Pincer,         // crab's pincer: a broad palm with two gripping fingers
    CrabLeg,        // crab's leg of thick armoured segments ending in a point
    InsectLeg,      // insect's leg: stout thigh, thin spined shin, hooked foot
    SpiderLeg,      // spider's long thin hairy leg with its knee held high
    Scythe,         // mantis' folded blade of an arm, spined along its edge
    ScalyFoot,      // lizard's scaly foot with five long clawed toes
    DiggingPaw,     // mole's broad digging paw with five blunt claws
    Talon,          // bird's foot: scaly shank, three toes forward, hooked claws
    Hoof,           // hairy leg ending in a cloven hoof
    Tusk,           // heavy tusk curving up from a ringed root
    Incisor,        // gnawer's pair of long chisel teeth under the gum
    SharkTooth,     // flat saw-edged triangular tooth
    Stinger,        // venom bulb with a straight barbed lance
    SerpentFang,    // long thin hollow fang with a drop of venom
    SpiderFang,     // pair of stout jaws with black hooked fangs
    Beak,           // bird's bill with a hooked upper half
    BushyTail,      // thick furry tail with a pale tip
    ScalyTail,      // long scaly tail tapering to a point
    StingerTail,    // chain of tail segments ending in a hooked sting
    RatTail,        // thin bare ringed tail with a tuft at its root
    Tentacle,       // soft wavy arm with suckers
    Tongue,         // long sticky tongue with a round pad at its end
    Whisker,        // long stiff bristles fanning from a pad of skin
    Antenna,        // feathery feeler: a shaft with a comb of barbs
    InsectWing,     // insect's long clear veined wing
    MothWing,       // moth's broad dusted wing with a ringed spot
    SlenderPincer,  // scorpion's claw: long narrow fingers on a jointed arm
    Paw,            // padded paw with four toes and short hooked claws
    FeatheredTalon, // owl's foot: a feathered leg over hooked claws
    RootedTooth,    // small sharp tooth with two roots
    PairedFangs,    // pair of needle fangs under a strip of gum
    ToothRow,       // strip of jaw set with a row of sharp teeth
    ScorpionSting,  // bulb of a sting with its hooked point
    LeafWing,       // long leafy wing with a midrib and side veins
    Membrane,       // clear frilled bell of membrane
    Veil,           // tattered hanging veil, fraying at its foot
    SharkFin,       // tall curved back fin of a shark
    RibbonFin,      // long low ribbon of fin with soft rays
    Ear,            // large pointed ear with ridges inside
    Snout,          // fleshy snout with two nostrils
    Eyestalk,       // eye held up on a long stalk
    CompoundEye,    // compound eye of many facets
    Honeycomb,      // piece of honeycomb: hexagonal cells
    SpiralShell,    // coiled snail shell with its spiral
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

// Marks a creature's drawing can carry besides its kind's shape, chosen per species by the
// content tables (a fish's stripes, spots or whiskers). A mark a kind does not know leaves its
// picture as it is.
enum IconMark : std::uint32_t {
    kMarkStripe = 1u << 0,     // a dark stripe from head to tail
    kMarkBars = 1u << 1,       // dark bands across the body
    kMarkSpots = 1u << 2,      // dark spots
    kMarkScales = 1u << 3,     // rows of large scales
    kMarkWhiskers = 1u << 4,   // long whiskers from the mouth
    kMarkBarbels = 1u << 5,    // short barbels under the mouth
    kMarkSpinyFin = 1u << 6,   // a spiny, saw-toothed back fin
    kMarkBelly = 1u << 7,      // a pale belly
    kMarkForkedTail = 1u << 8, // a deeply forked tail
    kMarkHookedJaw = 1u << 9,  // a hooked lower jaw
};

// The mark of that name ("Stripe", "Spots", ...: the enumerator without its "kMark"), if any.
std::optional<IconMark> iconMarkFromName(std::string_view name);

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
// kind, colours and size still get different images. `marks` is a set of IconMark bits.
IconImage drawIcon(IconKind kind, Rgb base, Rgb accent, int width, int height,
                   std::uint32_t variant, std::uint32_t marks = 0);
