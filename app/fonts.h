#pragma once

// The window's font. On a simplified-Chinese desktop the interface face is
// "SimSun" at 12 pixels, and the window's fixed layout is made for it: its
// Latin letters and digits are half the width of a Chinese character, six
// pixels, so a four-digit number fits the 35-pixel ID column and an English
// name its 120 pixels. Proportional faces such as DejaVu Sans are wider and
// would clip them. So every control asks for SimSun, 12 pixels, normal weight;
// where it is missing a simplified-Chinese Song face stands in, which keeps
// the half-width Latin glyphs and never falls back to a Japanese face.

#include <QFont>
#include <QString>
#include <QStringList>

inline constexpr int kControlFontPixels = 12;

// The face every control asks for.
QString songFamily();

// The faces that stand in for songFamily(), best first.
QStringList songStandIns();

// Registers the stand-ins. Qt fonts carry no character set, so the GB2312 set
// the tab controls and side buttons ask for elsewhere has no counterpart here:
// the stand-ins are simplified-Chinese faces instead.
void installFontSubstitutions();

// SimSun, 12 pixels, normal weight.
QFont songFont();
