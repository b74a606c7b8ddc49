/*
 * Builds the controls' font and registers the faces Qt tries, in list order, when its family is
 * missing.
 */
#include "app/fonts.h"

using namespace Qt::StringLiterals;

QString songFamily() {
    return u"SimSun"_s;
}

QStringList songStandIns() {
    return {u"AR PL SungtiL GB"_s, u"Noto Serif CJK SC"_s, u"Noto Sans CJK SC"_s,
            u"WenQuanYi Zen Hei"_s};
}

void installFontSubstitutions() {
    QFont::insertSubstitutions(songFamily(), songStandIns());
}

QFont songFont() {
    QFont font(songFamily());
    // Pixels, not points, so the screen's DPI leaves the text size alone.
    font.setPixelSize(kControlFontPixels);
    font.setWeight(QFont::Normal);
    return font;
}
