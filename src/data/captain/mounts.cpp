/*
 * Answers questions about the pet from its rows: what a feeding takes and whether it completes the
 * step, which row comes next, and which mount a stage has.
 */
#include "data/captain/mounts.h"

#include <limits>

#include "data/lookups.h"

namespace keel::data {
namespace {

const Listed listed{&Config_MountUpRank, &Config_MountRankItem, &Config_MountUpSkill};

}  // namespace

std::optional<MountFeeding> feedMount(const MountLevel& step, int playerLv, int expAfter, double roll) {
  if (playerLv < step.needPlayerLv) return std::nullopt;
  // Either test is enough: with needExp 100 and upRate 0.1, an expAfter of 100 completes on any
  // roll, one of 40 only on a roll below 0.1.
  return MountFeeding{{step.itemId, step.num}, expAfter >= step.needExp || roll < step.upRate};
}

const MountLevel* mountLevelAfter(const Rows<MountLevel>& levels, int level) {
  // A level with no row of its own has no successor here, whereas petSkillLevelUp takes any
  // standing.
  if (level >= std::numeric_limits<int>::max() || !levels.find(level)) return nullptr;
  return levels.after(level);
}

std::optional<int> mountItemOf(const Rows<MountStage>& stages, const MountLevel& level) {
  return columnOf(stages.find(level.stage), &MountStage::itemId);
}

const MountSkillLevel* petSkillLevelUp(const Rows<MountSkillLevel>& levels, int standing) {
  if (standing >= std::numeric_limits<int>::max()) return nullptr;
  return levels.after(standing);
}

}  // namespace keel::data
