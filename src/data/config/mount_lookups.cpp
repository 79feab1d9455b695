/*
 * Answers questions about mounts by scanning the catalogue in its own order. Field lists are built
 * through fieldList and kept in the game data's cache under the field's name, so callers share one
 * list by reference. The avatar lookups search by item or by skill and fall back to the first
 * mount, so they need a catalogue that is not empty.
 */
#include "data/config/mount_lookups.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/encoded.h"

namespace keel::data {
namespace {

// The result is empty for a name outside this list, which is how fieldList recognises an unknown
// field.
std::optional<MixedKey> fieldOf(const MountModel& mount, std::string_view name) {
  if (name == "type") return static_cast<int>(mount.type);
  if (name == "name") return mount.name;
  if (name == "itemArr") return mount.itemArr;
  if (name == "checkArrId") return mount.checkArrId;
  if (name == "avtIds") return mount.avtIds;
  if (name == "uiAvtIds") return mount.uiAvtIds;
  return std::nullopt;
}

const std::vector<MixedKey>& fieldList(const GameData& game, std::string_view name, Logger* logger) {
  return game.mountFieldCache.under(name, [&] {
    std::vector<MixedKey> list;
    for (const MountModel& mount : game.gameMountDataCache) {
      if (const std::optional<MixedKey> value = fieldOf(mount, name)) {
        // Numbers and texts share one list type, so a reader must check which of the two an
        // element holds.
        list.push_back(*value);
      } else if (logger) {
        logger->throwError(fmt::format("getMountSelectInfo {}{} can not found!", mount.name, name));
      }
    }
    return list;
  });
}

}  // namespace

const std::vector<MixedKey>& getMountDataInfo(const GameData& game, std::string_view infoName, Logger& logger) {
  return fieldList(game, infoName, &logger);
}

const std::vector<MixedKey>& getMountCheckArr(const GameData& game) { return fieldList(game, "checkArrId", nullptr); }

MountAvatar getMountAvatarId(const GameData& game, int itemId) {
  const std::vector<MountModel>& mounts = game.gameMountDataCache;
  const auto found = std::ranges::find(mounts, itemId, &MountModel::itemArr);
  if (found == mounts.end()) return {mounts.front().avtIds, kNone, itemId, mounts.front().uiAvtIds};
  // The distance from the beginning counts from 0, so the first mount gets index 1.
  return {found->avtIds, static_cast<int>(found - mounts.begin()) + 1, itemId, found->uiAvtIds};
}

MountAvatar getMountAvatarId(const GameData& game, std::span<const int> skills) {
  const std::vector<MountModel>& mounts = game.gameMountDataCache;
  const auto avatar = [&](const MountModel& mount, int index) {
    return MountAvatar{mount.avtIds, index, mount.itemArr, mount.uiAvtIds, &getMountCheckArr(game)};
  };
  // The order of the skills decides, not that of the catalogue: if the first skill marks no mount
  // and the second does, the index is 2.
  for (std::size_t place = 0; place < skills.size(); ++place) {
    const auto found = std::ranges::find(mounts, skills[place], &MountModel::checkArrId);
    if (found != mounts.end()) return avatar(*found, static_cast<int>(place) + 1);
  }
  return avatar(mounts.front(), kNone);
}

std::optional<int> specialMountSkill(const MountModel& mount) {
  constexpr int kLastTwoAbove = 8800;
  if (mount.type != MountModel::Type::Special) return std::nullopt;
  // For example, 8800 gives 8802, while 8900 gives 8901.
  return mount.checkArrId + (mount.checkArrId <= kLastTwoAbove ? 2 : 1);
}

}  // namespace keel::data
