#include "icon_drawings.h"

#include <vector>

namespace icon_art {

// Every die shows its outline and the faces turned toward the viewer, lit from the top left,
// with the edges between them drawn dark: the number of faces reads from the outline.

namespace {

void edge(Canvas &c, Pt a, Pt b) {
    c.line(a, b, 6, Mat::Base, Outline);
}

void pip(Canvas &c, int u, int v) {
    c.ellipse(u, v, 44, 44, Mat::Accent);
}

} // namespace

void drawDie4(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int ridge = 560 + s.pick(3) * 60;
    // A tetrahedron: two faces meeting at a ridge from the apex.
    c.polygon({Pt{512, 60}, Pt{ridge, 960}, Pt{60, 820}}, Mat::Base, Light);
    c.polygon({Pt{512, 60}, Pt{964, 800}, Pt{ridge, 960}}, Mat::Base, Dark);
    edge(c, Pt{512, 60}, Pt{ridge, 960});
    pip(c, 400, 640);
}

void drawDie6(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int top = s.pick(3) + 1;
    // A cube: the top face and two sides, with pips.
    c.polygon({Pt{512, 60}, Pt{940, 260}, Pt{512, 460}, Pt{84, 260}}, Mat::Base, Light);
    c.polygon({Pt{84, 260}, Pt{512, 460}, Pt{512, 980}, Pt{84, 760}}, Mat::Base, Mid);
    c.polygon({Pt{512, 460}, Pt{940, 260}, Pt{940, 760}, Pt{512, 980}}, Mat::Base, Dark);
    edge(c, Pt{84, 260}, Pt{512, 460});
    edge(c, Pt{512, 460}, Pt{940, 260});
    edge(c, Pt{512, 460}, Pt{512, 980});
    if (top != 2) {
        pip(c, 512, 260);
    }
    if (top >= 2) {
        pip(c, 360, 260);
        pip(c, 664, 260);
    }
    pip(c, 220, 500);
    pip(c, 380, 740);
    pip(c, 726, 620);
}

void drawDie8(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int waist = 470 + s.pick(3) * 40;
    // An octahedron: a diamond whose front splits into four faces.
    c.polygon({Pt{512, 30}, Pt{512, waist}, Pt{80, waist}}, Mat::Base, Light);
    c.polygon({Pt{512, 30}, Pt{944, waist}, Pt{512, waist}}, Mat::Base, Mid);
    c.polygon({Pt{80, waist}, Pt{512, waist}, Pt{512, 994}}, Mat::Base, Mid);
    c.polygon({Pt{512, waist}, Pt{944, waist}, Pt{512, 994}}, Mat::Base, Dark);
    edge(c, Pt{80, waist}, Pt{944, waist});
    edge(c, Pt{512, 30}, Pt{512, 994});
    pip(c, 390, waist - 150);
}

void drawDie10(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const int tip = 880 + s.pick(3) * 40;
    // A pentagonal trapezohedron: a kite of a face in front between two slanting flanks, the
    // lower edge zigzagging.
    c.polygon({Pt{512, 30}, Pt{960, 440}, Pt{900, 640}, Pt{512, tip}, Pt{124, 640}, Pt{64, 440}},
              Mat::Base, Dark);
    c.polygon({Pt{512, 30}, Pt{760, 560}, Pt{512, 720}, Pt{264, 560}}, Mat::Base, Light);
    c.polygon({Pt{512, 30}, Pt{264, 560}, Pt{124, 640}, Pt{64, 440}}, Mat::Base, Mid);
    edge(c, Pt{512, 30}, Pt{264, 560});
    edge(c, Pt{512, 30}, Pt{760, 560});
    edge(c, Pt{264, 560}, Pt{512, 720});
    edge(c, Pt{760, 560}, Pt{512, 720});
    edge(c, Pt{512, 720}, Pt{512, tip});
    edge(c, Pt{264, 560}, Pt{124, 640});
    edge(c, Pt{760, 560}, Pt{900, 640});
    pip(c, 512, 480);
}

void drawDie12(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool pipShown = s.flag();
    // A dodecahedron: a pentagon in front, ringed by the edges of the faces around it.
    static const int outer[10][2] = {{512, 20},  {800, 110}, {980, 400}, {940, 720}, {700, 960},
                                     {324, 960}, {84, 720},  {44, 400},  {224, 110}, {512, 20}};
    std::vector<Pt> rim;
    for (int i = 0; i < 9; ++i) {
        rim.push_back(Pt{outer[i][0], outer[i][1]});
    }
    c.polygon(rim, Mat::Base, Dark);
    const Pt face[5] = {{512, 250}, {760, 430}, {664, 720}, {360, 720}, {264, 430}};
    c.polygon(std::vector<Pt>(face, face + 5), Mat::Base, Light);
    const Pt spoke[5] = {{512, 20}, {980, 400}, {700, 960}, {324, 960}, {44, 400}};
    for (int i = 0; i < 5; ++i) {
        edge(c, face[i], face[(i + 1) % 5]);
        edge(c, face[i], spoke[i]);
    }
    if (pipShown) {
        pip(c, 512, 520);
    }
}

void drawDie20(Canvas &c, Style &s) {
    c.keepAspect(1, 1);
    const bool pipShown = s.flag();
    // An icosahedron: a hexagon outline with a triangle face in the middle and its neighbours.
    c.polygon({Pt{512, 20}, Pt{950, 270}, Pt{950, 754}, Pt{512, 1004}, Pt{74, 754}, Pt{74, 270}},
              Mat::Base, Mid);
    const Pt a{512, 300}, b{800, 720}, d{224, 720};
    c.polygon({a, b, d}, Mat::Base, Light);
    c.polygon({Pt{74, 270}, a, d, Pt{74, 754}}, Mat::Base, Dark);
    edge(c, a, b);
    edge(c, b, d);
    edge(c, d, a);
    for (const Pt &p : {Pt{512, 20}, Pt{950, 270}, Pt{74, 270}}) {
        edge(c, a, p);
    }
    for (const Pt &p : {Pt{950, 270}, Pt{950, 754}, Pt{512, 1004}}) {
        edge(c, b, p);
    }
    for (const Pt &p : {Pt{74, 270}, Pt{74, 754}, Pt{512, 1004}}) {
        edge(c, d, p);
    }
    if (pipShown) {
        pip(c, 512, 590);
    }
}

} // namespace icon_art
