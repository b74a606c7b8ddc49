#pragma once

// How the main window presents itself to assistive technology: as a window
// named by its caption, and each box by the caption beside it.

#include <QString>

// The name a screen reader announces for a box: its caption without a closing
// colon, after the heading of its group when another box of the page shares
// the caption.
QString boxName(const QString &groupCaption, const QString &caption);

// Makes Qt describe the main window as a window rather than a plain pane; once
// is enough, and more calls do nothing.
void installWindowAccessibility();
