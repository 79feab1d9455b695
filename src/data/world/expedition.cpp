/*
 * Reads the reward text of an expedition stage and works out the pay for winning one, by
 * multiplying the player level's base amounts by the stage's factors.
 */
#include "data/world/expedition.h"

#include <cmath>

#include "data/saturated.h"

namespace keel::data {
namespace {

const Listed listed{&Config_FourSidesWarChapter,     &Config_FourSidesWarInst,     &Config_FourSidesWarBattleReward,
                    &Config_FourSidesWarRankReward,  &Config_FourSidesWarFreeShop, &Config_FourSidesWarGoldShop,
                    &Config_FourSidesWarShopDropItem};

}  // namespace

std::vector<Reward> parseExpeditionAward(std::string_view text) {
  // Only the exact text "0" is caught here; anything else goes to the common reward parser.
  if (text == "0") return {};
  return parseRewards(text);
}

std::optional<ExpeditionPay> expeditionPay(const Rows<ExpeditionLevelReward>& levels, const ExpeditionStage& stage,
                                           int playerLv) {
  const ExpeditionLevelReward* base = levels.find(playerLv);
  if (!base) return std::nullopt;
  // The product is rounded once, after multiplying: a base of 101 at a factor of 1.25 is 126.25
  // and pays 126.
  return ExpeditionPay{saturatedRound<std::int64_t>(base->exp * stage.baseExp),
                       saturatedRound<std::int64_t>(base->silver * stage.baseSliver)};
}

}  // namespace keel::data
