/*
 * Loads the mode list in two stages: `parse` reads the rows as stored, then `copyFromSources`
 * fills each open level from the game data and checks that its screen exists. Until the second
 * stage has run, `openLv` does not hold the mode's level.
 */
#include "data/world/world_modes.h"
#include "data/text/utf8.h"

#include <fmt/core.h>

#include "data/config/game_data.h"
#include "data/config/screens.h"

namespace keel::data {
namespace {

const Listed listed{&Config_WorldWar};

// Adds no members; a type of its own lets the stored form list `feature` where WorldMode lists
// `openLv`.
struct StoredMode : WorldMode {};
KEEL_FIELDS(StoredMode, id, name, opened, restTimes, feature, UIName, awards);

}  // namespace

Rows<WorldMode> WorldModeTable::parse(std::string_view json, std::string_view source) const {
  const auto stored = Table<StoredMode>(name(), &StoredMode::id).parse(json, source);
  Rows<WorldMode> modes(name());
  for (const StoredMode& mode : stored) modes.put(mode.id, mode, stored.isDraft(mode));
  return modes;
}

void WorldModeTable::write(const void* loaded, JsonWriter& out) const {
  detail::as<Rows<WorldMode>>(loaded).write(out);
}

void WorldModeTable::copyFromSources(Rows<WorldMode>& modes, Tables& tables) {
  const auto& gameData = tables.require(Config_GameData);
  const auto& registry = tables.require(Config_UI);
  for (WorldMode& mode : modes) {
    try {
      mode.openLv = gameData.feature(mode.feature).lv;
    } catch (const DataError& error) {
      // Rethrown with the row and field in front, so that a failed load names the entry to
      // correct.
      throw DataError(fmt::format("row {}: feature: {}", mode.id, error.what()));
    }
    if (!findScreen(registry, mode.UIName)) {
      throw DataError(fmt::format("row {}: UIName: Config_UI has no entry {}", mode.id, brief(mode.UIName)));
    }
  }
}

}  // namespace keel::data
