#pragma once

// The window's fonts. The tab headers and side buttons ask for "SimSun" at 12
// pixels, as a simplified-Chinese desktop shows them; where that face is
// missing a simplified-Chinese Song face stands in. Every other control uses
// the system's user-interface face with the same Chinese face for the glyphs
// it lacks, so Chinese never falls back to a Japanese face.

#include <QFont>
#include <QString>
#include <QStringList>

inline constexpr int kControlFontPixels = 12;

// The face the tab headers and side buttons ask for.
QString songFamily();

// The faces that stand in for songFamily(), best first.
QStringList songStandIns();

// Registers the stand-ins. Qt fonts carry no character set, so the GB2312 set
// those controls ask for on other systems has no counterpart here: the
// stand-ins are simplified-Chinese faces instead.
void installFontSubstitutions();

// SimSun, 12 pixels, normal weight.
QFont songFont();

// The system's user-interface face, simplified-Chinese glyphs from the Song
// stand-ins, 12 pixels.
QFont userInterfaceFont();
