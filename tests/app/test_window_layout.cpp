// Every control of the main window, checked against a table of its own, kept
// apart from the window's builder: name, Qt class, parent, place, size, text,
// enabled state, tab stop, accessible name, plus the settings each kind shares
// and what assistive technology is told of it: its role and the name it reads.

#include "app/application_setup.h"
#include "app/main_window.h"
#include "text/gbk_codec.h"
#include "widgets/caption_label.h"
#include "widgets/outline_box.h"
#include "widgets/picture_box.h"
#include "widgets/report_list.h"
#include "widgets/side_button.h"
#include "widgets/value_box.h"

#include <QAccessible>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// name | kind | parent | x,y | w,h | "text" | enabled, tab stop | accessible name
// A parent "高级选择夹1:2" is page 2 of that tab control; places on such a page
// are relative to the tab control itself, header row included.
const char16_t kControls[] = uR"(
超级按钮1 | side | window | 8,8 | 32,32 | "物品" | on tab |
超级按钮2 | side | window | 8,40 | 32,32 | "NPC" | on tab |
超级按钮3 | side | window | 8,72 | 32,32 | "BUFF" | on tab |
选择夹1 | container | window | 48,8 | 696,488 | "" | on - | 物品
超级列表框1 | list | 选择夹1:0 | 0,0 | 392,478 | "" | off tab | 物品
高级选择夹1 | tabs | 选择夹1:0 | 405,0 | 280,478 | "" | on - |
超级列表框2 | list | 选择夹1:1 | 0,0 | 392,478 | "" | off tab | NPC
高级选择夹2 | tabs | 选择夹1:1 | 405,0 | 280,478 | "" | on - |
超级列表框3 | list | 选择夹1:2 | 0,0 | 392,478 | "" | off tab | BUFF
高级选择夹3 | tabs | 选择夹1:2 | 405,0 | 280,478 | "" | on - |

标签1 | label | 高级选择夹1:0 | 8,32 | 88,24 | "图标" | on - |
标签2 | label | 高级选择夹1:0 | 104,32 | 168,24 | "详细信息" | on - |
图片框1 | picture | 高级选择夹1:0 | 8,55 | 88,70 | "" | on - | 图标
标签3 | label | 高级选择夹1:0 | 104,55 | 40,24 | "名称" | on - |
编辑框2 | rvalue | 高级选择夹1:0 | 143,55 | 129,24 | "※ " | on tab | 名称
标签4 | label | 高级选择夹1:0 | 104,78 | 40,24 | "编号" | on - |
编辑框3 | rvalue | 高级选择夹1:0 | 143,78 | 129,24 | "※ " | on tab | 编号
标签5 | label | 高级选择夹1:0 | 104,101 | 40,24 | "品质" | on - |
编辑框4 | rvalue | 高级选择夹1:0 | 143,101 | 129,24 | "※ " | on tab | 品质
标签9 | label | 高级选择夹1:0 | 8,136 | 40,78 | "说明" | on - |
外形框1 | frame | 高级选择夹1:0 | 47,136 | 225,78 | "" | on - |
编辑框5 | multi | 外形框1 | 2,4 | 220,70 | "※" | on tab | 说明
标签11 | label | 高级选择夹1:0 | 8,224 | 128,24 | "合成" | on - |
标签12 | label | 高级选择夹1:0 | 144,224 | 128,24 | "掉落" | on - |
外形框2 | frame | 高级选择夹1:0 | 8,247 | 128,118 | "" | on - |
编辑框6 | multi | 外形框2 | 6,7 | 115,103 | "※" | on tab | 合成
外形框3 | frame | 高级选择夹1:0 | 144,247 | 128,118 | "" | on - |
编辑框7 | multi | 外形框3 | 6,7 | 115,103 | "※" | on tab | 掉落
标签15 | label | 高级选择夹1:0 | 8,376 | 264,24 | "购买" | on - |
标签16 | label | 高级选择夹1:0 | 8,399 | 40,24 | "NPC" | on - |
编辑框8 | value | 高级选择夹1:0 | 47,399 | 225,24 | "※" | on tab | NPC
标签17 | label | 高级选择夹1:0 | 8,422 | 40,24 | "条件" | on - |
编辑框9 | value | 高级选择夹1:0 | 47,422 | 225,24 | "※" | on tab | 条件
标签18 | label | 高级选择夹1:0 | 8,445 | 40,24 | "价格" | on - |
编辑框10 | value | 高级选择夹1:0 | 47,445 | 225,24 | "※" | on tab | 价格

标签22 | label | 高级选择夹1:1 | 8,32 | 88,24 | "图标" | on - |
标签23 | label | 高级选择夹1:1 | 104,32 | 168,24 | "详细信息" | on - |
图片框2 | picture | 高级选择夹1:1 | 8,55 | 88,70 | "" | on - | 图标
标签29 | label | 高级选择夹1:1 | 104,55 | 40,24 | "挖掘" | on - |
编辑框11 | value | 高级选择夹1:1 | 143,55 | 129,24 | "※" | on tab | 挖掘
标签28 | label | 高级选择夹1:1 | 104,78 | 40,24 | "砍伐" | on - |
编辑框12 | value | 高级选择夹1:1 | 143,78 | 129,24 | "※" | on tab | 砍伐
标签27 | label | 高级选择夹1:1 | 104,101 | 40,24 | "锤击" | on - |
编辑框13 | value | 高级选择夹1:1 | 143,101 | 129,24 | "※" | on tab | 锤击
标签30 | label | 高级选择夹1:1 | 8,136 | 65,24 | "伤害" | on - |
编辑框14 | value | 高级选择夹1:1 | 72,136 | 65,24 | "※" | on tab | 伤害
标签32 | label | 高级选择夹1:1 | 143,136 | 65,24 | "防御" | on - |
编辑框15 | value | 高级选择夹1:1 | 207,136 | 65,24 | "※" | on tab | 防御
标签34 | label | 高级选择夹1:1 | 8,168 | 264,24 | "附加属性" | on - |
标签35 | label | 高级选择夹1:1 | 8,191 | 89,24 | "暴击" | on - |
标签36 | label | 高级选择夹1:1 | 96,191 | 89,24 | "速度" | on - |
标签37 | label | 高级选择夹1:1 | 183,191 | 89,24 | "击退" | on - |
编辑框16 | value | 高级选择夹1:1 | 8,214 | 89,24 | "※" | on tab | 附加属性 暴击
编辑框17 | value | 高级选择夹1:1 | 96,214 | 89,24 | "※" | on tab | 附加属性 速度
编辑框18 | value | 高级选择夹1:1 | 183,214 | 89,24 | "※" | on tab | 附加属性 击退
标签41 | label | 高级选择夹1:1 | 8,248 | 264,24 | "附加能力" | on - |
标签42 | label | 高级选择夹1:1 | 8,271 | 67,24 | "魔法上限" | on - |
编辑框19 | value | 高级选择夹1:1 | 74,271 | 67,24 | "※" | on tab | 魔法上限
标签61 | label | 高级选择夹1:1 | 140,271 | 67,24 | "伤害" | on - |
编辑框24 | value | 高级选择夹1:1 | 205,271 | 67,24 | "※" | on tab | 附加能力 伤害
标签43 | label | 高级选择夹1:1 | 8,294 | 67,24 | "魔耗减少" | on - |
编辑框20 | value | 高级选择夹1:1 | 74,294 | 67,24 | "※" | on tab | 魔耗减少
标签58 | label | 高级选择夹1:1 | 140,294 | 67,24 | "暴击" | on - |
编辑框25 | value | 高级选择夹1:1 | 205,294 | 67,24 | "※" | on tab | 附加能力 暴击
标签44 | label | 高级选择夹1:1 | 8,317 | 67,24 | "移动速度" | on - |
编辑框21 | value | 高级选择夹1:1 | 74,317 | 67,24 | "※" | on tab | 移动速度
标签57 | label | 高级选择夹1:1 | 140,317 | 67,24 | "速度" | on - |
编辑框26 | value | 高级选择夹1:1 | 205,317 | 67,24 | "※" | on tab | 附加能力 速度
标签45 | label | 高级选择夹1:1 | 8,340 | 67,24 | "工具范围" | on - |
编辑框22 | value | 高级选择夹1:1 | 74,340 | 67,24 | "※" | on tab | 工具范围
标签54 | label | 高级选择夹1:1 | 140,340 | 67,24 | "未知" | on - |
编辑框27 | value | 高级选择夹1:1 | 205,340 | 67,24 | "※" | on tab | 未知
标签46 | label | 高级选择夹1:1 | 8,363 | 67,24 | "魔法消耗" | on - |
编辑框23 | value | 高级选择夹1:1 | 74,363 | 67,24 | "※" | on tab | 魔法消耗
标签53 | label | 高级选择夹1:1 | 140,363 | 67,24 | "价值" | on - |
编辑框28 | value | 高级选择夹1:1 | 205,363 | 67,24 | "※" | on tab | 价值
标签62 | label | 高级选择夹1:1 | 8,391 | 40,78 | "说明" | on - |
外形框4 | frame | 高级选择夹1:1 | 47,391 | 225,78 | "" | on - |
编辑框29 | multi | 外形框4 | 6,6 | 212,65 | "※" | on tab | 说明

分组框1 | group | 高级选择夹1:2 | 11,38 | 256,64 | "筛选" | on - |
标签6 | plain | 分组框1 | 16,24 | 56,24 | "类型:" | on - |
组合框1 | dropdown | 分组框1 | 72,24 | 168,20 | "无" | off tab | 类型
分组框2 | group | 高级选择夹1:2 | 12,120 | 256,104 | "搜索" | on - |
标签67 | plain | 分组框2 | 15,22 | 48,20 | "关键词:" | on - |
编辑框1 | keyword | 分组框2 | 71,22 | 168,20 | "" | off tab | 关键词
按钮1 | push | 分组框2 | 48,56 | 80,24 | "搜索" | off tab |
按钮2 | push | 分组框2 | 127,56 | 80,24 | "复位" | off tab |

标签31 | label | 高级选择夹2:0 | 8,32 | 88,24 | "图标" | on - |
标签26 | label | 高级选择夹2:0 | 104,32 | 168,24 | "详细信息" | on - |
图片框3 | picture | 高级选择夹2:0 | 8,55 | 88,70 | "" | on - | 图标
标签25 | label | 高级选择夹2:0 | 104,55 | 40,24 | "名称" | on - |
编辑框35 | rvalue | 高级选择夹2:0 | 143,55 | 129,24 | "※ " | on tab | 名称
标签24 | label | 高级选择夹2:0 | 104,78 | 40,24 | "编号" | on - |
编辑框34 | rvalue | 高级选择夹2:0 | 143,78 | 129,24 | "※ " | on tab | 编号
标签21 | label | 高级选择夹2:0 | 104,101 | 40,24 | "品质" | on - |
编辑框33 | rvalue | 高级选择夹2:0 | 143,101 | 129,24 | "※ " | on tab | 品质
标签20 | label | 高级选择夹2:0 | 8,136 | 40,78 | "说明" | on - |
外形框7 | frame | 高级选择夹2:0 | 47,136 | 225,78 | "" | on - |
编辑框38 | multi | 外形框7 | 2,4 | 220,70 | "※" | on tab | 说明
标签13 | label | 高级选择夹2:0 | 8,224 | 264,24 | "详情" | on - |
标签33 | label | 高级选择夹2:0 | 8,247 | 67,24 | "生命上限" | on - |
编辑框43 | value | 高级选择夹2:0 | 74,247 | 67,24 | "※" | on tab | 生命上限
标签7 | label | 高级选择夹2:0 | 140,247 | 67,24 | "伤害" | on - |
编辑框37 | value | 高级选择夹2:0 | 205,247 | 67,24 | "※" | on tab | 伤害
标签38 | label | 高级选择夹2:0 | 8,270 | 67,24 | "攻击力" | on - |
编辑框42 | value | 高级选择夹2:0 | 74,270 | 67,24 | "※" | on tab | 攻击力
标签8 | label | 高级选择夹2:0 | 140,270 | 67,24 | "暴击" | on - |
编辑框36 | value | 高级选择夹2:0 | 205,270 | 67,24 | "※" | on tab | 暴击
标签39 | label | 高级选择夹2:0 | 8,293 | 67,24 | "防御力" | on - |
编辑框41 | value | 高级选择夹2:0 | 74,293 | 67,24 | "※" | on tab | 防御力
标签10 | label | 高级选择夹2:0 | 140,293 | 67,24 | "速度" | on - |
编辑框32 | value | 高级选择夹2:0 | 205,293 | 67,24 | "※" | on tab | 速度
标签40 | label | 高级选择夹2:0 | 8,316 | 67,24 | "工具范围" | on - |
编辑框40 | value | 高级选择夹2:0 | 74,316 | 67,24 | "※" | on tab | 工具范围
标签14 | label | 高级选择夹2:0 | 140,316 | 67,24 | "未知" | on - |
编辑框31 | value | 高级选择夹2:0 | 205,316 | 67,24 | "※" | on tab | 未知
标签47 | label | 高级选择夹2:0 | 8,339 | 67,24 | "魔法消耗" | on - |
编辑框39 | value | 高级选择夹2:0 | 74,339 | 67,24 | "※" | on tab | 魔法消耗
标签19 | label | 高级选择夹2:0 | 140,339 | 67,24 | "未知" | on - |
编辑框30 | value | 高级选择夹2:0 | 205,339 | 67,24 | "※" | on tab | 详情 未知
分组框3 | group | 高级选择夹2:1 | 11,38 | 256,64 | "筛选" | on - |
组合框2 | dropdown | 分组框3 | 72,24 | 168,20 | "无" | off tab | 类型
标签73 | plain | 分组框3 | 16,24 | 56,24 | "类型:" | on - |
分组框4 | group | 高级选择夹2:1 | 12,120 | 256,104 | "搜索" | on - |
按钮3 | push | 分组框4 | 127,56 | 80,24 | "复位" | off tab |
按钮4 | push | 分组框4 | 48,56 | 80,24 | "搜索" | off tab |
编辑框58 | keyword | 分组框4 | 71,22 | 168,20 | "" | off tab | 关键词
标签74 | plain | 分组框4 | 15,22 | 48,20 | "关键词:" | on - |

标签71 | label | 高级选择夹3:0 | 8,32 | 88,24 | "图标" | on - |
标签70 | label | 高级选择夹3:0 | 104,32 | 168,24 | "详细信息" | on - |
图片框4 | picture | 高级选择夹3:0 | 8,55 | 88,70 | "" | on - | 图标
标签69 | label | 高级选择夹3:0 | 104,55 | 40,24 | "名称" | on - |
编辑框56 | rvalue | 高级选择夹3:0 | 143,55 | 129,24 | "※ " | on tab | 名称
标签68 | label | 高级选择夹3:0 | 104,78 | 40,24 | "编号" | on - |
编辑框55 | rvalue | 高级选择夹3:0 | 143,78 | 129,24 | "※ " | on tab | 编号
标签66 | label | 高级选择夹3:0 | 104,101 | 40,24 | "品质" | on - |
编辑框54 | rvalue | 高级选择夹3:0 | 143,101 | 129,24 | "※ " | on tab | 品质
标签65 | label | 高级选择夹3:0 | 8,136 | 40,78 | "说明" | on - |
外形框5 | frame | 高级选择夹3:0 | 47,136 | 225,78 | "" | on - |
编辑框57 | multi | 外形框5 | 2,4 | 220,70 | "※" | on tab | 说明
标签64 | label | 高级选择夹3:0 | 8,224 | 264,24 | "详情" | on - |
标签55 | label | 高级选择夹3:0 | 8,247 | 67,24 | "生命上限" | on - |
编辑框53 | value | 高级选择夹3:0 | 74,247 | 67,24 | "※" | on tab | 生命上限
标签48 | label | 高级选择夹3:0 | 140,247 | 67,24 | "伤害" | on - |
编辑框48 | value | 高级选择夹3:0 | 205,247 | 67,24 | "※" | on tab | 伤害
标签56 | label | 高级选择夹3:0 | 8,270 | 67,24 | "攻击力" | on - |
编辑框52 | value | 高级选择夹3:0 | 74,270 | 67,24 | "※" | on tab | 攻击力
标签49 | label | 高级选择夹3:0 | 140,270 | 67,24 | "暴击" | on - |
编辑框47 | value | 高级选择夹3:0 | 205,270 | 67,24 | "※" | on tab | 暴击
标签59 | label | 高级选择夹3:0 | 8,293 | 67,24 | "防御力" | on - |
编辑框51 | value | 高级选择夹3:0 | 74,293 | 67,24 | "※" | on tab | 防御力
标签50 | label | 高级选择夹3:0 | 140,293 | 67,24 | "速度" | on - |
编辑框46 | value | 高级选择夹3:0 | 205,293 | 67,24 | "※" | on tab | 速度
标签60 | label | 高级选择夹3:0 | 8,316 | 67,24 | "工具范围" | on - |
编辑框50 | value | 高级选择夹3:0 | 74,316 | 67,24 | "※" | on tab | 工具范围
标签51 | label | 高级选择夹3:0 | 140,316 | 67,24 | "未知" | on - |
编辑框45 | value | 高级选择夹3:0 | 205,316 | 67,24 | "※" | on tab | 未知
标签63 | label | 高级选择夹3:0 | 8,339 | 67,24 | "魔法消耗" | on - |
编辑框49 | value | 高级选择夹3:0 | 74,339 | 67,24 | "※" | on tab | 魔法消耗
标签52 | label | 高级选择夹3:0 | 140,339 | 67,24 | "未知" | on - |
编辑框44 | value | 高级选择夹3:0 | 205,339 | 67,24 | "※" | on tab | 详情 未知
分组框5 | group | 高级选择夹3:1 | 11,38 | 256,64 | "筛选" | on - |
组合框3 | dropdown | 分组框5 | 72,24 | 168,20 | "无" | off tab | 类型
标签72 | plain | 分组框5 | 16,24 | 56,24 | "类型:" | on - |
分组框6 | group | 高级选择夹3:1 | 12,120 | 256,104 | "搜索" | on - |
按钮5 | push | 分组框6 | 127,56 | 80,24 | "复位" | off tab |
按钮6 | push | 分组框6 | 48,56 | 80,24 | "搜索" | off tab |
编辑框59 | keyword | 分组框6 | 71,22 | 168,20 | "" | off tab | 关键词
标签75 | plain | 分组框6 | 15,22 | 48,20 | "关键词:" | on - |
)";

// The pair of colours a caption label is held to. control() compares background with the palette's
// Window colour and with a drawn pixel, and text with WindowText.
struct Theme {
    QColor background;
    QColor text;
};

// Label colours by the tab control of their page.
Theme themeOf(const QString &tabControl) {
    // The argument is the part of a table parent before the colon, so a label listed under
    // "高级选择夹2:0" arrives here as "高级选择夹2" and is expected to be blue with white text.
    if (tabControl == u"高级选择夹2"_s) {
        return {QColor(0, 136, 255), Qt::white};
    }
    if (tabControl == u"高级选择夹3"_s) {
        return {QColor(255, 128, 0), Qt::black};
    }
    // The fallback serves 高级选择夹1, and equally a name that matches neither test above. A label
    // placed under a new tab control is therefore expected to be red with black text until a
    // branch is added for it.
    return {QColor(255, 0, 0), Qt::black};
}

// Splits a pair such as "405,0" at the comma into QPoint(405, 0). The size column goes through
// here as well, so "280,478" comes back as a point and the caller turns it into a QSize. The text
// must hold a comma, since the second part is read unconditionally, and a part that is not a
// number counts as 0.
QPoint pointOf(const QString &text) {
    const QStringList parts = text.split(u',');
    return {parts.at(0).toInt(), parts.at(1).toInt()};
}

// Tries the Qt base classes in turn, so subclasses are read through the base that holds their
// text. The bases do not derive from one another, which makes the order of the tests free. A
// control of another class, such as a tab control, yields a null string, and that compares equal
// to the "" in the table.
QString shownText(const QWidget *control) {
    if (const auto *label = qobject_cast<const QLabel *>(control)) {
        return label->text();
    }
    if (const auto *box = qobject_cast<const QLineEdit *>(control)) {
        return box->text();
    }
    if (const auto *box = qobject_cast<const QPlainTextEdit *>(control)) {
        return box->toPlainText();
    }
    if (const auto *list = qobject_cast<const QComboBox *>(control)) {
        return list->currentText();
    }
    if (const auto *group = qobject_cast<const QGroupBox *>(control)) {
        return group->title();
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(control)) {
        return button->text();
    }
    return {};
}

// The role a screen reader announces for each kind of control.
QAccessible::Role roleOf(const QString &kind) {
    // Built on the first call and kept for the later rows. A kind missing here gives NoRole, and
    // control() compares roles before it reaches the branches per kind, so a new kind needs an
    // entry here as well as a branch there.
    static const QHash<QString, QAccessible::Role> kRoles{
        {u"side"_s, QAccessible::CheckBox},      {u"container"_s, QAccessible::Client},
        {u"list"_s, QAccessible::Table},         {u"tabs"_s, QAccessible::Client},
        {u"label"_s, QAccessible::StaticText},   {u"plain"_s, QAccessible::StaticText},
        {u"value"_s, QAccessible::EditableText}, {u"rvalue"_s, QAccessible::EditableText},
        {u"multi"_s, QAccessible::EditableText}, {u"keyword"_s, QAccessible::EditableText},
        {u"dropdown"_s, QAccessible::ComboBox},  {u"push"_s, QAccessible::Button},
        {u"group"_s, QAccessible::Grouping},     {u"frame"_s, QAccessible::Client},
        {u"picture"_s, QAccessible::Graphic},
    };
    return kRoles.value(kind, QAccessible::NoRole);
}

// The captions that label a control, as assistive technology reads them.
QStringList labelCaptions(QAccessibleInterface *control) {
    QStringList captions;
    // Asks for the objects that stand in a label relation to this control. The result may hold
    // several or none, which is why the captions are gathered in a list and the caller compares
    // the whole list.
    for (const auto &[label, relation] : control->relations(QAccessible::Label)) {
        // Qt can also report a titled group box round the control as its label. That one has the
        // role Grouping, so keeping static text alone leaves "筛选" out when the drop-down list
        // inside that box is asked for its caption.
        if (label->role() == QAccessible::StaticText) {
            captions << label->text(QAccessible::Name);
        }
    }
    return captions;
}

// Accepts a font on either of two grounds: a family it asks for is listed as simplified Chinese,
// or the face Qt settles on can write it. families() returns the names asked for even when they
// are not installed, so the second test is what admits a font whose requested family is absent but
// replaced by a suitable one.
bool hasSimplifiedChineseFace(const QFont &font) {
    for (const QString &family : font.families()) {
        if (QFontDatabase::families(QFontDatabase::SimplifiedChinese).contains(family)) {
            return true;
        }
    }
    return QFontDatabase::writingSystems(QFontInfo(font).family())
        .contains(QFontDatabase::SimplifiedChinese);
}

// What a screen reader reads for a box showing text: the mark of a missing
// value is drawn, not read, and reads as "无".
QString spokenText(const QString &text) {
    // The comparison is made on trimmed text while the replacement is made on the original, so "※
    // " becomes "无 " with its trailing space kept. A text with more in it than the mark, such as
    // "※ 12", is returned unchanged.
    return text.trimmed() == u"※"_s ? QString(text).replace(u'※', u'无') : text;
}

} // namespace

// Checks the main window as it stands just after creation, using one window shared by the whole
// run. initTestCase() builds it, stops its timer and shows its pages; Qt Test then runs the slots
// in the order declared, calling a slot's _data function first to supply its rows. Because the
// window is shared, the tests that append list rows delete them again, and control() checks for
// empty lists before those tests run. Expected values come from kControls or the _data functions,
// never from the window itself.
class TestWindowLayout : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void control_data();
    void control();
    void everyControlIsInTheTable();
    void listColumns_data();
    void listColumns();
    void cellsFitTheirColumns_data();
    void cellsFitTheirColumns();
    void listSettings_data();
    void listSettings();
    void dropDownEntries_data();
    void dropDownEntries();
    void tabControls_data();
    void tabControls();
    void sideButtonFonts();
    void chineseFaceForEveryControl();
    void timer();

private:
    // Created in initTestCase() and released with the test object. QTEST_MAIN declares the test
    // object after the application object, so the window is destroyed while the application still
    // exists, as Qt requires of widgets.
    std::unique_ptr<MainWindow> window_;
    // Whether the timer was active when the window was created. It is noted before the timer is
    // stopped, as timer() could not find that out afterwards.
    bool tickWasRunning_ = false;
};

void TestWindowLayout::initTestCase() {
    setUpApplication();
    window_ = std::make_unique<MainWindow>();
    // The load-status tick belongs to the item page and would enable and fill
    // the list; this test looks at the window as it is created.
    auto *tick = window_->findChild<QTimer *>(u"时钟1"_s);
    // A failed check in initTestCase() makes Qt Test skip the remaining test functions, so none of
    // them runs against a half-prepared window. Here it also guards the dereference on the next
    // line.
    QVERIFY(tick);
    tickWasRunning_ = tick->isActive();
    // Stopped before the wait below, which can run the event loop and so let a 100 ms timer fire.
    // The timer is not started again, so the later tests see the window without its ticks too.
    tick->stop();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    // Qt lays out a page when it is first shown: show every page once, as a
    // user would, and come back to the pages shown at start.
    auto *container = window_->findChild<QStackedWidget *>(u"选择夹1"_s);
    QVERIFY(container);
    // Goes through both levels: the three pages of the container and, on each, the tabs of the tab
    // control found there. With 3, 2 and 2 tabs that makes seven pages shown. Geometry read in
    // control() for a page that was never shown could still be the one from before its layout.
    for (int page = 0; page < container->count(); ++page) {
        container->setCurrentIndex(page);
        auto *tabs = container->widget(page)->findChild<QTabWidget *>();
        QVERIFY(tabs);
        for (int tab = 0; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        }
        // Goes back to the first tab before moving on, because control() expects currentIndex() to
        // be 0 for the tab controls, and for the container after the last reset below.
        tabs->setCurrentIndex(0);
    }
    container->setCurrentIndex(0);
}

// Turns kControls into one data row per control, tagged with the control's name. The values
// streamed into a row must follow the order and types of the columns declared here, as Qt Test
// matches them by position.
void TestWindowLayout::control_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("tabStop");
    QTest::addColumn<QString>("accessibleName");

    const QString table = QString::fromUtf16(kControls);
    // Blank lines separate the groups in the table and the raw string begins with a line break, so
    // empty parts are skipped here. The split into cells below keeps them, because an empty last
    // cell means that no accessible name is expected.
    for (const QString &line : table.split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList cells = line.split(u'|');
        // Seven bars make eight cells. A row without an accessible name still needs its closing
        // bar, and a text that itself contained a bar would be cut in two and rejected here.
        QCOMPARE(cells.size(), 8);
        const QString name = cells.at(0).trimmed();
        const QPoint size = pointOf(cells.at(4).trimmed());
        QString text = cells.at(5).trimmed();
        // The quotes protect spaces that trimming would remove. The four characters of "※ " with
        // its quotes give mid(1, 2), which keeps the trailing space, while an empty pair of quotes
        // gives mid(1, 0), an empty string.
        text = text.mid(1, text.size() - 2); // drop the quotes
        // simplified() reduces runs of spaces to one, so extra padding cannot produce an empty
        // element between the two words. "off tab" becomes off and tab; any first word but "on"
        // counts as disabled, and any second word but "tab" as no tab stop.
        const QStringList state = cells.at(6).simplified().split(u' ');
        QTest::newRow(name.toUtf8().constData())
            << cells.at(1).trimmed() << cells.at(2).trimmed() << pointOf(cells.at(3).trimmed())
            << QSize(size.x(), size.y()) << text << (state.at(0) == u"on"_s)
            << (state.at(1) == u"tab"_s) << cells.at(7).trimmed();
    }
}

// Runs once per table row. It checks what controls have in common first, then branches on the
// kind. A failed check leaves the function at once, so a row reports its first difference only.
void TestWindowLayout::control() {
    QFETCH(QString, kind);
    QFETCH(QString, parent);
    QFETCH(QPoint, place);
    QFETCH(QSize, size);
    QFETCH(QString, text);
    QFETCH(bool, enabled);
    QFETCH(bool, tabStop);
    QFETCH(QString, accessibleName);

    // The tag was written as UTF-8 in control_data(), so it has to be decoded as UTF-8 for the
    // object name to match.
    const QString name = QString::fromUtf8(QTest::currentDataTag());
    auto *control = window_->findChild<QWidget *>(name);
    QVERIFY2(control, "no control of this name");
    // findChild() returns the first match without saying that there are others. Counting them
    // makes sure the widget checked below is the only one of this name.
    QCOMPARE(window_->findChildren<QWidget *>(name).size(), 1);

    // Parent and place.
    const QStringList parentAndPage = parent.split(u':');
    QWidget *origin = nullptr;
    if (parent == u"window"_s) {
        origin = window_.get();
        QCOMPARE(control->parentWidget(), window_.get());
    } else if (parentAndPage.size() == 2) {
        const int page = parentAndPage.at(1).toInt();
        if (auto *tabs = window_->findChild<QTabWidget *>(parentAndPage.at(0))) {
            // The control must be a child of the page, yet its place is measured from the tab
            // control, so the header row counts. A label listed at 8,32 is 32 pixels below the top
            // of the tab control, not of the page.
            QCOMPARE(control->parentWidget(), tabs->widget(page));
            origin = tabs;
        } else {
            auto *container = window_->findChild<QStackedWidget *>(parentAndPage.at(0));
            QVERIFY(container);
            // Comes before the geometry check on purpose: a page number out of range gives a null
            // page, which cannot equal the control's parent, so the test stops here instead of
            // dereferencing it.
            QCOMPARE(control->parentWidget(), container->widget(page));
            // The page must fill the container exactly. Only then does a place measured from the
            // container, such as 405,0, mean the same as one measured from the page.
            QCOMPARE(container->widget(page)->geometry(), container->rect());
            origin = container;
        }
    } else {
        origin = window_->findChild<QWidget *>(parent);
        QVERIFY(origin);
        QCOMPARE(control->parentWidget(), origin);
    }
    // mapTo() requires origin to be an ancestor of the control, which the parent checks above have
    // established. It adds up the offsets of the widgets between, so the result includes the
    // page's own offset inside a tab control.
    QCOMPARE(control->mapTo(origin, QPoint(0, 0)), place);
    QCOMPARE(control->size(), size);

    QCOMPARE(shownText(control), text);
    // isEnabled() also turns false when an ancestor is disabled, so an "on" row shows that the
    // widgets round the control are enabled too.
    QCOMPARE(control->isEnabled(), enabled);
    // Tab focus is one bit of the policy and is also set in StrongFocus and WheelFocus, so the bit
    // is tested rather than the whole value. The policy does not depend on the enabled state,
    // which is why a row may read "off tab".
    QCOMPARE(bool(control->focusPolicy() & Qt::TabFocus), tabStop);
    QCOMPARE(control->accessibleName(), accessibleName);

    // What assistive technology sees.
    QAccessibleInterface *seen = QAccessible::queryAccessibleInterface(control);
    QVERIFY(seen);
    QCOMPARE(seen->role(), roleOf(kind));
    if (kind == u"dropdown"_s) {
        // On Linux a drop-down list is named by its entry: its caption reaches
        // a screen reader as the label it is labelled by.
        QCOMPARE(labelCaptions(seen), QStringList{accessibleName});
    } else if (kind == u"side"_s || kind == u"push"_s) {
        // Buttons are named by their own text. Their accessible name column is empty and was
        // compared above, so the text column is the one to expect here.
        QCOMPARE(seen->text(QAccessible::Name), text);
    } else if (!accessibleName.isEmpty()) {
        QCOMPARE(seen->text(QAccessible::Name), accessibleName);
    }
    if (kind == u"side"_s) {
        QVERIFY(seen->state().checkable);
        // The first side button goes with page 0 of the container, the page shown at start. The
        // other two must be neither checked nor pressed.
        QCOMPARE(bool(seen->state().checked), name == u"超级按钮1"_s);
        QCOMPARE(bool(seen->state().pressed), name == u"超级按钮1"_s);
    }

    // Every control is visible on its page.
    QVERIFY(!control->isHidden());

    // The class and settings of its kind.
    if (kind == u"side"_s) {
        QVERIFY(qobject_cast<SideButton *>(control));
    } else if (kind == u"container"_s) {
        auto *container = qobject_cast<QStackedWidget *>(control);
        QVERIFY(container);
        QCOMPARE(container->count(), 3);
        QCOMPARE(container->currentIndex(), 0);
        // Looks at direct children only. The tab controls on the pages have tab bars of their own,
        // deeper down, and a search through the whole tree would find those.
        QVERIFY(control->findChildren<QTabBar *>(QString(), Qt::FindDirectChildrenOnly).isEmpty());
        QCOMPARE(control->palette().color(QPalette::Window), QColor(Qt::white));
    } else if (kind == u"list"_s) {
        auto *list = qobject_cast<ReportList *>(control);
        QVERIFY(list);
        // Relies on the timer having been stopped and on this test running before listColumns()
        // and cellsFitTheirColumns(), which append rows and delete them again.
        QCOMPARE(list->rowCount(), 0);
        QCOMPARE(list->currentRow(), -1);
        QVERIFY(!list->currentIndex().isValid());
    } else if (kind == u"tabs"_s) {
        auto *tabs = qobject_cast<QTabWidget *>(control);
        QVERIFY(tabs);
        QCOMPARE(tabs->currentIndex(), 0);
        // isVisibleTo() asks whether the bar would be visible if the tab control were. That holds
        // also for the tab controls on container pages that are not in front.
        QVERIFY(tabs->tabBar()->isVisibleTo(tabs));
        QCOMPARE(tabs->tabBar()->focusPolicy(), Qt::NoFocus);
    } else if (kind == u"label"_s) {
        auto *label = qobject_cast<CaptionLabel *>(control);
        QVERIFY(label);
        QCOMPARE(label->alignment(), Qt::AlignCenter);
        QVERIFY(!label->wordWrap());
        const Theme theme = themeOf(parentAndPage.at(0));
        QCOMPARE(label->palette().color(QPalette::Window), theme.background);
        QCOMPARE(label->palette().color(QPalette::WindowText), theme.text);
        // As drawn: black single-line border, the page colour inside.
        const QImage image = label->grab().toImage();
        QCOMPARE(QColor(image.pixel(0, 0)), QColor(Qt::black));
        QCOMPARE(QColor(image.pixel(image.width() - 1, image.height() / 2)), QColor(Qt::black));
        QCOMPARE(QColor(image.pixel(2, 2)), theme.background);
    } else if (kind == u"plain"_s) {
        auto *label = qobject_cast<QLabel *>(control);
        QVERIFY(label);
        QCOMPARE(label->frameShape(), QFrame::NoFrame);
        QCOMPARE(label->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::black));
        // The expected colour is read from the label's own style, so the check follows whichever
        // style the test runs under. Without autoFillBackground(), checked below, a frameless
        // label would let its parent show through and the colour would have no effect.
        QCOMPARE(label->palette().color(QPalette::Window),
                 label->style()->standardPalette().color(QPalette::Button));
        QVERIFY(label->autoFillBackground());
    } else if (kind == u"value"_s || kind == u"rvalue"_s) {
        auto *box = qobject_cast<ValueBox *>(control);
        QVERIFY(box);
        QVERIFY(box->isReadOnly());
        QVERIFY(box->hasFrame());
        // Read as read-only text, which a screen reader offers no typing in.
        QVERIFY(seen->state().readOnly);
        QVERIFY(!seen->state().editable);
        // The text is read in two ways, through the text interface from the first character to the
        // last and as the accessible value. Both must give the spoken form: a box showing "※ " has
        // to read "无 " by either route.
        QCOMPARE(seen->textInterface()->text(0, seen->textInterface()->characterCount()),
                 spokenText(text));
        QCOMPARE(seen->text(QAccessible::Value), spokenText(text));
        // The two kinds differ only in this: value boxes are centred and rvalue boxes align right.
        // The mask drops the vertical bits, so vertical centring does not disturb the comparison.
        const Qt::Alignment horizontal = kind == u"value"_s ? Qt::AlignHCenter : Qt::AlignRight;
        QCOMPARE(box->alignment() & Qt::AlignHorizontal_Mask, horizontal);
        QCOMPARE(box->palette().color(QPalette::Base), QColor(Qt::white));
        QCOMPARE(box->palette().color(QPalette::Text), QColor(Qt::black));
    } else if (kind == u"multi"_s) {
        auto *box = qobject_cast<QPlainTextEdit *>(control);
        QVERIFY(box);
        QVERIFY(box->isReadOnly());
        QCOMPARE(box->frameShape(), QFrame::NoFrame);
        QCOMPARE(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(box->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(box->palette().color(QPalette::Base), QColor(Qt::white));
        QCOMPARE(box->palette().color(QPalette::Text), QColor(Qt::black));
        QVERIFY(qobject_cast<OutlineBox *>(box->parentWidget()));
        // Read as text, inside no frame, which a screen reader would take for a window.
        QVERIFY(seen->state().multiLine);
        QVERIFY(seen->state().readOnly);
        QCOMPARE(seen->textInterface()->text(0, seen->textInterface()->characterCount()),
                 spokenText(text));
        QCOMPARE(seen->text(QAccessible::Value), spokenText(text));
        // The interface's parent is the widget that assistive technology enters first, here the
        // outline box, and its role decides whether the text seems to sit inside a border or a
        // window.
        const QAccessible::Role holder = seen->parent()->role();
        QVERIFY(holder != QAccessible::Border && holder != QAccessible::Window);
    } else if (kind == u"keyword"_s) {
        auto *box = qobject_cast<QLineEdit *>(control);
        QVERIFY(box);
        QVERIFY(!box->isReadOnly());
        QVERIFY(seen->state().editable);
        QVERIFY(!seen->state().readOnly);
        // A QLineEdit accepts 32767 characters by default, so this passes only if the limit has
        // been raised explicitly.
        QVERIFY(box->maxLength() > 1'000'000);
        QCOMPARE(box->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    } else if (kind == u"dropdown"_s) {
        auto *list = qobject_cast<QComboBox *>(control);
        QVERIFY(list);
        QVERIFY(!list->isEditable());
        // Entry 0 is "无", the text the table gives for the drop-down lists. dropDownEntries()
        // checks the entries behind it.
        QCOMPARE(list->currentIndex(), 0);
    } else if (kind == u"push"_s) {
        QVERIFY(qobject_cast<QPushButton *>(control));
    } else if (kind == u"group"_s) {
        auto *group = qobject_cast<QGroupBox *>(control);
        QVERIFY(group);
        QCOMPARE(group->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    } else if (kind == u"frame"_s) {
        auto *frame = qobject_cast<OutlineBox *>(control);
        QVERIFY(frame);
        // Qt announces a plain QFrame with the role Border, which the check on multi-line boxes
        // refuses for the widget holding the text. The outline therefore has to be drawn by a
        // class that does not derive from QFrame.
        QVERIFY(!qobject_cast<QFrame *>(control));
        // As drawn: a one-pixel black outline round a white inside.
        const QImage image = frame->grab().toImage();
        // Black at the four corners and white one pixel in from two opposite ones pins the outline
        // to a width of one pixel. In a grab 128 by 118 pixels large, 127,117 must be black and
        // 126,116 white. The text box inside starts further in, so it covers none of these points.
        QCOMPARE(QColor(image.pixel(0, 0)), QColor(Qt::black));
        QCOMPARE(QColor(image.pixel(image.width() - 1, image.height() - 1)), QColor(Qt::black));
        QCOMPARE(QColor(image.pixel(1, 1)), QColor(Qt::white));
        QCOMPARE(QColor(image.pixel(image.width() - 1, 0)), QColor(Qt::black));
        QCOMPARE(QColor(image.pixel(0, image.height() - 1)), QColor(Qt::black));
        QCOMPARE(QColor(image.pixel(image.width() - 2, image.height() - 2)), QColor(Qt::white));
        // The one direct child is the multi-line box listed with this frame as its parent.
        QCOMPARE(frame->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
    } else if (kind == u"picture"_s) {
        auto *box = qobject_cast<PictureBox *>(control);
        QVERIFY(box);
        // No picture has been set yet, so the box has to draw just its black edge and a white
        // middle.
        QVERIFY(box->picture().isNull());
        const QImage image = box->grab().toImage();
        QCOMPARE(QColor(image.pixel(0, 0)), QColor(Qt::black));
        QCOMPARE(QColor(image.pixel(image.width() / 2, image.height() / 2)), QColor(Qt::white));
    } else {
        // Reached by a kind that has a role in roleOf() but no branch here. Without this, such a
        // row would pass with its class and settings unchecked.
        QFAIL("unknown kind in the table");
    }
}

// Compares two sets of names, one read from the table and one from the widget tree. control() can
// only find table rows that have no widget; this test also finds widgets that have no row.
void TestWindowLayout::everyControlIsInTheTable() {
    // Each named widget of the window appears in the table, and no two share a name.
    const QString table = QString::fromUtf16(kControls);
    QSet<QString> listed;
    for (const QString &line : table.split(u'\n', Qt::SkipEmptyParts)) {
        listed.insert(line.section(u'|', 0, 0).trimmed());
    }
    QSet<QString> named;
    // The search covers descendants at any depth but not the window itself, so the window needs no
    // row. Unnamed widgets, such as a page left without a name, are passed over.
    for (const QWidget *widget : window_->findChildren<QWidget *>()) {
        const QString name = widget->objectName();
        // Qt's own parts of a tab bar carry names too.
        if (name.isEmpty() || name.startsWith(u"qt_"_s) ||
            qobject_cast<QTabBar *>(widget->parentWidget())) {
            continue;
        }
        // Checked before the insertion, because a set would swallow a second widget of the same
        // name without a trace.
        QVERIFY2(!named.contains(name), qPrintable(name));
        named.insert(name);
    }
    // Equality works in both directions: a named widget without a row fails, and so does a row
    // without a widget.
    QCOMPARE(named, listed);
    // Fixes the number of distinct names. If a control and its row were removed together, the sets
    // above would still agree and only this count would notice. Adding a control means raising it.
    QCOMPARE(listed.size(), 169);
}

void TestWindowLayout::listColumns_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QList<int>>("widths");
    QTest::addColumn<QList<int>>("alignments");
    // Kept as int because the alignment column is a QList<int>; listColumns() converts the flags
    // it reads to int before comparing.
    const int left = Qt::AlignLeft;
    const int centre = Qt::AlignHCenter;
    // Titles, widths and alignments run in parallel, one element per column. The widths here add
    // up to 370, within the 392 pixels of the list control, and only the second column is centred.
    QTest::newRow("items") << u"超级列表框1"_s
                           << QStringList{u"ID"_s, u"品质"_s, u"英文名"_s, u"中文名"_s, u"类型"_s}
                           << QList<int>{35, 40, 120, 125, 50}
                           << QList<int>{left, centre, left, left, left};
    QTest::newRow("NPCs") << u"超级列表框2"_s
                          << QStringList{u"ID"_s, u"英文名"_s, u"中文名"_s, u"类型"_s}
                          << QList<int>{30, 125, 125, 50} << QList<int>{left, left, left, left};
    QTest::newRow("buffs") << u"超级列表框3"_s << QStringList{u"ID"_s, u"英文名"_s, u"中文名"_s}
                           << QList<int>{30, 125, 125} << QList<int>{left, left, left};
}

void TestWindowLayout::listColumns() {
    QFETCH(QString, list);
    QFETCH(QStringList, titles);
    QFETCH(QList<int>, widths);
    QFETCH(QList<int>, alignments);
    auto *view = window_->findChild<ReportList *>(list);
    QVERIFY(view);
    QAbstractItemModel *model = view->model();
    // Checked before the loop, so that an index taken from the titles is also a valid column of
    // the model.
    QCOMPARE(model->columnCount(), titles.size());
    for (int i = 0; i < titles.size(); ++i) {
        QCOMPARE(model->headerData(i, Qt::Horizontal).toString(), titles.at(i));
        QCOMPARE(view->horizontalHeader()->sectionSize(i), widths.at(i));
        const auto alignment =
            model->headerData(i, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>();
        // Title alignment may carry vertical bits as well. The mask leaves the horizontal part,
        // which is what the data rows state.
        QCOMPARE(int(alignment & Qt::AlignHorizontal_Mask), alignments.at(i));
        // Cells sit like their title.
        const int row = view->appendRow("1");
        view->flushRows();
        const auto cellAlignment =
            model->index(row, i).data(Qt::TextAlignmentRole).value<Qt::Alignment>();
        QCOMPARE(int(cellAlignment & Qt::AlignHorizontal_Mask), alignments.at(i));
        // Leaves the list empty for the next column and for the tests that follow on the same
        // window.
        view->deleteAllRows();
    }
}

void TestWindowLayout::cellsFitTheirColumns_data() {
    // The column numbers refer to the item list, whose widths are 35, 40, 120, 125 and 50. A
    // change to those widths or to the font can make these cases fail. The longest category, three
    // full-width characters at 12 pixels, needs about 36 of the 50 before margins.
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::newRow("four-digit ID") << 0 << u"3601"_s;
    QTest::newRow("widest four-digit ID") << 0 << u"2888"_s;
    QTest::newRow("negative ID") << 0 << u"-48"_s;
    QTest::newRow("rarity") << 1 << u"-12"_s;
    QTest::newRow("long English name") << 2 << u"Copper Shortsword"_s;
    QTest::newRow("long Chinese name") << 3 << u"大型管弦乐琴"_s;
    QTest::newRow("longest category") << 4 << u"消耗品"_s;
}

void TestWindowLayout::cellsFitTheirColumns() {
    // The cell is drawn whole, not cut short with an ellipsis: the text fits
    // the room the style leaves inside the column.
    QFETCH(int, column);
    QFETCH(QString, text);
    auto *list = window_->findChild<ReportList *>(u"超级列表框1"_s);
    const int row = list->appendRow("1");
    // Cell text is handed over as GBK bytes. value() presumes that the conversion succeeded, so a
    // text added to the cases must be one that GBK can encode.
    list->setCellText(row, column, unicodeToGbk(text).value());
    list->flushRows();
    const QModelIndex cell = list->model()->index(row, column);
    // Rebuilds by hand the option an item view would give the style. initFrom() fills in the
    // state, palette and rectangle of the viewport, so the cell's own rectangle must be set after
    // it, not before.
    QStyleOptionViewItem option;
    option.initFrom(list->viewport());
    option.rect = list->visualRect(cell);
    option.font = list->font();
    option.text = cell.data().toString();
    // Without this flag the style takes the item to have no text and reserves no room for it,
    // which would make the text rectangle useless for the measurement.
    option.features |= QStyleOptionViewItem::HasDisplay;
    QStyle *style = list->style();
    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &option, list);
    // Qt's common style insets item text by this metric plus one pixel on both sides, hence twice
    // the margin below. With a metric of 2, the text has 6 pixels less than the rectangle is wide.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    const QFontMetrics metrics(list->font());
    // elidedText() returns its input unchanged when it fits and puts an ellipsis at the end when
    // it does not. Equality with the case's text also shows that it came through the GBK
    // conversion intact.
    QCOMPARE(metrics.elidedText(option.text, Qt::ElideRight, textRect.width() - 2 * margin), text);
    list->deleteAllRows();
}

void TestWindowLayout::listSettings_data() {
    QTest::addColumn<QString>("list");
    QTest::newRow("items") << u"超级列表框1"_s;
    QTest::newRow("NPCs") << u"超级列表框2"_s;
    QTest::newRow("buffs") << u"超级列表框3"_s;
}

void TestWindowLayout::listSettings() {
    QFETCH(QString, list);
    auto *view = window_->findChild<ReportList *>(list);
    QVERIFY(view);
    QVERIFY(view->showGrid());
    QCOMPARE(view->selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(view->selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(view->editTriggers(), QAbstractItemView::NoEditTriggers);
    // With sorting off, the view does not reorder rows by itself when a header or a cell changes.
    QVERIFY(!view->isSortingEnabled());
    // Tab then moves the focus on to the next control instead of from cell to cell inside the
    // list.
    QVERIFY(!view->tabKeyNavigation());
    QVERIFY(view->verticalHeader()->isHidden());
    QVERIFY(!view->horizontalHeader()->isHidden());
    QVERIFY(!view->horizontalHeader()->sectionsClickable());
    QVERIFY(!view->horizontalHeader()->sectionsMovable());
    for (int i = 0; i < view->model()->columnCount(); ++i) {
        // Fixed sections cannot be dragged by the user or stretched by the view, so the widths
        // checked in listColumns() stay as they are.
        QCOMPARE(view->horizontalHeader()->sectionResizeMode(i), QHeaderView::Fixed);
    }
    // The selected row must look the same when the list does not have the active window. Many
    // palettes grey the highlight in that case, so the inactive colours are compared with the
    // active ones rather than with constants.
    const QPalette colours = view->palette();
    QCOMPARE(colours.color(QPalette::Inactive, QPalette::Highlight),
             colours.color(QPalette::Active, QPalette::Highlight));
    QCOMPARE(colours.color(QPalette::Inactive, QPalette::HighlightedText),
             colours.color(QPalette::Active, QPalette::HighlightedText));
    QCOMPARE(colours.color(QPalette::Active, QPalette::Base), QColor(Qt::white));
    QCOMPARE(colours.color(QPalette::Active, QPalette::Text), QColor(Qt::black));
    QVERIFY(!(view->model()->flags(view->model()->index(0, 0)) & Qt::ItemIsEditable));
}

void TestWindowLayout::dropDownEntries_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("item categories")
        << u"组合框1"_s
        << QStringList{u"无"_s,   u"砖块"_s, u"墙壁"_s, u"头"_s,   u"衣"_s,   u"腿"_s,    u"饰品"_s,
                       u"近战"_s, u"远程"_s, u"魔法"_s, u"召唤"_s, u"BUFF"_s, u"消耗品"_s};
    // The NPC and BUFF pages expect the same four entries, so one list serves both rows.
    const QStringList creatures{u"无"_s, u"Boss"_s, u"小怪"_s, u"NPC"_s};
    QTest::newRow("NPC categories") << u"组合框2"_s << creatures;
    QTest::newRow("buff categories") << u"组合框3"_s << creatures;
}

void TestWindowLayout::dropDownEntries() {
    QFETCH(QString, list);
    QFETCH(QStringList, entries);
    auto *box = window_->findChild<QComboBox *>(list);
    QVERIFY(box);
    QStringList shown;
    for (int i = 0; i < box->count(); ++i) {
        shown << box->itemText(i);
    }
    // Comparing the whole list checks the order and the number of entries together, so an extra or
    // a moved entry fails as well as a missing one.
    QCOMPARE(shown, entries);
}

// The order of the titles gives meaning to the page numbers in kControls: "搜索" is page 2 of 高级选择夹1
// but page 1 of the other two.
void TestWindowLayout::tabControls_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QStringList>("titles");
    QTest::newRow("item page") << u"高级选择夹1"_s
                               << QStringList{u"道具信息"_s, u"装备信息"_s, u"搜索"_s};
    QTest::newRow("NPC page") << u"高级选择夹2"_s << QStringList{u"NPC信息"_s, u"搜索"_s};
    QTest::newRow("BUFF page") << u"高级选择夹3"_s << QStringList{u"BUFF信息"_s, u"搜索"_s};
}

void TestWindowLayout::tabControls() {
    QFETCH(QString, control);
    QFETCH(QStringList, titles);
    auto *tabs = window_->findChild<QTabWidget *>(control);
    QVERIFY(tabs);
    QStringList shown;
    for (int i = 0; i < tabs->count(); ++i) {
        shown << tabs->tabText(i);
    }
    QCOMPARE(shown, titles);
    QCOMPARE(tabs->focusPolicy(), Qt::NoFocus);
    // The tab bar is a widget of its own and may carry a different font from its tab control, so
    // both are checked.
    for (const QFont &font : {tabs->font(), tabs->tabBar()->font()}) {
        // family() gives the name asked for, not the face found, so it reads SimSun even where
        // that font is not installed. hasSimplifiedChineseFace() below covers the face really
        // used. pixelSize() is -1 for a font sized in points, so the size has to have been set in
        // pixels.
        QCOMPARE(font.family(), u"SimSun"_s);
        QCOMPARE(font.pixelSize(), 12);
        QCOMPARE(font.weight(), QFont::Normal);
        QVERIFY(hasSimplifiedChineseFace(font));
    }
}

void TestWindowLayout::sideButtonFonts() {
    // The table has no column for fonts, so the side buttons get the same four checks here that
    // tabControls() makes for the tab controls.
    for (const char16_t *name : {u"超级按钮1", u"超级按钮2", u"超级按钮3"}) {
        auto *button = window_->findChild<SideButton *>(QString::fromUtf16(name));
        QVERIFY(button);
        QCOMPARE(button->font().family(), u"SimSun"_s);
        QCOMPARE(button->font().pixelSize(), 12);
        QCOMPARE(button->font().weight(), QFont::Normal);
        QVERIFY(hasSimplifiedChineseFace(button->font()));
    }
}

void TestWindowLayout::chineseFaceForEveryControl() {
    // The faces a control's text is drawn with include a simplified-Chinese one
    // before any other CJK face, so Chinese is never drawn with a Japanese face.
    const QStringList chinese = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
    const QStringList japanese = QFontDatabase::families(QFontDatabase::Japanese);
    // Without such a face installed no control could pass, so the run stops here with a message
    // about the machine rather than one about a control.
    QVERIFY2(!chinese.isEmpty(), "no simplified-Chinese face is installed");
    for (const QWidget *control : window_->findChildren<QWidget *>()) {
        // Skips unnamed widgets only. Named internal parts of Qt, which everyControlIsInTheTable()
        // leaves out, are checked here.
        if (control->objectName().isEmpty()) {
            continue;
        }
        const QFont font = control->font();
        QCOMPARE(font.pixelSize(), 12);
        // Each face asked for, followed by the faces that stand in for it.
        QStringList faces;
        for (const QString &family : font.families()) {
            // Keeps the order in which Qt would try them: a font asking for SimSun gives SimSun,
            // then its registered substitutes, then the next family with its own. Names that are
            // not installed stay in the list.
            faces << family << QFont::substitutes(family);
        }
        bool chineseFirst = false;
        // Walks the faces until the first simplified-Chinese one. A face that is neither Chinese
        // nor Japanese, such as a Latin one, is passed over; a Japanese one met earlier fails. A
        // face listed for both scripts counts as Chinese because that test comes first.
        for (const QString &face : faces) {
            if (chinese.contains(face, Qt::CaseInsensitive)) {
                chineseFirst = true;
                break;
            }
            QVERIFY2(!japanese.contains(face, Qt::CaseInsensitive),
                     qPrintable(control->objectName() + u' ' + face));
        }
        // Also fails when the list runs out without a Chinese face. The message names the control
        // and the faces tried, in order.
        QVERIFY2(chineseFirst, qPrintable(control->objectName() + u' ' + faces.join(u',')));
        // The first installed face asked for is the one used: a name Qt cannot
        // match would silently hand every character to the next face.
        const QStringList installed = QFontDatabase::families();
        const auto firstInstalled =
            std::find_if(faces.begin(), faces.end(), [&](const QString &face) {
                return installed.contains(face, Qt::CaseInsensitive);
            });
        // Needed before the dereference below, since the search returns end() when none of the
        // faces is installed.
        QVERIFY(firstInstalled != faces.end());
        // Compares the face Qt resolved with the one expected from the list. If SimSun is absent
        // and its first substitute is installed, the resolved family must be that substitute. Case
        // is ignored because family names may be spelled differently in the request and in the
        // font database.
        QVERIFY2(QFontInfo(font).family().compare(*firstInstalled, Qt::CaseInsensitive) == 0,
                 qPrintable(control->objectName() + u' ' + QFontInfo(font).family()));
    }
}

void TestWindowLayout::timer() {
    auto *timer = window_->findChild<QTimer *>(u"时钟1"_s);
    QVERIFY(timer);
    // As a child of the window, the timer is deleted along with it.
    QCOMPARE(timer->parent(), window_.get());
    QCOMPARE(timer->interval(), 100);
    // Asks the value noted in initTestCase(), because the timer itself has been stopped since and
    // isActive() would be false by now.
    QVERIFY(tickWasRunning_);
    QVERIFY(!timer->isSingleShot());
}

// Provides main() with a QApplication, which widgets need, and runs the slots of the class. The
// moc include after it is required because a class with Q_OBJECT is defined in this source file
// and not in a header.
QTEST_MAIN(TestWindowLayout)
#include "test_window_layout.moc"
