/*
 * Prices the extra flips and runs of the revenge stages from their tables and writes the
 * multiplier text.
 */
#include "data/world/pirate_revenge.h"

#include "data/lookups.h"
#include "data/text/placeholders.h"

namespace keel::data {
namespace {

const Listed listed{&Config_QijinInst, &Config_QijinHeroStrength, &Config_QijinRefreshMoney, &Config_QijinBuyMoney};

}  // namespace

std::optional<int> revengeFlipPrice(const Rows<RevengeFlipPrice>& prices, int flipsMade) {
  // Rows are keyed by flips already made, so the first flip reads row 0.
  return columnOf(prices.find(flipsMade), &RevengeFlipPrice::money);
}

std::optional<int> revengeRunPrice(const Rows<RevengeRunPrice>& prices, int runsBought) {
  // Rows are keyed by the purchase itself, so the count made so far needs the row after it.
  return columnOf(prices.after(runsBought), &RevengeRunPrice::money);
}

std::string revengeMultiplierText(const TextTable& texts, double multiplier) {
  return fillPositional(textOf(texts, "qijinqichu", "multiple"), {numberText(multiplier)});
}

}  // namespace keel::data
