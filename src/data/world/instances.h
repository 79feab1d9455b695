#pragma once

// The battles against fixed fleets. Ports, level battles, adventure books and trade all name their stages here.

#include <cstdint>

#include "data/table.h"
#include "data/world/row_forms.h"

namespace keel::data {

struct InstanceStage : BattleStageRow {
  int id;
  std::string name;
  std::string desc;               ///< A port and a number; not always the port that uses the stage.
  int instanceType;               ///< The kind of stage; 0 in every row known.
  std::vector<double> cameraPos;  ///< {-1} leaves the camera to the scene and the script.
  std::string winDesc;            ///< The victory condition.
  std::string speDesc;            ///< The side objective; "-1" for none.
  RewardSpec addSpeItem;          ///< The side objective's reward.
  RewardTriples awardInfo;        ///< The rewards shown before the battle.
  int addSilver;
  int addHeroExp;            ///< For each captain of the fleet.
  int addPlayerExp;          ///< The admiral's experience for a win.
  double addPlayerExpRatio;  ///< A factor of that experience.
  int noCost;                ///< 1 if entering costs nothing; -1 if the stage's costs apply.
  int fight;                 ///< The enemy's power as shown; -1 shows none.
  int giveHero;              ///< A captain that the stage gives; -1 for none.
  RewardSpec saodangItems;   ///< The items that a mop-up needs.

  bool isFree() const { return noCost == 1; }
  bool placesCamera() const { return !cameraPos.empty() && cameraPos != std::vector<double>{kNone}; }
  std::optional<std::string_view> sideObjective() const;
  std::vector<Reward> shownRewards() const { return rewardsOf(awardInfo); }
};
KEEL_FIELDS(InstanceStage, id, name, desc, instanceType, instanceMapId, battleFieldId, logic, npc, cameraPos, winDesc,
            speDesc, addSpeItem, awardInfo, dropId, addSilver, addHeroExp, addPlayerExp, addPlayerExpRatio, consumeFood,
            noCost, fight, giveHero, saodangItems);

inline constexpr Table<InstanceStage> Config_InstanceData{"Config_InstanceData", &InstanceStage::id};
/// The rewards that a trade route's encounter shows of its stage, a slot each: `check` names a stage of
/// Config_GameData.businessInsId that shows more.
inline constexpr std::size_t kEncounterRewardSlots = 3;

/// The instance chart's gates, each of five stages, cleared in order along the route: the stage of a gate, both
/// counted from 1, is cleared once as many stages of the route are.
inline constexpr int kChartGates = 20;
inline constexpr int kStagesAGate = 5;
constexpr bool gateStageCleared(int stagesCleared, int gate, int stage) {
  return (gate - 1) * kStagesAGate + stage <= stagesCleared;
}

/// The stages that show an item among their rewards: where to look for a material or a captain's fragments.
std::vector<const InstanceStage*> instancesYielding(const Rows<InstanceStage>& stages, int itemId);

/// The food that entering a stage that many times spends, in a sortie or a mop-up: the stage's cost once for every
/// run, none for a stage that fixes none or that costs nothing to enter.
std::int64_t mopUpFood(const InstanceStage& stage, int runs);
/// Why a sortie into a stage is refused, as for any battle row, save that a stage that costs nothing to enter asks for
/// no food.
std::optional<SortieRefusal> sortieRefusal(const InstanceStage& stage, int needLv, int playerLv, std::int64_t food);

}  // namespace keel::data
