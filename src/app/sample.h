#pragma once

// The one sample state that every screen of the preview reads: the sample player, what it holds, and what it has
// claimed, signed, bought and used today. Each number is said once, here. An action whose effect a screen shows
// changes it for the rest of the run, so that a screen opened again shows the new state.
//
// What only the game's server knows (draws, bouts, other players, running timers) is not here.

#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace keel::app {

struct Sample {
  /// The player's own standing.
  struct Player {
    /// The name that the naming dialog gives; the dialog's confirmation replaces it.
    std::string name = "바다";
    int level = 10;
    /// The experience gained in the level.
    int levelExp = 300;
    /// The world level of the player's server, ahead of the player's own.
    int worldLevel = 18;
    /// The VIP experience: the gold that the player has recharged in all.
    std::int64_t vipExp = 1200;
    // What the status bar shows, and what purchases spend.
    std::int64_t gold = 3000;
    std::int64_t silver = 500000;
    std::int64_t food = 20000;
  } player;

  /// What the player holds, by the key of its row: items and fragments of Config_Item. A key not listed is not held.
  std::map<int, std::int64_t> items;

  /// The ports that the player has opened, keys of Config_City: the first alone, so that the second is the next to
  /// open.
  std::set<int> ports = {1};

  /// What the player has left for the day.
  struct Today {
    /// Sweeps of hunts; the sweep count dialog stops at them, and a sweep spends them.
    int sweepsLeft = 20;
  } today;

  /// The player's guild.
  struct Guild {
    int level = 1;
    /// The six members that its member list shows.
    int members = 6;
    /// Half the fund that the next level takes.
    std::int64_t fund = 800000;
  } guild;
};

}  // namespace keel::app
