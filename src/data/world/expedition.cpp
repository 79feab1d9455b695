#include "data/world/expedition.h"

#include <cmath>

namespace keel::data {
namespace {

const Listed listed{&Config_FourSidesWarChapter,     &Config_FourSidesWarInst,     &Config_FourSidesWarBattleReward,
                    &Config_FourSidesWarRankReward,  &Config_FourSidesWarFreeShop, &Config_FourSidesWarGoldShop,
                    &Config_FourSidesWarShopDropItem};

}  // namespace

std::vector<Reward> parseExpeditionAward(std::string_view text) {
  if (text == "0") return {};
  return parseRewards(text);
}

std::optional<ExpeditionPay> expeditionPay(const Rows<ExpeditionLevelReward>& levels, const ExpeditionStage& stage,
                                           int playerLv) {
  const ExpeditionLevelReward* base = levels.find(playerLv);
  if (!base) return std::nullopt;
  return ExpeditionPay{roundedInt64(base->exp * stage.baseExp, "the experience of a win"),
                       roundedInt64(base->silver * stage.baseSliver, "the silver of a win")};
}

}  // namespace keel::data
