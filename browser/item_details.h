#pragma once

// Every text that the two item detail pages show for one item, derived from
// its record alone. The detail panel writes these into its boxes and captions;
// keeping the derivation here lets it be tested without a window.

#include "data/item_table.h"

#include <string>

// All texts are GBK bytes. The comment after each field names the control it
// fills ("item page" is "道具信息", "equipment page" is "装备信息").
struct ItemDetails {
    std::string name;              // 编辑框2, item page "名称"
    std::string number;            // 编辑框3, item page "编号"
    std::string rarity;            // 编辑框4, item page "品质"
    std::string description;       // 编辑框5 and 编辑框29, "说明" on both pages
    std::string damage;            // 编辑框14, captioned by damageCaption
    std::string defense;           // 编辑框15 "防御"
    std::string pickPower;         // 编辑框11 "挖掘"
    std::string axePower;          // 编辑框12 "砍伐"
    std::string hammerPower;       // 编辑框13 "锤击"
    std::string manaCostReduction; // 编辑框20 "魔耗减少"
    std::string toolRange;         // 编辑框22 "工具范围"
    std::string moveSpeedBonus;    // 编辑框21 "移动速度"
    std::string maxManaBonus;      // 编辑框19 "魔法上限"
    std::string manaCost;          // 编辑框23 "魔法消耗"
    std::string speedBonus;        // 编辑框26 "速度" under "附加能力"
    std::string worth;             // 编辑框28 "价值": a fifth of the value, in coins
    std::string price;             // 编辑框10 "价格": the value, in coins
    std::string recipe;            // 编辑框6, captioned by recipeCaption
    std::string drops;             // 编辑框7 "掉落"
    std::string recipeCaption;     // 标签11
    std::string placement;         // 编辑框27: the buff, block or wall number
    std::string placementCaption;  // 标签54: which of the three
    std::string damageBonus;       // 编辑框24 "伤害" under "附加能力"
    std::string critBonus;         // 编辑框25 "暴击" under "附加能力"
    std::string damageCaption;     // 标签30: the damage class
    std::string critChance;        // 编辑框16 "暴击" under "附加属性"
    std::string useSpeedTier;      // 编辑框17 "速度" under "附加属性"
    std::string knockbackTier;     // 编辑框18 "击退"

    bool operator==(const ItemDetails &) const = default;
};

// The texts for the item with number id and record; id 0 with the blank record
// gives the cleared pages.
ItemDetails deriveItemDetails(ItemId id, const ItemRecord &record);
