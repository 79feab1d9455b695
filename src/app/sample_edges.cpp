#include "app/sample_edges.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <stdexcept>

#include "data/captain/beauty.h"
#include "data/captain/bonds.h"
#include "data/captain/equipment_levels.h"
#include "data/captain/exclusive_items.h"
#include "data/captain/fleet_bonuses.h"
#include "data/captain/gems.h"
#include "data/captain/hero_growth.h"
#include "data/captain/heroes.h"
#include "data/captain/masteries.h"
#include "data/captain/mounts.h"
#include "data/captain/ship_types.h"
#include "data/captain/talents.h"
#include "data/captain/treasure.h"
#include "data/config/game_data.h"
#include "data/config/items.h"
#include "data/config/player_levels.h"
#include "data/economy/activities.h"
#include "data/economy/count_ladders.h"
#include "data/economy/dice_board.h"
#include "data/economy/famous_captains.h"
#include "data/economy/festivals.h"
#include "data/economy/flower_catching.h"
#include "data/economy/quests.h"
#include "data/economy/ranking_rewards.h"
#include "data/economy/recharge_rewards.h"
#include "data/economy/season.h"
#include "data/economy/sign_in.h"
#include "data/economy/timed_events.h"
#include "data/economy/treasure_draws.h"
#include "data/economy/vip.h"
#include "data/text/utf8.h"
#include "data/world/adventure_book.h"
#include "data/world/army_drill.h"
#include "data/world/buildings.h"
#include "data/world/constellation.h"
#include "data/world/court.h"
#include "data/world/fortress_gates.h"
#include "data/world/guild.h"
#include "data/world/instances.h"
#include "data/world/level_battles.h"
#include "data/world/pirate_revenge.h"
#include "data/world/port_exchange.h"
#include "data/world/port_visits.h"
#include "data/world/port_war_rewards.h"
#include "data/world/ports.h"
#include "data/world/storm_tower.h"
#include "data/world/world_boss.h"

namespace keel::app {
namespace {

/// The registry loads a table on its first look-up, which changes nothing that its readers see.
data::Tables& loading(const data::Tables& tables) { return const_cast<data::Tables&>(tables); }

template <class Rows>
int firstKey(const Rows& rows, int otherwise) {
  return rows.keys().empty() ? otherwise : rows.keys().front();
}
template <class Rows>
int lastKey(const Rows& rows, int otherwise) {
  return rows.keys().empty() ? otherwise : rows.keys().back();
}

/// The steps whose rewards a player claims, by the table that lists them as the screens name it: every row of each is
/// claimed at the end.
constexpr std::string_view kClaimedSteps[] = {
    "Config_Achieve",        "Config_AncTreaProReward", "Config_BattleOfLevel",  "Config_DailyreCharge",
    "Config_Doujiu",         "Config_ExtraLuxurySign",  "Config_FirstRecharge",  "Config_FundReward",
    "Config_GodsTreasure",   "Config_HeroPowerMission", "Config_Junshen",        "Config_Liveness",
    "Config_LuxuryRecharge", "Config_MeanMission",      "Config_Mission",        "Config_PlayerExp",
    "Config_SevenLoTest",    "Config_SevenLogin",       "Config_ShenjiangLogin", "Config_ShenjiangMission",
    "Config_ThreeMission",   "Config_Zhengshui",        "Config_sprFesMission",  "Config_dimNormal",
};

/// Claims every row of a table that has number keys.
void claimAll(data::Tables& tables, std::string_view name, std::set<std::pair<std::string, int>>& claimed) {
  const data::TableInfo* table = data::findTable(name);
  if (!table) return;
  try {
    for (std::size_t place = 0;; ++place) {
      const std::optional<data::RowView> row = tables.rowAt(*table, place);
      if (!row) break;
      int key = 0;
      const auto [end, fault] = std::from_chars(row->key.data(), row->key.data() + row->key.size(), key);
      if (fault == std::errc{} && end == row->key.data() + row->key.size()) claimed.emplace(name, key);
    }
  } catch (const std::exception&) {
    // A table that does not load has no steps to claim.
  }
}

/// The highest value of a field over a table's rows; 0 for a table of none.
template <class Row, class Field>
int highest(const data::Rows<Row>& rows, Field field) {
  int last = 0;
  for (const Row& row : rows) last = std::max<int>(last, row.*field);
  return last;
}

/// The counts that the ladders of steps are measured against, each at its ladder's last step, and the ladders that keep
/// their own claims claimed whole: so that no step stands claimed and unreached at once.
void reachEveryLadder(data::Tables& tables, Sample& sample) {
  Sample::Events& events = sample.events;
  // The drinking contest runs the first row's ladder.
  const auto& rounds = tables.load(data::Config_Doujiu);
  if (rounds.begin() != rounds.end()) {
    for (const data::GroupedCountStep* step : data::countLadder(rounds, rounds.begin()->teamId)) {
      events.drinkingRounds = std::max(events.drinkingRounds, step->times);
    }
  }
  events.warGodBouts =
      std::max(events.warGodBouts, highest(tables.load(data::Config_Junshen), &data::CountStep::times));
  events.rechargedToday = std::max<std::int64_t>(
      events.rechargedToday, highest(tables.load(data::Config_DailyreCharge), &data::RechargeTier::needMoney));
  events.loginDays =
      std::max({events.loginDays, highest(tables.load(data::Config_SevenLogin), &data::SevenLoginDay::id),
                highest(tables.load(data::Config_ShenjiangLogin), &data::AdventureLoginDay::day)});
  for (const data::LevelBattleTier& tier : tables.load(data::Config_BattleOfLevel)) {
    events.contestStagesWon = std::max(events.contestStagesWon, static_cast<int>(tier.instance.size()));
  }
  events.seasonDraws = std::max(events.seasonDraws, data::kSeasonLastChestDraws);
  for (std::size_t chest = 1; chest <= data::kSeasonDrawChests; ++chest) {
    events.claimed.emplace("Config_seasonShopReward", static_cast<int>(chest));
  }
  // The captain choices that the season gave, all made.
  events.seasonCardChoices = 0;
  // Enough admirals surpassed for the most that the personal reward pays.
  events.seasonAdmiralsSurpassed = std::max<std::int64_t>(
      events.seasonAdmiralsSurpassed, std::int64_t{data::kSeasonAdmiralsPerDraw} * data::kSeasonMostPersonalDraws);
  // The season's last hour, its rewards claimed.
  events.seasonSecondsLeft = 0;
  events.seasonAwardClaimed = events.seasonGuildAwardClaimed = true;
  for (const data::DailyOrStoryQuest& quest : tables.load(data::Config_Mission)) {
    std::int64_t& progress = events.questProgress[quest.id];
    progress = std::max<std::int64_t>(progress, quest.times);
  }
  // The red packets' milestones, all reached and taken.
  Sample::RedPackets& packets = sample.redPackets;
  if (!packets.milestones.empty()) {
    events.rechargedInEvent = std::max<std::int64_t>(events.rechargedInEvent, packets.milestones.back());
  }
  for (int milestone = 1; milestone <= std::ssize(packets.milestones); ++milestone) packets.taken.insert(milestone);
  // The top of both gold rankings, which the event's recharge takes part in.
  sample.goldRankings.spendingPlace = sample.goldRankings.rechargePlace = 1;
  // The port assault's steps of the day, all reached and claimed.
  const auto& killSteps = tables.load(data::Config_CityCumuReward);
  sample.guild.killsToday = std::max(sample.guild.killsToday, highest(killSteps, &data::DailyKillStep::needKillNum));
  sample.guild.lastKillStepClaimed = highest(killSteps, &data::DailyKillStep::id);
  // The treasure house's count rewards, all reached and claimed.
  const auto& exploreSteps = tables.load(data::Config_AncTreaProReward);
  sample.treasureHouse.explores =
      std::max(sample.treasureHouse.explores, highest(exploreSteps, &data::CountStep::times));
  for (const data::GroupedCountStep& step : exploreSteps) sample.treasureHouse.claimedSteps.insert(step.id);
}

/// The highest level of a building that its level table holds.
int lastBuildingLevel(data::Tables& tables, int building, int from) {
  int level = from;
  while (level < 100000 && data::nextBuildingUpgrade(tables, building, level)) ++level;
  return level;
}

/// The number of the storm realm's last battle floor; 0 for a course of none.
int lastTowerFloor(const data::Rows<data::TowerFloor>& floors) {
  int last = 0;
  for (const data::TowerFloor& floor : floors) {
    if (!floor.isChest()) last = std::max(last, floor.level);
  }
  return last;
}

/// The highest level that a mastery's levels reach.
int lastMasteryLevel(const data::Rows<data::MasteryLevel>& levels, int mastery) {
  int last = 0;
  for (const data::MasteryLevel& level : levels) {
    if (level.teamId == mastery) last = std::max(last, level.lv);
  }
  return last;
}

/// A captain at the end: the highest level that the player's allows, full, and its last star, rank, breakthrough,
/// skill, talent, bond, mastery and exclusive stage, with every training of its rank done.
Sample::Captain captainAtTheEnd(data::Tables& tables, int id, int playerLevel) {
  Sample::Captain held;
  held.id = id;
  held.level = std::min(playerLevel, lastKey(tables.load(data::Config_HeroLv), playerLevel));
  held.star = lastKey(tables.load(data::Config_HeroStar), 1);
  held.rank = lastKey(tables.load(data::Config_HeroQuality), 1);
  // No skill passes the captain's level.
  held.skillLevels.fill(std::min(held.level, lastKey(tables.load(data::Config_HeroSkillLv), held.level)));
  // He stands full at that level: past it experience takes him no further.
  const data::HeroLevel* row = tables.load(data::Config_HeroLv).find(held.level);
  held.levelExp = row ? std::max(0, row->exp) : 0;
  held.trained = {1, 2, 3, 4};
  held.talentsActivated = data::kTalentSteps;
  const data::Hero* hero = tables.load(data::Config_Hero).find(id);
  if (!hero) return held;
  while (held.stage < data::kBreakthroughStages && data::mayBreakThrough(*hero, held.stage)) ++held.stage;
  for (const int bondId : hero->heroYuan) {
    if (const data::Bond* bond = tables.load(data::Config_HeroYuan).find(bondId)) {
      held.bondLevels[bondId] = std::max<int>(1, static_cast<int>(bond->costSilver.size()));
    }
  }
  // He follows his first mastery, and has both at their last levels, where his level and aptitude open them.
  const auto& masteryLevels = tables.load(data::Config_SoldierMasteryLv);
  const auto& masteries = tables.load(data::Config_SoldierMastery);
  for (std::size_t which = 0; which < 2 && which < hero->soldierMasteryId.size(); ++which) {
    const data::Mastery* mastery = masteries.find(hero->soldierMasteryId[which]);
    if (!mastery || !data::masteryOpenTo(*mastery, held.level, hero->showPotential)) continue;
    held.masteryLevels[which] = lastMasteryLevel(masteryLevels, mastery->id);
    if (!held.mastery) held.mastery = static_cast<int>(which);
  }
  held.exclusiveItemStage = lastKey(tables.load(data::Config_artiFactLv), 0);
  const auto& skillLevels = tables.load(data::Config_artiFactSkillLv);
  const std::vector<int> open = [&] {
    try {
      return data::openExclusiveSkills(tables.load(data::Config_artiFactOpenSkill), *hero, held.exclusiveItemStage);
    } catch (const data::DataError& error) {
      throw data::DataError(fmt::format("{}: {}", tables.fileOf(data::Config_artiFactOpenSkill), error.what()));
    }
  }();
  const int cap = data::exclusiveSkillCap(skillLevels, held.exclusiveItemStage);
  for (std::size_t slot = 0; slot < std::size(held.exclusiveSkillLevels); ++slot) {
    const int skill = hero->artifactSkill[slot];
    held.exclusiveSkillLevels[slot] = std::ranges::find(open, skill) != open.end() ? cap : 0;
  }
  return held;
}

}  // namespace

Sample beginningOf(const data::Tables& registry) {
  data::Tables& tables = loading(registry);
  Sample sample;

  sample.player.level = firstKey(tables.load(data::Config_PlayerExp), 1);
  sample.player.levelExp = 0;
  sample.player.vipExp = 0;
  sample.player.gold = 0;
  sample.player.silver = 0;
  sample.player.food = 0;
  sample.player.merit = 0;
  sample.hammersLeft = 0;
  sample.player.commandTokens = 0;
  sample.items.clear();
  sample.universalStones = 0;

  for (auto* part : {&sample.equipment.strengthening, &sample.equipment.refining}) part->fill(0);
  // No port's captain has been won over yet.
  sample.portVisits.favour.clear();
  sample.equipment.rank.fill(firstKey(tables.load(data::Config_EquipmentUpgrade), 1));
  for (auto& sockets : sample.equipment.gems) sockets.fill(0);
  sample.shipTypeLevels.fill(0);

  const auto& petLevels = tables.load(data::Config_MountUpRank);
  sample.pet.level = firstKey(petLevels, 1);
  sample.pet.exp = 0;
  sample.pet.skillLevels.fill(firstKey(tables.load(data::Config_MountUpSkill), 1));
  sample.pet.rarePetsActivated.clear();
  sample.pet.lookStage = petLevels.keys().empty() ? 1 : petLevels.at(sample.pet.level).stage;
  sample.treasure = {firstKey(tables.load(data::Config_HeroTreasure), 1), 0};
  sample.beauty.intimacy = 1;
  sample.beauty.intimacyExp = 0;
  sample.beauty.talksLeft = sample.beauty.talksADay;
  sample.beauty.talksMade = 0;
  sample.beauty.chestsClaimed.clear();
  sample.soulRefining = {firstKey(tables.load(data::Config_ChainSoul), 1), 0};
  sample.warGoddessLevel = 0;
  sample.ports = {firstKey(tables.load(data::Config_City), 1)};

  // The first captain alone, at its own first level, star and rank.
  Sample::Captain& captain = sample.captain;
  const data::Hero* hero = tables.load(data::Config_Hero).find(captain.id);
  captain = Sample::Captain{};
  captain.level = firstKey(tables.load(data::Config_HeroLv), 1);
  captain.star = hero ? hero->star : 1;
  captain.rank = hero ? hero->rank : 1;
  captain.skillLevels.fill(firstKey(tables.load(data::Config_HeroSkillLv), 1));
  captain.levelExp = 0;
  sample.otherCaptains.clear();
  sample.captainInView = 0;
  sample.fleetPowerLevel = 0;

  sample.today = {};
  sample.today.lastSweepRuns = 0;
  sample.fortressGatesBroken = 0;
  sample.guild.level = firstKey(tables.load(data::Config_FactionLv), 1);
  sample.guild.fund = 0;
  sample.guild.contribution = 0;
  sample.guild.killsToday = 0;
  sample.guild.constellationPoints = 0;
  sample.guild.technologyLevels.clear();
  sample.guild.events.clear();
  sample.guild.campUnits.clear();
  sample.guild.fallenCaptains.clear();
  // No fleet of the camp held yet, no port held and no war declared.
  sample.guild.campFleets = 0;
  sample.guild.campFleetsAttacking = 0;
  sample.guild.campFleetsDefending = 0;
  sample.guild.ports.clear();
  sample.guild.portAtWar = 0;
  sample.guild.declaredOn.clear();
  // With no port at war there is no battle: no fleets on its field, no garrison left and no fatigue.
  sample.guild.attackingFleets = 0;
  sample.guild.defendingFleets = 0;
  sample.guild.garrisonLeft = 0;
  sample.guild.battleFatigue = 0;
  sample.guild.battleEffectSecondsLeft = 0;

  sample.buildQueue.busy.clear();
  sample.buildQueue.open = {1, 2};
  for (auto& [building, level] : sample.buildingLevels) level = 1;
  for (Sample::Trade::Fishery& plant : sample.trade.fisheries) plant.level = 1;
  // No port's exchange is active yet, and each stands at its first level.
  sample.trade.exchangesActive.clear();
  for (auto& [port, report] : sample.portReports) report.exchangeLevel = data::kFirstExchangeLevel;

  sample.signIn = {0, false, {}};
  sample.bank = {};
  sample.events.claimed.clear();
  sample.events.loginDays = 1;
  sample.events.onlineMinutes = 0;
  sample.events.rechargedToday = 0;
  sample.events.rechargedInEvent = 0;
  // No gold spent in the event either, so that neither gold ranking has the player yet.
  sample.goldRankings.spent = 0;
  sample.events.luxuryDays = 0;
  sample.events.drinkingRounds = 0;
  sample.redPackets.taken.clear();
  sample.guild.lastKillStepClaimed = 0;
  sample.treasureHouse.claimedSteps.clear();
  // Nothing held that a shop or an exchange spends.
  sample.crossServer.expeditionGold = 0;
  sample.flowerCatching.held = 0;
  // No round played yet today, nor ever: the day's free tries are all there, and there is no best round.
  sample.flowerCatching.tries = data::kFreeFlowerRoundsADay;
  sample.flowerCatching.bestRound = 0;
  sample.diceBoard.points = 0;
  sample.mergeShopBought.clear();
  sample.events.warGodBouts = 0;
  sample.events.contestStagesWon = 0;
  sample.events.questProgress.clear();
  sample.voyageStagesDone = 0;
  sample.events.fundsBought.clear();
  sample.events.seasonDraws = 0;
  sample.events.seasonCardChoices = 0;
  sample.events.seasonAdmiralsSurpassed = 0;
  sample.events.seasonAwardClaimed = sample.events.seasonGuildAwardClaimed = false;
  // The season has just opened.
  sample.events.seasonSecondsLeft = data::kSeasonLength.count();
  sample.recruitment.limitedDrawPoints = 0;
  sample.recruitment.limitedDrawsMade = 0;
  sample.recruitment.exchangesMade.clear();
  sample.instanceGate.stagesCleared = 0;
  sample.hunts.normalCleared.clear();
  sample.hunts.hardCleared.clear();
  // The captain of another player that the inspection shows holds nothing either: no exclusive item, no treasure.
  sample.inspected.exclusiveItemLevel = 0;
  sample.inspected.exclusiveSkillLevel = 0;
  sample.inspected.treasureStage = 0;
  sample.treasureHouse.explores = 0;
  sample.arena.towerFloorCleared = 0;
  sample.nianExchange = {{}, 0};
  // The raid not fought: no damage dealt, so no place in its ranking and no damage step reached, none claimed; and the
  // card draw after it not begun: every card is down, and the free draws that the server gives are left.
  sample.worldBoss.totalDamage = 0;
  sample.worldBoss.rank = 0;
  sample.worldBoss.claimedSteps.clear();
  sample.worldBoss.cardsTurned.clear();
  sample.nianRanking = {0, std::nullopt};
  sample.treasuryMaterials = {0, 0, 0};
  sample.dewStagesUnclaimed = 0;
  sample.court.rebelNamingsToday = 0;
  sample.drill.winStreak = 0;
  sample.drill.bestStreak = 0;
  sample.drill.streakAwardsClaimed.clear();
  // No bout fought yet, so no report.
  sample.drill.reportsWon.clear();
  // The archery turn not begun: every arrow in the quiver, no score and so no place on the ranking, no time yet, and
  // no chest opened.
  sample.archery.arrowsLeft = data::kArcheryArrows;
  sample.archery.score = 0;
  sample.archery.rank = 0;
  sample.archery.timeSpent = 0;
  sample.archery.chestsOpened.clear();
  return sample;
}

Sample endOf(const data::Tables& registry) {
  data::Tables& tables = loading(registry);
  Sample sample;

  // Every good of the dice board's shop that the event limits exchanged as often as it allows.
  for (const data::DiceBoardGoods& goods : tables.load(data::Config_qDTStore)) {
    if (goods.limit > 0) sample.diceBoard.exchanged[goods.id] = goods.limit;
  }
  // Every streak reward reached and claimed.
  for (const data::StreakAward& award : tables.load(data::Config_successiveVictoryAwards)) {
    sample.drill.bestStreak = std::max(sample.drill.bestStreak, award.streak);
    sample.drill.streakAwardsClaimed.insert(award.id);
  }

  const int playerLevel = lastKey(tables.load(data::Config_PlayerExp), sample.player.level);
  sample.player.level = playerLevel;
  sample.player.levelExp = 0;
  const auto& vip = tables.load(data::Config_Vip);
  if (!vip.keys().empty()) sample.player.vipExp = vip.at(vip.keys().back()).needGold;

  // Every gate of the fortress broken but its last, at which the player stands, and today's sweep made.
  const auto gates = static_cast<int>(tables.load(data::Config_stronghold).size());
  sample.fortressGatesBroken = std::max(sample.fortressGatesBroken, gates - 1);
  sample.today.fortressSwept = true;

  // Every building at its last level, and the stores full.
  for (const int building : tables.load(data::Config_Build).keys()) {
    sample.buildingLevels[building] = lastBuildingLevel(tables, building, 1);
  }
  for (Sample::Trade::Fishery& plant : sample.trade.fisheries)
    plant.level = lastBuildingLevel(tables, data::kManorFarm, 1);
  // Every port that the server describes, and both ports of every route, has its exchange active at the top level.
  for (const Sample::Trade::Route& route : sample.trade.routes) {
    for (const int port : {route.start, route.end}) sample.portReports.try_emplace(port);
  }
  for (auto& [port, report] : sample.portReports) {
    report.exchangeLevel = data::kTopExchangeLevel;
    sample.trade.exchangesActive.insert(port);
  }
  sample.buildQueue.busy.clear();
  sample.buildQueue.raising.clear();
  const auto capOf = [&](int building, std::int64_t otherwise) -> std::int64_t {
    const std::optional<int> cap = data::storageCap(tables, building, sample.buildingLevels[building]);
    return cap ? *cap : otherwise;
  };
  sample.player.silver = capOf(data::kSilverVault, sample.player.silver);
  sample.player.food = capOf(data::kFoodStore, sample.player.food);

  // Every item held, more of each than any step of the tables takes.
  constexpr std::int64_t kEachItemHeld = 50000;
  for (const int item : tables.load(data::Config_Item).keys()) sample.items[item] = kEachItemHeld;

  const data::GameData& game = tables.load(data::Config_GameData);
  const int strengthening =
      std::min(data::strengthenCap(game, playerLevel), lastKey(tables.load(data::Config_EquipLevelUp), 0));
  sample.equipment.strengthening.fill(strengthening);
  sample.equipment.refining.fill(lastKey(tables.load(data::Config_EquipLevelRankUp), 0));
  sample.equipment.rank.fill(lastKey(tables.load(data::Config_EquipmentUpgrade), 1));
  int lastGem = 0;
  for (const data::Gem& gem : tables.load(data::Config_Stone)) lastGem = std::max(lastGem, gem.lv);
  for (auto& sockets : sample.equipment.gems) sockets.fill(lastGem);

  const auto& advancements = tables.load(data::Config_SoldierAdvanced);
  for (std::size_t job = 0; job < sample.shipTypeLevels.size(); ++job) {
    int last = 0;
    for (const data::ShipAdvancement& step : advancements) {
      if (step.realJob == static_cast<int>(job) + 1) last = std::max(last, step.level);
    }
    sample.shipTypeLevels[job] = last;
  }

  const auto& petLevels = tables.load(data::Config_MountUpRank);
  sample.pet.level = lastKey(petLevels, sample.pet.level);
  sample.pet.exp = 0;
  sample.pet.skillLevels.fill(lastKey(tables.load(data::Config_MountUpSkill), 1));
  for (const data::MountModel& pet : game.gameMountDataCache) {
    if (pet.type == data::MountModel::Type::Special) sample.pet.rarePetsActivated.insert(pet.itemArr);
  }
  if (const data::MountLevel* last = petLevels.find(sample.pet.level)) sample.pet.lookStage = last->stage;
  // The treasure at its last stage, that stage's progress full.
  const auto& treasureStages = tables.load(data::Config_HeroTreasure);
  sample.treasure = {lastKey(treasureStages, 1), 0};
  if (const data::HeroTreasureStage* last = data::heroTreasureStage(treasureStages, sample.treasure.stage)) {
    sample.treasure.exp = last->needExp;
  }
  // Free chat open, and today's talks spent up to the last chest, every chest claimed.
  sample.beauty.intimacy = 10;
  sample.beauty.intimacyExp = 0;
  sample.beauty.talksLeft = 0;
  sample.beauty.talksMade = data::talkChests().back().talks;
  for (const data::TalkChest& chest : data::talkChests()) sample.beauty.chestsClaimed.insert(chest.talks);
  sample.soulRefining = {lastKey(tables.load(data::Config_ChainSoul), 1), 0};
  sample.warGoddessLevel = lastKey(tables.load(data::Config_Zhangu), 0);
  sample.ports.clear();
  for (const int port : tables.load(data::Config_City).keys()) sample.ports.insert(port);

  // Every captain of the tables held, the shown one first.
  const int shown = sample.captain.id;
  sample.captain = captainAtTheEnd(tables, shown, playerLevel);
  sample.otherCaptains.clear();
  for (const int id : tables.load(data::Config_Hero).keys()) {
    if (id != shown) sample.otherCaptains.push_back(captainAtTheEnd(tables, id, playerLevel));
  }
  // The fleet at the last power level.
  sample.fleetPowerLevel = lastKey(tables.load(data::Config_Wusheng), 0);

  // The player stands in the sample guild, at its last level with every place of that level taken: the members that
  // the server has named, and the rest unnamed, and its ports of each class up to the level's caps, so that every grade
  // of its noble titles that those caps allow is active.
  sample.guild.joined = true;
  sample.guild.level = lastKey(tables.load(data::Config_FactionLv), sample.guild.level);
  if (const data::GuildLevel* level = tables.load(data::Config_FactionLv).find(sample.guild.level)) {
    sample.guild.members = std::max(sample.guild.members, level->perNum);
    // It holds as many ports of each class as that level allows: those that it holds, then the first by key that
    // another guild is not reported to hold and that no war of its own is fought over. The special port, which no cap
    // bounds, stays another's.
    const auto& ports = tables.load(data::Config_City);
    const auto heldOfClass = [&](data::PortClass portClass) {
      return std::ranges::count_if(sample.guild.ports, [&](int id) {
        const data::City* port = ports.find(id);
        return port && port->cityType == portClass;
      });
    };
    for (const data::City& port : ports) {
      const std::optional<int> cap = level->portCap(port.cityType);
      const auto report = sample.portReports.find(port.id);
      const bool anothers = report != sample.portReports.end() && !report->second.holder.empty();
      const bool atWar = port.id == sample.guild.portAtWar ||
                         std::ranges::find(sample.guild.declaredOn, port.id) != sample.guild.declaredOn.end();
      if (!cap || anothers || atWar || std::ranges::find(sample.guild.ports, port.id) != sample.guild.ports.end())
        continue;
      if (heldOfClass(port.cityType) < *cap) sample.guild.ports.push_back(port.id);
    }
  }
  // Every technology raised to its last level, so that its buff is the strongest that the tables give.
  sample.guild.technologyLevels.clear();
  for (const data::GuildTech& technology : tables.load(data::Config_FactionTech))
    sample.guild.technologyLevels[technology.id] = technology.lastLevel();
  // Every declaration slot of its level taken today: the port at war, then the first ports by key next to one that it
  // holds and that it does not hold itself.
  if (const data::GuildLevel* level = tables.load(data::Config_FactionLv).find(sample.guild.level)) {
    const std::vector<int>& held = sample.guild.ports;
    std::vector<int>& declared = sample.guild.declaredOn;
    for (const data::City& port : tables.load(data::Config_City)) {
      if (std::ssize(declared) >= level->declareWar) break;
      const bool nextToHeld = std::ranges::any_of(held, [&port](int own) { return port.isNextTo(own); });
      if (!nextToHeld || std::ranges::find(held, port.id) != held.end() ||
          std::ranges::find(declared, port.id) != declared.end())
        continue;
      declared.push_back(port.id);
    }
  }
  // Every captain held is out in its camp, so that none is left to dispatch.
  sample.guild.campUnits = {sample.captain.id};
  for (const Sample::Captain& held : sample.otherCaptains) sample.guild.campUnits.push_back(held.id);
  // Its constellation's task is done to the last stage, and every stage claimed.
  if (const auto stages =
          data::constellationStages(tables.load(data::Config_FactionStarReward), sample.guild.constellation);
      !stages.empty()) {
    sample.guild.constellationPoints = std::max(sample.guild.constellationPoints, stages.back()->needScore);
    sample.guild.lastStageClaimed = stages.back()->level;
  }

  // Every step of the events and quests claimed, every day signed, and the day's uses spent.
  for (const std::string_view table : kClaimedSteps) claimAll(tables, table, sample.events.claimed);
  // The voyage's missions are the event's own, kept by their stage and place: all done and claimed.
  sample.voyageStagesDone = data::kVoyageStages;
  for (int stage = 1; stage <= data::kVoyageStages; ++stage) {
    for (int place = 0; place < data::kVoyageMissionsPerStage; ++place) {
      sample.events.claimed.emplace("Config_sprFesMission", data::voyageMissionKey(stage, place));
    }
  }
  for (int reward = 1; reward <= data::kVoyagePointRewards; ++reward)
    sample.events.claimed.emplace("Config_sprAward", reward);
  for (const int level : vip.keys()) {
    sample.events.claimed.emplace("Config_Vip.cheapBag", level);
    sample.events.claimed.emplace("Config_Vip.freeBag", level);
  }
  sample.events.claimed.emplace("timeFood", 1);
  sample.flowerCatching.tries = 0;
  // The ladders' counts first, as the luxury days go by today's recharge.
  reachEveryLadder(tables, sample);
  // The counts that the claimed steps need, reached: the luxury days of the last cumulative gift, today's among them
  // where today's recharge makes it count. The drinking contest's and war god's counts are the ladders'.
  if (const auto& gifts = tables.load(data::Config_ExtraLuxurySign); !gifts.keys().empty()) {
    const int last = gifts.keys().back();
    const auto& days = tables.load(data::Config_LuxurySign);
    const data::LuxurySignInDay* today = days.find(data::luxuryDayOfRound(days, last));
    const bool todayCounts = today && data::luxurySignInReward(*today, sample.events.rechargedToday);
    sample.events.luxuryDays = last - (todayCounts ? 1 : 0);
  }
  if (!data::onlineTiers().empty()) sample.events.onlineMinutes = data::onlineTiers().back().minutes;
  // The queen's treasury's seed tracks reached to their last steps, on the same login days and time online, and
  // every step claimed.
  sample.events.loginDays = std::max(sample.events.loginDays, data::kTreasuryLoginDays);
  sample.events.onlineMinutes = std::max(sample.events.onlineMinutes, data::kTreasuryOnlineMinutes.back());
  for (int day = 1; day <= data::kTreasuryLoginDays; ++day) sample.events.claimed.emplace("treasuryLoginDays", day);
  for (const int minutes : data::kTreasuryOnlineMinutes)
    sample.events.claimed.emplace("treasuryOnlineMinutes", minutes);
  for (const data::OnlineTier& tier : data::onlineTiers()) sample.events.claimed.emplace("onlineTiers", tier.minutes);
  sample.events.fundsBought = {0, 1};
  sample.today.sweepsLeft = 0;
  sample.today.sweepsBought = static_cast<int>(tables.load(data::Config_GameData).instance.buyMopupNeedMoney.size());
  sample.today.marketRefreshes = static_cast<int>(tables.load(data::Config_GameData).shopRefreshNeedGold.size());
  sample.today.recruitCalls = Sample::Today::kRecruitCallsADay;
  sample.recruitment.generalFreeDrawReady = false;
  sample.recruitment.goldFreeDrawReady = false;
  // The tavern's half-price ten-draws, the inn's recruits and free refreshes and the fortress's resets of the day, all
  // spent at the VIP level reached.
  if (const data::VipLevel* own = data::vipLevelFor(vip, sample.player.vipExp)) {
    sample.recruitment.halfPriceTenDrawsToday = own->tenRecruitTimes;
    sample.recruitment.innRecruitsToday = own->feteInnTimes;
    sample.today.fortressResets = own->strongHoldBuyTimes;
  }
  sample.recruitment.innFreeRefreshesToday = tables.load(data::Config_GameData).privilege.innHeroFreeTimes;
  // Every famous captain's offer bought out, and the day's merit purchases made.
  for (const data::FamousCaptainOffer& offer : tables.load(data::Config_Mingjiang))
    sample.recruitment.famousCaptainsBought[offer.id] = offer.maxNum;
  sample.recruitment.meritPurchasesToday = data::kFamousCaptainMeritPurchasesADay;
  // Every exchange of the adventure books made as often as its row allows.
  for (const data::AdventureExchange& exchange : tables.load(data::Config_ShenjiangExchange)) {
    sample.recruitment.exchangesMade[exchange.id] = exchange.times;
  }
  // Every talent of the player's tree learnt to its last level.
  for (const data::PlayerTalent& talent : tables.load(data::Config_Talent))
    sample.player.talentLevels[talent.id] = talent.maxLv;
  sample.portVisits.drinksToday = 1;
  // The day's spars all bought, each at its price, and fought with the free ones; every port's captain won over to the
  // last mark, and visited as often today as the VIP level reached allows.
  sample.portVisits.sparsBought = static_cast<int>(game.instance.buyVisitFight.size());
  sample.portVisits.sparsFought = game.instance.visitFightMaxFree + sample.portVisits.sparsBought;
  const data::VipLevel* reached = data::vipLevelFor(vip, sample.player.vipExp);
  for (const data::City& port : tables.load(data::Config_City)) {
    if (port.heroId <= 0) continue;
    sample.portVisits.favour[port.heroId] = data::kFavourMarks;
    if (reached) sample.portVisits.visitsToday[port.heroId] = reached->buyVisitTimes;
  }
  sample.court.salaryClaimed = true;
  sample.court.blessedToday = true;
  sample.court.audiencedToday = true;
  sample.court.rebelNamingsToday = data::kRebelNamingsPerDay;
  // The merge shop's goods all bought.
  for (const data::MergeShopGoods& goods :
       data::serverMergeGoods(tables.load(data::Config_HefuRankReward), tables.load(data::Config_Item), 1)) {
    sample.mergeShopBought.insert(goods.key);
  }
  // The treasury's goods on offer bought to their limits.
  for (const data::TreasuryGoods& goods :
       data::treasuryGoods(tables.load(data::Config_Item), sample.court.treasuryResets)) {
    sample.court.treasuryBought[goods.itemId] = goods.limit;
  }
  // Every day of the sign-in's board signed, the last today, and every gift that those days reach claimed.
  const int signable = data::signableSignInDays(tables.load(data::Config_LoginDayReward));
  sample.signIn = {std::max(signable - 1, 0), signable > 0, {}};
  for (const data::OneTimeGift* gift :
       data::signInGiftsReached(tables.load(data::Config_ExtraLoginDayReward), signable))
    sample.signIn.giftsClaimed.insert(gift->id);
  sample.instanceGate.stagesCleared = data::kChartGates * data::kStagesAGate;
  // Every port's hunts cleared, and every hard hunt swept today as often as its cap allows.
  for (const data::City& port : tables.load(data::Config_City)) {
    sample.hunts.normalCleared.insert(port.id);
    sample.hunts.hardCleared.insert(port.id);
    if (port.hardInst > 0) sample.today.hardSweepsMade[port.hardInst] = game.instance.hardMaxMopupTimes;
  }
  // The seven-stage challenge's run won to its last stage and over, with every further run bought and the cards
  // flipped as often as a row prices a flip.
  if (const auto& stages = tables.load(data::Config_QijinInst); !stages.keys().empty()) {
    sample.sevenStages.stage = stages.keys().back();
  }
  sample.sevenStages.runOver = true;
  sample.sevenStages.runsBought = static_cast<int>(tables.load(data::Config_QijinBuyMoney).keys().size());
  sample.sevenStages.flips = static_cast<int>(tables.load(data::Config_QijinRefreshMoney).keys().size());
  sample.goldenEggsClaimed = {1, 2, 3};
  // The raid's damage carried to its last step, and every step claimed.
  for (const data::BossDamageStep& step : tables.load(data::Config_BossDamageReward)) {
    sample.worldBoss.totalDamage = std::max(sample.worldBoss.totalDamage, step.needTotalDamage);
    sample.worldBoss.claimedSteps.insert(step.id);
  }
  // The world boss's inspire layers bought to their cap, a price a layer.
  sample.worldBoss.inspireLayers = static_cast<int>(tables.load(data::Config_GameData).bossInspire.size());
  // The card draw after the raid made to its last card, the free draws used.
  for (int card = 1; card <= Sample::WorldBoss::kDrawCards; ++card) sample.worldBoss.cardsTurned.insert(card);
  sample.worldBoss.freeDraws = 0;
  // Every offer of the Spring Festival's exchange taken as often as it may be.
  for (const data::HolidayExchangeOffer& offer : tables.load(data::Config_ChristmasExchange))
    sample.nianExchange.taken[offer.id] = offer.times;
  sample.arena.towerFloorCleared = lastTowerFloor(tables.load(data::Config_dimNormal));
  // The archery turn shot to its last arrow, its score reaching every chest, and every chest opened.
  sample.archery.arrowsLeft = 0;
  for (const data::ArcheryChest& chest : tables.load(data::Config_archery)) {
    sample.archery.score = std::max(sample.archery.score, chest.needScore);
    sample.archery.chestsOpened.insert(chest.id);
  }
  // The income that the trade routes and the guild's ports have earned collected.
  sample.trade.income = 0;
  sample.guild.incomeCollected = true;
  // Every mail that the server has sent has had its attachments collected.
  for (const auto& [category, sent] : sample.mailbox.sent) {
    for (int n = 0; n < sent; ++n) sample.mailbox.collected.insert({category, n});
  }
  return sample;
}

Sample stateNamed(std::string_view name, const data::Tables& tables) {
  if (name == "beginning") return beginningOf(tables);
  if (name == "end") return endOf(tables);
  if (name == "sample") return Sample{};
  throw std::invalid_argument("no state is named " + data::brief(name));
}

}  // namespace keel::app
