/*
 * Looks up amounts by attribute name, and works out the steps between levels and the bar's fill.
 */
#include "data/captain/columns.h"

#include <algorithm>

namespace keel::data {

double amountOf(const AttribTotals& totals, std::string_view attribute) {
  const auto found = totals.find(attribute);
  return found == totals.end() ? 0 : found->second;
}

double amountOf(const std::vector<AttribBonus>& bonuses, std::string_view attribute) {
  // The first entry of that name decides; later ones are not added.
  const auto found = std::ranges::find(bonuses, attribute, &AttribBonus::name);
  return found == bonuses.end() ? 0 : found->amount;
}

double stepPercent(int exp, int needExp) {
  if (needExp <= 0) return 100;
  // 30 of 40 gives 75, and 50 of 40 stays at 100.
  return std::clamp(100.0 * exp / needExp, 0.0, 100.0);
}

AttribTotals increaseOver(const AttribTotals& level, const AttribTotals& below) {
  AttribTotals increase = level;
  // Names found in `below` alone are left out.
  for (auto& [attribute, amount] : increase) amount -= amountOf(below, attribute);
  return increase;
}

}  // namespace keel::data
