/*
 * Turns the catalog's items into a set of PNG icons that meets three exact figures: the number of
 * distinct sizes, the byte size of the largest file and the byte total over the records. Looks are
 * settled first, then sizes, then pixels, and byte counts last, since each stage reads what the
 * one before left in the item's icon plan. Items that share another's picture draw nothing and are
 * pointed at its file at the end. Byte counts are steered through zlib settings and palette
 * entries, so the drawn pixels stay as they are. Random choices are seeded from item keys, which
 * makes runs repeatable.
 */
#include "icons.h"

#include "content_table.h"
#include "icon_looks.h"
#include "icon_png.h"
#include "item_lines.h"
#include "prng.h"
#include "targets.h"
#include "vocabulary.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace {

// The starting box for one kind of picture. Growth is in half pixels per tier, so that a kind can
// gain a single pixel every second tier.
struct KindSize {
    IconKind kind;
    int width, height; // at tier 0
    int grow;          // pixels added per two tiers
};

// Sizes by kind, so that icons look right beside each other: long weapons are large, seeds
// and bullets tiny, banners and lamps tall.
const KindSize kSizes[] = {
    {IconKind::Sword, 30, 30, 2},        {IconKind::Dagger, 22, 22, 1},
    {IconKind::Spear, 40, 40, 3},        {IconKind::Pickaxe, 28, 28, 2},
    {IconKind::Axe, 28, 28, 2},          {IconKind::Hammer, 30, 30, 2},
    {IconKind::Bow, 18, 34, 2},          {IconKind::Gun, 36, 20, 3},
    {IconKind::Staff, 36, 36, 2},        {IconKind::Wand, 24, 24, 1},
    {IconKind::Tome, 24, 28, 1},         {IconKind::SummonStaff, 34, 34, 2},
    {IconKind::Arrow, 14, 30, 1},        {IconKind::Bullet, 10, 10, 1},
    {IconKind::Thrown, 20, 20, 1},       {IconKind::Potion, 18, 24, 1},
    {IconKind::Food, 22, 20, 1},         {IconKind::Block, 16, 16, 0},
    {IconKind::Wall, 16, 16, 0},         {IconKind::Brick, 16, 16, 0},
    {IconKind::Helmet, 22, 22, 1},       {IconKind::Chestplate, 30, 24, 1},
    {IconKind::Greaves, 22, 18, 1},      {IconKind::Ring, 18, 18, 1},
    {IconKind::Amulet, 20, 26, 1},       {IconKind::Boots, 22, 22, 1},
    {IconKind::Wings, 40, 30, 2},        {IconKind::Shield, 26, 30, 1},
    {IconKind::Bar, 24, 16, 1},          {IconKind::Ore, 16, 16, 0},
    {IconKind::Gem, 16, 18, 1},          {IconKind::Seed, 10, 8, 0},
    {IconKind::Plant, 18, 24, 0},        {IconKind::Torch, 12, 28, 0},
    {IconKind::Chair, 16, 22, 0},        {IconKind::Table, 30, 20, 0},
    {IconKind::Door, 18, 40, 0},         {IconKind::Chest, 30, 22, 0},
    {IconKind::Lamp, 14, 44, 0},         {IconKind::Banner, 16, 44, 0},
    {IconKind::Station, 34, 26, 1},      {IconKind::Anvil, 30, 20, 1},
    {IconKind::Furnace, 32, 30, 1},      {IconKind::Fish, 28, 18, 1},
    {IconKind::Critter, 18, 16, 1},      {IconKind::Key, 12, 24, 0},
    {IconKind::Coin, 16, 16, 1},         {IconKind::Bomb, 20, 22, 1},
    {IconKind::Hook, 22, 22, 1},         {IconKind::Dye, 16, 20, 0},
    {IconKind::MusicBox, 24, 22, 0},     {IconKind::Trophy, 24, 30, 0},
    {IconKind::Statue, 24, 36, 0},       {IconKind::Painting, 40, 30, 0},
    {IconKind::Bag, 20, 22, 1},          {IconKind::Material, 16, 16, 1},
    {IconKind::Boomerang, 22, 22, 1},    {IconKind::Yoyo, 18, 28, 1},
    {IconKind::FishingRod, 30, 30, 1},   {IconKind::Bucket, 20, 20, 0},
    {IconKind::Bed, 40, 22, 0},          {IconKind::Candle, 10, 20, 0},
    {IconKind::Platform, 16, 8, 0},      {IconKind::Flail, 30, 30, 2},
    {IconKind::Feather, 14, 26, 0},      {IconKind::Bone, 20, 20, 0},
    {IconKind::Mushroom, 18, 18, 0},     {IconKind::Heart, 18, 16, 1},
    {IconKind::Lantern, 14, 24, 0},      {IconKind::Bookcase, 30, 34, 0},
    {IconKind::Clock, 18, 48, 0},        {IconKind::Chandelier, 36, 28, 0},
    {IconKind::Pot, 18, 20, 0},          {IconKind::Rope, 20, 20, 0},
    {IconKind::Chain, 22, 22, 1},        {IconKind::Glove, 20, 22, 1},
    {IconKind::Cloak, 26, 32, 1},        {IconKind::Hat, 24, 18, 1},
    {IconKind::Mask, 22, 22, 1},         {IconKind::Lens, 18, 18, 1},
    {IconKind::Egg, 14, 18, 0},          {IconKind::Bell, 18, 20, 0},
    {IconKind::Mirror, 18, 26, 1},       {IconKind::Crystal, 18, 22, 1},
    {IconKind::Tombstone, 22, 26, 0},    {IconKind::Soul, 18, 22, 1},
    {IconKind::Saddle, 28, 22, 1},       {IconKind::Orb, 20, 24, 1},
    {IconKind::Star, 18, 18, 1},         {IconKind::Crate, 24, 20, 0},
    {IconKind::Crossbow, 30, 30, 2},     {IconKind::Slingshot, 18, 24, 1},
    {IconKind::Blowpipe, 34, 34, 1},     {IconKind::LongGun, 40, 20, 2},
    {IconKind::Blunderbuss, 38, 20, 2},  {IconKind::Launcher, 44, 22, 2},
    {IconKind::Bowl, 22, 20, 0},         {IconKind::Roast, 24, 22, 0},
    {IconKind::FriedEgg, 20, 20, 0},     {IconKind::Pie, 24, 18, 0},
    {IconKind::Bread, 24, 18, 0},        {IconKind::RiceBall, 18, 18, 0},
    {IconKind::Leaves, 18, 18, 0},       {IconKind::Drone, 26, 20, 1},
    {IconKind::ToyDuck, 20, 20, 0},      {IconKind::Umbrella, 24, 26, 0},
    {IconKind::Horn, 22, 22, 1},         {IconKind::Wrench, 22, 22, 1},
    {IconKind::Minecart, 30, 22, 1},     {IconKind::Trap, 24, 18, 1},
    {IconKind::Kite, 20, 28, 0},         {IconKind::PartWing, 22, 22, 1},
    {IconKind::Fang, 12, 16, 1},         {IconKind::Claw, 16, 16, 1},
    {IconKind::Pelt, 22, 18, 1},         {IconKind::Tail, 18, 18, 1},
    {IconKind::Shell, 20, 16, 1},        {IconKind::Eye, 14, 14, 1},
    {IconKind::Skull, 16, 16, 1},        {IconKind::Scale, 14, 14, 1},
    {IconKind::Gel, 18, 14, 1},          {IconKind::Silk, 16, 16, 1},
    {IconKind::Venom, 12, 16, 1},        {IconKind::Spikes, 16, 16, 0},
    {IconKind::Dispenser, 16, 16, 0},    {IconKind::MapScrap, 24, 24, 0},
    {IconKind::Totem, 20, 36, 0},        {IconKind::Balloon, 16, 24, 0},
    {IconKind::SlimFish, 28, 16, 1},     {IconKind::DeepFish, 24, 20, 1},
    {IconKind::LongFish, 32, 16, 1},     {IconKind::BroadFish, 28, 16, 1},
    {IconKind::SmallFish, 22, 14, 1},    {IconKind::FlatFish, 26, 20, 1},
    {IconKind::EelFish, 32, 16, 1},      {IconKind::Butterfly, 22, 20, 1},
    {IconKind::Dragonfly, 22, 22, 1},    {IconKind::Ladybird, 16, 16, 1},
    {IconKind::Grasshopper, 24, 16, 1},  {IconKind::Pincer, 18, 18, 1},
    {IconKind::CrabLeg, 18, 18, 1},      {IconKind::InsectLeg, 18, 18, 1},
    {IconKind::SpiderLeg, 20, 20, 1},    {IconKind::Scythe, 18, 18, 1},
    {IconKind::ScalyFoot, 18, 18, 1},    {IconKind::DiggingPaw, 18, 18, 1},
    {IconKind::Talon, 18, 18, 1},        {IconKind::Hoof, 16, 18, 1},
    {IconKind::Tusk, 18, 18, 1},         {IconKind::Incisor, 12, 16, 1},
    {IconKind::SharkTooth, 14, 16, 1},   {IconKind::Stinger, 16, 16, 1},
    {IconKind::SerpentFang, 12, 16, 1},  {IconKind::SpiderFang, 16, 16, 1},
    {IconKind::Beak, 18, 14, 1},         {IconKind::BushyTail, 20, 20, 1},
    {IconKind::ScalyTail, 20, 20, 1},    {IconKind::StingerTail, 18, 18, 1},
    {IconKind::RatTail, 18, 18, 1},      {IconKind::Tentacle, 14, 18, 1},
    {IconKind::Tongue, 18, 18, 1},       {IconKind::Whisker, 16, 16, 1},
    {IconKind::Antenna, 16, 16, 1},      {IconKind::InsectWing, 20, 20, 1},
    {IconKind::MothWing, 20, 20, 1},     {IconKind::SlenderPincer, 18, 18, 1},
    {IconKind::Paw, 16, 16, 1},          {IconKind::FeatheredTalon, 18, 18, 1},
    {IconKind::RootedTooth, 14, 14, 1},  {IconKind::PairedFangs, 16, 16, 1},
    {IconKind::ToothRow, 18, 14, 1},     {IconKind::ScorpionSting, 16, 16, 1},
    {IconKind::LeafWing, 20, 20, 1},     {IconKind::Membrane, 20, 16, 1},
    {IconKind::Veil, 16, 20, 1},         {IconKind::SharkFin, 18, 18, 1},
    {IconKind::RibbonFin, 22, 14, 1},    {IconKind::Ear, 14, 18, 1},
    {IconKind::Snout, 18, 16, 1},        {IconKind::Eyestalk, 14, 20, 1},
    {IconKind::CompoundEye, 16, 16, 1},  {IconKind::Honeycomb, 20, 18, 1},
    {IconKind::SpiralShell, 18, 18, 1},  {IconKind::Sofa, 40, 22, 0},
    {IconKind::JewelerBench, 28, 28, 1}, {IconKind::Piano, 34, 28, 0},
    {IconKind::PottersWheel, 28, 28, 1}, {IconKind::Dresser, 26, 32, 0},
    {IconKind::AlchemyTable, 34, 26, 1}, {IconKind::Wardrobe, 26, 40, 0},
    {IconKind::Bathtub, 38, 20, 0},      {IconKind::Sink, 24, 24, 0},
    {IconKind::Barrel, 20, 24, 0},       {IconKind::BirdCage, 20, 28, 0},
    {IconKind::Candelabra, 24, 24, 0},   {IconKind::Obelisk, 14, 40, 0},
    {IconKind::Scarecrow, 28, 28, 0},    {IconKind::Bench, 36, 20, 0},
    {IconKind::Campfire, 26, 20, 0},     {IconKind::Signboard, 24, 24, 0},
    {IconKind::Signpost, 22, 30, 0},     {IconKind::StoneTablet, 28, 22, 0},
    {IconKind::Urn, 18, 26, 0},          {IconKind::FlowerPot, 20, 22, 0},
    {IconKind::WeaponRack, 26, 26, 0},   {IconKind::ArmorStand, 22, 32, 0},
    {IconKind::Mannequin, 20, 32, 0},    {IconKind::FishBowl, 22, 22, 0},
    {IconKind::Mailbox, 22, 24, 0},      {IconKind::Beehive, 22, 22, 0},
    {IconKind::Well, 28, 28, 0},         {IconKind::Fountain, 30, 30, 0},
    {IconKind::Sandcastle, 34, 28, 0},   {IconKind::Orchestrion, 30, 36, 0},
    {IconKind::Sawmill, 34, 26, 1},      {IconKind::Loom, 30, 30, 1},
    {IconKind::TinkerBench, 34, 26, 1},  {IconKind::Stonecutter, 30, 30, 1},
    {IconKind::Lectern, 24, 32, 1},      {IconKind::SewingTable, 34, 26, 1},
    {IconKind::DyeVat, 32, 24, 1},       {IconKind::CookingPot, 28, 28, 1},
    {IconKind::Kiln, 30, 30, 1},         {IconKind::Altar, 28, 28, 1},
    {IconKind::Keg, 32, 24, 1},
};

// Scans the table from the top, so the first row for a kind wins. Kinds without a row fall through
// to the animal ranges and then to a default. The result refers to static data and stays valid,
// but its kind field may differ from the one asked for, so callers should read only the
// measurements.
const KindSize &sizeOf(IconKind kind) {
    for (const KindSize &s : kSizes) {
        if (s.kind == kind) {
            return s;
        }
    }
    // Animal statues: a square box, since every silhouette keeps its aspect.
    static const KindSize kAnimalStatue{IconKind::FoxStatue, 28, 28, 0};
    // This compares enumerator positions, so it depends on the order in which IconKind declares
    // its values. A new animal statue gets this box only if it is declared between these two.
    if (kind >= IconKind::FoxStatue && kind <= IconKind::GiantTortoiseStatue) {
        return kAnimalStatue;
    }
    // Pets' bells: the animal with its bell, large enough to tell the animal.
    static const KindSize kPetBell{IconKind::FoxBell, 28, 28, 0};
    // The same dependence on declaration order holds for the bells: one declared outside this
    // range, and without a table row, would get the default box.
    if (kind >= IconKind::FoxBell && kind <= IconKind::FireflyBell) {
        return kPetBell;
    }
    // A kind that nobody gave a row still gets a usable 20x20 box that grows slowly, instead of
    // stopping the run.
    static const KindSize kDefault{IconKind::Material, 20, 20, 1};
    return kDefault;
}

using Size = std::pair<int, int>;

// Gives the size an item would have if no count of sizes had to be met: the box of its kind,
// growth by tier, and up to a pixel of variation. It reads the icon's kind, so the kinds must be
// final before it is called.
Size naturalSize(const Item &item) {
    const KindSize &s = sizeOf(item.icon.kind);
    // Seeding from the key alone keeps an item's variation the same from run to run, whatever
    // other items are added or reordered around it.
    SplitMix rng(stableHash(item.key, 346));
    // Multiplying before halving keeps the odd pixels. A gun (grow 3) at tier 3 gets 9 / 2 = 4, so
    // 36x20 becomes 40x24 before the variation; a dagger (grow 1) at tier 3 gets 1.
    int grow = s.grow * item.tier / 2;
    int w = s.width + grow + rng.between(-1, 1);
    int h = s.height + grow + rng.between(-1, 1);
    // Square kinds that do not grow, such as blocks, skip this and may come out a pixel off
    // square.
    if (s.width == s.height && s.grow > 0) {
        h = w; // diagonal weapons stay square
    }
    return {std::clamp(w, kIconMinWidth, kIconMaxWidth),
            std::clamp(h, kIconMinHeight, kIconMaxHeight)};
}

// The record whose icon is the blank, which keeps its size and bytes.
Item &blankRecord(Catalog &catalog) {
    // Returns a reference into the catalog, so a change made through it changes the record itself.
    // The first record of the blank family is taken.
    for (Item &item : catalog.items()) {
        if (item.family == Family::Blank) {
            return item;
        }
    }
    throw std::logic_error("the catalog has no blank record");
}

// Counts how many owners have each size. The map's length is the number of distinct sizes, the
// figure both settling loops steer by; its order, width first and then height, decides ties there.
std::map<Size, int> countSizes(const std::vector<Item *> &owners) {
    std::map<Size, int> n;
    for (const Item *item : owners) {
        ++n[{item->icon.width, item->icon.height}];
    }
    return n;
}

// Moves the items of the rarest size nobody pinned to the nearest size in use, until only
// `sizes` remain.
void mergeRareSizes(std::vector<Item *> &owners, const std::set<const Item *> &pinned, int sizes) {
    // Sizes held by pinned items can never be picked as the rare one, which is what keeps those
    // items unmoved. Other items may still be merged into these sizes.
    std::set<Size> keep;
    for (const Item *item : pinned) {
        keep.insert({item->icon.width, item->icon.height});
    }
    // Each merge empties one size and creates none, so the count falls by exactly one per pass and
    // stops at the wanted number. Counting afresh matters because the receiving size has grown and
    // may no longer be among the rarest.
    for (std::map<Size, int> n = countSizes(owners); static_cast<int>(n.size()) > sizes;
         n = countSizes(owners)) {
        Size rare{};
        int fewest = 1 << 30;
        for (const auto &[size, c] : n) {
            // The strict comparison lets the first of equally rare sizes in map order win, that is
            // the narrowest and then the lowest, so the result is repeatable.
            if (!keep.count(size) && c < fewest) {
                fewest = c;
                rare = size;
            }
        }
        Size target{};
        int best = 1 << 30;
        for (const auto &[size, c] : n) {
            if (size != rare) {
                // Distance is the change in width plus the change in height: from 30x22 to 28x21
                // it is 3. With equal distances the first size in map order is taken.
                int d = std::abs(size.first - rare.first) + std::abs(size.second - rare.second);
                if (d < best) {
                    best = d;
                    target = size;
                }
            }
        }
        // The whole group moves together. Leaving one item behind would keep the rare size in use
        // and the count unchanged.
        for (Item *item : owners) {
            if (Size{item->icon.width, item->icon.height} == rare) {
                item->icon.width = target.first;
                item->icon.height = target.second;
            }
        }
    }
}

// Moves items of crowded sizes one pixel to a size nobody has yet, until `sizes` are in use.
void spreadCrowdedSizes(std::vector<Item *> &owners, const std::set<const Item *> &pinned,
                        int sizes) {
    // The cursor lives outside the loop, so passes walk round the owners in turn and the one-pixel
    // moves are shared out instead of falling on the same few items.
    std::size_t cursor = 0;
    for (std::map<Size, int> n = countSizes(owners); static_cast<int>(n.size()) < sizes;
         n = countSizes(owners)) {
        Item *item = owners[cursor++ % owners.size()];
        Size from{item->icon.width, item->icon.height};
        // Requiring three owners leaves at least two on the old size after a move. The old size
        // therefore stays in use, and the move adds exactly one to the count.
        if (pinned.count(item) || n[from] < 3) {
            continue;
        }
        // Growing is tried before shrinking: an item at 16x16 tries 17x16, 16x17, 15x16 and then
        // 16x15. If none is free, it stays put and the next pass goes on to the next owner.
        for (Size to : {Size{from.first + 1, from.second}, Size{from.first, from.second + 1},
                        Size{from.first - 1, from.second}, Size{from.first, from.second - 1}}) {
            // New sizes keep one pixel clear of the icon limits on both sides, a tighter range
            // than the clamp in naturalSize allows.
            if (n.count(to) || to.first < kIconMinWidth + 1 || to.first > kIconMaxWidth - 1 ||
                to.second < kIconMinHeight + 1 || to.second > kIconMaxHeight - 1) {
                continue;
            }
            item->icon.width = to.first;
            item->icon.height = to.second;
            break;
        }
    }
}

// Makes exactly `sizes` sizes: rare sizes move to the nearest common one, or items of a crowded
// size move one pixel to a size nobody has yet.
void settleSizes(std::vector<Item *> &owners, const std::set<std::string> &fixed, int sizes) {
    // Pinning goes by key, but the helpers work on items, so the keys are resolved once here. Keys
    // that belong to no owner pin nothing.
    std::set<const Item *> pinned;
    for (Item *item : owners) {
        if (fixed.count(item->key)) {
            pinned.insert(item);
        }
    }
    // At most one of the two calls changes anything. With too many sizes the merge stops exactly
    // at the wanted number and the spread finds nothing to do; with too few the merge is idle.
    mergeRareSizes(owners, pinned, sizes);
    spreadCrowdedSizes(owners, pinned, sizes);
}

// One file in the making. During byte balancing the length of png is the working figure, while
// encoding holds what is needed to produce the file again; a change to one has to be matched in
// the other.
struct Picture {
    IconImage image;
    std::vector<std::uint8_t> png;
    int weight = 1;       // records that show it
    PngEncoding encoding; // settings that give the chosen size
    std::string path;
};

std::vector<std::uint8_t> encode(const Picture &p) {
    return encodeIconPng(p.image, p.encoding);
}

// Same pixels, another byte count: try other zlib settings until the size moves by an amount
// with the wanted remainder modulo 3 (palette entries then cover the multiples of 3).
bool shiftResidue(Picture &p, int residue, int largestBytes) {
    // Sizes are compared with the length before the call, and the palette entries and strategy are
    // carried over unchanged. If no setting fits, the picture is left as it was.
    const int base = static_cast<int>(p.png.size());
    for (int level = 9; level >= 1; --level) {
        for (PngFilter filter : {PngFilter::Adaptive, PngFilter::None, PngFilter::Sub,
                                 PngFilter::Up, PngFilter::Average, PngFilter::Paeth}) {
            PngEncoding e = p.encoding;
            e.compressionLevel = level;
            e.filter = filter;
            std::vector<std::uint8_t> png = encodeIconPng(p.image, e);
            int delta = static_cast<int>(png.size()) - base;
            // C++ remainders take the sign of the dividend, so 3 is added before the second
            // modulo. For residue 2 a file may grow by 2 bytes or shrink by 1, since -1 becomes 2.
            // The 6 bytes of headroom keep the picture below the top size and leave room for a
            // palette entry later.
            if (((delta % 3) + 3) % 3 == residue &&
                static_cast<int>(png.size()) + 3 * 2 < largestBytes) {
                p.encoding = e;
                p.png = std::move(png);
                return true;
            }
        }
    }
    return false;
}

// Pads the number to at least four digits and marks negative ids with a letter, so that 12 and -12
// do not collide: 7 gives icons/0007.png, -12 gives icons/n0012.png, and 12345 keeps all its
// digits.
std::string fileName(int id) {
    std::string digits = std::to_string(id < 0 ? -id : id);
    while (digits.size() < 4) {
        digits.insert(digits.begin(), '0');
    }
    return std::string("icons/") + (id < 0 ? "n" : "") + digits + ".png";
}

// The pictures set by hand (icons/pictures.jsonl).
struct HandSetPictures {
    std::vector<std::pair<std::string, std::string>> sameAs; // item, the item it looks like
    std::vector<std::pair<std::string, Size>> sizes;
};

// Each row says one thing about an item. A row with "sameAs" is read as a twin, and a size in the
// same row is not looked at.
HandSetPictures readHandSetPictures(const Catalog &catalog) {
    HandSetPictures set;
    for (const ContentRow &row : readContentTable(contentFolder(), "icons/pictures.jsonl")) {
        row.allowOnly({"item", "sameAs", "size"});
        const std::string key = row.text("item");
        if (!catalog.contains(key)) {
            row.fail("\"item\": no item \"" + key + "\"");
        }
        if (row.has("sameAs")) {
            set.sameAs.push_back({key, row.text("sameAs")});
        } else {
            const auto [width, height] = lineRange(row, "size");
            set.sizes.push_back({key, {width, height}});
        }
    }
    return set;
}

// Gives every item that draws its own picture a size and a variant, and every twin its owner's
// plan; the blank keeps its 16x16.
void planPictures(Catalog &catalog, const HandSetPictures &handSet, int sizes) {
    // Twins have to be marked before owners are gathered, or they would be given sizes of their
    // own and counted among the distinct ones.
    for (const auto &[key, owner] : handSet.sameAs) {
        catalog.at(key).icon.sharedWith = owner;
    }
    std::vector<Item *> owners;
    for (Item &item : catalog.items()) {
        if (item.icon.sharedWith.empty() && item.family != Family::Blank) {
            auto [w, h] = naturalSize(item);
            item.icon.width = w;
            item.icon.height = h;
            item.icon.variant = static_cast<std::uint32_t>(stableHash(item.key, 2));
            owners.push_back(&item);
        }
    }
    std::set<std::string> fixed;
    // Sizes set by hand replace the natural ones as given, without variation or clamping, and
    // their keys are pinned so that settling does not move them.
    for (const auto &[key, size] : handSet.sizes) {
        catalog.at(key).icon.width = size.first;
        catalog.at(key).icon.height = size.second;
        fixed.insert(key);
    }
    Item &blank = blankRecord(catalog);
    fixed.insert(blank.key);
    owners.push_back(&blank); // the blank's 16x16 counts among the sizes
    settleSizes(owners, fixed, sizes);
    // Twins copy the plan only now, after settling, so that they receive the owner's final size.
    for (Item &item : catalog.items()) {
        if (!item.icon.sharedWith.empty()) {
            const IconPlan &owner = catalog.at(item.icon.sharedWith).icon;
            // Copying the owner's plan overwrites the link to the owner, so the link is saved
            // first and put back afterwards.
            const std::string sharedWith = item.icon.sharedWith;
            item.icon = owner;
            item.icon.sharedWith = sharedWith;
        }
    }
}

// Counts the distinct colours of pixels that are not fully transparent, leaving alpha out of the
// comparison. An entirely transparent picture still gets one entry, and more than 256 colours are
// capped at 256, the most a PNG palette holds.
int paletteEntriesOf(const Item &item, const IconImage &image) {
    if (item.family == Family::Blank) {
        return kBlankIconPaletteEntries;
    }
    std::set<std::uint32_t> colours;
    for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
        if (image.rgba[i + 3] != 0) {
            colours.insert(static_cast<std::uint32_t>(image.rgba[i] << 16 | image.rgba[i + 1] << 8 |
                                                      image.rgba[i + 2]));
        }
    }
    return std::clamp(static_cast<int>(colours.size()), 1, 256);
}

// Every picture drawn once; a clash of pixels with an earlier picture moves the variant on.
struct Pictures {
    std::vector<Picture> list;
    std::map<std::string, std::size_t> byKey; // owners only
};

// Draws the owners in catalog order, so on a clash the earlier item keeps its variant and the
// later one changes. The index stored by key is the position in the list, which later becomes the
// position in the finished files.
Pictures drawPictures(Catalog &catalog) {
    Pictures pictures;
    std::set<std::vector<std::uint8_t>> seen;
    for (Item &item : catalog.items()) {
        if (!item.icon.sharedWith.empty()) {
            continue;
        }
        Picture p;
        for (int attempt = 0;; ++attempt) {
            p.image = drawIcon(item.icon.kind, item.icon.base, item.icon.accent, item.icon.width,
                               item.icon.height, item.icon.variant, item.icon.marks);
            // Width and height join the pixels because the buffer alone does not tell the shape: a
            // plain 10x20 picture and a 20x10 one of the same colour hold identical bytes.
            std::vector<std::uint8_t> signature = p.image.rgba;
            signature.push_back(static_cast<std::uint8_t>(p.image.width));
            signature.push_back(static_cast<std::uint8_t>(p.image.height));
            if (seen.insert(signature).second) {
                break;
            }
            if (attempt > 50) {
                throw std::logic_error("no distinct picture for " + item.key);
            }
            ++item.icon.variant;
        }
        p.encoding.paletteEntries = paletteEntriesOf(item, p.image);
        p.png = encode(p);
        p.path = fileName(item.id);
        pictures.byKey[item.key] = pictures.list.size();
        pictures.list.push_back(std::move(p));
    }
    // Weights wait for a second pass because a twin may come before its owner in the catalog. The
    // lookup throws if the named owner is itself a twin, since only owners are entered by key.
    for (Item &item : catalog.items()) {
        if (!item.icon.sharedWith.empty()) {
            pictures.list[pictures.byKey.at(item.icon.sharedWith)].weight = 2;
        }
    }
    return pictures;
}

// Finds zlib settings under which the palette carries the picture to the largest icon size.
void shapeToTopSize(Picture &top, int largestBytes) {
    for (int level = 9; level >= 0; --level) {
        for (PngFilter filter : {PngFilter::Adaptive, PngFilter::None, PngFilter::Sub,
                                 PngFilter::Up, PngFilter::Average, PngFilter::Paeth}) {
            for (PngStrategy strategy :
                 {PngStrategy::Default, PngStrategy::Filtered, PngStrategy::HuffmanOnly,
                  PngStrategy::Rle, PngStrategy::Fixed}) {
                // Each trial uses a single palette entry, the smallest file these settings can
                // give, so that the missing bytes can be made up by adding entries.
                PngEncoding e{1, level, filter, strategy};
                int gap = largestBytes - static_cast<int>(encodeIconPng(top.image, e).size());
                // The gap must be a multiple of 3 and fit within 256 entries, so at most 765
                // bytes. With a top size of 1000 and a trial of 700 bytes, the gap of 300 gives
                // 101 entries.
                if (gap >= 0 && gap % 3 == 0 && gap / 3 + 1 <= 256) {
                    e.paletteEntries = 1 + gap / 3;
                    top.encoding = e;
                    top.png = encode(top);
                    return;
                }
            }
        }
    }
    throw std::logic_error("cannot shape the largest icon");
}

// Counts bytes per record and not per file, so a picture with a twin enters twice.
std::int64_t totalBytes(const std::vector<Picture> &pictures) {
    std::int64_t t = 0;
    for (const Picture &p : pictures) {
        t += static_cast<std::int64_t>(p.png.size()) * p.weight;
    }
    return t;
}

// Meets the total: the largest picture is set to the top size, the rest share the difference
// through palette entries (3 bytes each) after one zlib shift for the remainder.
void meetByteTotal(Pictures &pictures, const std::string &blankKey, const IconFigures &figures) {
    std::vector<Picture> &list = pictures.list;
    std::size_t largest = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].weight == 1 && list[i].png.size() > list[largest].png.size()) {
            largest = i;
        }
    }
    // This comes before the total is measured, because it changes the size of one picture and the
    // others have to make up for it.
    shapeToTopSize(list[largest], figures.largestIconBytes);
    const std::size_t blank = pictures.byKey.at(blankKey);
    // A palette entry must move the total by exactly 3 bytes, which holds for pictures of weight
    // 1; with weight 2 it would move by 6. The top picture and the blank already have the bytes
    // they must keep.
    auto adjustable = [&list, largest, blank](std::size_t i) {
        return i != largest && list[i].weight == 1 && i != blank;
    };
    std::int64_t gap = figures.pngBytes - totalBytes(list);
    if (gap % 3 != 0) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            // The shift takes on the gap's remainder. A gap of -4 has residue 2; a picture that
            // grows by 2 bytes leaves -6, which palette entries can then remove in two steps. One
            // successful shift is enough.
            if (adjustable(i) && shiftResidue(list[i], static_cast<int>(((gap % 3) + 3) % 3),
                                              figures.largestIconBytes)) {
                break;
            }
        }
        gap = figures.pngBytes - totalBytes(list);
        if (gap % 3 != 0) {
            throw std::logic_error("cannot shape the icon total");
        }
    }
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (adjustable(i)) {
            order.push_back(i);
        }
    }
    // Ordering by a hash of the path is repeatable and scatters the pictures, so a last round that
    // runs out of entries does not favour the start of the catalog.
    std::sort(order.begin(), order.end(), [&list](std::size_t a, std::size_t b) {
        return stableHash(list[a].path, 5) < stableHash(list[b].path, 5);
    });
    // The sign is kept: positive means entries to add, negative means entries to take away.
    std::int64_t entries = gap / 3;
    // Each round moves a picture by at most one entry, which spreads the change evenly. With 1000
    // entries and 300 pictures clear of their limits, three rounds are full and the fourth reaches
    // 100 pictures. A picture has at most 255 steps between 1 and 256 entries, so 512 rounds are
    // more than can be used.
    for (int round = 0; entries != 0 && round < 512; ++round) {
        for (std::size_t i : order) {
            if (entries == 0) {
                break;
            }
            Picture &p = list[i];
            int step = entries > 0 ? 1 : -1;
            int next = p.encoding.paletteEntries + step;
            int bytes = static_cast<int>(p.png.size()) + 3 * step;
            // A picture at a limit is passed over and the others take its share. The margin of 3
            // bytes below the top size keeps these steps from producing a second largest file.
            if (next < 1 || next > 256 || bytes > figures.largestIconBytes - 3 ||
                bytes < kMinIconBytes + 3) {
                continue;
            }
            p.encoding.paletteEntries = next;
            p.png.resize(static_cast<std::size_t>(bytes)); // placeholder; re-encoded at the end
            entries -= step;
        }
    }
    if (entries != 0) {
        throw std::logic_error("icon palettes cannot absorb the byte total");
    }
}

} // namespace

IconFigures shippedIconFigures() {
    return {kDistinctIconSizes, kPngBytes, kMaxIconBytes};
}

// The catalog is changed along the way: kinds, colours, sizes and variants are written into its
// items. The order matters, since look-alikes can be judged only once kinds and colours are
// chosen, and sizes follow from the kind.
IconSet makeIcons(Catalog &catalog, const IconFigures &figures) {
    nameNouns(catalog);
    chooseIconKinds(catalog);
    chooseIconColours(catalog);
    spreadLookAlikes(catalog);
    planPictures(catalog, readHandSetPictures(catalog), figures.distinctSizes);
    Pictures pictures = drawPictures(catalog);
    meetByteTotal(pictures, blankRecord(catalog).key, figures);
    IconSet set;
    for (Picture &p : pictures.list) {
        // Balancing only stretched or cut the buffers to the right length, so their contents are
        // not valid files. Encoding again with the final settings gives the real bytes, and the
        // total holds because each palette entry costs 3 bytes.
        p.png = encode(p);
        set.files.push_back({p.path, std::move(p.png)});
    }
    for (const auto &[key, index] : pictures.byKey) {
        set.byItem[key] = index;
    }
    // Twins were never drawn and have no index yet; they take their owner's, so both records show
    // the same file.
    for (Item &item : catalog.items()) {
        if (!item.icon.sharedWith.empty()) {
            set.byItem[item.key] = pictures.byKey.at(item.icon.sharedWith);
        }
    }
    return set;
}
