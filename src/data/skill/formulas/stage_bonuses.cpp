// Bonuses that a table holds level by level: power rank, war goddess and the stages of a mount. A level without a row
// gives 0 for everything.

#include "data/captain/fleet_bonuses.h"
#include "data/captain/mounts.h"
#include "data/skill/formulas/families.h"
#include "data/text/placeholders.h"

namespace keel::data::skill {
namespace {

/// The whole bonus of a level, and what it adds to the level below.
struct Stage {
  StageAmounts totals{};
  StageAmounts steps{};
};

/// An attribute that the level does not name has no step, even if the level below had it.
template <class Row>
Stage stageOf(const Rows<Row>& levels, int lv, AttribTotals Row::*column) {
  Stage stage;
  const Row* row = levels.find(lv);
  if (!row) return stage;
  const Row* below = lv > 1 ? levels.find(lv - 1) : nullptr;
  for (std::size_t i = 0; i < kStageAttributes.size(); ++i) {
    const auto named = (row->*column).find(nameOf(kStageAttributes[i]));
    if (named == (row->*column).end()) continue;
    stage.totals[i] = named->second;
    stage.steps[i] = named->second - (below ? amountOf(below->*column, named->first) : 0);
  }
  return stage;
}

/// "atk+2,def+1,maxHp+30,toughValue+0,..."
std::string listOf(const StageAmounts& amounts) {
  std::string list;
  list.reserve(128);
  for (std::size_t i = 0; i < amounts.size(); ++i) {
    if (i > 0) list += ',';
    list.append(nameOf(kStageAttributes[i])).append(1, '+').append(numberText(amounts[i]));
  }
  return list;
}

Permanent powerRank(const Cast& c) {
  const PowerRank* row = c.surroundings.tables.load(Config_Wusheng).find(c.sk.lv);
  const PowerRank rank = row ? *row : PowerRank{};
  return permanent().set(Key::atk, rank.atk).set(Key::def, rank.def).set(Key::maxHp, rank.maxHp);
}

Permanent warGoddess(const Cast& c) {
  const Rows<WarGoddessLevel>& levels = c.surroundings.tables.load(Config_Zhangu);
  const Stage fractions = stageOf(levels, c.sk.lv, &WarGoddessLevel::perValue);
  const Stage amounts = stageOf(levels, c.sk.lv, &WarGoddessLevel::intValue);
  return permanent()
      .notes(listOf(fractions.steps), listOf(amounts.steps), "", "")
      .set(Key::perArr, fractions.totals)
      .set(Key::intArr, amounts.totals);
}

Permanent mountStage(const Cast& c) {
  const Stage stage = stageOf(c.surroundings.tables.load(Config_MountUpRank), c.sk.lv, &MountLevel::stageAttri);
  return permanent()
      .set(Key::note2, listOf(stage.steps))
      .set(Key::note4, listOf(stage.totals))
      .set(Key::intArr, stage.totals);
}

}  // namespace

void addStageBonuses(FormulaBook& book) {
  book.add(6001, powerRank);
  book.add(6003, warGoddess);
  // Every mount has an id of its own for the one table: first the normal mounts, then the special ones.
  book.add({8100, 8110, 8120, 8130, 8140, 8150, 8160, 8170, 8180, 8190, 8191, 8192}, mountStage);
  book.add({8200, 8300, 8400, 8500, 8600, 8700, 8800, 8900, 8902, 8904, 8906, 8908, 8910, 8912, 8914, 8916},
           mountStage);
}

}  // namespace keel::data::skill
