#pragma once

// The modes that the world map offers besides the ports, in the order of their list.

#include "data/table.h"

namespace keel::data {

struct WorldMode {
  int id;
  std::string name;
  bool opened;  ///< Whether the mode is offered at all.
  /// The getter of the game's player model for the attempts left. The last two modes name the tower's.
  std::string restTimes;
  int openLv;                         ///< Copied from Config_GameData.newBie.openLvs as the table loads.
  std::string UIName;                 ///< The key of its screen in Config_UI.
  std::array<std::string, 2> awards;  ///< Its main rewards, in words.
  std::string feature;                ///< The entry that `openLv` comes from.

  bool isOpenAt(int admiralLv) const { return opened && admiralLv >= openLv; }
};
KEEL_FIELDS(WorldMode, id, name, opened, restTimes, openLv, UIName, awards);

/// The file names each mode's `feature` in place of its open level. Config_GameData and Config_UI must be loaded first.
class WorldModeTable final : public TableOf<Rows<WorldMode>> {
 public:
  constexpr explicit WorldModeTable(std::string_view name) : TableOf(name, copyFromSources) {}

  Rows<WorldMode> parse(std::string_view json, std::string_view source) const override;
  void write(const void* loaded, JsonWriter& out) const override;

 private:
  static void copyFromSources(Rows<WorldMode>& modes, Tables& tables);
};

inline constexpr WorldModeTable Config_WorldWar{"Config_WorldWar"};

}  // namespace keel::data
