/*
 * Turns a kind, two colours and a variant number into finished pixels. The kind's own draw
 * function first puts materials on a canvas, the canvas then resolves one shade from 0 to 4 per
 * pixel, and the variant marks change up to two of those shades. Colour comes in only at the last
 * step, when each material and shade is looked up in a table of five-step ramps. The steps depend
 * on that order, since the marks need resolved shades and must be in place before rendering.
 */
#include "icon_art.h"

#include "icon_canvas.h"
#include "icon_kind_table.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <utility>

using icon_art::Canvas;
using icon_art::Mat;

namespace {

// Gem stones set into hilts, rings and staves; the variant picks one.
constexpr std::array<Rgb, 8> kGemColours = {{{220, 40, 60},
                                             {50, 120, 230},
                                             {40, 190, 90},
                                             {170, 70, 220},
                                             {240, 180, 40},
                                             {60, 210, 220},
                                             {245, 245, 250},
                                             {240, 110, 170}}};

// Mixes the bits so that neighbouring variants get unrelated seeds. It uses only unsigned 64-bit
// arithmetic, whose wrapping is well defined, so the seeds are the same on every platform.
std::uint64_t splitmix64(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

Rgb scale(Rgb c, int percent) {
    return Rgb{static_cast<std::uint8_t>(std::min(c.r * percent / 100, 255)),
               static_cast<std::uint8_t>(std::min(c.g * percent / 100, 255)),
               static_cast<std::uint8_t>(std::min(c.b * percent / 100, 255))};
}

// percentB 0 gives a and 100 gives b. The difference may be negative, so it is worked out as int;
// blending 255 towards 220 by 25 percent gives 255 - 8 = 247.
Rgb blend(Rgb a, Rgb b, int percentB) {
    return Rgb{static_cast<std::uint8_t>(a.r + (b.r - a.r) * percentB / 100),
               static_cast<std::uint8_t>(a.g + (b.g - a.g) * percentB / 100),
               static_cast<std::uint8_t>(a.b + (b.b - a.b) * percentB / 100)};
}

using Ramps = std::array<std::array<Rgb, 5>, static_cast<int>(Mat::Count)>;

// Each material named here gets its own five-step ramp; one left out keeps the zeroed entries from
// the initialiser. The Stone, Flame and Sky ramps take a share of the item's colours, while Wood,
// Paper, Iron and others look the same on every item.
Ramps materialRamps(Rgb base, Rgb accent, Rgb gem) {
    Ramps ramps{};
    const auto set = [&](Mat m, Rgb c) {
        ramps[static_cast<int>(m)] = icon_art::colourRamp(c);
    };
    set(Mat::Base, base);
    set(Mat::BaseDark, scale(base, 72));
    set(Mat::Accent, accent);
    set(Mat::AccentDark, scale(accent, 72));
    set(Mat::Gem, gem);
    set(Mat::Stone, blend(Rgb{124, 120, 128}, accent, 12));
    set(Mat::Wood, Rgb{150, 100, 58});
    set(Mat::Paper, Rgb{236, 226, 196});
    set(Mat::Glass, Rgb{196, 216, 232});
    set(Mat::Flame, blend(Rgb{255, 170, 40}, base, 25));
    set(Mat::Glow, Rgb{255, 236, 150});
    set(Mat::String, Rgb{228, 224, 212});
    set(Mat::Iron, Rgb{100, 102, 114});
    set(Mat::Sky, blend(base, Rgb{255, 255, 255}, 40));
    return ramps;
}

// Shade steps for the variant marks, indexed by the pixel's own shade, chosen so that a
// glint, a nick and both together always differ from the pixel and from each other.
constexpr std::array<std::uint8_t, 5> kGlintShade = {2, 3, 4, 1, 2};
constexpr std::array<std::uint8_t, 5> kNickShade = {1, 2, 1, 2, 3};
constexpr std::array<std::uint8_t, 5> kBothShade = {3, 4, 3, 4, 1};

// Pixels that may carry the variant marks: flat interior pixels of the kind's main
// material where there are enough, else any pixel of it, else any drawn pixel.
std::vector<std::size_t> markCandidates(const std::vector<Mat> &mats,
                                        const std::vector<std::uint8_t> &shades, Mat main) {
    constexpr std::size_t kEnough = 16;
    const std::size_t n = mats.size();
    const Mat *m = mats.data();
    const std::uint8_t *s = shades.data();
    std::size_t flat = 0, ofMain = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (m[i] == main) {
            ++ofMain;
            flat += s[i] == icon_art::Mid ? 1 : 0;
        }
    }
    // count is an upper limit that sizes the list once. The scan stops when it is reached, and the
    // resize drops unused slots, as in the last fallback, where n covers the whole canvas.
    const auto pick = [&](auto wanted, std::size_t count) {
        std::vector<std::size_t> chosen(count);
        std::size_t k = 0;
        for (std::size_t i = 0; i < n && k < count; ++i) {
            if (wanted(i)) {
                chosen.data()[k++] = i;
            }
        }
        chosen.resize(k);
        return chosen;
    };
    if (flat >= kEnough) {
        return pick([&](std::size_t i) { return m[i] == main && s[i] == icon_art::Mid; }, flat);
    }
    if (ofMain >= kEnough) {
        return pick([&](std::size_t i) { return m[i] == main; }, ofMain);
    }
    return pick([&](std::size_t i) { return m[i] != Mat::Empty; }, n);
}

// Marks two pixels (a glint and a nick) chosen by the variant number itself, so that
// variants below (n + 1)^2 never collide for n candidate pixels.
void applyVariantMarks(const std::vector<Mat> &mats, std::vector<std::uint8_t> &shades, Mat main,
                       std::uint32_t variant) {
    std::vector<std::size_t> candidates = markCandidates(mats, shades, main);
    const std::size_t n = candidates.size();
    if (n == 0) {
        return;
    }
    // Visit candidates in a scattered order, so neighbouring variants mark distant pixels.
    std::size_t stride = n * 5 / 8 + 1;
    // A stride sharing no factor with n makes k * stride % n reach each candidate exactly once.
    // For n = 16 it starts at 11, which already fits; for n = 2 it starts at 2 and moves on to 3.
    while (std::gcd(stride, n) != 1) {
        ++stride;
    }
    const auto candidate = [&](std::size_t k) {
        return candidates[(k * stride) % n];
    };
    // Each mark has n places plus the value n for "not drawn", hence n + 1 choices. With n = 16,
    // variant 20 gives glint 3 and nick 1, which land on candidates 33 % 16 = 1 and 11, while
    // variant 288 gives 16 and 16 and leaves the icon unmarked.
    const std::uint64_t k = variant % ((n + 1) * (n + 1));
    const std::size_t glint = k % (n + 1);
    const std::size_t nick = k / (n + 1);
    // Applying the two tables in turn to one pixel could undo the difference: shade 0 would go to
    // 2 and then to 1, the same as a nick alone. The combined table gives 3 instead.
    if (glint < n && nick < n && glint == nick) {
        const std::size_t i = candidate(glint);
        shades[i] = kBothShade[shades[i]];
        return;
    }
    if (glint < n) {
        const std::size_t i = candidate(glint);
        shades[i] = kGlintShade[shades[i]];
    }
    if (nick < n) {
        const std::size_t i = candidate(nick);
        shades[i] = kNickShade[shades[i]];
    }
}

} // namespace

std::optional<IconMark> iconMarkFromName(std::string_view name) {
    // The match is exact, including case. A new IconMark needs a row here too, or its name is not
    // found.
    static constexpr std::pair<std::string_view, IconMark> kNames[] = {
        {"Stripe", kMarkStripe},      {"Bars", kMarkBars},         {"Spots", kMarkSpots},
        {"Scales", kMarkScales},      {"Whiskers", kMarkWhiskers}, {"Barbels", kMarkBarbels},
        {"SpinyFin", kMarkSpinyFin},  {"Belly", kMarkBelly},       {"ForkedTail", kMarkForkedTail},
        {"HookedJaw", kMarkHookedJaw}};
    for (const auto &[n, mark] : kNames) {
        if (n == name) {
            return mark;
        }
    }
    return std::nullopt;
}

IconImage drawIcon(IconKind kind, Rgb base, Rgb accent, int width, int height,
                   std::uint32_t variant, std::uint32_t marks) {
    // The returned image has the clamped size, so callers should read its width and height rather
    // than assume the ones they asked for.
    width = std::clamp(width, kIconMinWidth, kIconMaxWidth);
    height = std::clamp(height, kIconMinHeight, kIconMaxHeight);
    Canvas canvas(width, height);
    if (kind == IconKind::Blank) {
        return canvas.render(
            Ramps{}, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height, 0));
    }
    // The variant is widened before the shift so that its top 8 bits are not lost.
    const std::uint64_t seed =
        splitmix64((std::uint64_t{variant} << 8) ^ static_cast<std::uint64_t>(kind));
    icon_art::Style style(seed, marks);
    const Rgb gem = kGemColours[style.pick(static_cast<int>(kGemColours.size()))];
    const icon_art::IconKindEntry &entry = icon_art::iconKindEntry(kind);
    entry.draw(canvas, style);
    std::vector<std::uint8_t> shades = canvas.resolveShades();
    // entry.marks is the material that should carry the glint and nick, not the IconMark bits,
    // which went into the style above. Only shades change here, so the silhouette stays the same.
    applyVariantMarks(canvas.materials(), shades, entry.marks, variant);
    return canvas.render(materialRamps(base, accent, gem), shades);
}
