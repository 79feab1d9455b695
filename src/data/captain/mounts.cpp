#include "data/captain/mounts.h"

namespace keel::data {
namespace {

const Listed listed{&Config_MountUpRank, &Config_MountRankItem, &Config_MountUpSkill};

}  // namespace

std::optional<MountFeeding> feedMount(const MountLevel& step, int playerLv, int expAfter, double roll) {
  if (playerLv < step.needPlayerLv) return std::nullopt;
  return MountFeeding{{step.itemId, step.num}, expAfter >= step.needExp || roll < step.upRate};
}

std::optional<int> mountItemOf(const Rows<MountStage>& stages, const MountLevel& level) {
  const MountStage* stage = stages.find(level.stage);
  if (!stage) return std::nullopt;
  return stage->itemId;
}

}  // namespace keel::data
