#pragma once

// A captain's exclusive item, which opens eight skills as it grows.
// Row n of a level table prices the step into level n.

#include "data/captain/columns.h"
#include "data/captain/heroes.h"
#include "data/table.h"

namespace keel::data {

struct ExclusiveItem {
  int id;
  std::string name;
  std::string icon;
  int type;                           ///< A category, 1 to 3.
  int breakLvItem;                    ///< Its own fragments, which every tenth level takes.
  std::vector<AttribBonus> initAttr;  ///< Attack, defence, HP, critical and toughness.
};
KEEL_FIELDS(ExclusiveItem, id, name, icon, type, breakLvItem, initAttr);

inline constexpr Table<ExclusiveItem> Config_artiFact{"Config_artiFact", &ExclusiveItem::id};

/// The picture file of an item: its picture id in the family of item icons, "icons_shenqi<icon>.png".
std::string exclusiveItemPicture(const ExclusiveItem& item);

struct ExclusiveItemLevel {
  int lv;
  int itemId;       ///< The material of the step into this level.
  int materialNum;  ///< How much of it the step takes.
  int fragNum;      ///< How many of the item's own fragments it takes; 0 but at every tenth level.
  int needHeroLv;   ///< The captain level that the step needs.
};
KEEL_FIELDS(ExclusiveItemLevel, lv, itemId, materialNum, fragNum, needHeroLv);

inline constexpr Table<ExclusiveItemLevel> Config_artiFactLv{"Config_artiFactLv", &ExclusiveItemLevel::lv};

/// What an item gives for an attribute at a stage: its row's amount for every stage reached, none before the first.
/// Attack, defence and HP are whole, rounded down; crit and toughness keep two decimals, rounded down.
double exclusiveItemBonus(const ExclusiveItem& item, std::string_view attribute, int stage);

/// What an item gives the captain who holds it at a stage: each attribute of its row, in the row's order, by
/// `exclusiveItemBonus`; nothing before its first stage.
std::vector<AttribBonus> exclusiveItemBonuses(const ExclusiveItem& item, int stage);

/// A fragment that a box of exclusive fragments offers: the fragment item, and the captain whose exclusive item it
/// serves, if any captain's does.
struct ExclusiveFragmentOffer {
  int itemId;
  const Hero* captain;
  bool operator==(const ExclusiveFragmentOffer&) const = default;
};

/// The fragments that a box of exclusive fragments offers to choose from, at most `count`, each once: those of the
/// exclusive items of the captains held, in the order in which they are given, then those of the table's first items.
std::vector<ExclusiveFragmentOffer> exclusiveFragmentOffers(const Rows<Hero>& heroes, const Rows<ExclusiveItem>& items,
                                                            std::span<const int> held, std::size_t count);

/// The caption of an exclusive fragment's card: the name of the captain whose exclusive item it serves, and "전용".
std::string exclusiveFragmentCaption(const Hero& captain);

/// What raising an item to a level takes: the material, then its fragments if any.
std::vector<MaterialCost> exclusiveItemCost(const ExclusiveItem& item, const ExclusiveItemLevel& level);

/// The same, but nothing if the captain's level is too low for the step.
std::optional<std::vector<MaterialCost>> exclusiveItemStep(const ExclusiveItem& item, const ExclusiveItemLevel& level,
                                                           int heroLv);

/// What the page says while the captain's level is below the one that the next stage needs: "선장 Lv40 필요".
std::string exclusiveItemLevelNeedText(const ExclusiveItemLevel& level);

/// The universal stones that stand in for a count of a material that an advance lacks: one a missing unit, whichever
/// material it is (stages and fragments alike).
int universalStonesFor(int lacking);

struct ExclusiveSkillSlot {
  int lv;              ///< The slot, 1 to 8.
  int needArtifactLv;  ///< The item level that opens it.
};
KEEL_FIELDS(ExclusiveSkillSlot, lv, needArtifactLv);

inline constexpr Table<ExclusiveSkillSlot> Config_artiFactOpenSkill{"Config_artiFactOpenSkill",
                                                                    &ExclusiveSkillSlot::lv};

/// The captain's exclusive skills that are open at an item level, in slot order.
std::vector<int> openExclusiveSkills(const Rows<ExclusiveSkillSlot>& slots, const Hero& hero, int itemLv);

struct ExclusiveSkillLevel {
  int lv;
  int costNum;  ///< In silver.
  int needArtifactLv;
};
KEEL_FIELDS(ExclusiveSkillLevel, lv, costNum, needArtifactLv);

inline constexpr Table<ExclusiveSkillLevel> Config_artiFactSkillLv{"Config_artiFactSkillLv", &ExclusiveSkillLevel::lv};

/// The highest skill level that an item of this level allows; 0 if none.
int exclusiveSkillCap(const Rows<ExclusiveSkillLevel>& levels, int itemLv);

}  // namespace keel::data
