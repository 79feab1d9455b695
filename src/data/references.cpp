#include "data/references.h"

#include <fmt/core.h>

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "data/captain/bonds.h"
#include "data/captain/equipment.h"
#include "data/captain/exclusive_items.h"
#include "data/captain/gems.h"
#include "data/captain/hero_growth.h"
#include "data/captain/hero_skills.h"
#include "data/captain/heroes.h"
#include "data/captain/masteries.h"
#include "data/captain/mounts.h"
#include "data/captain/npcs.h"
#include "data/captain/recruitment.h"
#include "data/captain/training.h"
#include "data/captain/treasure.h"
#include "data/config/game_data.h"
#include "data/config/items.h"
#include "data/config/screens.h"
#include "data/economy/activities.h"
#include "data/economy/limited_draw.h"
#include "data/economy/quests.h"
#include "data/economy/ranking_rewards.h"
#include "data/economy/recharge_rewards.h"
#include "data/economy/timed_events.h"
#include "data/economy/vip.h"
#include "data/skill/book.h"
#include "data/text/dialogs.h"
#include "data/text/language.h"
#include "data/text/named_dialogs.h"
#include "data/text/placeholders.h"
#include "data/world/adventure_book.h"
#include "data/world/buildings.h"
#include "data/world/contest_ladder.h"
#include "data/world/expedition.h"
#include "data/world/guild.h"
#include "data/world/instances.h"
#include "data/world/land.h"
#include "data/world/legend_challenge.h"
#include "data/world/level_battles.h"
#include "data/world/map_items.h"
#include "data/world/pirate_revenge.h"
#include "data/world/port_missions.h"
#include "data/world/ports.h"
#include "data/world/storm_tower.h"
#include "data/world/torrent_contest.h"
#include "data/world/voyage_trials.h"
#include "data/world/world_map.h"

namespace keel::data {
namespace {

/// Where an id stands.
struct Place {
  const TableInfo& table;
  std::string_view row;  ///< Empty in a table of settings.
  std::string_view field;
};

int idOf(int id) { return id; }
int idOf(const SkillAtLevel& skill) { return skill.skillId; }
int idOf(const ItemChance& yield) { return yield.itemId; }
int idOf(const ExtraEquipmentPurchases& purchases) { return purchases.itemId; }

/// The ids in a column, which holds one or a list, as numbers or in a text.
template <class Column>
std::vector<int> idsIn(const Column& column) {
  if constexpr (requires { column.text(); }) {
    return idsIn(*column);
  } else if constexpr (std::ranges::range<Column>) {
    std::vector<int> ids;
    for (const auto& entry : column) ids.push_back(idOf(entry));
    return ids;
  } else {
    return {idOf(column)};
  }
}

/// The rewards in a field, in whichever form it stores them; none if it holds something else.
std::vector<Reward> rewardsIn(const FieldView& field) {
  if (const auto* list = field.as<RewardSpec>()) return **list;
  if (const auto* list = field.as<decltype(ExpeditionStage::awardInfo)>()) return **list;
  if (const auto* triples = field.as<RewardTriples>()) return rewardsOf(*triples);
  std::vector<Reward> all;
  if (const auto* steps = field.as<RewardSteps>()) {
    for (const std::vector<Reward>& step : *steps) all.insert(all.end(), step.begin(), step.end());
  } else if (const auto* thresholds = field.as<RewardThresholds>()) {
    for (const ThresholdReward& step : *thresholds) all.insert(all.end(), step.rewards.begin(), step.rewards.end());
  }
  return all;
}

std::vector<SkillAtLevel> skillsIn(const FieldView& field) {
  if (const auto* skills = field.as<SkillLevelRef>()) return **skills;
  if (const auto* effects = field.as<TechEffectList>()) return (*effects)->skills;
  return {};
}

/// How many entries a list field holds, whatever it lists: rewards, skills at levels, attributes or numbers.
std::size_t entriesIn(const FieldView& field) {
  if (const std::size_t rewards = rewardsIn(field).size()) return rewards;
  if (const std::size_t skills = skillsIn(field).size()) return skills;
  if (const auto* attributes = field.as<std::vector<AttribBonus>>()) return attributes->size();
  if (const auto* numbers = field.as<IntList>()) return (*numbers)->size();
  if (const auto* numbers = field.as<std::vector<int>>()) return numbers->size();
  return 0;
}

/// Looks up what rows name, and keeps a line for each thing that is missing.
class Checker {
 public:
  Checker(Tables& tables, std::span<const std::string> layoutPaths) : tables_(tables), layoutPaths_(layoutPaths) {}

  Tables& tables() { return tables_; }
  std::vector<std::string> faults() && { return std::move(faults_); }

  /// The ids in these columns of a table are keys of the target.
  template <class Row, class Target, class... Columns>
  void columns(const Table<Row>& table, const Table<Target>& target, Columns... columns) {
    const Rows<Row>& rows = tables_.load(table);
    for (const Row& row : rows) {
      const RowView view = rows.viewOf(row);
      (keys({table, view.key, nameOf(view, &(row.*columns))}, target, idsIn(row.*columns)), ...);
    }
  }

  /// The skills in these columns of a table have formulas, which the screens that show them evaluate.
  template <class Row, class... Columns>
  void formulas(const Table<Row>& table, Columns... columns) {
    if (formulaIds_.empty()) {
      for (const int id : tables_.require(Config_SkillUpgrade).ids()) formulaIds_.insert(id);
    }
    const Rows<HeroSkill>& skills = tables_.load(Config_HeroSkill);
    const Rows<Row>& rows = tables_.load(table);
    for (const Row& row : rows) {
      const RowView view = rows.viewOf(row);
      const auto formulaOf = [&](const Place& place, const std::vector<int>& ids) {
        for (const int id : ids) {
          if (id != kNone && skills.contains(id) && !formulaIds_.contains(id)) {
            add(place, fmt::format("skill {} has no formula", id));
          }
        }
      };
      (formulaOf({table, view.key, nameOf(view, &(row.*columns))}, idsIn(row.*columns)), ...);
    }
  }

  template <class Target>
  void keys(const Place& place, const Table<Target>& target, const std::vector<int>& ids) {
    for (const int id : ids) {
      if (id != kNone && !tables_.load(target).contains(id)) {
        add(place, fmt::format("{} has no row {}", target.name(), id));
      }
    }
  }

  void reward(const Place& place, RewardType type, int id) {
    if (type == RewardType::Item) keys(place, Config_Item, {id});
    if (type == RewardType::Captain) keys(place, Config_Hero, {id});
  }

  void screen(const Place& place, std::string_view key) {
    if (!findScreen(tables_.load(Config_UI), key)) add(place, fmt::format("Config_UI has no entry {}", key));
  }

  void layout(const Place& place, const std::string& path) {
    if (std::ranges::find(layoutPaths_, path) == layoutPaths_.end()) add(place, "no layout has the path " + path);
  }

  /// A text that a screen shows under a key that the code names, or a member of the record under it.
  /// The screen fills it with `values` values, when it is given; a text that takes more cannot be filled.
  void text(const TextTable& texts, const MixedKey& key, std::string_view member = {},
            std::optional<std::size_t> values = {}) {
    const std::string shown =
        member.empty() ? detail::keyShown(key) : fmt::format("{}.{}", detail::keyShown(key), member);
    const std::string* found = nullptr;
    try {
      found = member.empty() ? &textOf(texts, key) : &textOf(texts, key, member);
    } catch (const DataError&) {
      add({Config_Language, "", shown}, "a screen shows the text under this key, and there is none");
    }
    if (found && values) fills({Config_Language, "", shown}, *found, *values);
  }

  /// A text that a screen fills with this many values, each of "%s" and "%d" in order taking one.
  void fills(const Place& place, std::string_view text, std::size_t values) {
    try {
      fillPositional(text, std::vector<std::string>(values, "0"));
    } catch (const DataError&) {
      add(place, fmt::format("the text takes more than the {} values that the screen fills it with", values));
    }
  }

  /// A list that a screen shows in a number of places.
  void places(const Place& place, std::size_t entries, std::size_t places) {
    if (entries > places) {
      add(place, fmt::format("the list holds {} entries, and the screen that shows it has {} places", entries, places));
    }
  }

  /// A table whose rows a screen shows in a number of places, a row each.
  void rows(const TableInfo& table, std::size_t rows, std::size_t places) {
    if (rows > places) {
      faults_.push_back(fmt::format("{}: the table holds {} rows, and the screen that shows them has {} places",
                                    tables_.fileOf(table), rows, places));
    }
  }

  /// Something that the code names and the table lacks.
  void missing(const Place& place, const std::string& what) { add(place, what); }

  /// A lookup that throws DataError where the table lacks what it needs; the error is the fault.
  template <class Step>
  void lookup(const Place& place, Step step) {
    try {
      step();
    } catch (const DataError& error) {
      add(place, error.what());
    }
  }

  /// A number that picks an entry of a list that other rows or settings hold, counted from 1.
  void entry(const Place& place, int number, std::size_t entries, std::string_view list) {
    if (number < 1 || std::cmp_greater(number, entries)) {
      add(place, fmt::format("{} is not an entry of {}, which holds {}", number, list, entries));
    }
  }

  /// A fault of its own words at a place.
  void fault(const Place& place, const std::string& what) { add(place, what); }

 private:
  static std::string_view nameOf(const RowView& row, const void* member) {
    return std::ranges::find(row.fields, member, &FieldView::value)->name;
  }

  void add(const Place& place, const std::string& what) {
    const std::string row = place.row.empty() ? "" : fmt::format("row {}: ", place.row);
    faults_.push_back(fmt::format("{}: {}{}: {}", tables_.fileOf(place.table), row, place.field, what));
  }

  Tables& tables_;
  std::span<const std::string> layoutPaths_;
  std::vector<std::string> faults_;
  std::unordered_set<int> formulaIds_;
};

/// The most slots that a gift's area shrinks to fit and that can still be read: at three they fill it, at five each is
/// three fifths of its size.
constexpr std::size_t kMostShrunkSlots = 5;

constexpr ShownInPlaces kShownInPlaces[] = {
    {"Config_AncTreaProReward", "reward", 4},      // a step of the treasure house's count rewards
    {"Config_ArenaDayRankReward", "reward", 1},    // a band of the arena's day ranking, in the arena shop's tab
    {"Config_BossRankingReward", "reward", 4},     // a band of the world boss's damage ranking
    {"Config_BossDamageReward", "itemReward", 2},  // a damage step of the world boss, in its row's two slots
    {"Config_BattleOfLevel", "reward", 4},         // a stage of the hero contest: each stage's list in its row's slots
    {"Config_ChristmasExchange", "rewards", 1},    // what an exchange of the festival's shop makes
    {"Config_City", "treasure", 5},                // a port's treasure, on the guild treasure's reward panel
    {"Config_City", "award", 3},                   // a port taken, on the battle's result
    {"Config_City", "simInstAward", 4},            // a port's stage won, on the battle's result
    {"Config_CityCumuReward", "item", 4},          // a step of the day's kill rewards
    {"Config_CityRankReward", "acqItem", 3},       // a rank of the port race's final ranking
    {"Config_CsRankingReward", "reward", 3},       // a place of the cross-server ranking, and a role battle's outcome
    {"Config_CsKillRankingReward", "reward", 3},   // a band of the cross-server kill ranking, in its chest's tip
    {"Config_DailyreCharge", "reward", 4},         // a tier of the day's recharge
    {"Config_EquipLevelRankUp", "cost1", 1},       // the material of an equipment's rank-up, in its one slot
    {"Config_EquipLevelUp", "cost1", 1},           // the material of a strengthening step, in its one slot
    {"Config_Doujiu", "reward", 2},                // a step of the drinking contest
    // A gift of the sign-in board or of the luxury sign-in: the slots shrink to fit their area, and past five they can
    // no longer be read.
    {"Config_ExtraLoginDayReward", "rewards", kMostShrunkSlots},
    {"Config_ExtraLuxurySign", "rewards", kMostShrunkSlots},
    {"Config_FactionStarReward", "acqItems", 3},  // a stage of the constellation
    // A band of the constellation's ranking, in its cell's two places: the item and the silver.
    {"Config_FactionStarRank", "reward", 2},
    {"Config_FundReward", "rewards", 1},  // a level of a fund: its row's slot and the reward's name
    {"Config_Hero", "yuanskill", 3},      // a captain's bond skills, in the three boxes under his bonds
    // A bond's members, in the five heads of its row, of its upgrade and of an inspected captain's bond rows.
    {"Config_HeroYuan", "heroStr", 5},
    {"Config_CityDefenseNpc", "npcIds", 6},      // a royal-city garrison's ships, in the six heads of its card
    {"Config_qDeadTreasury", "reward", 1},       // a cell of the dice board, in its one slot
    {"Config_HefuRankReward", "rewards", 3},     // a band of the server merge's ranking
    {"Config_HeroPowerMission", "rewards", 3},   // a stage of the captain goals
    {"Config_HeroTreasure", "stageAttri", 3},    // a stage of the treasure: three attribute lines in its column
    {"Config_InstanceData", "awardInfo", 4},     // a stage's rewards on the hunts' bands before the battle
    {"Config_InstanceData", "addSpeItem", 1},    // a side objective's reward, in the one slot of the battle's task
    {"Config_InstanceData", "saodangItems", 1},  // the item that each run of a sweep takes, in the sweep's one slot
    {"Config_Junshen", "reward", 2},             // a step of the war god's bouts
    {"Config_LuxuryRecharge", "dropReward", 4},  // the day's recharge pack
    // An office's daily salary: the slots share the box's width, and past five they cover each other.
    {"Config_PalaceBaiguan", "rewards", 5},
    {"Config_PlayerExp", "rewardStr", 3},          // the gifts of a level reached
    {"Config_RechargeBack", "rewards", 3},         // a pack of the recharge rebate: each pack's list on its card
    {"Config_Rotla", "reward", 3},                 // a level of the gem boss, on its battle's result
    {"Config_SevenLoTest", "reward", 4},           // a day of the closed test's gift
    {"Config_SevenLogin", "reward", 4},            // a day of the seven-day login
    {"Config_SevenLogin", "twreward", 4},          // the same day in the zh-tw edition
    {"Config_ShenjiangChallenge", "rewards", 4},   // a challenge of the adventure log
    {"Config_ShenjiangExchange", "needItems", 2},  // an exchange's price
    {"Config_ShenjiangExchange", "rewards", 1},    // what an exchange makes
    {"Config_ShenjiangLogin", "rewards", 5},       // a day of the adventure log's login
    {"Config_ShenjiangMission", "rewards", 1},     // a task of the adventure log
    {"Config_StoneResonate", "rankUp1", 4},        // a gem resonance level: its four bonus lines
    {"Config_Vip", "cheapBag", 3},                 // a VIP level's discount pack, on its page
    {"Config_Vip", "freeBag", 3},                  // a VIP level's free pack, on its page
    {"Config_archeryRank", "reward", 3},           // a band of the flower catching's ranking
    // A milestone of the drill's streak, in its row's four places.
    {"Config_successiveVictoryAwards", "reward", 4},
    {"Config_clientDisplay", "clientDisplay", 5},  // a season's display
    {"Config_dimNormal", "reward", 2},             // a chest of the climb, in its slot and beside its price
    // A band of the festival's points ranking, in its column beside the band's ranks: only the rows of that event's
    // type go there.
    {"Config_RankReward", "rewards", 2, "type", kFestivalRankingRewardType},
    // A place of the limited-time gold rankings, in the two slots of its row; the spending ranking pays as the
    // festival's points ranking, above.
    {"Config_RankReward", "rewards", 2, "type", kGoldRechargeRankingRewardType},
    // A place of the main ranking's level, power and investment boards, in the four slots of its row.
    {"Config_RankReward", "rewards", 4, "type", kLevelRankingRewardType},
    {"Config_RankReward", "rewards", 4, "type", kPowerRankingRewardType},
    {"Config_RankReward", "rewards", 4, "type", kInvestmentRankingRewardType},
};

static_assert(kGoldSpendingRankingRewardType == kFestivalRankingRewardType);

/// Whether a row goes to the screen whose places bound it: any row, or one whose column names that screen.
bool shownOnItsScreen(const ShownInPlaces& shown, const RowView& row) {
  if (shown.whereField.empty()) return true;
  const auto column = std::ranges::find(row.fields, shown.whereField, &FieldView::name);
  if (column == row.fields.end()) return false;
  const int* value = column->as<int>();
  return value && *value == shown.whereValue;
}

/// The `itemId` fields where 0 stands for no item, as their rows' comments say.
constexpr std::pair<std::string_view, std::string_view> kNoItemAtZero[] = {{"Config_seasonTask", "itemId"}};

bool namesNoItem(const TableInfo& table, std::string_view field, int id) {
  return id == 0 &&
         std::ranges::find(kNoItemAtZero, std::pair{std::string_view(table.name()), field}) != std::end(kNoItemAtZero);
}

/// Checks the fields that say by their type or their name what they hold, whatever their table.
void checkCommonForms(Checker& check, const TableInfo& table, const RowView& row) {
  // An `itemId` names an item, unless a reward type stands beside it.
  RewardType itemType = RewardType::Item;
  for (const FieldView& field : row.fields) {
    if (const auto* type = field.as<RewardType>()) itemType = *type;
  }
  for (const FieldView& field : row.fields) {
    const Place place{table, row.key, field.name};
    for (const Reward& reward : rewardsIn(field)) check.reward(place, reward.type, reward.id);
    check.keys(place, Config_HeroSkill, idsIn(skillsIn(field)));
    for (const ShownInPlaces& shown : kShownInPlaces) {
      if (shown.table != table.name() || shown.field != field.name || !shownOnItsScreen(shown, row)) continue;
      // A list of lists shows each of its lists in the places.
      if (const auto* steps = field.as<RewardSteps>()) {
        for (const std::vector<Reward>& step : *steps) check.places(place, step.size(), shown.places);
      } else {
        check.places(place, entriesIn(field), shown.places);
      }
    }
    if (const int* id = field.as<int>()) {
      if (field.name == "itemId" && !namesNoItem(table, field.name, *id)) check.reward(place, itemType, *id);
      if (field.name == "heroId") check.keys(place, Config_Hero, {*id});
      if (field.name == "skillId") check.keys(place, Config_HeroSkill, {*id});
      if (field.name == "battleFieldId") check.layout(place, battleScenePath(*id));
    }
  }
}

void checkItems(Checker& check) {
  const auto& items = Config_Item;
  check.columns(Config_Hero, items, &Hero::needSoul);
  check.columns(Config_HeroEquPolicy, items, &TrainingSet::equ1, &TrainingSet::equ2, &TrainingSet::equ3,
                &TrainingSet::equ4);
  check.columns(Config_EquipmentYuan, items, &EquipmentSet::equipIds);
  check.columns(Config_Stone, items, &Gem::id, &Gem::needId, &Gem::composeId);
  check.columns(Config_MountUpSkill, items, &MountSkillLevel::needItemId);
  check.columns(Config_artiFact, items, &ExclusiveItem::breakLvItem);
  check.columns(Config_LandLv, items, &LandLevel::timeAcqItemStr);
  check.columns(Config_Vip, items, &VipLevel::equipExtraBuyTimes);
  for (const Bond& bond : check.tables().load(Config_HeroYuan)) {
    for (const auto& [first, firstCount, second, secondCount] : bond.costitem) {
      check.keys({Config_HeroYuan, std::to_string(bond.id), "costitem"}, items, {first, second});
    }
  }
}

void checkCaptains(Checker& check) {
  const auto& captains = Config_Hero;
  check.columns(Config_HeroYuan, captains, &Bond::heroStr);
  check.columns(Config_EquipmentYuan, captains, &EquipmentSet::needHero);
  check.columns(Config_InnNoShow, captains, &InnExclusion::id);
  check.columns(Config_InstanceData, captains, &InstanceStage::giveHero);
  check.columns(Config_HeroTrialsChapter, captains, &TrialStoryChapter::herohead);
  check.columns(Config_dimNormal, captains, &TowerFloor::portraitId);
  check.columns(Config_LegendChallenge, captains, &LegendStage::hero_id);
  check.columns(Config_CompetBuff, captains, &LadderRule::forbidHeroStr);
  check.columns(Config_LimitHero, captains, &LimitedDrawPeriod::showHeroId);
  check.columns(Config_Mission, captains, &DailyOrStoryQuest::heroreward);

  check.columns(captains, Config_artiFact, &Hero::artifactId);
  check.columns(captains, Config_HeroYuan, &Hero::heroYuan);
  check.columns(captains, Config_SoldierMastery, &Hero::soldierMasteryId);

  // A captain's head has a row of marks for its stars and one for its ranks; a grade past them would be drawn as the
  // last, as the end state, which takes the tables' last, would show.
  for (const HeroStar& star : check.tables().load(Config_HeroStar)) {
    if (star.star < 1 || star.star > kCaptainStars) {
      check.fault({Config_HeroStar, std::to_string(star.star), "star"},
                  fmt::format("{} is not one of the 1 to {} stars that a captain's head has marks for", star.star,
                              kCaptainStars));
    }
  }
  for (const HeroRank& rank : check.tables().load(Config_HeroQuality)) {
    if (rank.rank < 1 || rank.rank > kCaptainRanks) {
      check.fault({Config_HeroQuality, std::to_string(rank.rank), "rank"},
                  fmt::format("{} is not one of the 1 to {} ranks that a captain's head has marks for", rank.rank,
                              kCaptainRanks));
    }
  }
}

void checkSkills(Checker& check) {
  const auto& skills = Config_HeroSkill;
  check.columns(Config_Hero, skills, &Hero::sk1, &Hero::sk2, &Hero::sk3, &Hero::sk4, &Hero::talentId,
                &Hero::superHeroId, &Hero::artifactSkill, &Hero::yuanskill);
  check.formulas(Config_Hero, &Hero::sk1, &Hero::sk2, &Hero::sk3, &Hero::sk4, &Hero::talentId, &Hero::superHeroId,
                 &Hero::artifactSkill, &Hero::yuanskill);
  check.columns(Config_NpcData, skills, &NpcUnit::sk1, &NpcUnit::sk2, &NpcUnit::sk3, &NpcUnit::sk4);
  check.columns(Config_SoldierMastery, skills, &Mastery::skill1, &Mastery::skill2);
  check.columns(Config_EquipSkills, skills, &EquipmentPart::levelUp, &EquipmentPart::rankUp1, &EquipmentPart::rankUp2);
  check.columns(Config_Item, skills, &Item::skillId);
  check.columns(Config_Deckarmour, skills, &ResearchLevel::skill);
  check.columns(Config_Gunpowder, skills, &ResearchLevel::skill);
  check.columns(Config_Statue, skills, &ResearchLevel::skill);
  check.columns(Config_Ammunition, skills, &ResearchLevel::skill);
}

void checkPorts(Checker& check) {
  const auto& ports = Config_City;
  check.columns(Config_City, ports, &City::needCityId, &City::near, &City::canLeadTo);
  // A port's hunts and its fight stage start battles, which a stage without a row cannot; so do the level battles'
  // stages, the adventure book's challenges and the trade battles.
  check.columns(Config_City, Config_InstanceData, &City::ordinaryInst, &City::hardInst, &City::fightIns);
  check.columns(Config_BattleOfLevel, Config_InstanceData, &LevelBattleTier::instance);
  check.columns(Config_ShenjiangChallenge, Config_InstanceData, &AdventureChallenge::instId);
  check.columns(Config_CityPos, ports, &CityPosition::id);
  check.columns(Config_WorldMapLine, ports, &SeaRoute::loc, &SeaRoute::des);
  check.columns(Config_MapItem, ports, &MapItem::cityId);
  check.columns(Config_cityMission, ports, &PortMission::sign);
  const PortGrid& grid = check.tables().load(Config_Map2Port);
  for (int row = 1; row <= kWorldRows; ++row) {
    for (int column = 1; column <= kWorldColumns; ++column) {
      if (const auto port = portAt(grid, {row, column})) {
        check.keys({Config_Map2Port, std::to_string(row), fmt::format("column {}", column)}, ports, {*port});
      }
    }
  }
}

/// Config_WorldWar is not among these: it cannot load without its screens.
void checkScreensAndScenes(Checker& check) {
  Tables& tables = check.tables();
  for (const GoalEvent& event : tables.load(Config_FunctionalActivities)) {
    check.screen({Config_FunctionalActivities, std::to_string(event.id), "uiName"}, event.uiName);
  }
  for (const Activity& activity : tables.load(Config_Activity)) {
    const std::string row = std::to_string(activity.id);
    if (const auto key = activityScreenKey(activity)) check.screen({Config_Activity, row, "uiName"}, *key);
    if (const auto page = activityPagePath(activity)) check.layout({Config_Activity, row, "uiName"}, *page);
  }
  for (const DuelStage& stage : tables.load(Config_DuelInst)) {
    check.layout({Config_DuelInst, std::to_string(stage.id), "battleId"}, battleScenePath(stage.battleId));
  }
  for (const RevengeStage& stage : tables.load(Config_QijinInst)) {
    check.layout({Config_QijinInst, std::to_string(stage.id), "battleId"}, battleScenePath(stage.battleId));
  }
}

void checkGameData(Checker& check) {
  const GameData& game = check.tables().load(Config_GameData);
  const auto at = [](std::string_view member) { return Place{Config_GameData, "", member}; };
  check.keys(at("needItemId"), Config_Item, {game.needItemId});
  check.keys(at("faction.materialId"), Config_Item, {game.faction.materialId});
  check.keys(at("hero.tarvek"), Config_Hero, {game.hero.tarvek});
  check.keys(at("newBie.lejinId"), Config_Hero, {game.newBie.lejinId});
  check.keys(at("factionWarDebuffId"), Config_HeroSkill, {game.factionWarDebuffId});
  check.keys(at("worldCity1"), Config_City, {game.worldCity1});
  check.keys(at("businessInsId"), Config_InstanceData, game.businessInsId);
  check.places(at("heroShowPotential"), game.heroShowPotential.size(), kAptitudeFilterRows);
  for (const auto& [skillId, attribute] : game.jobAdvancedSkill) {
    check.keys(at("jobAdvancedSkill"), Config_HeroSkill, {skillId});
  }
  for (const MountModel& mount : game.gameMountDataCache) {
    check.keys(at("gameMountDataCache.itemArr"), Config_Item, {mount.itemArr});
    check.keys(at("gameMountDataCache.checkArrId"), Config_HeroSkill, {mount.checkArrId});
  }

  // The resonance pages show the levels of Config_EquipLegion of the kind that each track's number names.
  const Rows<EquipResonance>& resonances = check.tables().load(Config_EquipLegion);
  const std::pair<std::string_view, int> kinds[] = {{"equipNew.equipLevelType", game.equipNew.equipLevelType},
                                                    {"equipNew.equipRankType", game.equipNew.equipRankType},
                                                    {"equipNew.equipQualityType", game.equipNew.equipQualityType}};
  for (const auto& [member, kind] : kinds) {
    if (std::ranges::none_of(resonances, [wanted = kind](const EquipResonance& level) {
          return static_cast<int>(level.type) == wanted;
        })) {
      check.fault(at(member), fmt::format("{} names no rows of {}", kind, Config_EquipLegion.name()));
    }
  }

  // A feature's switch is on at 1 and off at 0.
  const GameData::SpecialSystems& switches = game.specialSysOpen;
  const std::pair<std::string_view, int> switched[] = {{"specialSysOpen.chaozhilibao", switches.chaozhilibao},
                                                       {"specialSysOpen.chongzhi", switches.chongzhi},
                                                       {"specialSysOpen.tequanka", switches.tequanka},
                                                       {"specialSysOpen.vip", switches.vip},
                                                       {"specialSysOpen.zhangu", switches.zhangu}};
  for (const auto& [member, value] : switched) {
    if (value != 0 && value != 1) check.fault(at(member), fmt::format("{} is neither 1 (on) nor 0 (off)", value));
  }

  // Each slot of the court's tree draws the frame of its grade, which the list gives it from slot 1.
  const std::vector<int>& grades = game.official.grade;
  for (std::size_t slot = 0; slot < grades.size(); ++slot) {
    if (grades[slot] < 1 || grades[slot] > kCourtGrades) {
      check.fault(at("official.grade"), fmt::format("entry {}: {} is not one of the grades 1 to {}, each of which a "
                                                    "slot has a frame for",
                                                    slot + 1, grades[slot], kCourtGrades));
    }
  }
  if (std::cmp_less(grades.size(), kCourtSlots)) {
    check.fault(at("official.grade"),
                fmt::format("the list holds {} grades, and the court's tree has {} slots", grades.size(), kCourtSlots));
  }

  // The guild's screens name each member's post from the names of the posts.
  const GameData::Guild::Posts& posts = game.faction.position;
  const std::pair<std::string_view, int> named[] = {
      {"faction.position.FACTION_MASTER", posts.FACTION_MASTER},
      {"faction.position.FACTION_VICE_MASSES", posts.FACTION_VICE_MASSES},
      {"faction.position.FACTION_DUDU", posts.FACTION_DUDU},
      {"faction.position.FACTION_JINGYIN", posts.FACTION_JINGYIN},
      {"faction.position.FACTION_MASSES", posts.FACTION_MASSES},
  };
  for (const auto& [member, post] : named) check.entry(at(member), post, game.faction.job.size(), "faction.job");

  // A ship type is shown by its name art, and a title's bonus by its label.
  for (const Hero& captain : check.tables().load(Config_Hero)) {
    check.entry({Config_Hero, std::to_string(captain.id), "job"}, captain.job, game.jobNameImg.size(),
                "Config_GameData's jobNameImg");
  }
  const TextTable& texts = check.tables().load(Config_Language);
  if (const TextRow* labels = texts.find(MixedKey("factionjobReward"))) {
    const auto* list = std::get_if<TextList>(&labels->value);
    const std::size_t count = list ? list->size() : 0;
    for (const NobleTitle& title : check.tables().load(Config_FactionCityJob)) {
      const std::string row = std::to_string(title.id);
      const auto labelled = [&](std::string_view field, const std::vector<TitleBonus>& bonuses) {
        for (const TitleBonus& bonus : bonuses) {
          check.entry({Config_FactionCityJob, row, field}, static_cast<int>(bonus.type), count,
                      "Config_Language's factionjobReward");
        }
      };
      labelled("attribute", *title.attribute);
      labelled("attribute1", *title.attribute1);
    }
  }
}

/// The texts that the screens look up under keys of their own: a toast, a caption, a lock's words, a reward's name.
void checkNamedTexts(Checker& check) {
  const TextTable& texts = check.tables().load(Config_Language);
  for (const MixedKey& key : {MixedKey("wmsj"), MixedKey("ysd"), MixedKey("wsd"), MixedKey("xytgpy"), MixedKey(4),
                              MixedKey(5), MixedKey("xysqdj")}) {
    check.text(texts, key);
  }
  check.text(texts, MixedKey("bqtm"), {}, 1);
  check.text(texts, MixedKey("qijinqichu"), "multiple", 1);

  // The game's settings that a screen fills with numbers of its own: an opening level, a building's level lines.
  const GameData& game = check.tables().load(Config_GameData);
  check.fills({Config_GameData, "", "levelUp.openTip"}, game.levelUp.openTip, 1);
  check.fills({Config_GameData, "", "Manor.trainLv"}, game.Manor.trainLv, 1);
  check.fills({Config_GameData, "", "Manor.title"}, game.Manor.title, 2);
}

/// The dialogs that screens open by key, with the count of values that each fills its text with; a countdown's
/// seconds come first.
void checkNamedDialogs(Checker& check) {
  const DialogTable& dialogs = check.tables().load(Config_Message);
  for (const NamedDialog* named : dialogs::kAll) {
    const MixedKey key = named->key();
    const std::string shown = detail::keyShown(key);
    const Place place{Config_Message, "", shown};
    const DialogRow* row = dialogs.find(key);
    if (!row) {
      check.missing(place, "a screen opens the dialog under this key, and there is none");
      continue;
    }
    const std::size_t filled = named->values + (row->time ? 1 : 0);
    check.lookup(place, [&] { fillDialog(row->desc, std::vector<std::string>(filled, "0")); });
  }
}

/// Lists that a screen shows in places for some rows only: a trade route's encounter shows its stage's rewards, and
/// the first recharge's popup a gift for each row of its table.
void checkShownRows(Checker& check) {
  const Rows<InstanceStage>& stages = check.tables().load(Config_InstanceData);
  for (const int id : check.tables().load(Config_GameData).businessInsId) {
    if (const InstanceStage* stage = stages.find(id)) {
      const std::string row = std::to_string(id);
      check.places({Config_InstanceData, row, "awardInfo"}, stage->shownRewards().size(), kEncounterRewardSlots);
    }
  }
  check.rows(Config_FirstRecharge, check.tables().load(Config_FirstRecharge).size(), kFirstRechargeSlots);
}

/// Each of the eight equipment parts has its row of sockets and bonuses, and no row names a part that there is not.
void checkEquipmentParts(Checker& check) {
  const Rows<EquipmentPart>& parts = check.tables().load(Config_EquipSkills);
  for (const EquipmentPart& part : parts) {
    if (part.part < 1 || std::cmp_greater(part.part, kEquipmentParts)) {
      check.fault({Config_EquipSkills, std::to_string(part.part), "part"},
                  fmt::format("{} is not one of the parts 1 to {}", part.part, kEquipmentParts));
    }
  }
  for (int part = 1; std::cmp_less_equal(part, kEquipmentParts); ++part) {
    if (!parts.contains(part)) {
      check.fault({Config_EquipSkills, "", "part"},
                  fmt::format("part {} has no row, and the equipment screens show its gem sockets and bonuses", part));
    }
  }
}

/// The home port's land reads its settings from the rows of Config_LandInfo by name.
void checkLand(Checker& check) {
  const Rows<LandParameter>& parameters = check.tables().load(Config_LandInfo);
  check.lookup({Config_LandInfo, "", "name"}, [&parameters] { landSettings(parameters); });
}

/// A research cabin's panel has four skill slots, for the skills that its levels grant, in the order in which they
/// open: the level that grants one more is named.
void checkResearchSkills(Checker& check) {
  constexpr std::size_t kSkillSlots = 4;
  const std::pair<BuildingId, const TableInfo*> cabins[] = {{kDeckArmourResearch, &Config_Deckarmour},
                                                            {kFirepowerResearch, &Config_Gunpowder},
                                                            {kEnduranceResearch, &Config_Statue},
                                                            {kAmmunitionResearch, &Config_Ammunition}};
  for (const auto& [building, table] : cabins) {
    std::vector<int> granted;
    for (int level = 0; researchBonus(check.tables(), building, level); ++level) {
      for (const int skill : researchSkills(check.tables(), building, level)) {
        if (std::ranges::find(granted, skill) == granted.end()) granted.push_back(skill);
      }
      if (granted.size() > kSkillSlots) {
        const std::string row = std::to_string(level);
        check.places({*table, row, "skill"}, granted.size(), kSkillSlots);
        break;
      }
    }
  }
}

}  // namespace

std::span<const ShownInPlaces> shownInPlaces() { return kShownInPlaces; }

std::vector<std::string> referenceFaults(Tables& tables, std::span<const std::string> layoutPaths) {
  Checker check(tables, layoutPaths);
  std::vector<std::string> unloaded;
  // A table that does not load is a fault of its own; the others are still checked.
  const auto attempt = [&unloaded](auto step) {
    try {
      step();
    } catch (const DataError& error) {
      unloaded.emplace_back(error.what());
    }
  };
  for (const std::string_view name : tableNames()) {
    const TableInfo& table = *findTable(name);
    attempt([&] {
      for (std::size_t place = 0; const auto row = tables.rowAt(table, place); ++place) {
        checkCommonForms(check, table, *row);
      }
    });
  }
  for (const auto step :
       {checkItems, checkCaptains, checkSkills, checkPorts, checkScreensAndScenes, checkGameData, checkNamedTexts,
        checkNamedDialogs, checkEquipmentParts, checkLand, checkResearchSkills, checkShownRows}) {
    attempt([&] { step(check); });
  }
  std::vector<std::string> faults = std::move(check).faults();
  faults.insert(faults.end(), unloaded.begin(), unloaded.end());
  return faults;
}

}  // namespace keel::data
