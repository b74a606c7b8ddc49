/*
 * Builds a new palette on each call from fixed colours, taking nothing from the desktop. The
 * constructor and the two-argument setColor calls fill the active, inactive and disabled groups
 * alike; the three-argument calls then change single groups. They have to come last, since a later
 * call for the same role in all groups would overwrite them.
 */
#include "app/window_palette.h"

#include <QColor>

QPalette windowPalette() {
    // The colours of Qt's own light Fusion palette, written out: newer Qt
    // versions derive Fusion's palette from the desktop's colour scheme.
    const QColor background(239, 239, 239);
    // The factors are percentages of brightness: 150 lifts 239 past the maximum, giving white,
    // while the darker calls divide, giving about 184 for mid and 159 for dark.
    const QColor light = background.lighter(150);
    const QColor mid = background.darker(130);
    const QColor dark = background.darker(150);
    const QColor shadow = dark.darker(135);
    const QColor disabledText(190, 190, 190);
    QPalette palette(Qt::black, background, light, dark, mid, Qt::black, Qt::white, Qt::white,
                     background);
    palette.setColor(QPalette::Midlight, mid.lighter(110));
    palette.setColor(QPalette::Shadow, shadow);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, QColor(255, 255, 220));
    palette.setColor(QPalette::ToolTipText, Qt::black);
    palette.setColor(QPalette::Link, QColor(0, 0, 255));
    palette.setColor(QPalette::LinkVisited, QColor(255, 0, 255));
    palette.setColor(QPalette::AlternateBase, QColor(247, 247, 247));
    // Black at about half opacity, so placeholder text looks grey on the white boxes.
    QColor placeholder = Qt::black;
    placeholder.setAlpha(128);
    palette.setColor(QPalette::PlaceholderText, placeholder);
    palette.setColor(QPalette::Disabled, QPalette::Text, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::Base, background);
    palette.setColor(QPalette::Disabled, QPalette::Dark, QColor(209, 209, 209).darker(110));
    palette.setColor(QPalette::Disabled, QPalette::Shadow, shadow.lighter(150));
    palette.setColor(QPalette::Active, QPalette::Highlight, QColor(48, 140, 198));
    palette.setColor(QPalette::Inactive, QPalette::Highlight, QColor(145, 141, 126));
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(145, 141, 126));
    return palette;
}
