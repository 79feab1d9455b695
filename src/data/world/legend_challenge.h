#pragma once

// A ladder of boss stages, each against the fleet of a legendary captain.

#include <span>

#include "data/table.h"
#include "data/world/row_forms.h"

namespace keel::data {

struct LegendStage : BattleSetting {
  int id;
  std::string name1;  ///< The stage's rank label.
  std::string name2;  ///< The captain faced.
  int hero_id;
  int job;            ///< The stage's ship type.
  IntList npc;        ///< The boss, then its five escorts.
  int power;          ///< The enemy's power as shown.
  int hp;             ///< The boss's hit points.
  int damge;          ///< The damage of one hit on the boss.
  IntList criChance;  ///< The percentages of the three outcomes of a hit, the most likely first.
  int coinNum;        ///< The coins that the stage pays.
  RewardSpec passReward;
  int reward;  ///< A drop group of Config_Drop.

  int boss() const { return npc[0]; }
  std::span<const int> escorts() const { return std::span(*npc).subspan(1); }
  void check() const;
};
KEEL_FIELDS(LegendStage, id, name1, name2, hero_id, job, npc, power, hp, damge, criChance, coinNum, passReward, reward,
            battleFieldId, logic);

inline constexpr Table<LegendStage> Config_LegendChallenge{"Config_LegendChallenge", &LegendStage::id};

/// The first stage, by key, whose pass pays an item. The legend challenge is where a material that its stages pay is
/// found, so a plus beside such a material leads there; null where no stage pays it.
const LegendStage* firstStagePaying(const Rows<LegendStage>& stages, int item);

}  // namespace keel::data
