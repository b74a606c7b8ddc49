#include "icon_nouns_check.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <map>
#include <set>
#include <sstream>

namespace {

// Nouns that name one kind of thing, so a player expects one picture for all of them.
const std::vector<std::vector<std::string>> kSharedDrawingGroups = {
    // Plucked necks: one long-necked string instrument in pixel art.
    {"Lute", "Guitar", "Banjo"},
    // Ovens that smelt metal are one furnace, by whatever name the smith calls it.
    {"Furnace", "Forge", "Starforge", "Dragon Forge"},
    // A furniture set's workbench is the crafting station of that name.
    {"Workbench"},
};

// What a sample is: its family and noun (a pet's bell and the bell a smith casts are two
// things), or the group its noun is in, whatever the family.
std::string identityOf(const NounSample &s) {
    for (const std::vector<std::string> &group : kSharedDrawingGroups) {
        if (std::find(group.begin(), group.end(), s.noun) != group.end()) {
            return "group of " + group.front();
        }
    }
    return nounLabel(s);
}

// A drawing reduced to what stays when its colours change: where it covers the box, and which
// neighbouring pixels differ in colour (the edges between its parts, shades and outline).
struct Look {
    std::array<std::uint32_t, kCompareSize> rows{};
    std::array<std::uint32_t, kCompareSize> rightEdges{}; // pixel and its right neighbour differ
    std::array<std::uint32_t, kCompareSize> downEdges{};  // pixel and the one below differ
};

Look lookOf(const IconImage &image) {
    Look look;
    const int w = std::min(image.width, kCompareSize);
    const int h = std::min(image.height, kCompareSize);
    const auto colour = [&image](int x, int y) {
        const std::uint8_t *p = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
        return p[3] == 0 ? 0u : (0xff000000u | p[0] << 16 | p[1] << 8 | p[2]);
    };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::uint32_t here = colour(x, y);
            if (here == 0) {
                continue;
            }
            look.rows[y] |= 1u << x;
            if (x + 1 < w && colour(x + 1, y) != here) {
                look.rightEdges[y] |= 1u << x;
            }
            if (y + 1 < h && colour(x, y + 1) != here) {
                look.downEdges[y] |= 1u << x;
            }
        }
    }
    return look;
}

double silhouetteDistance(const Look &a, const Look &b) {
    int either = 0, one = 0;
    for (int y = 0; y < kCompareSize; ++y) {
        either += std::popcount(a.rows[y] | b.rows[y]);
        one += std::popcount(a.rows[y] ^ b.rows[y]);
    }
    return either == 0 ? 0.0 : static_cast<double>(one) / either;
}

// Of the edges inside both drawings, the share that only one of them has.
double shadingDistance(const Look &a, const Look &b) {
    int either = 0, one = 0;
    for (int y = 0; y < kCompareSize; ++y) {
        const std::uint32_t both = a.rows[y] & b.rows[y];
        const std::uint32_t bothBelow = y + 1 < kCompareSize ? a.rows[y + 1] & b.rows[y + 1] : 0;
        const std::uint32_t right = both & (both >> 1);
        const std::uint32_t down = both & bothBelow;
        either += std::popcount((a.rightEdges[y] | b.rightEdges[y]) & right) +
                  std::popcount((a.downEdges[y] | b.downEdges[y]) & down);
        one += std::popcount((a.rightEdges[y] ^ b.rightEdges[y]) & right) +
               std::popcount((a.downEdges[y] ^ b.downEdges[y]) & down);
    }
    return either == 0 ? 0.0 : static_cast<double>(one) / either;
}

IconImage drawForComparison(const NounSample &s) {
    return drawIcon(s.kind, s.base, s.accent, kCompareSize, kCompareSize, s.variant);
}

std::string fixed2(double v) {
    std::ostringstream out;
    out.precision(2);
    out << std::fixed << v;
    return out.str();
}

} // namespace

const std::vector<std::vector<std::string>> &sharedDrawingGroups() {
    return kSharedDrawingGroups;
}

std::string nounLabel(const NounSample &sample) {
    return sample.noun + " (" + sample.family + ")";
}

IconDistance iconDistance(const IconImage &a, const IconImage &b) {
    const Look la = lookOf(a);
    const Look lb = lookOf(b);
    return {silhouetteDistance(la, lb), shadingDistance(la, lb)};
}

std::vector<NounFinding> findNounsWithoutOwnDrawing(const std::vector<NounSample> &samples) {
    std::vector<NounFinding> findings;
    std::map<IconKind, std::map<std::string, std::vector<const NounSample *>>> byKind;
    for (const NounSample &s : samples) {
        byKind[s.kind][nounLabel(s)].push_back(&s);
    }
    for (const auto &[kind, nouns] : byKind) {
        std::set<std::string> groups;
        for (const auto &[label, items] : nouns) {
            groups.insert(identityOf(*items.front()));
        }
        if (groups.size() < 2) {
            continue;
        }
        NounFinding f;
        f.message = "drawing " + std::string(iconKindName(kind)) + " shows " +
                    std::to_string(nouns.size()) + " kinds of thing:";
        for (const auto &[label, items] : nouns) {
            f.nouns.push_back(label);
            f.message += " " + label + " (e.g. " + items.front()->item + ")";
            f.message += label == nouns.rbegin()->first ? "" : ",";
        }
        findings.push_back(std::move(f));
    }
    // One icon for each noun and kind; icons of different kinds are compared in one box.
    std::map<std::pair<std::string, IconKind>, const NounSample *> firsts;
    for (const NounSample &s : samples) {
        firsts.emplace(std::pair{nounLabel(s), s.kind}, &s);
    }
    std::vector<const NounSample *> reps;
    std::vector<Look> looks;
    for (const auto &[key, s] : firsts) {
        reps.push_back(s);
        looks.push_back(lookOf(drawForComparison(*s)));
    }
    for (std::size_t i = 0; i < reps.size(); ++i) {
        for (std::size_t j = i + 1; j < reps.size(); ++j) {
            const NounSample &a = *reps[i];
            const NounSample &b = *reps[j];
            if (a.kind == b.kind || identityOf(a) == identityOf(b)) {
                continue;
            }
            const double silhouette = silhouetteDistance(looks[i], looks[j]);
            if (silhouette > kMaxSameSilhouette) {
                continue;
            }
            const double shading = shadingDistance(looks[i], looks[j]);
            if (shading > kMaxSameShading) {
                continue;
            }
            NounFinding f;
            f.nouns = {nounLabel(a), nounLabel(b)};
            f.message = a.item + " (" + nounLabel(a) + ", drawing " +
                        std::string(iconKindName(a.kind)) + ") and " + b.item + " (" +
                        nounLabel(b) + ", drawing " + std::string(iconKindName(b.kind)) +
                        ") look alike: silhouette " + fixed2(silhouette) + ", shading " +
                        fixed2(shading);
            findings.push_back(std::move(f));
        }
    }
    return findings;
}
