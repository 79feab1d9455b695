#pragma once

// The player's treasure, whose bonus counts for every captain.

#include "data/captain/columns.h"
#include "data/table.h"

namespace keel::data {

struct HeroTreasureStage {
  int page;
  int stage;
  int lv;  ///< The treasure level that the stage belongs to.

  // What one strengthening takes.
  int itemId;
  int num;
  int needMoney;

  int needExp;    ///< The progress that passes the stage.
  double upRate;  ///< The chance, 0 to 1, that one strengthening passes it at once.
  double addPer;  ///< The fraction by which all captains' skill effects rise.
  int needPlayerLv;
  std::vector<AttribBonus> stageAttri;
};
KEEL_FIELDS(HeroTreasureStage, page, stage, lv, itemId, num, needMoney, needExp, upRate, addPer, needPlayerLv,
            stageAttri);

inline constexpr Table<HeroTreasureStage> Config_HeroTreasure{"Config_HeroTreasure", CountedFrom{1}};

const HeroTreasureStage* heroTreasureStage(const Rows<HeroTreasureStage>& stages, int stage);

}  // namespace keel::data
