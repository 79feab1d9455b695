#include "data/world/pirate_revenge.h"

#include "data/text/placeholders.h"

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

std::string revengeMultiplierText(const TextTable& texts, double multiplier) {
  return fillPositional(textOf(texts, "qijinqichu", "multiple"), {numberText(multiplier)});
}

}  // namespace keel::data
