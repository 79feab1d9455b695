/*
 * Decides whether a captain may join a sortie by finding the row that governs the stage in the
 * battle type's own table and asking that row's admits. A lookup that finds nothing lets the
 * captain sail, so only a row that was found can refuse him.
 */
#include "data/world/sortie_admission.h"

#include "data/captain/heroes.h"
#include "data/config/game_data.h"
#include "data/world/adventure_book.h"
#include "data/world/classic_battles.h"
#include "data/world/level_battles.h"
#include "data/world/voyage_trials.h"

namespace keel::data {

bool admitsToSortie(Tables& tables, int battleType, int stage, const Hero& captain) {
  const GameData::BattleTypes& types = tables.load(Config_GameData).batType;
  // The type numbers are read from a table at run time, so they are compared one by one and cannot
  // be switch labels.
  if (battleType == types.classic) {
    const ClassicPoint* point = tables.load(Config_ClassicPoint).find(stage);
    // Two lookups lead to the battle, and a stage without a point skips the second.
    const ClassicBattle* battle = point ? tables.load(Config_ClassicBattle).find(point->battleId) : nullptr;
    return !battle || battle->admits(captain.country);
  }
  if (battleType == types.heroTrial) {
    const TrialStage* trial = tables.load(Config_HeroTrialsInst).find(stage);
    return !trial || trial->admits(captain.country, captain.job);
  }
  if (battleType == types.dengjizhanyi) {
    const LevelBattleTier* tier = levelBattleOfStage(tables.load(Config_BattleOfLevel), stage);
    return !tier || tier->admits(captain.country);
  }
  if (battleType == types.shenjiang) {
    const auto fights = tables.load(Config_ShenjiangChallenge).where(&AdventureChallenge::instId, stage);
    return fights.empty() || fights.front()->admits(captain.country);
  }
  return true;
}

}  // namespace keel::data
