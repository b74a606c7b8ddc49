/*
 * Declares the functions that paint icons and gives the diagonal helper that slanted drawings
 * build on. Apart from drawAnimal() and the three-argument drawPetBell(), the drawing functions
 * take just a Canvas and a Style and return nothing, so the kind table can hold them as plain
 * function pointers and a caller can run any row alike. The Canvas receives the shapes and the
 * Style supplies the variations. Two small templates bring the animal drawings, which need a third
 * argument, into that same form. A new kind needs a declaration here, a definition in its group
 * and a row in the table.
 */
#pragma once
// The drawing of every icon kind, on a Canvas in box units. Each file icon_draw_<group>.cpp
// draws one group of kinds; the kind table (icon_kind_table.cpp) names the drawing of each kind.

#include "icon_canvas.h"
#include "icon_style.h"

namespace icon_art {

// A point on the bottom-left to top-right diagonal: `t` runs along it (0 at the
// bottom-left corner, kBox at the top-right one), `o` steps across it towards the
// bottom-right (negative: towards the top-left).
inline Pt diag(int t, int o) {
    // Going along `t` adds to u and takes from v, because v grows downwards, while `o` adds to
    // both. For example, diag(330, -38) is u = 292, v = kBox - 368. One step of either therefore
    // moves one unit on both axes, about 1.41 box units in length: a half-width of 38 comes out at
    // about 54. Radii and line widths are given to the Canvas directly and do not get this factor,
    // so the two kinds of number cannot be compared as they stand. Nothing is clamped, and a large
    // `t` or `o` lands outside the box.
    return Pt{t + o, kBox - t + o};
}

// Weapons and tools held in the hand (icon_draw_weapons.cpp)
void drawSword(Canvas &c, Style &s);
// Within this group only the sword, dagger, spear and pickaxe are placed with diag(), so a change
// to that helper moves these four and leaves the other weapons where they are.
void drawDagger(Canvas &c, Style &s);
void drawSpear(Canvas &c, Style &s);
void drawPickaxe(Canvas &c, Style &s);
void drawAxe(Canvas &c, Style &s);
void drawHammer(Canvas &c, Style &s);
void drawBow(Canvas &c, Style &s);
void drawGun(Canvas &c, Style &s);
void drawStaff(Canvas &c, Style &s);
void drawWand(Canvas &c, Style &s);
void drawTome(Canvas &c, Style &s);
void drawSummonStaff(Canvas &c, Style &s);
void drawWhip(Canvas &c, Style &s);
void drawFlail(Canvas &c, Style &s);
void drawBoomerang(Canvas &c, Style &s);
void drawYoyo(Canvas &c, Style &s);
void drawFishingRod(Canvas &c, Style &s);

// Ammunition and thrown weapons (icon_draw_ammo.cpp)
void drawArrow(Canvas &c, Style &s);
void drawBullet(Canvas &c, Style &s);
void drawThrown(Canvas &c, Style &s);
void drawBomb(Canvas &c, Style &s);
void drawBolt(Canvas &c, Style &s);
void drawDart(Canvas &c, Style &s);

// Things to eat, drink and pour (icon_draw_consumables.cpp)
void drawPotion(Canvas &c, Style &s);
void drawFood(Canvas &c, Style &s);
void drawBucket(Canvas &c, Style &s);
void drawMushroom(Canvas &c, Style &s);
void drawDye(Canvas &c, Style &s);

// Blocks, walls and platforms (icon_draw_blocks.cpp)
void drawBlock(Canvas &c, Style &s);
// The table pairs this drawing with Mat::BaseDark, while block, brick and platform have Mat::Base.
void drawWall(Canvas &c, Style &s);
void drawBrick(Canvas &c, Style &s);
void drawPlatform(Canvas &c, Style &s);

// Armour, clothing and accessories (icon_draw_armour.cpp)
void drawHelmet(Canvas &c, Style &s);
void drawChestplate(Canvas &c, Style &s);
void drawGreaves(Canvas &c, Style &s);
void drawBoots(Canvas &c, Style &s);
void drawRing(Canvas &c, Style &s);
void drawAmulet(Canvas &c, Style &s);
// Belongs to IconKind::Wings. The separate kind PartWing uses drawPartWing(), and since both have
// the same signature, swapping them in the table would still compile.
void drawWings(Canvas &c, Style &s);
void drawShield(Canvas &c, Style &s);
void drawGlove(Canvas &c, Style &s);
void drawCloak(Canvas &c, Style &s);
void drawHat(Canvas &c, Style &s);
void drawMask(Canvas &c, Style &s);
void drawBand(Canvas &c, Style &s);
void drawBracer(Canvas &c, Style &s);
void drawBelt(Canvas &c, Style &s);

// Crafting materials (icon_draw_materials.cpp)
void drawBar(Canvas &c, Style &s);
// Listed with Mat::Stone in the table, unlike the bar and the gem, which have Mat::Base.
void drawOre(Canvas &c, Style &s);
void drawGem(Canvas &c, Style &s);
void drawMaterial(Canvas &c, Style &s);
void drawSeed(Canvas &c, Style &s);
void drawPlant(Canvas &c, Style &s);
void drawFeather(Canvas &c, Style &s);
void drawBone(Canvas &c, Style &s);
void drawRope(Canvas &c, Style &s);
void drawChain(Canvas &c, Style &s);
void drawLens(Canvas &c, Style &s);
void drawEgg(Canvas &c, Style &s);
void drawCrystal(Canvas &c, Style &s);
void drawSoul(Canvas &c, Style &s);

// Furniture and crafting stations (icon_draw_furniture.cpp)
void drawChair(Canvas &c, Style &s);
void drawTable(Canvas &c, Style &s);
void drawDoor(Canvas &c, Style &s);
void drawChest(Canvas &c, Style &s);
void drawBed(Canvas &c, Style &s);
void drawStation(Canvas &c, Style &s);
void drawAnvil(Canvas &c, Style &s);
// Shares Mat::Stone in the table with the ore and the dispenser; the anvil and the general station
// have Mat::Base.
void drawFurnace(Canvas &c, Style &s);
void drawCrate(Canvas &c, Style &s);
void drawBookcase(Canvas &c, Style &s);
void drawClock(Canvas &c, Style &s);
void drawPot(Canvas &c, Style &s);
void drawSofa(Canvas &c, Style &s);
void drawPiano(Canvas &c, Style &s);
void drawDresser(Canvas &c, Style &s);
void drawWardrobe(Canvas &c, Style &s);
void drawBathtub(Canvas &c, Style &s);
void drawSink(Canvas &c, Style &s);
void drawBarrel(Canvas &c, Style &s);
void drawBench(Canvas &c, Style &s);
void drawSawmill(Canvas &c, Style &s);
void drawLoom(Canvas &c, Style &s);
void drawTinkerBench(Canvas &c, Style &s);
void drawStonecutter(Canvas &c, Style &s);
void drawJewelerBench(Canvas &c, Style &s);
void drawLectern(Canvas &c, Style &s);
void drawPottersWheel(Canvas &c, Style &s);
void drawAlchemyTable(Canvas &c, Style &s);
void drawSewingTable(Canvas &c, Style &s);
void drawDyeVat(Canvas &c, Style &s);
void drawCookingPot(Canvas &c, Style &s);
void drawKiln(Canvas &c, Style &s);
void drawAltar(Canvas &c, Style &s);
void drawKeg(Canvas &c, Style &s);
void drawWeaponRack(Canvas &c, Style &s);
void drawMailbox(Canvas &c, Style &s);

// Light sources (icon_draw_lights.cpp)
void drawTorch(Canvas &c, Style &s);
void drawCandle(Canvas &c, Style &s);
void drawLamp(Canvas &c, Style &s);
void drawLantern(Canvas &c, Style &s);
void drawChandelier(Canvas &c, Style &s);
void drawCandelabra(Canvas &c, Style &s);
void drawCampfire(Canvas &c, Style &s);

// Decorations (icon_draw_decorations.cpp)
void drawBanner(Canvas &c, Style &s);
void drawMusicBox(Canvas &c, Style &s);
void drawTrophy(Canvas &c, Style &s);
// Serves the general Statue kind only. The kinds named after an animal go through
// drawAnimalStatue() further down, so a change here does not reach them.
void drawStatue(Canvas &c, Style &s);
// The one drawing that the table pairs with Mat::Accent.
void drawPainting(Canvas &c, Style &s);
void drawTombstone(Canvas &c, Style &s);
// Paired with Mat::Paper in the table, as are the bowl and the fried egg.
void drawMapScrap(Canvas &c, Style &s);
void drawTotem(Canvas &c, Style &s);
void drawBirdCage(Canvas &c, Style &s);
void drawObelisk(Canvas &c, Style &s);
void drawScarecrow(Canvas &c, Style &s);
void drawSignboard(Canvas &c, Style &s);
void drawSignpost(Canvas &c, Style &s);
void drawStoneTablet(Canvas &c, Style &s);
void drawUrn(Canvas &c, Style &s);
void drawFlowerPot(Canvas &c, Style &s);
void drawArmorStand(Canvas &c, Style &s);
void drawMannequin(Canvas &c, Style &s);
void drawFishBowl(Canvas &c, Style &s);
void drawBeehive(Canvas &c, Style &s);
void drawWell(Canvas &c, Style &s);
void drawFountain(Canvas &c, Style &s);
void drawSandcastle(Canvas &c, Style &s);
void drawOrchestrion(Canvas &c, Style &s);

// Living creatures (icon_draw_creatures.cpp)
void drawFish(Canvas &c, Style &s);
void drawCritter(Canvas &c, Style &s);
void drawSlimFish(Canvas &c, Style &s);
void drawDeepFish(Canvas &c, Style &s);
void drawLongFish(Canvas &c, Style &s);
void drawBroadFish(Canvas &c, Style &s);
void drawSmallFish(Canvas &c, Style &s);
void drawFlatFish(Canvas &c, Style &s);
void drawEelFish(Canvas &c, Style &s);
void drawButterfly(Canvas &c, Style &s);
void drawDragonfly(Canvas &c, Style &s);
void drawLadybird(Canvas &c, Style &s);
void drawGrasshopper(Canvas &c, Style &s);

// Small carried things (icon_draw_trinkets.cpp)
void drawKey(Canvas &c, Style &s);
void drawCoin(Canvas &c, Style &s);
void drawHook(Canvas &c, Style &s);
void drawBag(Canvas &c, Style &s);
// The drawing of IconKind::Bell. It is a different function from drawPetBell() below, which also
// needs to know an animal.
void drawBell(Canvas &c, Style &s);
void drawMirror(Canvas &c, Style &s);
void drawSaddle(Canvas &c, Style &s);
void drawOrb(Canvas &c, Style &s);
void drawStar(Canvas &c, Style &s);
void drawHeart(Canvas &c, Style &s);
void drawBalloon(Canvas &c, Style &s);

// Ranged weapons drawn whole (icon_draw_ranged.cpp)
void drawCrossbow(Canvas &c, Style &s);
void drawSlingshot(Canvas &c, Style &s);
void drawBlowpipe(Canvas &c, Style &s);
// Has its own kind, LongGun, beside the Gun kind that drawGun() serves; neither calls on the
// other's row.
void drawLongGun(Canvas &c, Style &s);
void drawBlunderbuss(Canvas &c, Style &s);
void drawLauncher(Canvas &c, Style &s);

// Dishes, produce and leaves (icon_draw_dishes.cpp)
void drawBowl(Canvas &c, Style &s);
void drawRoast(Canvas &c, Style &s);
void drawFriedEgg(Canvas &c, Style &s);
void drawPie(Canvas &c, Style &s);
void drawBread(Canvas &c, Style &s);
void drawRiceBall(Canvas &c, Style &s);
void drawLeaves(Canvas &c, Style &s);
void drawCarrot(Canvas &c, Style &s);
void drawCheeseWedge(Canvas &c, Style &s);
void drawCornCob(Canvas &c, Style &s);
void drawChili(Canvas &c, Style &s);
void drawCocoaPod(Canvas &c, Style &s);

// Gadgets and toys (icon_draw_gadgets.cpp)
void drawDrone(Canvas &c, Style &s);
void drawToyDuck(Canvas &c, Style &s);
void drawUmbrella(Canvas &c, Style &s);
void drawHorn(Canvas &c, Style &s);
void drawWrench(Canvas &c, Style &s);
void drawMinecart(Canvas &c, Style &s);
void drawTrap(Canvas &c, Style &s);
void drawSpikes(Canvas &c, Style &s);
// Paired with Mat::Stone in the table, while the trap and the spikes have Mat::Base.
void drawDispenser(Canvas &c, Style &s);
void drawKite(Canvas &c, Style &s);

// Tools and gadgets that tell the world or catch things (icon_draw_tools.cpp)
void drawSextant(Canvas &c, Style &s);
void drawPedometer(Canvas &c, Style &s);
void drawRadio(Canvas &c, Style &s);
void drawWireCutter(Canvas &c, Style &s);
void drawBugNet(Canvas &c, Style &s);
void drawConch(Canvas &c, Style &s);

// Musical instruments and notes (icon_draw_instruments.cpp)
void drawHarp(Canvas &c, Style &s);
void drawLute(Canvas &c, Style &s);
void drawGuitar(Canvas &c, Style &s);
void drawBanjo(Canvas &c, Style &s);
void drawViolin(Canvas &c, Style &s);
void drawDrum(Canvas &c, Style &s);
void drawTambourine(Canvas &c, Style &s);
void drawFlute(Canvas &c, Style &s);
void drawOcarina(Canvas &c, Style &s);
void drawAccordion(Canvas &c, Style &s);
void drawBagpipe(Canvas &c, Style &s);
void drawMusicNote(Canvas &c, Style &s);

// Dice by their number of faces (icon_draw_dice.cpp)
void drawDie4(Canvas &c, Style &s);
void drawDie6(Canvas &c, Style &s);
void drawDie8(Canvas &c, Style &s);
void drawDie10(Canvas &c, Style &s);
void drawDie12(Canvas &c, Style &s);
void drawDie20(Canvas &c, Style &s);

// Headwear (icon_draw_headwear.cpp)
void drawTopHat(Canvas &c, Style &s);
void drawStrawHat(Canvas &c, Style &s);
void drawBowlerHat(Canvas &c, Style &s);
void drawSunHat(Canvas &c, Style &s);
void drawBeret(Canvas &c, Style &s);
void drawFez(Canvas &c, Style &s);
void drawBandana(Canvas &c, Style &s);
void drawFlowerCrown(Canvas &c, Style &s);
void drawGoggles(Canvas &c, Style &s);
void drawHeadband(Canvas &c, Style &s);
void drawTiara(Canvas &c, Style &s);
void drawWitchHat(Canvas &c, Style &s);
void drawPartyHat(Canvas &c, Style &s);
void drawBunnyEars(Canvas &c, Style &s);
void drawCatEars(Canvas &c, Style &s);
void drawAntlers(Canvas &c, Style &s);
void drawHalo(Canvas &c, Style &s);
void drawMonocle(Canvas &c, Style &s);
void drawEyepatch(Canvas &c, Style &s);
void drawMustache(Canvas &c, Style &s);
void drawCrown(Canvas &c, Style &s);
void drawCirclet(Canvas &c, Style &s);

// Parts of creatures (icon_draw_parts.cpp)
void drawPartWing(Canvas &c, Style &s);
void drawFang(Canvas &c, Style &s);
void drawClaw(Canvas &c, Style &s);
void drawPelt(Canvas &c, Style &s);
void drawTail(Canvas &c, Style &s);
void drawShell(Canvas &c, Style &s);
void drawEye(Canvas &c, Style &s);
void drawSkull(Canvas &c, Style &s);
void drawScale(Canvas &c, Style &s);
void drawGel(Canvas &c, Style &s);
void drawSilk(Canvas &c, Style &s);
void drawVenom(Canvas &c, Style &s);
void drawPincer(Canvas &c, Style &s);
void drawCrabLeg(Canvas &c, Style &s);
void drawInsectLeg(Canvas &c, Style &s);
void drawSpiderLeg(Canvas &c, Style &s);
void drawScythe(Canvas &c, Style &s);
void drawScalyFoot(Canvas &c, Style &s);
void drawDiggingPaw(Canvas &c, Style &s);
void drawTalon(Canvas &c, Style &s);
void drawHoof(Canvas &c, Style &s);
void drawTusk(Canvas &c, Style &s);
void drawIncisor(Canvas &c, Style &s);
void drawSharkTooth(Canvas &c, Style &s);
void drawStinger(Canvas &c, Style &s);
void drawSerpentFang(Canvas &c, Style &s);
void drawSpiderFang(Canvas &c, Style &s);
void drawBeak(Canvas &c, Style &s);
void drawBushyTail(Canvas &c, Style &s);
void drawScalyTail(Canvas &c, Style &s);
void drawStingerTail(Canvas &c, Style &s);
void drawRatTail(Canvas &c, Style &s);
void drawTentacle(Canvas &c, Style &s);
void drawTongue(Canvas &c, Style &s);
void drawWhisker(Canvas &c, Style &s);
void drawAntenna(Canvas &c, Style &s);
void drawInsectWing(Canvas &c, Style &s);
void drawMothWing(Canvas &c, Style &s);
void drawSlenderPincer(Canvas &c, Style &s);
void drawPaw(Canvas &c, Style &s);
void drawFeatheredTalon(Canvas &c, Style &s);
void drawRootedTooth(Canvas &c, Style &s);
void drawPairedFangs(Canvas &c, Style &s);
void drawToothRow(Canvas &c, Style &s);
void drawScorpionSting(Canvas &c, Style &s);
void drawLeafWing(Canvas &c, Style &s);
void drawMembrane(Canvas &c, Style &s);
void drawVeil(Canvas &c, Style &s);
void drawSharkFin(Canvas &c, Style &s);
void drawRibbonFin(Canvas &c, Style &s);
void drawEar(Canvas &c, Style &s);
void drawSnout(Canvas &c, Style &s);
void drawEyestalk(Canvas &c, Style &s);
void drawCompoundEye(Canvas &c, Style &s);
void drawHoneycomb(Canvas &c, Style &s);
void drawSpiralShell(Canvas &c, Style &s);

// Animal statues, one silhouette per animal (icon_draw_statues.cpp)
enum class StatueAnimal {
    // Values count up from 0 in this order, and the order has a meaning: the pets come first. A
    // new animal that is not a pet therefore goes after them, and a new pet must not be added at
    // the end. The statue rows of the kind table name these values one by one, so a new animal
    // appears as a statue kind only once it has a row and an IconKind of its own.
    Fox,
    Kitten,
    Puppy,
    Owlet,
    Turtle,
    Hedgehog,
    Bunny,
    Lamb,
    Piglet,
    Chick,
    Duckling,
    Ferret,
    Squirrel,
    Frog,
    Mouse,
    Penguin,
    Seal,
    Panda,
    Koala,
    Sloth,
    Otter,
    Raccoon,
    Gecko,
    Parrot,
    Hamster,
    Firefly,
    Yak,
    Camel,
    Warhorse,
    GiantTortoise,
    // Not an animal but the number of them, 30 with the present list. It has to stay last to keep
    // that value, and it is not meant as an argument for the drawing functions below.
    Count
};
// Common entry for the animal statues, with the animal chosen at run time. Its third argument
// keeps it from being stored in the kind table directly, which is what the template below is for.
void drawAnimal(Canvas &c, Style &s, StatueAnimal animal);
// Fixes the animal at compile time, which leaves a function with the usual two parameters.
// drawAnimalStatue<StatueAnimal::Fox>, for instance, is a separate function whose address fits a
// table row and which calls drawAnimal() with Fox. The body has to stay in the header so that the
// table can instantiate it for each animal it lists.
template <StatueAnimal A> void drawAnimalStatue(Canvas &c, Style &s) {
    drawAnimal(c, s, A);
}
// A pet's bell shows its animal (the first animals of StatueAnimal are the pets).
void drawPetBell(Canvas &c, Style &s, StatueAnimal animal);
// Does for the pet bells what drawAnimalStatue() does for the statues. It shares its name with the
// function above, but the call inside passes three arguments and this template takes two, so the
// call reaches that function and does not recurse. The three-argument declaration must stay ahead
// of this template, where the call can find it.
template <StatueAnimal A> void drawPetBell(Canvas &c, Style &s) {
    drawPetBell(c, s, A);
}

} // namespace icon_art
