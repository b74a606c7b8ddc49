#pragma once

// The window's controls as data: one row per control with its name, kind,
// parent, place, size and initial text. MainWindow turns the rows into widgets
// in one loop; nothing is added, moved or resized afterwards.

#include <QRect>
#include <QRgb>
#include <Qt>
#include <span>
#include <vector>

enum class ControlKind {
    Label,         // bordered caption in the page's colours
    PlainLabel,    // borderless caption on the button-face colour
    ValueBox,      // read-only single line, text centred
    RightValueBox, // read-only single line, text right-aligned
    MultiLineBox,  // read-only, borderless, wrapping, inside a frame
    KeywordBox,    // editable single line
    DropDown,
    PushButton,
    GroupBox,
    Frame, // black outline, white inside, holds one multi-line box (an OutlineBox)
    PictureBox,
};

// Page colours of the bordered captions and of the page's side button.
struct PageTheme {
    QRgb background;
    QRgb text;
};

struct ColumnEntry {
    const char16_t *title;
    int width;
    Qt::Alignment alignment;
};

struct ControlEntry {
    const char16_t *name;
    ControlKind kind;
    int tabPage;         // page of the page's tab control that holds it
    const char16_t *box; // the group box or frame holding it instead, or nullptr
    QRect place;         // relative to the tab control, or to the box
    const char16_t *text = nullptr;
    // The caption a screen reader announces for a box or picture: the text of this label.
    const char16_t *label = nullptr;
    std::span<const char16_t *const> entries = {};
    // A heading label whose text goes before the caption, for a box whose caption
    // another box of the page shares ("附加能力 暴击").
    const char16_t *group = nullptr;
};

// One page of the page container and its side button.
struct PageEntry {
    const char16_t *sideButton;
    const char16_t *sideButtonCaption;
    QRect sideButtonPlace;
    PageTheme theme;
    const char16_t *reportList;
    std::span<const ColumnEntry> columns;
    const char16_t *tabControl;
    std::span<const char16_t *const> tabTitles;
    std::vector<ControlEntry> controls; // parents before children
};

inline constexpr QRect kPageContainerPlace{48, 8, 696, 488};
inline constexpr QRect kReportListPlace{0, 0, 392, 478};
inline constexpr QRect kTabControlPlace{405, 0, 280, 478};
inline constexpr int kTimerIntervalMs = 100;

// The item, NPC and BUFF pages, in page order.
const std::vector<PageEntry> &windowPages();
