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
    return Pt{t + o, kBox - t + o};
}

// Weapons and tools held in the hand (icon_draw_weapons.cpp)
void drawSword(Canvas &c, Style &s);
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

// Things to eat, drink and pour (icon_draw_consumables.cpp)
void drawPotion(Canvas &c, Style &s);
void drawFood(Canvas &c, Style &s);
void drawBucket(Canvas &c, Style &s);
void drawMushroom(Canvas &c, Style &s);
void drawDye(Canvas &c, Style &s);

// Blocks, walls and platforms (icon_draw_blocks.cpp)
void drawBlock(Canvas &c, Style &s);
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
void drawWings(Canvas &c, Style &s);
void drawShield(Canvas &c, Style &s);
void drawGlove(Canvas &c, Style &s);
void drawCloak(Canvas &c, Style &s);
void drawHat(Canvas &c, Style &s);
void drawMask(Canvas &c, Style &s);

// Crafting materials (icon_draw_materials.cpp)
void drawBar(Canvas &c, Style &s);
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
void drawFurnace(Canvas &c, Style &s);
void drawCrate(Canvas &c, Style &s);
void drawBookcase(Canvas &c, Style &s);
void drawClock(Canvas &c, Style &s);
void drawPot(Canvas &c, Style &s);

// Light sources (icon_draw_lights.cpp)
void drawTorch(Canvas &c, Style &s);
void drawCandle(Canvas &c, Style &s);
void drawLamp(Canvas &c, Style &s);
void drawLantern(Canvas &c, Style &s);
void drawChandelier(Canvas &c, Style &s);

// Decorations (icon_draw_decorations.cpp)
void drawBanner(Canvas &c, Style &s);
void drawMusicBox(Canvas &c, Style &s);
void drawTrophy(Canvas &c, Style &s);
void drawStatue(Canvas &c, Style &s);
void drawPainting(Canvas &c, Style &s);
void drawTombstone(Canvas &c, Style &s);

// Living creatures (icon_draw_creatures.cpp)
void drawFish(Canvas &c, Style &s);
void drawCritter(Canvas &c, Style &s);

// Small carried things (icon_draw_trinkets.cpp)
void drawKey(Canvas &c, Style &s);
void drawCoin(Canvas &c, Style &s);
void drawHook(Canvas &c, Style &s);
void drawBag(Canvas &c, Style &s);
void drawBell(Canvas &c, Style &s);
void drawMirror(Canvas &c, Style &s);
void drawSaddle(Canvas &c, Style &s);
void drawOrb(Canvas &c, Style &s);
void drawStar(Canvas &c, Style &s);
void drawHeart(Canvas &c, Style &s);

} // namespace icon_art
