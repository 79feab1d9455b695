#pragma once

// The player's treasure, whose bonus counts for every captain.

#include <optional>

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

struct TreasureStrengthening {
  MaterialCost consumed;
  bool completesStep;
};

/// One strengthening that brings the stage's progress to `expAfter`: it passes the stage once the progress reaches
/// the stage's, or when `roll`, a draw from 0 up to but not including 1, falls within its chance. Nothing if the
/// player's level is too low for the stage.
std::optional<TreasureStrengthening> strengthenTreasure(const HeroTreasureStage& stage, int playerLv, int expAfter,
                                                        double roll);

}  // namespace keel::data
