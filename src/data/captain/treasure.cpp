#include "data/captain/treasure.h"

namespace keel::data {
namespace {

const Listed listed{&Config_HeroTreasure};

}  // namespace

const HeroTreasureStage* heroTreasureStage(const Rows<HeroTreasureStage>& stages, int stage) {
  return stages.first(&HeroTreasureStage::stage, stage);
}

}  // namespace keel::data
