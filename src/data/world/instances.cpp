#include "data/world/instances.h"

#include <algorithm>

namespace keel::data {
namespace {

const Listed listed{&Config_InstanceData};

}  // namespace

std::optional<std::string_view> InstanceStage::sideObjective() const {
  if (speDesc == "-1") return std::nullopt;
  return speDesc;
}

std::vector<const InstanceStage*> instancesYielding(const Rows<InstanceStage>& stages, int itemId) {
  return stages.where([&](const InstanceStage& stage) { return holdsItem(stage.shownRewards(), itemId); });
}

std::int64_t mopUpFood(const InstanceStage& stage, int runs) {
  if (stage.isFree()) return 0;
  return static_cast<std::int64_t>(stage.foodCost()) * std::max(runs, 0);
}

std::optional<SortieRefusal> sortieRefusal(const InstanceStage& stage, int needLv, int playerLv, std::int64_t food) {
  const auto& row = static_cast<const BattleStageRow&>(stage);
  return sortieRefusal(row, needLv, playerLv, stage.isFree() ? std::max<std::int64_t>(food, row.foodCost()) : food);
}

}  // namespace keel::data
