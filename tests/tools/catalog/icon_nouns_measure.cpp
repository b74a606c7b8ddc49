// icon_nouns_measure: the distances the icon noun check's limits were chosen from. Prints, for
// every kind, how far its own icons stray across colours and variants, and the closest other
// kinds; then the pairs of kinds within the limits.

#include "icon_nouns_check.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// A colour number picks the same entry from kBases and kAccents, so the two arrays are four pairs.
// The loops in main count to 4, so a pair added here is measured only if they are raised too.
const Rgb kBases[] = {{150, 100, 60}, {70, 120, 200}, {230, 190, 70}, {60, 50, 70}};
const Rgb kAccents[] = {{90, 60, 40}, {200, 200, 210}, {180, 50, 60}, {236, 240, 246}};

// `colour` must be 0 to 3, as it indexes both arrays directly. Drawing at kCompareSize gives
// iconDistance the size it expects.
IconImage draw(IconKind kind, int colour, std::uint32_t variant) {
    return drawIcon(kind, kBases[colour], kAccents[colour], kCompareSize, kCompareSize, variant);
}

} // namespace

int main() {
    std::vector<IconKind> kinds;
    for (const IconKind kind : allIconKinds()) {
        if (kind != IconKind::Blank) {
            kinds.push_back(kind);
        }
    }
    // Within a kind: the largest distances between its first icon and others of its kind.
    double worstSilhouette = 0, worstShading = 0;
    std::string worstSilhouetteKind, worstShadingKind;
    double worstRecolour = 0;
    std::string worstRecolourKind;
    for (const IconKind kind : kinds) {
        const IconImage first = draw(kind, 0, 1);
        // Starts at 1 because colour 0 with variant 1 is the reference icon itself. The variant
        // stays fixed, so only the colours change. Shading can still be above 0 where two
        // neighbouring shades fall together in one colouring but not in the other.
        for (int colour = 1; colour < 4; ++colour) {
            const IconDistance d = iconDistance(first, draw(kind, colour, 1));
            if (std::max(d.silhouette, d.shading) > worstRecolour) {
                worstRecolour = std::max(d.silhouette, d.shading);
                worstRecolourKind = std::string(iconKindName(kind));
            }
        }
        for (int colour = 0; colour < 4; ++colour) {
            // The reference icon comes up here too, at distance 0, which the strict comparisons
            // below ignore. The two maxima are tracked apart, so they may belong to different
            // kinds.
            for (std::uint32_t variant : {1u, 2u, 3u, 77u, 12345u}) {
                const IconDistance d = iconDistance(first, draw(kind, colour, variant));
                if (d.silhouette > worstSilhouette) {
                    worstSilhouette = d.silhouette;
                    worstSilhouetteKind = std::string(iconKindName(kind));
                }
                if (d.shading > worstShading) {
                    worstShading = d.shading;
                    worstShadingKind = std::string(iconKindName(kind));
                }
            }
        }
    }
    std::printf("one icon in 4 colours: both distances up to %.2f (%s)\n", worstRecolour,
                worstRecolourKind.c_str());
    std::printf("within one kind (4 colours x 5 variants): silhouette up to %.2f (%s), shading "
                "up to %.2f (%s)\n",
                worstSilhouette, worstSilhouetteKind.c_str(), worstShading,
                worstShadingKind.c_str());
    // Between kinds: every pair, closest first by silhouette.
    struct Pair {
        IconKind a, b;
        IconDistance d;
    };
    std::vector<Pair> pairs;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const IconImage a = draw(kinds[i], 0, 1);
        for (std::size_t j = i + 1; j < kinds.size(); ++j) {
            // The second icon gets other colours and another variant, so a small distance doesn't
            // depend on both sharing them.
            pairs.push_back({kinds[i], kinds[j], iconDistance(a, draw(kinds[j], 1, 2))});
        }
    }
    // Ordered by the sum of both distances: 0.08 and 0.31 (0.39) come before 0.00 and 0.50. A pair
    // within both limits sums to at most 0.30.
    std::sort(pairs.begin(), pairs.end(), [](const Pair &x, const Pair &y) {
        return x.d.silhouette + x.d.shading < y.d.silhouette + y.d.shading;
    });
    std::printf("\nclosest pairs of kinds (silhouette + shading):\n");
    std::printf("%-22s %-22s %10s %8s %s\n", "kind", "kind", "silhouette", "shading", "");
    for (std::size_t i = 0; i < std::min<std::size_t>(40, pairs.size()); ++i) {
        const Pair &p = pairs[i];
        // The limits themselves count as alike, as in findNounsWithoutOwnDrawing, which passes
        // over a pair only when a distance is above its limit.
        const bool alike = p.d.silhouette <= kMaxSameSilhouette && p.d.shading <= kMaxSameShading;
        std::printf("%-22s %-22s %10.2f %8.2f %s\n", std::string(iconKindName(p.a)).c_str(),
                    std::string(iconKindName(p.b)).c_str(), p.d.silhouette, p.d.shading,
                    alike ? "ALIKE" : "");
    }
    return 0;
}
