/*
 * Checks the figures of a loaded config table and throws at the first one out of bounds, so the
 * data passes whole or not at all. Two fixed lists, keyed by table name, say which fields are held
 * to which rule: an upper limit, tested first, and a floor of zero. The entry point at the end
 * walks the table as a single record or row by row, and steps down dotted paths until it reaches a
 * number or a list of numbers. A place text grows along the way, so that the error can name the
 * exact spot. Nothing in the loaded data is changed.
 */
#include "data/amounts.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

#include "data/encoded.h"
#include "data/text/utf8.h"

namespace keel::data {
namespace {

using Fields = std::vector<std::string_view>;

// Counts, prices and incomes, by table. Each is added to a purse or taken from one, or counts what can only be had
// or done so many times, so that one below zero would turn a price into a gift or an income into a loss. A field that
// stores -1 for none is not among them. A member of a record is named by its path, "instance.drinkCost"; a list, or a
// text that holds a list of numbers, has each of its numbers held to the rule.
const std::map<std::string_view, Fields, std::less<>> kAmounts = {
    {"Config_AccumCostGold", {"costNum"}},
    {"Config_AccumRecharge", {"needMoney"}},
    {"Config_Achieve", {"times"}},
    {"Config_Ammunition", {"needMoney"}},
    {"Config_AncTreaProReward", {"times"}},
    {"Config_ArenaShopDropItem", {"itemNum", "costNum"}},
    {"Config_ArenaUpRankReward", {"reward"}},
    {"Config_ChristmasExchange", {"neednum", "times"}},
    {"Config_City", {"cost"}},
    {"Config_CityCumuReward", {"needKillNum"}},
    {"Config_CityKillEquipDrop", {"minNum", "maxNum"}},
    {"Config_CityKillOneArmyReward", {"genSilver", "npcSilver"}},
    {"Config_CityReward", {"silver", "exploit", "fund"}},
    {"Config_ClassicBattle", {"times"}},
    {"Config_ClassicPoint", {"consumeFood"}},
    {"Config_CompetPeriod", {"freeTimes", "buyTimesGold", "clearCdMoney", "moubaiTimes"}},
    {"Config_CompetStage", {"perNum"}},
    {"Config_CompetUpRankRewards", {"reward"}},
    {"Config_DailyreCharge", {"needMoney"}},
    {"Config_Deckarmour", {"needMoney"}},
    {"Config_Doujiu", {"times"}},
    {"Config_Drop", {"minNum", "maxNum"}},
    {"Config_DuelInst", {"artiNum"}},
    {"Config_DuelRefreshMoney", {"costGold"}},
    {"Config_DuelSkill", {"cosNum"}},
    {"Config_EquipSkills", {"num"}},
    {"Config_EquipmentUpgrade", {"cost", "decCost"}},
    {"Config_FactionEnsign", {"needMoney"}},
    {"Config_FactionLv", {"perNum", "duCityNum", "xianCityNum", "upCost", "maintenCost", "storeBuyTimes"}},
    {"Config_FactionShopDropItem", {"itemNum", "costNum"}},
    {"Config_Farm", {"needMoney", "produceNum"}},
    {"Config_FirstRecharge", {"num"}},
    {"Config_FourSidesWarBattleReward", {"silver"}},
    {"Config_FourSidesWarShopDropItem", {"itemNum", "costNum"}},
    {"Config_FunctionalActivities", {"times"}},
    {"Config_GameData",
     {"heroBagMaxNum",
      "junfuHangTimes",
      "timeFood",
      "needItemNum",
      "oneTimesNeedGold",
      "tenTimesNeedGold",
      "arenaFightTimes",
      "arenaPurchaseTimeInc",
      "arenaPurchasePrice",
      "fuku.coinCost",
      "fuku.foodCost",
      "shopRefreshNeedGold",
      "shopRefreshTimes",
      "buyTrialCost",
      "buyClassicBattleTimeCost",
      "towers.buyNormalTimes",
      "towers.buyEliteTimes",
      "towers.buyResetTimes",
      "dimReset",
      "buyHufuCost",
      "faction.MemebersNumByLv",
      "faction.createNeedGold",
      "faction.declareWarNeedFund",
      "faction.declareWarNeedMember",
      "faction.changeNameCost",
      "faction.upTechNeedFund",
      "faction.treasureCost",
      "worldWar.heroTrialMaxTime",
      "worldWar.heroTrialNormalCostAp",
      "worldWar.heroTrialHardCostAp",
      "hero.potential.normal",
      "hero.potential.silver",
      "hero.buySpCost",
      "instance.hardMaxMopupTimes",
      "instance.visitFightMaxFree",
      "instance.drinkTimesOneDay",
      "instance.drinkCost",
      "instance.buyMopupNeedMoney",
      "instance.buyVisitFight",
      "levelUp.reward.ap",
      "levelUp.reward.talent",
      "Manor.colorNum",
      "Manor.queueCost",
      "privilege.fourSidesMopup",
      "privilege.oriFourSidesMopup",
      "privilege.innHeroFreeTimes",
      "privilege.manorFreeTimes",
      "bossInspire",
      "bossReviveGold"}},
    {"Config_GrainHouse", {"needMoney", "maxFoodNum"}},
    {"Config_Gunpowder", {"needMoney"}},
    {"Config_Hero", {"cost"}},
    {"Config_HeroQuality", {"cost", "hasSkillNum"}},
    {"Config_HeroSkillLv", {"cost"}},
    {"Config_HeroStar", {"cost", "backNum"}},
    {"Config_HeroTreasure", {"num", "needMoney"}},
    {"Config_HeroTrialsInst", {"consumeFood"}},
    {"Config_HeroYuan", {"costSilver"}},
    {"Config_Household", {"needMoney", "produceNum"}},
    {"Config_InstanceData", {"addSilver"}},
    {"Config_Item", {"assembleNeedMoney"}},
    {"Config_Junshen", {"times"}},
    {"Config_LandLv", {"perFood", "timeFood", "forciFood"}},
    {"Config_LegendChallenge", {"coinNum", "reward"}},
    {"Config_LimitHeroCanShow", {"num"}},
    {"Config_LimitHeroOneTime", {"num"}},
    {"Config_LimitHeroReward", {"itemNum"}},
    {"Config_LimitHeroShop", {"itemNum"}},
    {"Config_LimitHeroTen", {"num"}},
    {"Config_LoginDayReward", {"num", "vTimes"}},
    {"Config_LuxuryRecharge", {"moneyStage"}},
    {"Config_LuxurySign", {"itemNum", "needMoney"}},
    {"Config_Mansion", {"needMoney"}},
    {"Config_MeanMission", {"times"}},
    {"Config_Mingjia", {"times"}},
    {"Config_Mingjiang", {"goldOneTimes", "goldTenTimes", "exploitTenTimes", "maxNum"}},
    {"Config_Mission", {"times"}},
    {"Config_MountUpRank", {"num"}},
    {"Config_MountUpSkill", {"needNum"}},
    {"Config_PalaceExpMoney", {"money"}},
    {"Config_PalacePeriod", {"visitMaxNum", "yufuMoney"}},
    {"Config_Pasture", {"needMoney", "produceNum"}},
    {"Config_PlayerExp", {"buyFood"}},
    {"Config_Practice", {"needSilver"}},
    {"Config_QijinBuyMoney", {"times", "money"}},
    {"Config_QijinRefreshMoney", {"num", "money"}},
    {"Config_Recharge", {"gold", "rebateGold"}},
    {"Config_RechargeBack", {"rechTimes", "needMoney"}},
    {"Config_Recruit", {"minNum", "maxNum"}},
    {"Config_SevenDayRecharge", {"needMoney"}},
    {"Config_ShenjiangExchange", {"times"}},
    {"Config_ShopDropItem", {"itemNum", "costNum", "refreshTimes"}},
    {"Config_ShopRefreshMoney", {"money"}},
    {"Config_SilverHouse", {"needMoney", "maxSilverNum"}},
    {"Config_SoldierAdvanced", {"itemNum", "needMoney"}},
    {"Config_SoldierMasteryLv", {"cost", "costItemNum"}},
    {"Config_Statue", {"needMoney"}},
    {"Config_Stone", {"silver", "gold"}},
    {"Config_Store", {"needMoney", "produceNum"}},
    {"Config_TalentCost", {"costSilver"}},
    {"Config_Treasure", {"gridNum"}},
    {"Config_Vip",
     {"needGold",
      "tenRecruitTimes",
      "trialsBuyTimes",
      "trialsFreeTimes",
      "buySilverTimes",
      "buyFoodTimes",
      "buyArenaTimes",
      "buyCompetTimes",
      "buyVisitTimes",
      "buyDimNormalTimes",
      "buyDimEliteTimes",
      "dimNormalResetBuyTimes",
      "buyClassicBattleTimes",
      "legendResetBuyTimes",
      "RotlaResetBuyTimes",
      "strongHoldBuyTimes",
      "fourSidesTimes",
      "drillGroundTimes",
      "duelRefreshTimes",
      "cityWarReviveTimes",
      "feteInnTimes",
      "artisanTimes",
      "freeBagCost"}},
    {"Config_Zhangu", {"costGold"}},
    {"Config_Zhengshui", {"times"}},
    {"Config_artiFactLv", {"materialNum", "fragNum"}},
    {"Config_artiFactSkillLv", {"costNum"}},
    {"Config_cityMission", {"times"}},
};

/// An amount that a screen draws in a room of so many figures, beside its word, and the most that the room holds.
struct Most {
  // Compared with the whole name of a row's field. Unlike the paths of the amounts, it is not
  // split at dots, so it can't reach a member inside a record.
  std::string_view field;
  // Inclusive: with 9999 here, 9999 passes and 10000 is refused.
  int most;
  // Goes into the error text after "is past" and before the number, so it has to read as a noun
  // phrase.
  std::string_view of;  ///< What the most is, in words.
};

// By table. A figure past its room would run into its word and out of its frame.
const std::map<std::string_view, std::vector<Most>, std::less<>> kMosts = {
    {"Config_DailyreCharge", {{"needMoney", 9999, "the most gold that a day's recharge tier asks"}}},
};

// `place` must already end in ": ", or be empty, because the number is joined straight onto it. A
// cost of -5 in row 3 reads "<source>: row 3: cost: -5 is not a count, price or income, which is 0
// or more".
[[noreturn]] void refuse(std::string_view place, std::int64_t value) {
  throw DataError(fmt::format("{}{} is not a count, price or income, which is 0 or more", place, value));
}

// Zero passes, so a free price is allowed, and -1 is the highest whole number refused. An int
// widens to 64 bits on its way in without loss, so one test serves both widths.
void refuseBelowZero(std::string_view place, std::int64_t value) {
  if (value < 0) refuse(place, value);
}

/// Each number of a list, named by its place in it, from 1.
template <class List>
void refuseInList(const std::string& place, const List& list) {
  // An empty list passes, as there is no number in it to refuse. The first bad entry ends the
  // walk.
  for (std::size_t at = 0; at < list.size(); ++at) {
    // The index counts from 0 and the message from 1: in {4, -2} the bad number sits at index 1
    // and is reported as "entry 2: -2".
    refuseBelowZero(fmt::format("{}entry {}: ", place, at + 1), list[at]);
  }
}

/// The numbers of an amount; `place` names it, "row 3: instance: drinkCost: ".
void refuseAmount(const FieldView& field, const std::string& place) {
  // A chain of tries: `as` gives a null pointer when the field is not stored as the type asked
  // for, so the first type that fits does the check and returns. A new kind of number needs its
  // own branch here, or its first use ends in the logic_error at the bottom.
  if (const int* number = field.as<int>()) return refuseBelowZero(place, *number);
  if (const std::int64_t* number = field.as<std::int64_t>()) return refuseBelowZero(place, *number);
  // An optional with no value counts as 0 and so passes; one that holds a number is held to the
  // rule like any other.
  if (const auto* number = field.as<std::optional<int>>()) return refuseBelowZero(place, number->value_or(0));
  if (const double* number = field.as<double>()) {
    // Fractions throw here and not through the shared helper, which takes a whole number: -0.5
    // would be cut to 0 on the way in, and so would pass the test or be misreported.
    if (*number < 0)
      throw DataError(fmt::format("{}{} is not a count, price or income, which is 0 or more", place, *number));
    return;
  }
  if (const auto* list = field.as<std::vector<int>>()) return refuseInList(place, *list);
  if (const auto* list = field.as<std::array<int, 5>>()) return refuseInList(place, *list);
  if (const auto* lists = field.as<std::vector<std::vector<int>>>()) {
    // Both levels are named in the message: with {{1, 2}, {3, -4}} the place ends in "entry 2:
    // entry 2: " before the -4.
    for (std::size_t at = 0; at < lists->size(); ++at)
      refuseInList(fmt::format("{}entry {}: ", place, at + 1), (*lists)[at]);
    return;
  }
  // The encoded kinds take two stars: the first follows the pointer that `as` gives, the second
  // reaches the decoded number or list inside the wrapper.
  if (const auto* text = field.as<IntText>()) return refuseBelowZero(place, **text);
  if (const auto* list = field.as<IntList>()) return refuseInList(place, **list);
  if (const auto* list = field.as<Encoded<parseList<parseInt, ';'>>>()) return refuseInList(place, **list);
  // A logic_error and not a DataError, since the mistake lies in the list of amounts or in this
  // chain, not in the figures that were loaded.
  throw std::logic_error(fmt::format("{}is not a kind of number that the rule of amounts knows", place));
}

/// Follows a path of members down from a record.
void refuseAt(const FieldView& field, std::string_view path, const std::string& place) {
  // The end of the recursion: once the path is used up, the field itself must be the amount.
  if (path.empty()) return refuseAmount(field, place);
  // Stepping down needs a codec that can list its members. For any other codec the cast gives
  // null, which means that the path goes deeper than the data does.
  const auto* record = dynamic_cast<const RecordCodec*>(field.codec);
  if (!record) throw std::logic_error(fmt::format("{}has no members", place));
  // Splits at the first dot: "faction.upCost" would give "faction" and "upCost". Without a dot,
  // find returns npos, substr takes the whole path as the head, and the rest is empty, which ends
  // the descent at the next call.
  const std::string_view head = path.substr(0, path.find('.'));
  const std::string_view rest = head.size() < path.size() ? path.substr(head.size() + 1) : std::string_view();
  for (const FieldView& member : record->fieldsOf(field.value)) {
    // The place grows by one name at each step, so the message shows the way down as "instance:
    // drinkCost: ".
    if (member.name == head) return refuseAt(member, rest, fmt::format("{}{}: ", place, head));
  }
  // Reached when no member bears the name, so a misspelt path in the list fails loudly and isn't
  // skipped.
  throw std::logic_error(fmt::format("{}has no member {}", place, head));
}

}  // namespace

// `loaded` comes untyped, and `table` is what interprets it, so the two must belong together. A
// return without a throw means that no listed figure broke its rule; a table in neither list
// passes untouched.
void refuseNegativeAmounts(const TableInfo& table, const void* loaded, std::string_view source) {
  // Stands before the early return for tables without amounts, so a table may have an upper limit
  // and no entry in the other list. A negative figure gets through this block, being under the
  // limit, and is left to the check below.
  if (const auto bounded = kMosts.find(table.name()); bounded != kMosts.end()) {
    for (std::size_t place = 0; const auto row = table.rowAt(loaded, place); ++place) {
      for (const FieldView& field : row->fields) {
        for (const Most& most : bounded->second) {
          const int* number = field.as<int>();
          // A field is passed over when its name differs, when it is not stored as a plain int, or
          // when it is within the limit.
          if (field.name != most.field || !number || *number <= most.most) continue;
          throw DataError(fmt::format("{}: row {}: {}: {} is past {}, {}", shown(source), row->key, field.name, *number,
                                      most.of, most.most));
        }
      }
    }
  }
  const auto found = kAmounts.find(table.name());
  if (found == kAmounts.end()) return;
  const Fields& paths = found->second;
  const std::string file = fmt::format("{}: ", shown(source));
  // A table that is one record has no rows to name, so its paths start at the record itself and
  // the place starts with the source alone.
  if (const std::optional<FieldView> whole = table.wholeOf(loaded)) {
    for (const std::string_view path : paths) refuseAt(*whole, path, file);
    return;
  }
  // The row is fetched in the loop's condition, so the walk ends at the first place for which the
  // table gives none.
  for (std::size_t place = 0; const auto row = table.rowAt(loaded, place); ++place) {
    for (const FieldView& field : row->fields) {
      // Matches on the first name of the path, since a row's field may itself be a record with the
      // amount further down. The search stops at the first match, so a row's field is followed
      // along one path.
      const auto path = std::ranges::find_if(
          paths, [&](std::string_view path) { return path.substr(0, path.find('.')) == field.name; });
      if (path == paths.end()) continue;
      // Drops the field's name and the dot after it: for a field "a" and the path "a.b", substr(2)
      // leaves "b". When the path is just the name, nothing is left and the field itself is
      // checked.
      const std::string_view rest = path->size() > field.name.size() ? path->substr(field.name.size() + 1) : "";
      refuseAt(field, rest, fmt::format("{}row {}: {}: ", file, row->key, field.name));
    }
  }
}

}  // namespace keel::data
