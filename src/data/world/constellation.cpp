#include "data/world/constellation.h"

#include "data/bands.h"

namespace keel::data {
namespace {

const Listed listed{&Config_FactionStar, &Config_FactionStarReward, &Config_FactionStarRank};

constexpr int kOpenEnd = 9999999;

}  // namespace

std::vector<const ConstellationStage*> constellationStages(const Rows<ConstellationStage>& stages, int starId) {
  return stages.where(&ConstellationStage::starId, starId);
}

const ConstellationStage* constellationStageReached(const Rows<ConstellationStage>& stages, int starId, int points) {
  return gatedRow(constellationStages(stages, starId), &ConstellationStage::needScore, points);
}

const ConstellationStage* claimableConstellationStage(const Rows<ConstellationStage>& stages, int starId, int points,
                                                      int lastClaimed) {
  const ConstellationStage* next = stages.first(
      [&](const ConstellationStage& stage) { return stage.starId == starId && stage.level > lastClaimed; });
  return next && next->needScore <= points ? next : nullptr;
}

const ConstellationBand* constellationBand(const Rows<ConstellationBand>& bands, int rank) {
  return bandOf(bands, &ConstellationBand::id, &ConstellationBand::maxId, rank, kOpenEnd);
}

}  // namespace keel::data
