/*
 * Reads one level out of a bond's three parallel columns, and judges from its members' ranks
 * whether it may be raised.
 */
#include "data/captain/bonds.h"

#include <algorithm>

namespace keel::data {
namespace {

const Listed listed{&Config_HeroYuan};

}  // namespace

// bondLevel tests its index against costSilver alone, so the other two must match its length.
void Bond::check() const {
  requireEntries("costitem", costitem.size(), costSilver.size());
  requireEntries("attribute", attribute.size(), costSilver.size());
}

std::optional<BondLevel> bondLevel(const Bond& bond, int level) {
  if (level < 1 || level > std::ssize(bond.costSilver)) return std::nullopt;
  const auto at = static_cast<std::size_t>(level - 1);
  const auto [itemA, countA, itemB, countB] = bond.costitem[at];
  return BondLevel{bond.costSilver[at], {{{itemA, countA}, {itemB, countB}}}, bond.attribute[at]};
}

// An empty list passes.
bool bondMembersPromoted(const std::vector<int>& memberRanks) {
  return std::ranges::all_of(memberRanks, [](int rank) { return rank > kBondRaisedPastRank; });
}

}  // namespace keel::data
