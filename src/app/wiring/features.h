#pragma once

// Which screens each feature that opens at a level, or that a setting switches on, covers. Every road into one of
// these screens passes the same gate: below the feature's level it says at which level the feature opens and opens
// nothing; with its setting off, the tool stays shut.

#include <span>
#include <string_view>
#include <vector>

#include "data/config/game_data.h"

namespace keel::app {

class Preview;

/// A feature and the screens, by registry key or layout path, that belong to it.
struct FeatureScreens {
  /// Its key in Config_GameData.newBie.openLvs, or the privilege card's (`data::kPrivilegeCardFeature`), or the name of
  /// the setting that switches it on.
  std::string_view feature;
  std::vector<std::string_view> screens;
  /// For a feature that is one tab of a screen reached by other roads: the tab's path on each of those screens. The
  /// screen opens, but not on that tab.
  std::string_view tab = {};
  /// For a feature that is a part which its screen holds hidden until a control puts it on show: the part's path on
  /// the screen. The screen opens, but the part stays hidden.
  std::string_view part = {};
  /// For a feature of a guild's own: its screens are for members. A player in no guild is led to the guild entry, where
  /// one joins or founds a guild, as the main menu's guild button leads such a player.
  bool members = false;
  /// For a feature whose battles are stages fought from the formation screen, which serves every kind of battle: their
  /// battle type. A sortie on one of its stages is a road into the feature, whichever screen leads to it.
  int data::GameData::BattleTypes::*sorties = nullptr;
};

/// Every feature with screens of its own, as their descriptions give them.
std::span<const FeatureScreens> featureScreens();

/// The settings among the features: those of Config_Sys that switch a developer tool on, and the game constants'
/// switches of the privilege card, the value packs, recharge and VIP (`specialSysOpen.tequanka`, `chaozhilibao`,
/// `chongzhi` and `vip`, each on at 1).
bool isGatingSetting(std::string_view feature);
/// Whether a feature's switch of the game constants is on (1), for one that has a switch: those above, and the war
/// goddess's (`specialSysOpen.zhangu`) beside her open level. A feature with no switch is on.
bool switchedOn(Preview& preview, std::string_view feature);
/// Whether a feature is open to the sample player: its level reached, or its setting on. Below its level a toast says
/// at which level it opens.
bool featureOpen(Preview& preview, std::string_view feature);
/// Whether the sample player has reached a feature's level, saying nothing. A feature that the tables do not name is
/// open.
bool featureLevelReached(Preview& preview, std::string_view feature);
/// Whether every feature that covers a screen is open to the sample player, saying nothing: the test of a page that a
/// frame hosts, which has no road of its own to say at which level it opens.
bool screenReached(Preview& preview, std::string_view screen);
/// Whether a screen may open: every feature that covers it is open, and the player stands in a guild where the feature
/// is a guild's own; or the screen on top is one of that feature's own. The first feature that is not open says so.
bool mayOpen(Preview& preview, std::string_view screen);
/// The feature whose battles are of a battle type (Config_GameData.batType); none for a type that no feature holds.
const FeatureScreens* sortieFeature(Preview& preview, int battleType);
/// Whether a sortie of a battle type may be made: the feature whose battles they are is open to the sample player, as
/// `featureOpen` says, toast and all.
bool sortieMayStart(Preview& preview, int battleType);

}  // namespace keel::app
