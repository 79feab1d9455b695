/*
 * Draws the enemy fleet of a duel stage and looks up the prices and stratagems that go with the
 * duels. Each draw of a stage names a group by team and hero type; the group gives the pool of
 * ships and the level, and the strength table gives their strength. The row checks bound the
 * fleet's size and rule out empty pools, on which the drawing relies.
 */
#include "data/world/torrent_contest.h"

#include "data/lookups.h"

namespace keel::data {
namespace {

const Listed listed{&Config_DuelInst, &Config_DuelInstMaster, &Config_DuelNpcStrength, &Config_DuelRefreshMoney,
                    &Config_DuelSkill};

constexpr int kFormationSlots = 6;

}  // namespace

DuelDraw parseDuelDraw(std::string_view text) { return parseCounts<DuelDraw, 3>(text, "team_heroType_count"); }

void DuelStage::check() const {
  // Summed in 64 bits, so that large counts in a row cannot overflow before they are compared.
  std::int64_t ships = 0;
  for (const DuelDraw& draw : npcStr) ships += draw.count;
  if (ships > kFormationSlots) throw DataError("npcStr: more ships than a formation has slots");
}

void DuelGroup::check() const {
  if (npcIds.empty()) throw DataError("npcIds: the pool is empty");
}

const DuelGroup* duelGroup(const Rows<DuelGroup>& groups, int teamId, int heroType) {
  return groups.first([&](const DuelGroup& group) { return group.teamId == teamId && group.heroType == heroType; });
}

std::optional<std::vector<DuelEnemy>> duelFleet(const DuelStage& stage, const Rows<DuelGroup>& groups,
                                                const NpcStrengthTable<DuelNpcStrength>& strengths,
                                                const IndexPicker& pick) {
  std::vector<DuelEnemy> fleet;
  for (const DuelDraw& draw : stage.npcStr) {
    const DuelGroup* group = duelGroup(groups, draw.teamId, draw.heroType);
    if (!group) return std::nullopt;
    // The hero type also serves as the tier, counted from 1: type 2 reads the second strength
    // column of the row for the group's level.
    const auto strength = npcStrengthAt(strengths, group->level, group->heroType);
    if (!strength) return std::nullopt;

    std::vector<int> pool;
    for (int drawn = 0; drawn < draw.count; ++drawn) {
      // Ships are drawn without repeats until the pool runs out, and then it is filled again. Five
      // draws from a pool of three give all three entries once, then two different ones of them.
      // The picker must return an index below the size it is given; at throws otherwise.
      if (pool.empty()) pool = *group->npcIds;
      const std::size_t index = pick(pool.size());
      fleet.push_back({pool.at(index), group->level, *strength});
      pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
    }
  }
  return fleet;
}

std::optional<int> duelRefreshPrice(const Rows<DuelRefreshPrice>& prices, int nth, int duelRefreshTimes) {
  // The limit is tested before the table, so a row priced beyond it is never offered.
  if (nth > duelRefreshTimes) return std::nullopt;
  return columnOf(prices.find(nth), &DuelRefreshPrice::costGold);
}

std::vector<const DuelStratagem*> stratagemGrades(const Rows<DuelStratagem>& stratagems, StratagemLine line) {
  return stratagems.where(&DuelStratagem::type, line);
}

}  // namespace keel::data
