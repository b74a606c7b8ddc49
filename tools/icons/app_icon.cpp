#include "app_icon.h"

#include "icon_canvas.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

using icon_art::Canvas;
using icon_art::Mat;
using icon_art::Pt;
using icon_art::Shade;

namespace {

// How much the drawing shows; the small sizes leave out what would blur into noise.
enum class Detail { Small, Medium, Large, Huge };

Detail detailFor(int size) {
    if (size <= 24) {
        return Detail::Small;
    }
    if (size <= 48) {
        return Detail::Medium;
    }
    return size <= 128 ? Detail::Large : Detail::Huge;
}

// The icon's own palette, one material per part.
constexpr Mat kCover = Mat::Base;
constexpr Mat kSpine = Mat::BaseDark;
constexpr Mat kClasp = Mat::Accent;
constexpr Mat kBerry = Mat::Gem;
constexpr Mat kLeaf = Mat::Sky;
constexpr Mat kStem = Mat::Stone;
constexpr Mat kPages = Mat::Paper;
constexpr Mat kLens = Mat::Glass;
constexpr Mat kRim = Mat::Iron;
constexpr Mat kHandle = Mat::Wood;
constexpr Mat kInk = Mat::String;

using Ramps = std::array<std::array<Rgb, 5>, static_cast<int>(Mat::Count)>;

Ramps appIconRamps() {
    Ramps ramps{};
    const auto set = [&](Mat m, Rgb c) {
        ramps[static_cast<int>(m)] = icon_art::colourRamp(c);
    };
    set(kCover, Rgb{52, 128, 74});
    set(kSpine, Rgb{36, 92, 56});
    set(kClasp, Rgb{232, 186, 60});
    set(kBerry, Rgb{150, 34, 86});
    set(kLeaf, Rgb{120, 196, 84});
    set(kStem, Rgb{112, 64, 84});
    set(kPages, Rgb{240, 230, 200});
    set(kLens, Rgb{178, 220, 240});
    set(kRim, Rgb{120, 124, 138});
    set(kHandle, Rgb{150, 100, 58});
    set(kInk, Rgb{22, 16, 30});
    return ramps;
}

void drawBook(Canvas &c, Detail detail) {
    // The page block shows below and right of the cover.
    c.rect(200, 110, 900, 950, kPages);
    if (detail >= Detail::Large) {
        const int step = detail == Detail::Huge ? 45 : 70;
        for (int v = 180; v < 880; v += step) {
            c.rect(832, v, 890, v + 18, kPages, icon_art::Dark);
        }
        for (int u = 260; u < 820; u += step) {
            c.rect(u, 905, u + 18, 940, kPages, icon_art::Dark);
        }
    }
    c.rect(80, 50, 830, 900, kCover);
    c.rect(80, 50, detail == Detail::Small ? 200 : 220, 900, kSpine);
    if (detail != Detail::Small) {
        // Bands across the spine.
        c.rect(80, 150, 220, 200, kClasp);
        c.rect(80, 750, 220, 800, kClasp);
        // Corner guards on the cover's free corners.
        c.polygon({{690, 50}, {830, 50}, {830, 190}}, kClasp);
        c.polygon({{690, 900}, {830, 900}, {830, 760}}, kClasp);
    }
    if (detail == Detail::Huge) {
        // Stitches down the spine's edge.
        for (int v = 250; v < 720; v += 40) {
            c.rect(240, v, 252, v + 20, kClasp, icon_art::Light);
        }
    }
}

void drawBramble(Canvas &c, Detail detail) {
    if (detail == Detail::Small) {
        c.ellipse(340, 300, 70, 110, kLeaf);
        c.ellipse(520, 360, 120, 120, kBerry);
        return;
    }
    // A thorny stem arching over the cover, a leaf on each side and a berry hanging from it.
    const int stemWidth = detail == Detail::Large ? 22 : 14;
    c.polyline({{300, 620}, {360, 340}, {470, 210}, {620, 190}}, stemWidth, kStem);
    c.polygon({{360, 340}, {250, 230}, {230, 330}, {290, 400}}, kLeaf);
    c.polygon({{470, 210}, {560, 100}, {640, 120}, {600, 240}}, kLeaf);
    if (detail >= Detail::Large) {
        // Leaf veins and thorns.
        c.line({360, 340}, {260, 260}, 6, kLeaf, icon_art::Dark);
        c.line({470, 210}, {610, 130}, 6, kLeaf, icon_art::Dark);
        c.line({330, 480}, {280, 470}, 8, kStem);
        c.line({420, 260}, {400, 200}, 8, kStem);
    }
    const int cu = 520;
    const int cv = 420;
    if (detail >= Detail::Large) {
        // A cluster of drupelets, each with its own shine on the biggest size.
        constexpr std::array kDrupelets = {Pt{470, 360}, Pt{570, 360}, Pt{440, 450}, Pt{520, 430},
                                           Pt{600, 450}, Pt{480, 530}, Pt{560, 530}, Pt{520, 610}};
        for (const Pt p : kDrupelets) {
            c.ellipse(p.u, p.v, 64, 64, kBerry);
        }
        if (detail == Detail::Huge) {
            for (const Pt p : kDrupelets) {
                c.ellipse(p.u - 20, p.v - 20, 14, 14, kBerry, icon_art::Bright);
            }
        }
    } else {
        c.ellipse(cu, cv + 40, 140, 150, kBerry);
    }
    c.line({cu, 230}, {cu, cv - 80}, stemWidth, kStem);
}

void drawMagnifier(Canvas &c, Detail detail) {
    const int cu = 720;
    const int cv = 730;
    const bool small = detail == Detail::Small;
    c.line({cu + 120, cv + 120}, {small ? 900 : 930, small ? 900 : 930}, small ? 70 : 60, kHandle);
    c.ellipse(cu, cv, small ? 210 : 200, small ? 210 : 200, kRim);
    c.ellipse(cu, cv, small ? 120 : 140, small ? 120 : 140, kLens);
    if (detail != Detail::Small) {
        // A glint on the glass.
        c.ellipse(cu - 55, cv - 55, 30, 30, kLens, icon_art::Bright);
    }
}

// Above 48 pixels a one-pixel outline looks thin next to the item icons at their size, so the
// big sizes get a broader ink edge around the whole drawing.
void broadenOutline(Canvas &c, int size) {
    const int extra = size / 64;
    for (int step = 0; step < extra; ++step) {
        std::vector<std::pair<int, int>> ring;
        for (int y = 0; y < c.height(); ++y) {
            for (int x = 0; x < c.width(); ++x) {
                if (c.at(x, y) != Mat::Empty) {
                    continue;
                }
                if (c.at(x - 1, y) != Mat::Empty || c.at(x + 1, y) != Mat::Empty ||
                    c.at(x, y - 1) != Mat::Empty || c.at(x, y + 1) != Mat::Empty) {
                    ring.emplace_back(x, y);
                }
            }
        }
        for (const auto &[x, y] : ring) {
            c.pixel(x, y, kInk, icon_art::Outline, true);
        }
    }
}

} // namespace

IconImage drawAppIcon(int size) {
    size = std::max(size, 8);
    Canvas canvas(size, size);
    const Detail detail = detailFor(size);
    // Every part keeps 20 box units (1/50 of the side) clear of the edge, room for the ink
    // that the big sizes gain.
    drawBook(canvas, detail);
    drawBramble(canvas, detail);
    drawMagnifier(canvas, detail);
    broadenOutline(canvas, size);
    return canvas.render(appIconRamps(), canvas.resolveShades());
}

std::vector<Rgb> appIconColours() {
    std::vector<Rgb> colours;
    for (const auto &ramp : appIconRamps()) {
        colours.insert(colours.end(), ramp.begin(), ramp.end());
    }
    return colours;
}
