#pragma once
// A small drawing surface for icon art. Shapes are given in box units: 0..kBox across each
// axis of the icon, whatever its size in pixels, so one drawing fits every size. Each pixel
// holds a material; rendering turns materials into shaded colours with a dark outline.

#include "icon_art.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

namespace icon_art {

inline constexpr int kBox = 1024;

// What a pixel is made of. Each material has a ramp of five shades.
enum class Mat : std::uint8_t {
    Empty,
    Base,
    BaseDark,
    Accent,
    AccentDark,
    Gem,
    Stone,
    Wood,
    Paper,
    Glass,
    Flame,
    Glow,
    String,
    Iron,
    Sky,
    Count
};

// Shade index within a material's ramp.
enum Shade : std::uint8_t { Outline, Dark, Mid, Light, Bright, Auto = 255 };

struct Pt {
    int u, v;
};

class Canvas {
public:
    Canvas(int width, int height);

    int width() const { return w_; }
    int height() const { return h_; }

    // Shapes in box units. Every shape covers at least one pixel, so small parts of a
    // drawing never vanish on a small icon. `shade` fixes the shade of the covered pixels
    // (outline pixels stay outline unless the shade is set with `force`).
    void rect(int u0, int v0, int u1, int v1, Mat m, Shade shade = Auto);
    void ellipse(int cu, int cv, int ru, int rv, Mat m, Shade shade = Auto);
    // A stroke of the given half-width; the width is measured in units of the icon's
    // smaller side, and is never thinner than one pixel.
    void line(Pt a, Pt b, int halfWidth, Mat m, Shade shade = Auto);
    void polyline(std::initializer_list<Pt> points, int halfWidth, Mat m, Shade shade = Auto);
    void polygon(std::initializer_list<Pt> points, Mat m, Shade shade = Auto);
    void polygon(const std::vector<Pt> &points, Mat m, Shade shade = Auto);
    void polygon(std::span<const Pt> points, Mat m, Shade shade = Auto);

    // Direct pixel access, in pixels.
    void pixel(int x, int y, Mat m, Shade shade = Auto, bool force = false);
    void shadeAt(int x, int y, Shade shade, bool force = false);
    Mat at(int x, int y) const;
    // Clears pixels to empty.
    void clearRect(int u0, int v0, int u1, int v1);
    void clearEllipse(int cu, int cv, int ru, int rv);
    void clearPolygon(std::initializer_list<Pt> points);

    // Turns pixels of one material inside a rectangle into another material.
    void recolour(int u0, int v0, int u1, int v1, Mat from, Mat to, Shade shade = Auto);

    // Mirrors the left half onto the right half (for symmetric objects).
    void mirrorLeftToRight();

    // Maps box units onto the largest centred area of the given aspect (width:height), so
    // round or square things stay round or square in a box of another shape.
    void keepAspect(int aspectW, int aspectH);
    // Like keepAspect, but only when the box is wider than hiW:hiH or narrower than
    // loW:loH; in between the drawing stretches to fill the box.
    void limitAspect(int loW, int loH, int hiW, int hiH);
    // Maps box units onto the whole icon again.
    void fillBox();

    int px(int u) const; // box unit -> pixel column containing it
    int py(int v) const; // box unit -> pixel row containing it

    // Final shade of every pixel after outline and bevel.
    std::vector<std::uint8_t> resolveShades() const;

    const std::vector<Mat> &materials() const { return mat_; }

    IconImage render(const std::array<std::array<Rgb, 5>, static_cast<int>(Mat::Count)> &ramps,
                     const std::vector<std::uint8_t> &shades) const;

private:
    template <typename Inside>
    void fill(int x0, int y0, int x1, int y1, Mat m, Shade shade, Inside inside, int fallbackX,
              int fallbackY);
    void put(int x, int y, Mat m, Shade shade, bool force = false);
    // Empties the pixels painted with the marker material Mat::Count, so a clear reuses the
    // coverage of the shape it clears.
    void emptyMarked();

    int w_, h_;
    std::vector<Mat> mat_;
    // Auto or a fixed shade, plus kForced when the shade holds even on the outline.
    static constexpr std::uint8_t kForced = 0x80;
    std::vector<std::uint8_t> shade_;
    int fx0_, fy0_, fw_, fh_; // the frame that box units map onto, in 1/16 pixel
};

// Five shades of a colour: outline, dark, mid, light, bright.
std::array<Rgb, 5> colourRamp(Rgb c);

} // namespace icon_art
