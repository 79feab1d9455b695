#include "data/amounts.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "data/text/utf8.h"

namespace keel::data {
namespace {

using Fields = std::vector<std::string_view>;

// Counts, prices and incomes, by table. Each is added to a purse or taken from one, or counts what can only be had
// or done so many times, so that one below zero would turn a price into a gift or an income into a loss. A field that
// stores -1 for none is not among them.
const std::map<std::string_view, Fields, std::less<>> kAmounts = {
    {"Config_AccumCostGold", {"costNum"}},
    {"Config_AccumRecharge", {"needMoney"}},
    {"Config_Achieve", {"times"}},
    {"Config_Ammunition", {"needMoney"}},
    {"Config_AncTreaProReward", {"times"}},
    {"Config_ArenaShopDropItem", {"itemNum", "costNum"}},
    {"Config_ArenaUpRankReward", {"reward"}},
    {"Config_ChristmasExchange", {"times"}},
    {"Config_City", {"cost"}},
    {"Config_CityCumuReward", {"needKillNum"}},
    {"Config_CityKillEquipDrop", {"minNum", "maxNum"}},
    {"Config_CityKillOneArmyReward", {"genSilver", "npcSilver"}},
    {"Config_CityReward", {"silver", "exploit", "fund"}},
    {"Config_ClassicBattle", {"times"}},
    {"Config_ClassicPoint", {"consumeFood"}},
    {"Config_CompetPeriod", {"freeTimes", "moubaiTimes"}},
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
    {"Config_GrainHouse", {"needMoney", "maxFoodNum"}},
    {"Config_Gunpowder", {"needMoney"}},
    {"Config_HeroQuality", {"cost", "hasSkillNum"}},
    {"Config_HeroSkillLv", {"cost"}},
    {"Config_HeroStar", {"cost", "backNum"}},
    {"Config_HeroTreasure", {"num", "needMoney"}},
    {"Config_HeroTrialsInst", {"consumeFood"}},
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
    {"Config_LuxurySign", {"itemNum", "needMoney"}},
    {"Config_Mansion", {"needMoney"}},
    {"Config_MeanMission", {"times"}},
    {"Config_Mingjia", {"times"}},
    {"Config_Mingjiang", {"goldOneTimes", "goldTenTimes", "exploitTenTimes", "maxNum"}},
    {"Config_Mission", {"times"}},
    {"Config_MountUpRank", {"num"}},
    {"Config_MountUpSkill", {"needNum"}},
    {"Config_PalaceExpMoney", {"money"}},
    {"Config_PalacePeriod", {"visitMaxNum"}},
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

}  // namespace

void refuseNegativeAmounts(const TableInfo& table, const void* loaded, std::string_view source) {
  const auto found = kAmounts.find(table.name());
  if (found == kAmounts.end()) return;
  const Fields& fields = found->second;
  for (std::size_t place = 0; const auto row = table.rowAt(loaded, place); ++place) {
    for (const FieldView& field : row->fields) {
      if (std::ranges::find(fields, field.name) == fields.end()) continue;
      std::int64_t value = 0;
      if (const int* number = field.as<int>()) value = *number;
      if (const std::int64_t* number = field.as<std::int64_t>()) value = *number;
      if (value < 0) {
        throw DataError(fmt::format("{}: row {}: {}: {} is not a count, price or income, which is 0 or more",
                                    shown(source), row->key, field.name, value));
      }
    }
  }
}

}  // namespace keel::data
