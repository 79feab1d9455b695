#include "data/world/constellation.h"

#include <fmt/format.h>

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

std::string constellationRulesText(const Rows<ConstellationBand>& bands, int shownCells, std::string_view itemName) {
  const ConstellationBand* first = nullptr;
  const ConstellationBand* last = nullptr;
  int index = 0;
  for (const ConstellationBand& band : bands) {
    if (++index <= shownCells) continue;
    if (band.reward->size() < 2) return "";
    if (!first) first = &band;
    last = &band;
  }
  if (!first) return "";
  const auto& from = *first->reward;
  const auto& to = *last->reward;
  return fmt::format("{}위 이하 구간 보상: {} {}~{}개, 은화 {}~{}", first->id, itemName, from[0].count, to[0].count,
                     from[1].count, to[1].count);
}

const ConstellationBand* constellationBand(const Rows<ConstellationBand>& bands, int rank) {
  return bandOf(bands, &ConstellationBand::id, &ConstellationBand::maxId, rank, kOpenEnd);
}

}  // namespace keel::data
