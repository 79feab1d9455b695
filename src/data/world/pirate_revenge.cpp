#include "data/world/pirate_revenge.h"

namespace keel::data {
namespace {

const Listed listed{&Config_QijinInst, &Config_QijinHeroStrength, &Config_QijinRefreshMoney, &Config_QijinBuyMoney};

}  // namespace

std::optional<int> revengeFlipPrice(const Rows<RevengeFlipPrice>& prices, int flipsMade) {
  if (const RevengeFlipPrice* price = prices.find(flipsMade)) return price->money;
  return std::nullopt;
}

std::optional<int> revengeRunPrice(const Rows<RevengeRunPrice>& prices, int runsBought) {
  if (const RevengeRunPrice* price = prices.find(runsBought + 1)) return price->money;
  return std::nullopt;
}

}  // namespace keel::data
