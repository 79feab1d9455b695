#pragma once

// Lookups in the mount catalogue of Config_GameData.

#include <optional>
#include <span>

#include "data/config/game_data.h"
#include "data/config/logger.h"

namespace keel::data {

/// One field of every mount, in catalogue order: numbers, or texts for "name". The list is made once and shared.
/// For a field that mounts lack, each mount is reported and the list is empty.
const std::vector<MixedKey>& getMountDataInfo(const GameData& game, std::string_view infoName, Logger& logger);

/// The skill that marks each mount, in catalogue order.
const std::vector<MixedKey>& getMountCheckArr(const GameData& game);

/// The own skill of a special mount, whose description words its trait: numbered after the mount's stage-attribute
/// skill, 2 above it up to 8800 and 1 above it from 8900 on. None for a normal mount.
std::optional<int> specialMountSkill(const MountModel& mount);

/// How a mount is drawn. Where no mount matched, the index is -1 and the models are those of the first mount.
struct MountAvatar {
  int avatarId;  ///< The sprite model in battle.
  int index;     ///< Counted from 1.
  int itemId;
  int uiAvatarId;                                      ///< The sprite model on screens.
  const std::vector<MixedKey>* checkSkills = nullptr;  ///< getMountCheckArr, when the mount was sought by skills.
};

/// The mount of an item; the index is its place in the catalogue.
MountAvatar getMountAvatarId(const GameData& game, int itemId);
/// The mount of the first skill that marks one; the index is that skill's place among `skills`.
MountAvatar getMountAvatarId(const GameData& game, std::span<const int> skills);

}  // namespace keel::data
