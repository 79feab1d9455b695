/*
 * Finds a treasure stage by its number and works out what one strengthening uses up and whether it
 * passes the stage.
 */
#include "data/captain/treasure.h"

namespace keel::data {
namespace {

const Listed listed{&Config_HeroTreasure};

}  // namespace

const HeroTreasureStage* heroTreasureStage(const Rows<HeroTreasureStage>& stages, int stage) {
  return stages.first(&HeroTreasureStage::stage, stage);
}

std::optional<TreasureStrengthening> strengthenTreasure(const HeroTreasureStage& stage, int playerLv, int expAfter,
                                                        double roll) {
  if (playerLv < stage.needPlayerLv) return std::nullopt;
  // The comparison is strict, so a chance of 0 never passes by the roll, even a roll of 0.
  return TreasureStrengthening{{stage.itemId, stage.num}, expAfter >= stage.needExp || roll < stage.upRate};
}

}  // namespace keel::data
