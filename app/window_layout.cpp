/*
 * Holds the item, NPC and BUFF pages as constant tables and turns them into one list of page
 * records. The item page has a table of its own, while the NPC and BUFF pages come from one shared
 * table that is expanded twice, with an index choosing each page's names. The first call to
 * windowPages() builds the list and later calls return the same one. Texts, column lists and tab
 * titles are not copied: the records point into the literals and arrays here, which last as long
 * as the program. Only the control rows are copied, into a vector owned by their page.
 */
#include "app/window_layout.h"

#include <array>

namespace {

using K = ControlKind;

// Both flags are horizontal only; neither sets a vertical alignment.
constexpr Qt::Alignment kLeft = Qt::AlignLeft;
constexpr Qt::Alignment kCentre = Qt::AlignHCenter;

// The widths add up to 370 (35 + 40 + 120 + 125 + 50) against a list 392 wide, so a wider column
// uses up the 22 pixels left over. The page record keeps a span into this array, so it must stay
// in static storage.
constexpr std::array kItemColumns{
    ColumnEntry{u"ID", 35, kLeft},      ColumnEntry{u"品质", 40, kCentre},
    ColumnEntry{u"英文名", 120, kLeft}, ColumnEntry{u"中文名", 125, kLeft},
    ColumnEntry{u"类型", 50, kLeft},
};
// These widths add up to 330. The ID column is 5 narrower than on the item page and there is no
// quality column, so a column number does not mean the same thing on both pages.
constexpr std::array kNpcColumns{
    ColumnEntry{u"ID", 30, kLeft},
    ColumnEntry{u"英文名", 125, kLeft},
    ColumnEntry{u"中文名", 125, kLeft},
    ColumnEntry{u"类型", 50, kLeft},
};
// The NPC columns without the type, 280 wide in all.
constexpr std::array kBuffColumns{
    ColumnEntry{u"ID", 30, kLeft},
    ColumnEntry{u"英文名", 125, kLeft},
    ColumnEntry{u"中文名", 125, kLeft},
};

// The position of a title is the tabPage number in the control rows: 0, 1 and 2 here. Inserting or
// reordering a title means renumbering those rows.
constexpr std::array<const char16_t *, 3> kItemTabs{u"道具信息", u"装备信息", u"搜索"};
// With no equipment tab, the search tab is page 1 here but page 2 on the item page.
constexpr std::array<const char16_t *, 2> kNpcTabs{u"NPC信息", u"搜索"};
// Must keep the order of kNpcTabs, because the shared rows give one tabPage number for both pages.
constexpr std::array<const char16_t *, 2> kBuffTabs{u"BUFF信息", u"搜索"};

// The size is written out, so an entry added without raising it does not compile, but one removed
// without lowering it leaves a null pointer at the end of the list.
constexpr std::array<const char16_t *, 13> kItemCategories{
    u"无",   u"砖块", u"墙壁", u"头",   u"衣",   u"腿",     u"饰品",
    u"近战", u"远程", u"魔法", u"召唤", u"BUFF", u"消耗品",
};
// The drop-downs of the NPC and BUFF pages both point at this one list, so a change here shows on
// both.
constexpr std::array<const char16_t *, 4> kCreatureCategories{u"无", u"Boss", u"小怪", u"NPC"};

// Initial text of the centred and the multi-line boxes, in both tables.
constexpr const char16_t *kMark = u"※";
// The same mark for the right-aligned boxes, where the trailing space comes between the mark and
// the right edge.
constexpr const char16_t *kMarkSpace = u"※ ";

// The item page. Columns: name, kind, tab page, box, place, text, label, entries, group.
const ControlEntry kItemControls[] = {
    // "道具信息"
    {u"标签1", K::Label, 0, nullptr, {8, 32, 88, 24}, u"图标"},
    {u"标签2", K::Label, 0, nullptr, {104, 32, 168, 24}, u"详细信息"},
    {u"图片框1", K::PictureBox, 0, nullptr, {8, 55, 88, 70}, nullptr, u"标签1"},
    {u"标签3", K::Label, 0, nullptr, {104, 55, 40, 24}, u"名称"},
    {u"编辑框2", K::RightValueBox, 0, nullptr, {143, 55, 129, 24}, kMarkSpace, u"标签3"},
    {u"标签4", K::Label, 0, nullptr, {104, 78, 40, 24}, u"编号"},
    {u"编辑框3", K::RightValueBox, 0, nullptr, {143, 78, 129, 24}, kMarkSpace, u"标签4"},
    {u"标签5", K::Label, 0, nullptr, {104, 101, 40, 24}, u"品质"},
    {u"编辑框4", K::RightValueBox, 0, nullptr, {143, 101, 129, 24}, kMarkSpace, u"标签5"},
    {u"标签9", K::Label, 0, nullptr, {8, 136, 40, 78}, u"说明"},
    {u"外形框1", K::Frame, 0, nullptr, {47, 136, 225, 78}},
    {u"编辑框5", K::MultiLineBox, 0, u"外形框1", {2, 4, 220, 70}, kMark, u"标签9"},
    {u"标签11", K::Label, 0, nullptr, {8, 224, 128, 24}, u"合成"},
    {u"标签12", K::Label, 0, nullptr, {144, 224, 128, 24}, u"掉落"},
    {u"外形框2", K::Frame, 0, nullptr, {8, 247, 128, 118}},
    {u"编辑框6", K::MultiLineBox, 0, u"外形框2", {6, 7, 115, 103}, kMark, u"标签11"},
    {u"外形框3", K::Frame, 0, nullptr, {144, 247, 128, 118}},
    {u"编辑框7", K::MultiLineBox, 0, u"外形框3", {6, 7, 115, 103}, kMark, u"标签12"},
    {u"标签15", K::Label, 0, nullptr, {8, 376, 264, 24}, u"购买"},
    {u"标签16", K::Label, 0, nullptr, {8, 399, 40, 24}, u"NPC"},
    {u"编辑框8", K::ValueBox, 0, nullptr, {47, 399, 225, 24}, kMark, u"标签16"},
    {u"标签17", K::Label, 0, nullptr, {8, 422, 40, 24}, u"条件"},
    {u"编辑框9", K::ValueBox, 0, nullptr, {47, 422, 225, 24}, kMark, u"标签17"},
    {u"标签18", K::Label, 0, nullptr, {8, 445, 40, 24}, u"价格"},
    {u"编辑框10", K::ValueBox, 0, nullptr, {47, 445, 225, 24}, kMark, u"标签18"},

    // "装备信息"
    {u"标签22", K::Label, 1, nullptr, {8, 32, 88, 24}, u"图标"},
    {u"标签23", K::Label, 1, nullptr, {104, 32, 168, 24}, u"详细信息"},
    {u"图片框2", K::PictureBox, 1, nullptr, {8, 55, 88, 70}, nullptr, u"标签22"},
    {u"标签29", K::Label, 1, nullptr, {104, 55, 40, 24}, u"挖掘"},
    {u"编辑框11", K::ValueBox, 1, nullptr, {143, 55, 129, 24}, kMark, u"标签29"},
    {u"标签28", K::Label, 1, nullptr, {104, 78, 40, 24}, u"砍伐"},
    {u"编辑框12", K::ValueBox, 1, nullptr, {143, 78, 129, 24}, kMark, u"标签28"},
    {u"标签27", K::Label, 1, nullptr, {104, 101, 40, 24}, u"锤击"},
    {u"编辑框13", K::ValueBox, 1, nullptr, {143, 101, 129, 24}, kMark, u"标签27"},
    {u"标签30", K::Label, 1, nullptr, {8, 136, 65, 24}, u"伤害"},
    {u"编辑框14", K::ValueBox, 1, nullptr, {72, 136, 65, 24}, kMark, u"标签30"},
    {u"标签32", K::Label, 1, nullptr, {143, 136, 65, 24}, u"防御"},
    {u"编辑框15", K::ValueBox, 1, nullptr, {207, 136, 65, 24}, kMark, u"标签32"},
    {u"标签34", K::Label, 1, nullptr, {8, 168, 264, 24}, u"附加属性"},
    {u"标签35", K::Label, 1, nullptr, {8, 191, 89, 24}, u"暴击"},
    {u"标签36", K::Label, 1, nullptr, {96, 191, 89, 24}, u"速度"},
    {u"标签37", K::Label, 1, nullptr, {183, 191, 89, 24}, u"击退"},
    {u"编辑框16", K::ValueBox, 1, nullptr, {8, 214, 89, 24}, kMark, u"标签35", {}, u"标签34"},
    {u"编辑框17", K::ValueBox, 1, nullptr, {96, 214, 89, 24}, kMark, u"标签36", {}, u"标签34"},
    {u"编辑框18", K::ValueBox, 1, nullptr, {183, 214, 89, 24}, kMark, u"标签37", {}, u"标签34"},
    {u"标签41", K::Label, 1, nullptr, {8, 248, 264, 24}, u"附加能力"},
    {u"标签42", K::Label, 1, nullptr, {8, 271, 67, 24}, u"魔法上限"},
    {u"编辑框19", K::ValueBox, 1, nullptr, {74, 271, 67, 24}, kMark, u"标签42"},
    {u"标签61", K::Label, 1, nullptr, {140, 271, 67, 24}, u"伤害"},
    {u"编辑框24", K::ValueBox, 1, nullptr, {205, 271, 67, 24}, kMark, u"标签61", {}, u"标签41"},
    {u"标签43", K::Label, 1, nullptr, {8, 294, 67, 24}, u"魔耗减少"},
    {u"编辑框20", K::ValueBox, 1, nullptr, {74, 294, 67, 24}, kMark, u"标签43"},
    {u"标签58", K::Label, 1, nullptr, {140, 294, 67, 24}, u"暴击"},
    {u"编辑框25", K::ValueBox, 1, nullptr, {205, 294, 67, 24}, kMark, u"标签58", {}, u"标签41"},
    {u"标签44", K::Label, 1, nullptr, {8, 317, 67, 24}, u"移动速度"},
    {u"编辑框21", K::ValueBox, 1, nullptr, {74, 317, 67, 24}, kMark, u"标签44"},
    {u"标签57", K::Label, 1, nullptr, {140, 317, 67, 24}, u"速度"},
    {u"编辑框26", K::ValueBox, 1, nullptr, {205, 317, 67, 24}, kMark, u"标签57", {}, u"标签41"},
    {u"标签45", K::Label, 1, nullptr, {8, 340, 67, 24}, u"工具范围"},
    {u"编辑框22", K::ValueBox, 1, nullptr, {74, 340, 67, 24}, kMark, u"标签45"},
    {u"标签54", K::Label, 1, nullptr, {140, 340, 67, 24}, u"未知"},
    {u"编辑框27", K::ValueBox, 1, nullptr, {205, 340, 67, 24}, kMark, u"标签54"},
    {u"标签46", K::Label, 1, nullptr, {8, 363, 67, 24}, u"魔法消耗"},
    {u"编辑框23", K::ValueBox, 1, nullptr, {74, 363, 67, 24}, kMark, u"标签46"},
    {u"标签53", K::Label, 1, nullptr, {140, 363, 67, 24}, u"价值"},
    {u"编辑框28", K::ValueBox, 1, nullptr, {205, 363, 67, 24}, kMark, u"标签53"},
    {u"标签62", K::Label, 1, nullptr, {8, 391, 40, 78}, u"说明"},
    {u"外形框4", K::Frame, 1, nullptr, {47, 391, 225, 78}},
    {u"编辑框29", K::MultiLineBox, 1, u"外形框4", {6, 6, 212, 65}, kMark, u"标签62"},

    // "搜索"
    {u"分组框1", K::GroupBox, 2, nullptr, {11, 38, 256, 64}, u"筛选"},
    {u"标签6", K::PlainLabel, 2, u"分组框1", {16, 24, 56, 24}, u"类型:"},
    {u"组合框1", K::DropDown, 2, u"分组框1", {72, 24, 168, 20}, nullptr, u"标签6", kItemCategories},
    {u"分组框2", K::GroupBox, 2, nullptr, {12, 120, 256, 104}, u"搜索"},
    {u"标签67", K::PlainLabel, 2, u"分组框2", {15, 22, 48, 20}, u"关键词:"},
    {u"编辑框1", K::KeywordBox, 2, u"分组框2", {71, 22, 168, 20}, nullptr, u"标签67"},
    {u"按钮1", K::PushButton, 2, u"分组框2", {48, 56, 80, 24}, u"搜索"},
    {u"按钮2", K::PushButton, 2, u"分组框2", {127, 56, 80, 24}, u"复位"},
};

// The NPC and BUFF pages share one layout; only names and colours differ.
struct TwinControlEntry {
    // Index 0 belongs to the NPC page and 1 to the BUFF page, here and in boxes, labels and
    // groups. A pair written in the wrong order would link a control to one on the other page.
    std::array<const char16_t *, 2> names; // NPC page, BUFF page
    ControlKind kind;
    // One number serves both pages: 0 is the information tab and 1 the search tab.
    int tabPage;
    // An empty {} makes both pointers null, which puts the control straight on the tab page.
    // Otherwise the row of the box has to stand above this one, since parents come before
    // children.
    std::array<const char16_t *, 2> boxes;
    // Relative to the box if there is one. For example, 编辑框38 at (2, 4) in 外形框7, itself at (47,
    // 136), lands at (49, 140) on the tab control. Its 220 by 70 leaves 3 pixels free on the right
    // and 4 at the bottom of the 225 by 78 frame.
    QRect place;
    const char16_t *text = nullptr;
    // Unlike a box, a label may be named before its own row: 组合框2 names 标签73, which comes after
    // it. Code that resolves labels cannot count on having met that row already.
    std::array<const char16_t *, 2> labels = {};
    // A single span, not a pair, because both pages offer the same choices. It stays empty for
    // everything but the drop-down.
    std::span<const char16_t *const> entries = {};
    // Set where two boxes share a caption. 编辑框31 and 编辑框30 are both captioned "未知"; the second
    // also names the heading 标签13, so it is announced with "详情" in front and the two can be told
    // apart.
    std::array<const char16_t *, 2> groups = {};
};

// One row per twin pair, so the table reads as one.
// clang-format off
const TwinControlEntry kCreatureControls[] = {
    // "NPC信息" / "BUFF信息"
    {{u"标签31", u"标签71"}, K::Label, 0, {}, {8, 32, 88, 24}, u"图标"},
    {{u"标签26", u"标签70"}, K::Label, 0, {}, {104, 32, 168, 24}, u"详细信息"},
    {{u"图片框3", u"图片框4"}, K::PictureBox, 0, {}, {8, 55, 88, 70}, nullptr, {u"标签31", u"标签71"}},
    {{u"标签25", u"标签69"}, K::Label, 0, {}, {104, 55, 40, 24}, u"名称"},
    {{u"编辑框35", u"编辑框56"}, K::RightValueBox, 0, {}, {143, 55, 129, 24}, kMarkSpace, {u"标签25", u"标签69"}},
    {{u"标签24", u"标签68"}, K::Label, 0, {}, {104, 78, 40, 24}, u"编号"},
    {{u"编辑框34", u"编辑框55"}, K::RightValueBox, 0, {}, {143, 78, 129, 24}, kMarkSpace, {u"标签24", u"标签68"}},
    {{u"标签21", u"标签66"}, K::Label, 0, {}, {104, 101, 40, 24}, u"品质"},
    {{u"编辑框33", u"编辑框54"}, K::RightValueBox, 0, {}, {143, 101, 129, 24}, kMarkSpace, {u"标签21", u"标签66"}},
    {{u"标签20", u"标签65"}, K::Label, 0, {}, {8, 136, 40, 78}, u"说明"},
    {{u"外形框7", u"外形框5"}, K::Frame, 0, {}, {47, 136, 225, 78}},
    {{u"编辑框38", u"编辑框57"}, K::MultiLineBox, 0, {u"外形框7", u"外形框5"}, {2, 4, 220, 70}, kMark, {u"标签20", u"标签65"}},
    {{u"标签13", u"标签64"}, K::Label, 0, {}, {8, 224, 264, 24}, u"详情"},
    {{u"标签33", u"标签55"}, K::Label, 0, {}, {8, 247, 67, 24}, u"生命上限"},
    {{u"编辑框43", u"编辑框53"}, K::ValueBox, 0, {}, {74, 247, 67, 24}, kMark, {u"标签33", u"标签55"}},
    {{u"标签7", u"标签48"}, K::Label, 0, {}, {140, 247, 67, 24}, u"伤害"},
    {{u"编辑框37", u"编辑框48"}, K::ValueBox, 0, {}, {205, 247, 67, 24}, kMark, {u"标签7", u"标签48"}},
    {{u"标签38", u"标签56"}, K::Label, 0, {}, {8, 270, 67, 24}, u"攻击力"},
    {{u"编辑框42", u"编辑框52"}, K::ValueBox, 0, {}, {74, 270, 67, 24}, kMark, {u"标签38", u"标签56"}},
    {{u"标签8", u"标签49"}, K::Label, 0, {}, {140, 270, 67, 24}, u"暴击"},
    {{u"编辑框36", u"编辑框47"}, K::ValueBox, 0, {}, {205, 270, 67, 24}, kMark, {u"标签8", u"标签49"}},
    {{u"标签39", u"标签59"}, K::Label, 0, {}, {8, 293, 67, 24}, u"防御力"},
    {{u"编辑框41", u"编辑框51"}, K::ValueBox, 0, {}, {74, 293, 67, 24}, kMark, {u"标签39", u"标签59"}},
    {{u"标签10", u"标签50"}, K::Label, 0, {}, {140, 293, 67, 24}, u"速度"},
    {{u"编辑框32", u"编辑框46"}, K::ValueBox, 0, {}, {205, 293, 67, 24}, kMark, {u"标签10", u"标签50"}},
    {{u"标签40", u"标签60"}, K::Label, 0, {}, {8, 316, 67, 24}, u"工具范围"},
    {{u"编辑框40", u"编辑框50"}, K::ValueBox, 0, {}, {74, 316, 67, 24}, kMark, {u"标签40", u"标签60"}},
    {{u"标签14", u"标签51"}, K::Label, 0, {}, {140, 316, 67, 24}, u"未知"},
    {{u"编辑框31", u"编辑框45"}, K::ValueBox, 0, {}, {205, 316, 67, 24}, kMark, {u"标签14", u"标签51"}},
    {{u"标签47", u"标签63"}, K::Label, 0, {}, {8, 339, 67, 24}, u"魔法消耗"},
    {{u"编辑框39", u"编辑框49"}, K::ValueBox, 0, {}, {74, 339, 67, 24}, kMark, {u"标签47", u"标签63"}},
    {{u"标签19", u"标签52"}, K::Label, 0, {}, {140, 339, 67, 24}, u"未知"},
    {{u"编辑框30", u"编辑框44"}, K::ValueBox, 0, {}, {205, 339, 67, 24}, kMark, {u"标签19", u"标签52"}, {}, {u"标签13", u"标签64"}},

    // "搜索"
    {{u"分组框3", u"分组框5"}, K::GroupBox, 1, {}, {11, 38, 256, 64}, u"筛选"},
    {{u"组合框2", u"组合框3"}, K::DropDown, 1, {u"分组框3", u"分组框5"}, {72, 24, 168, 20}, nullptr, {u"标签73", u"标签72"}, kCreatureCategories},
    {{u"标签73", u"标签72"}, K::PlainLabel, 1, {u"分组框3", u"分组框5"}, {16, 24, 56, 24}, u"类型:"},
    {{u"分组框4", u"分组框6"}, K::GroupBox, 1, {}, {12, 120, 256, 104}, u"搜索"},
    {{u"按钮3", u"按钮5"}, K::PushButton, 1, {u"分组框4", u"分组框6"}, {127, 56, 80, 24}, u"复位"},
    {{u"按钮4", u"按钮6"}, K::PushButton, 1, {u"分组框4", u"分组框6"}, {48, 56, 80, 24}, u"搜索"},
    {{u"编辑框58", u"编辑框59"}, K::KeywordBox, 1, {u"分组框4", u"分组框6"}, {71, 22, 168, 20}, nullptr, {u"标签74", u"标签75"}},
    {{u"标签74", u"标签75"}, K::PlainLabel, 1, {u"分组框4", u"分组框6"}, {15, 22, 48, 20}, u"关键词:"},
};
// clang-format on

std::vector<ControlEntry> twinControls(std::size_t which) {
    // The index must be 0 for the NPC page or 1 for the BUFF page; the array accesses below do not
    // check it. Rows keep the order of the table, so parents still come before their children in
    // the result.
    std::vector<ControlEntry> controls;
    for (const TwinControlEntry &twin : kCreatureControls) {
        // The values are matched to the fields of ControlEntry by position. Text, label and group
        // have the same pointer type, so swapping those fields in the struct would still compile
        // and mix up their contents. With index 1, for example, the row of 编辑框38 and 编辑框57 yields
        // 编辑框57 inside 外形框5, labelled by 标签65.
        controls.push_back({twin.names[which], twin.kind, twin.tabPage, twin.boxes[which],
                            twin.place, twin.text, twin.labels[which], twin.entries,
                            twin.groups[which]});
    }
    return controls;
}

// The order of the push_back calls is the page order. The side buttons are 32 high and start at 8,
// 40 and 72, so they touch without overlapping; a fourth would start at 104.
std::vector<PageEntry> buildPages() {
    std::vector<PageEntry> pages;
    // The rows are copied from the array because a page owns its controls in a vector, which lets
    // this page and the generated ones have the same type. Columns and tab titles remain views of
    // the arrays above.
    pages.push_back(
        {u"超级按钮1",
         u"物品",
         {8, 8, 32, 32},
         {qRgb(255, 0, 0), qRgb(0, 0, 0)},
         u"超级列表框1",
         kItemColumns,
         u"高级选择夹1",
         kItemTabs,
         std::vector<ControlEntry>(std::begin(kItemControls), std::end(kItemControls))});
    // Index 0 picks the first name of each pair in the shared table.
    pages.push_back({u"超级按钮2",
                     u"NPC",
                     {8, 40, 32, 32},
                     {qRgb(0, 136, 255), qRgb(255, 255, 255)},
                     u"超级列表框2",
                     kNpcColumns,
                     u"高级选择夹2",
                     kNpcTabs,
                     twinControls(0)});
    // Index 1 picks the second name of each pair. Everything else in the rows, from places to
    // texts, is the same as on the NPC page.
    pages.push_back({u"超级按钮3",
                     u"BUFF",
                     {8, 72, 32, 32},
                     {qRgb(255, 128, 0), qRgb(0, 0, 0)},
                     u"超级列表框3",
                     kBuffColumns,
                     u"高级选择夹3",
                     kBuffTabs,
                     twinControls(1)});
    return pages;
}

} // namespace

const std::vector<PageEntry> &windowPages() {
    // Initialised on the first call, once even if several threads arrive together. The vector is
    // const and never rebuilt, so callers may keep references to its pages and rows while the
    // program runs.
    static const std::vector<PageEntry> pages = buildPages();
    return pages;
}
