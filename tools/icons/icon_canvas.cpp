/*
 * Draws icon art on a grid where each pixel holds a material and a wanted shade, then turns that
 * grid into RGBA. Shape calls take box units, map them through the current frame into sixteenths
 * of a pixel, test pixel centres in integers and write through put. The aspect calls change only
 * that frame, so they must come before the shapes they should affect. resolveShades derives
 * outline and bevel from the finished grid, and render combines its result with one colour ramp
 * per material. Drawing after resolveShades leaves those shades out of date.
 */
#include "icon_canvas.h"

#include <algorithm>
#include <cstdint>

namespace icon_art {

namespace {

constexpr int kSub = 16; // sub-pixel steps per pixel
using i64 = std::int64_t;

struct SubPt {
    i64 x, y;
};

// percent 0 gives c and 100 gives target. The division truncates toward zero, so a partial mix
// stops on c's side: 100 toward 22 at 68 percent is 100 - 53 = 47.
std::uint8_t mixChannel(int c, int target, int percent) {
    return static_cast<std::uint8_t>(std::clamp(c + (target - c) * percent / 100, 0, 255));
}

Rgb mix(Rgb c, Rgb target, int percent) {
    return Rgb{mixChannel(c.r, target.r, percent), mixChannel(c.g, target.g, percent),
               mixChannel(c.b, target.b, percent)};
}

} // namespace

std::array<Rgb, 5> colourRamp(Rgb c) {
    // Very dark materials get lifted a little so that their shades stay apart.
    const int luma = (c.r * 3 + c.g * 6 + c.b) / 10;
    // For example (20, 20, 20) has luma 20 and becomes (35, 34, 38) before the ramp is built, so
    // the mid shade of a very dark material is not exactly the colour passed in.
    if (luma < 36) {
        c = mix(c, Rgb{64, 60, 72}, 35);
    }
    const Rgb ink{22, 16, 30};
    // The order must match the Shade values Outline to Bright, because render uses a shade
    // directly as an index into this array.
    return {mix(c, ink, 68), mix(c, Rgb{14, 10, 40}, 30), c, mix(c, Rgb{255, 250, 235}, 38),
            mix(c, Rgb{255, 255, 245}, 72)};
}

// Starts with every pixel empty and no fixed shades. shade_ takes its size from mat_, so mat_ must
// stay declared before it in the class.
Canvas::Canvas(int width, int height)
    : w_(width), h_(height), mat_(static_cast<std::size_t>(width) * height, Mat::Empty),
      shade_(mat_.size(), Auto) {
    fillBox();
}

void Canvas::fillBox() {
    fx0_ = 0;
    fy0_ = 0;
    fw_ = w_ * kSub;
    fh_ = h_ * kSub;
}

// Whichever side runs out first sets the scale. A 48x16 icon at 2:1 is limited by its height: fh_
// is 256, fw_ is 512, and fx0_ is (768 - 512) / 2 = 128, or 8 whole pixels.
void Canvas::keepAspect(int aspectW, int aspectH) {
    // Largest rectangle of aspect aspectW:aspectH inside the box, centred.
    if (w_ * aspectH > h_ * aspectW) {
        fh_ = h_ * kSub;
        fw_ = fh_ * aspectW / aspectH;
    } else {
        fw_ = w_ * kSub;
        fh_ = fw_ * aspectH / aspectW;
    }
    fx0_ = (w_ * kSub - fw_) / 2;
    fy0_ = (h_ * kSub - fh_) / 2;
    // Snap to whole pixels so the same drawing lands on the same pixel grid.
    fx0_ -= fx0_ % kSub;
    // An odd leftover would centre the frame on half a pixel: 17x16 at 1:1 gives fx0_ = 8, which
    // drops to 0 and leaves the spare column on the right.
    fy0_ -= fy0_ % kSub;
}

// Ratios are compared by cross-multiplying, which avoids rounding. A box between the two limits
// goes back to the full frame, so an earlier keepAspect does not linger.
void Canvas::limitAspect(int loW, int loH, int hiW, int hiH) {
    if (w_ * hiH > h_ * hiW) {
        keepAspect(hiW, hiH);
    } else if (w_ * loH < h_ * loW) {
        keepAspect(loW, loH);
    } else {
        fillBox();
    }
}

int Canvas::px(int u) const {
    // u = kBox maps to the frame's far edge, which on a full frame is column w_; the clamp brings
    // it back to the last column.
    return std::clamp((fx0_ + static_cast<int>(i64{u} * fw_ / kBox)) / kSub, 0, w_ - 1);
}

int Canvas::py(int v) const {
    return std::clamp((fy0_ + static_cast<int>(i64{v} * fh_ / kBox)) / kSub, 0, h_ - 1);
}

namespace {

SubPt toSub(Pt p, int fx0, int fy0, int fw, int fh) {
    return SubPt{fx0 + i64{p.u} * fw / kBox, fy0 + i64{p.v} * fh / kBox};
}

} // namespace

// Replaces material and shade together, so painting over a pixel also drops any shade fixed there
// before. Positions off the grid are ignored.
void Canvas::put(int x, int y, Mat m, Shade shade, bool force) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) {
        return;
    }
    const std::size_t i = static_cast<std::size_t>(y) * w_ + x;
    mat_.data()[i] = m;
    shade_.data()[i] = static_cast<std::uint8_t>(shade | (force ? kForced : 0));
}

// The bounds only limit the loop; `inside` decides, given each pixel centre in sub-pixel units. If
// no centre passes, the fallback pixel is painted, clamped to the grid, so even a shape beyond the
// icon marks a border pixel.
template <typename Inside>
void Canvas::fill(int x0, int y0, int x1, int y1, Mat m, Shade shade, Inside inside, int fallbackX,
                  int fallbackY) {
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, w_ - 1);
    y1 = std::min(y1, h_ - 1);
    bool any = false;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            if (inside(i64{x} * kSub + kSub / 2, i64{y} * kSub + kSub / 2)) {
                put(x, y, m, shade);
                any = true;
            }
        }
    }
    if (!any) {
        put(std::clamp(fallbackX, 0, w_ - 1), std::clamp(fallbackY, 0, h_ - 1), m, shade);
    }
}

void Canvas::rect(int u0, int v0, int u1, int v1, Mat m, Shade shade) {
    // Sorting the corners lets callers give them in either order. The test below is half-open, so
    // rectangles sharing an edge neither overlap nor leave a gap.
    const SubPt a = toSub(Pt{std::min(u0, u1), std::min(v0, v1)}, fx0_, fy0_, fw_, fh_);
    const SubPt b = toSub(Pt{std::max(u0, u1), std::max(v0, v1)}, fx0_, fy0_, fw_, fh_);
    fill(
        static_cast<int>(a.x / kSub), static_cast<int>(a.y / kSub), static_cast<int>(b.x / kSub),
        static_cast<int>(b.y / kSub), m, shade,
        [&](i64 x, i64 y) { return x >= a.x && x < b.x && y >= a.y && y < b.y; },
        static_cast<int>((a.x + b.x) / 2 / kSub), static_cast<int>((a.y + b.y) / 2 / kSub));
}

void Canvas::ellipse(int cu, int cv, int ru, int rv, Mat m, Shade shade) {
    const SubPt c = toSub(Pt{cu, cv}, fx0_, fy0_, fw_, fh_);
    // A minimum radius of 1 keeps both terms of the ellipse test meaningful when a small radius
    // rounds down to 0.
    const i64 rx = std::max<i64>(i64{ru} * fw_ / kBox, 1);
    const i64 ry = std::max<i64>(i64{rv} * fh_ / kBox, 1);
    fill(
        static_cast<int>((c.x - rx) / kSub) - 1, static_cast<int>((c.y - ry) / kSub) - 1,
        static_cast<int>((c.x + rx) / kSub) + 1, static_cast<int>((c.y + ry) / kSub) + 1, m, shade,
        [&](i64 x, i64 y) {
            const i64 dx = (x - c.x) * ry;
            const i64 dy = (y - c.y) * rx;
            // The ellipse equation multiplied out to avoid division. It needs 64 bits: a circle
            // filling a 256-pixel icon has rx = ry = 2048, and the right side is then 2 to the
            // power 44.
            return dx * dx + dy * dy <= rx * rx * ry * ry;
        },
        static_cast<int>(c.x / kSub), static_cast<int>(c.y / kSub));
}

void Canvas::line(Pt pa, Pt pb, int halfWidth, Mat m, Shade shade) {
    const SubPt a = toSub(pa, fx0_, fy0_, fw_, fh_);
    const SubPt b = toSub(pb, fx0_, fy0_, fw_, fh_);
    const i64 side = std::min(fw_, fh_);
    // The floor of half a pixel on each side gives the one-pixel minimum width.
    const i64 r = std::max<i64>(i64{halfWidth} * side / kBox, kSub / 2);
    const i64 dx = b.x - a.x;
    const i64 dy = b.y - a.y;
    const i64 len2 = dx * dx + dy * dy;
    fill(
        static_cast<int>((std::min(a.x, b.x) - r) / kSub) - 1,
        static_cast<int>((std::min(a.y, b.y) - r) / kSub) - 1,
        static_cast<int>((std::max(a.x, b.x) + r) / kSub) + 1,
        static_cast<int>((std::max(a.y, b.y) + r) / kSub) + 1, m, shade,
        [&](i64 x, i64 y) {
            const i64 ex = x - a.x;
            const i64 ey = y - a.y;
            // t is the projection onto the segment, scaled by len2. At or below 0 the nearest
            // point is a, at or above len2 it is b, which gives round caps; a segment of zero
            // length becomes a disc around a.
            const i64 t = ex * dx + ey * dy;
            if (len2 == 0 || t <= 0) {
                return ex * ex + ey * ey <= r * r;
            }
            if (t >= len2) {
                const i64 fx = x - b.x;
                const i64 fy = y - b.y;
                return fx * fx + fy * fy <= r * r;
            }
            const i64 cross = ex * dy - ey * dx;
            // cross squared over len2 is the squared distance to the line, so this compares
            // distance with r without a root or a division.
            return cross * cross <= r * r * len2;
        },
        static_cast<int>(a.x / kSub), static_cast<int>(a.y / kSub));
    // Both ends are always painted, so a stroke never loses its tips on a small icon.
    put(static_cast<int>(std::min<i64>(a.x / kSub, w_ - 1)),
        static_cast<int>(std::min<i64>(a.y / kSub, h_ - 1)), m, shade);
    // An end at kBox can land in column w_ or row h_, which put would ignore; the min moves it
    // onto the last one.
    put(static_cast<int>(std::min<i64>(b.x / kSub, w_ - 1)),
        static_cast<int>(std::min<i64>(b.y / kSub, h_ - 1)), m, shade);
}

// Each pair of neighbours is a separate stroke, and their round caps overlap to close the joints.
// A single point paints nothing.
void Canvas::polyline(std::initializer_list<Pt> points, int halfWidth, Mat m, Shade shade) {
    const Pt *prev = nullptr;
    for (const Pt &p : points) {
        if (prev != nullptr) {
            line(*prev, p, halfWidth, m, shade);
        }
        prev = &p;
    }
}

void Canvas::polygon(std::initializer_list<Pt> points, Mat m, Shade shade) {
    polygon(std::span<const Pt>(points.begin(), points.size()), m, shade);
}

void Canvas::polygon(const std::vector<Pt> &points, Mat m, Shade shade) {
    polygon(std::span<const Pt>(points), m, shade);
}

namespace {

// Floor and ceiling of a / b for b > 0, for negative a too.
i64 floorDiv(i64 a, i64 b) {
    // Plain division truncates toward zero, which would put crossings left of the icon in the
    // wrong column: -5 / 16 is 0, but the floor is -1.
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}
i64 ceilDiv(i64 a, i64 b) {
    return -floorDiv(-a, b);
}

} // namespace

// Fewer than three points paint nothing, not even a fallback pixel. The ring closes itself, so the
// first point need not be repeated.
void Canvas::polygon(std::span<const Pt> points, Mat m, Shade shade) {
    if (points.size() < 3) {
        return;
    }
    std::vector<SubPt> p;
    p.reserve(points.size());
    i64 minY = INT64_MAX, maxY = INT64_MIN;
    i64 sumX = 0, sumY = 0;
    for (const Pt &q : points) {
        p.push_back(toSub(q, fx0_, fy0_, fw_, fh_));
        minY = std::min(minY, p.back().y);
        maxY = std::max(maxY, p.back().y);
        sumX += p.back().x;
        sumY += p.back().y;
    }
    // Scanline fill through pixel centres (even-odd rule). For each edge crossing the row,
    // `starts` gets the first column whose centre lies at or right of the crossing, worked
    // out exactly in integers; columns between the 1st and 2nd, 3rd and 4th, ... are inside.
    bool any = false;
    std::vector<i64> starts;
    starts.reserve(p.size());
    const int y0 = std::max(0, static_cast<int>(minY / kSub));
    const int y1 = std::min(h_ - 1, static_cast<int>(maxY / kSub));
    for (int y = y0; y <= y1; ++y) {
        const i64 cy = i64{y} * kSub + kSub / 2;
        starts.clear();
        for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
            SubPt a = p[i];
            SubPt b = p[j];
            // Counting an end as below only when strictly greater skips horizontal edges, so den
            // is never 0, and counts a shared vertex consistently. Each row therefore gets an even
            // number of crossings.
            if ((a.y > cy) == (b.y > cy)) {
                continue;
            }
            if (b.y < a.y) {
                std::swap(a, b);
            }
            // Centre cx lies left of the crossing when (cx - a.x) * den < num.
            const i64 den = b.y - a.y;
            const i64 num = (cy - a.y) * (b.x - a.x);
            // With a = (40, 0), b = (72, 64) and cy = 24, num is 768 and den 64, so the edge
            // crosses at x = 52. The result is ceil(2816 / 1024) = 3: column 3 has its centre at
            // 56, while column 2's, at 40, is still left of the edge.
            starts.push_back(ceilDiv(num + (a.x - kSub / 2) * den, kSub * den));
        }
        std::sort(starts.begin(), starts.end());
        for (std::size_t k = 0; k + 1 < starts.size(); k += 2) {
            const i64 from = std::max<i64>(starts[k], 0);
            const i64 to = std::min<i64>(starts[k + 1], w_);
            for (i64 x = from; x < to; ++x) {
                put(static_cast<int>(x), y, m, shade);
                any = true;
            }
        }
    }
    if (!any) {
        const auto n = static_cast<i64>(p.size());
        // A sliver that misses every centre is reduced to one pixel at the average of its
        // vertices.
        put(std::clamp(static_cast<int>(sumX / n / kSub), 0, w_ - 1),
            std::clamp(static_cast<int>(sumY / n / kSub), 0, h_ - 1), m, shade);
    }
}

void Canvas::pixel(int x, int y, Mat m, Shade shade, bool force) {
    put(x, y, m, shade, force);
}

// Changes only pixels already drawn and keeps their material, so it cannot add to the silhouette.
void Canvas::shadeAt(int x, int y, Shade shade, bool force) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) {
        return;
    }
    const std::size_t i = static_cast<std::size_t>(y) * w_ + x;
    if (mat_[i] != Mat::Empty) {
        shade_[i] = static_cast<std::uint8_t>(shade | (force ? kForced : 0));
    }
}

Mat Canvas::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) {
        return Mat::Empty;
    }
    return mat_[static_cast<std::size_t>(y) * w_ + x];
}

// Unlike the painting shapes this has no fallback pixel, so a rectangle that contains no pixel
// centre clears nothing.
void Canvas::clearRect(int u0, int v0, int u1, int v1) {
    const SubPt a = toSub(Pt{std::min(u0, u1), std::min(v0, v1)}, fx0_, fy0_, fw_, fh_);
    const SubPt b = toSub(Pt{std::max(u0, u1), std::max(v0, v1)}, fx0_, fy0_, fw_, fh_);
    for (int y = 0; y < h_; ++y) {
        for (int x = 0; x < w_; ++x) {
            const i64 cx = i64{x} * kSub + kSub / 2;
            const i64 cy = i64{y} * kSub + kSub / 2;
            if (cx >= a.x && cx < b.x && cy >= a.y && cy < b.y) {
                put(x, y, Mat::Empty, Auto);
            }
        }
    }
}

// The fallback pixel of ellipse applies here too, so at least one pixel is emptied.
void Canvas::clearEllipse(int cu, int cv, int ru, int rv) {
    // Paint with a marker material, then empty it: reuses the ellipse coverage exactly.
    ellipse(cu, cv, ru, rv, Mat::Count);
    emptyMarked();
}

void Canvas::clearPolygon(std::initializer_list<Pt> points) {
    polygon(points, Mat::Count);
    emptyMarked();
}

// Must run straight after marking: Mat::Count has no ramp, so a marker left behind would make
// render index past the end of ramps.
void Canvas::emptyMarked() {
    for (std::size_t i = 0; i < mat_.size(); ++i) {
        if (mat_[i] == Mat::Count) {
            mat_[i] = Mat::Empty;
            shade_[i] = Auto;
        }
    }
}

// The new shade replaces the old one as well, so with the default Auto a recoloured pixel loses a
// fixed shade and follows the bevel again.
void Canvas::recolour(int u0, int v0, int u1, int v1, Mat from, Mat to, Shade shade) {
    const SubPt a = toSub(Pt{std::min(u0, u1), std::min(v0, v1)}, fx0_, fy0_, fw_, fh_);
    const SubPt b = toSub(Pt{std::max(u0, u1), std::max(v0, v1)}, fx0_, fy0_, fw_, fh_);
    for (int y = 0; y < h_; ++y) {
        for (int x = 0; x < w_; ++x) {
            const i64 cx = i64{x} * kSub + kSub / 2;
            const i64 cy = i64{y} * kSub + kSub / 2;
            if (cx >= a.x && cx < b.x && cy >= a.y && cy < b.y && at(x, y) == from) {
                put(x, y, to, shade);
            }
        }
    }
}

// Works on whole pixel columns, not the frame. Empty pixels are copied too, which erases whatever
// was on the right, and the middle column of an odd width stays as it is.
void Canvas::mirrorLeftToRight() {
    for (int y = 0; y < h_; ++y) {
        for (int x = 0; x < w_ / 2; ++x) {
            const std::size_t from = static_cast<std::size_t>(y) * w_ + x;
            const std::size_t to = static_cast<std::size_t>(y) * w_ + (w_ - 1 - x);
            mat_[to] = mat_[from];
            shade_[to] = shade_[from];
        }
    }
}

std::vector<std::uint8_t> Canvas::resolveShades() const {
    // Bigger icons get a broader bevel, so they keep the look of the small ones.
    const int bevel = 1 + std::min(w_, h_) / 40;
    // The parts of the drawing on a grid padded by `bevel` on every side: a pixel's part is
    // its material, or Empty on the outline, outside the drawing and outside the icon. A
    // neighbour of another part is an edge of this pixel's part.
    const int pw = w_ + 2 * bevel;
    const int ph = h_ + 2 * bevel;
    // The padding lets the bevel loop look `bevel` pixels past any side without bounds checks.
    std::vector<Mat> part(static_cast<std::size_t>(pw) * ph, Mat::Empty);
    const Mat *mats = mat_.data();
    for (int y = 0; y < h_; ++y) {
        for (int x = 0; x < w_; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * w_ + x;
            if (mats[i] == Mat::Empty) {
                continue;
            }
            // The border tests must come first: they stop the neighbour reads from leaving the
            // grid or wrapping into the next row.
            const bool rim = x == 0 || y == 0 || x == w_ - 1 || y == h_ - 1 ||
                             mats[i - 1] == Mat::Empty || mats[i + 1] == Mat::Empty ||
                             mats[i - w_] == Mat::Empty || mats[i + w_] == Mat::Empty;
            if (!rim) {
                part[static_cast<std::size_t>(y + bevel) * pw + x + bevel] = mats[i];
            }
        }
    }
    std::vector<std::uint8_t> shades(mat_.size(), Outline);
    const Mat *parts = part.data();
    const std::uint8_t *fixedShades = shade_.data();
    std::uint8_t *out = shades.data();
    for (int y = 0; y < h_; ++y) {
        for (int x = 0; x < w_; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * w_ + x;
            const Mat m = mats[i];
            if (m == Mat::Empty) {
                continue;
            }
            const Mat *here = parts + static_cast<std::size_t>(y + bevel) * pw + x + bevel;
            // Drawn pixels that are no part of the padded grid are the outline.
            const bool rim = *here == Mat::Empty;
            std::uint8_t s = Outline;
            if (!rim) {
                bool lit = false;
                bool shaded = false;
                for (int k = 1; k <= bevel; ++k) {
                    // Light comes from the top left: an edge to the left or above lights a pixel,
                    // one to the right or below darkens it. In a 5x5 square of one material with
                    // bevel 1, the outer ring is outline, the inner top row and left column are
                    // light, the centre is mid and the other three are dark.
                    lit = lit || here[-k] != m || here[-k * pw] != m;
                    shaded = shaded || here[k] != m || here[k * pw] != m;
                }
                // Light wins when both apply, so parts too thin for two bevels come out light.
                s = lit ? Light : shaded ? Dark : Mid;
            }
            const std::uint8_t fixed = fixedShades[i];
            // Auto is 255 and so contains the kForced bit; it has to be ruled out before that bit
            // is tested.
            if (fixed != Auto && (!rim || (fixed & kForced) != 0)) {
                s = static_cast<std::uint8_t>(fixed & ~kForced);
            }
            out[i] = s;
        }
    }
    return shades;
}

// shades needs one entry per pixel of this canvas, in the same row order. Empty pixels keep alpha
// 0, and drawn ones are fully opaque.
IconImage Canvas::render(const std::array<std::array<Rgb, 5>, static_cast<int>(Mat::Count)> &ramps,
                         const std::vector<std::uint8_t> &shades) const {
    IconImage image;
    image.width = w_;
    image.height = h_;
    image.rgba.assign(mat_.size() * 4, 0);
    const Mat *mats = mat_.data();
    const std::uint8_t *shade = shades.data();
    std::uint8_t *out = image.rgba.data();
    for (std::size_t i = 0; i < mat_.size(); ++i, out += 4) {
        if (mats[i] == Mat::Empty) {
            continue;
        }
        const Rgb c = ramps[static_cast<int>(mats[i])][std::min<int>(shade[i], 4)];
        out[0] = c.r;
        out[1] = c.g;
        out[2] = c.b;
        out[3] = 255;
    }
    return image;
}

} // namespace icon_art
