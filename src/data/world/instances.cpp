#include "data/world/instances.h"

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

}  // namespace keel::data
