#pragma once

// The pet: fed through levels that are grouped in stages, each stage with its own mount.

#include <array>
#include <string_view>

#include "data/captain/columns.h"
#include "data/table.h"

namespace keel::data {

struct MountLevel {
  int lv;
  int stage;
  int itemId;     ///< The feed.
  int num;        ///< How much of it one feeding takes.
  int needExp;    ///< The feeding experience that completes the level's step.
  double upRate;  ///< The chance, 0 to 1, that one feeding completes it at once.
  int needPlayerLv;
  AttribTotals stageAttri;  ///< The whole bonus of this level.
};
KEEL_FIELDS(MountLevel, lv, stage, itemId, num, needExp, upRate, needPlayerLv, stageAttri);

inline constexpr Table<MountLevel> Config_MountUpRank{"Config_MountUpRank", &MountLevel::lv};

struct MountFeeding {
  MaterialCost consumed;
  bool completesStep;
};

/// One feeding that brings the step's experience to `expAfter`. `roll` is a draw from 0 up to, but not including, 1.
/// Nothing if the player's level is too low for the step.
std::optional<MountFeeding> feedMount(const MountLevel& step, int playerLv, int expAfter, double roll);

struct MountStage {
  int stage;
  int itemId;  ///< The item of the stage's mount.
};
KEEL_FIELDS(MountStage, stage, itemId);

inline constexpr Table<MountStage> Config_MountRankItem{"Config_MountRankItem", &MountStage::stage};

/// The item of the mount that a pet of this level is.
std::optional<int> mountItemOf(const Rows<MountStage>& stages, const MountLevel& level);

struct MountSkillLevel {
  int lv;
  int needItemId;
  int needNum;
};
KEEL_FIELDS(MountSkillLevel, lv, needItemId, needNum);

inline constexpr Table<MountSkillLevel> Config_MountUpSkill{"Config_MountUpSkill", &MountSkillLevel::lv};

/// The cost of raising a pet skill that stands at a level: the row of the level that it reaches. None at the last
/// level that the costs hold, or past it.
const MountSkillLevel* petSkillLevelUp(const Rows<MountSkillLevel>& levels, int standing);

/// What a pet skill's level-up says at the last level.
inline constexpr std::string_view kPetSkillAtLastLevel = "최고 레벨입니다.";

/// The pet's four skills, left to right on its page: the book's four pet skills, a strike beside the captain, a
/// shield, a fury and a stun. Every pet has all four, each at a level of its own that the skill costs run through.
inline constexpr std::array<int, 4> kPetSkills = {8000, 8001, 8002, 8003};

}  // namespace keel::data
