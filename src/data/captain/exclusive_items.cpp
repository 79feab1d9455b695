/*
 * Computes what a captain's exclusive item gives, costs and opens at a given level, and which
 * fragments a box offers. The functions keep no state: they take the rows and levels from the
 * caller and return new values. The bonus list and the step cost build on the single-attribute
 * bonus and the plain cost, so a change to either of those shows in both.
 */
#include "data/captain/exclusive_items.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace keel::data {
namespace {

const Listed listed{&Config_artiFact, &Config_artiFactLv, &Config_artiFactOpenSkill, &Config_artiFactSkillLv};

}  // namespace

double exclusiveItemBonus(const ExclusiveItem& item, std::string_view attribute, int stage) {
  const double grown = amountOf(item.initAttr, attribute) * std::max(stage, 0);
  // The rows hold decimals, so a product that should be whole may fall a hair short of it.
  constexpr double kHair = 1e-9;
  // Scaling by 100 before the floor keeps two decimals. An amount of 0.29 at stage 1 becomes
  // 28.999999999999996, which would floor to 0.28 without the hair and gives 0.29 with it.
  if (attribute == "criValue" || attribute == "toughValue") return std::floor(grown * 100 + kHair) / 100;
  return std::floor(grown + kHair);
}

std::vector<AttribBonus> exclusiveItemBonuses(const ExclusiveItem& item, int stage) {
  std::vector<AttribBonus> bonuses;
  if (stage <= 0) return bonuses;
  for (const AttribBonus& row : item.initAttr) bonuses.push_back({row.name, exclusiveItemBonus(item, row.name, stage)});
  return bonuses;
}

std::vector<ExclusiveFragmentOffer> exclusiveFragmentOffers(const Rows<Hero>& heroes, const Rows<ExclusiveItem>& items,
                                                            std::span<const int> held, std::size_t count) {
  std::vector<ExclusiveFragmentOffer> offers;
  const auto offer = [&](const ExclusiveItem& item, const Hero* captain) {
    if (offers.size() >= count) return;
    // Items may share a fragment; the first one offered keeps its place and its captain.
    if (std::ranges::any_of(offers, [&item](const auto& made) { return made.itemId == item.breakLvItem; })) return;
    // An item from the table comes without a captain, so the first hero in row order who has it is
    // taken; the pointer stays null if none does.
    if (!captain) {
      for (const Hero& hero : heroes) {
        if (hero.artifactId == item.id) {
          captain = &hero;
          break;
        }
      }
    }
    offers.push_back({item.breakLvItem, captain});
  };
  // A held id without a hero row, or whose hero has no item row, is passed over.
  for (const int id : held) {
    const Hero* captain = heroes.find(id);
    const ExclusiveItem* item = captain ? items.find(captain->artifactId) : nullptr;
    if (item) offer(*item, captain);
  }
  // Items already offered for held captains come up again here and are dropped by the duplicate
  // test.
  for (const ExclusiveItem& item : items) offer(item, nullptr);
  return offers;
}

std::string exclusiveFragmentCaption(const Hero& captain) { return captain.name + " 전용"; }

std::vector<MaterialCost> exclusiveItemCost(const ExclusiveItem& item, const ExclusiveItemLevel& level) {
  std::vector<MaterialCost> cost{{level.itemId, level.materialNum}};
  if (level.fragNum > 0) cost.push_back({item.breakLvItem, level.fragNum});
  return cost;
}

std::string exclusiveItemLevelNeedText(const ExclusiveItemLevel& level) {
  return fmt::format("선장 Lv{} 필요", level.needHeroLv);
}

std::optional<std::vector<MaterialCost>> exclusiveItemStep(const ExclusiveItem& item, const ExclusiveItemLevel& level,
                                                           int heroLv) {
  // The level passed in is the one being stepped into, and a captain exactly at its needHeroLv may
  // take the step.
  if (heroLv < level.needHeroLv) return std::nullopt;
  return exclusiveItemCost(item, level);
}

int universalStonesFor(int lacking) { return std::max(lacking, 0); }

std::vector<int> openExclusiveSkills(const Rows<ExclusiveSkillSlot>& slots, const Hero& hero, int itemLv) {
  std::vector<int> open;
  int slot = 0;
  for (const int skillId : hero.artifactSkill) {
    ++slot;
    // Slots count from 1 in the order of artifactSkill. The row is looked up before the level is
    // compared, so a skill without a slot row raises the error even while it would still be
    // closed.
    const ExclusiveSkillSlot& row =
        slots.at(slot, fmt::format("skill {} of artifactSkill of Config_Hero row {} opens in it", slot, hero.id));
    if (itemLv >= row.needArtifactLv) open.push_back(skillId);
  }
  return open;
}

int exclusiveSkillCap(const Rows<ExclusiveSkillLevel>& levels, int itemLv) {
  int cap = 0;
  for (const ExclusiveSkillLevel& level : levels) {
    // Stopping here relies on needArtifactLv not falling from row to row. With needs of 10, 20 and
    // 30, an item of level 25 gets the lv of the second row.
    if (itemLv < level.needArtifactLv) break;
    cap = level.lv;
  }
  return cap;
}

std::string exclusiveItemPicture(const ExclusiveItem& item) { return "icons_shenqi" + item.icon + ".png"; }

}  // namespace keel::data
