#pragma once

// The gates of the kingdom fortress: the ladder that the player fights up, a gate at a time, and what each pays.

#include <string>
#include <vector>

#include "data/reward.h"
#include "data/table.h"

namespace keel::data {

/// One of the five enemy captains who hold a gate, as his head on the gate's page shows him.
struct FortressEnemy {
  int heroId;  ///< The captain, a key of Config_Hero: his portrait and name.
  int star;    ///< The stars lit on his head, 1 to 5.
  int grade;   ///< The grade pips lit on his head: his rank, a key of Config_HeroQuality, which also gives his frame.
};
KEEL_FIELDS(FortressEnemy, heroId, star, grade);

/// A gate of the fortress. Gates are climbed in the order of their numbers, and the gates of one floor in a row: the
/// first gate of a floor opens it.
struct FortressGate {
  int id;                              ///< The gate's number, from 1: "제1관문", and "1관문" in the title bar.
  int floor;                           ///< The floor that the gate stands on, from 1.
  std::string name;                    ///< The enemy force that holds it, under the title bar's gate number.
  std::string desc;                    ///< What its page says of it, under the captains' band.
  std::vector<FortressEnemy> enemies;  ///< Its five captains, left to right; a gate may list fewer.
  int power;                           ///< The enemy's combat power, beside the page's label for it.
  bool chief;                          ///< Whether an enemy chief holds it: its page announces his attack.
  RewardSpec firstReward;              ///< What breaking it pays the first time, over `reward`; "-1" for nothing.
  RewardSpec reward;  ///< What breaking it pays each time, and a sweep of it; doubled on the fortress's
                      ///< double-drop day.
};
KEEL_FIELDS(FortressGate, id, floor, name, desc, enemies, power, chief, firstReward, reward);

/// Refuses a gate that lists more than five captains, whom its page has no head for, or more than five rewards in
/// either of its page's rows of slots, which a sweep would pay unseen.
void checkFortressGates(Rows<FortressGate>& gates, Tables&);
inline constexpr Table<FortressGate> Config_stronghold{"Config_stronghold", &FortressGate::id, checkFortressGates};

/// The most captains that hold a gate: the heads of its page.
inline constexpr std::size_t kFortressEnemies = 5;
/// The slots of each of a gate's rows of rewards, the first clear's and the regular.
inline constexpr std::size_t kFortressRewards = 5;

/// A gate's number as its page heads it, "제3관문", and as the title bar gives the player's current gate, "3관문".
std::string fortressGateHeading(int number);
std::string fortressGateNumber(int number);

/// The gate at a place of the ladder, counted from 0 in the order of the gates' numbers; null past its end.
const FortressGate* fortressGateAt(const Rows<FortressGate>& gates, int place);

/// What a sweep pays: the regular rewards of the gates broken, the first `broken` of the ladder, each doubled on the
/// fortress's double-drop day, one reward of a kind summed over the gates, in the order that they first come.
std::vector<Reward> fortressSweep(const Rows<FortressGate>& gates, int broken, bool doubled);

}  // namespace keel::data
