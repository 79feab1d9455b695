/*
 * Draws the tavern's preview and filters the inn's candidates, both from the rows given and
 * without randomness.
 */
#include "data/captain/recruitment.h"

namespace keel::data {
namespace {

const Listed listed{&Config_Recruit, &Config_RecruitTotalTimes, &Config_InnNoShow};

}  // namespace

std::vector<Reward> tavernDrawStandIn(const Rows<RecruitPoolEntry>& pool, int draws) {
  std::vector<Reward> brought;
  if (pool.empty() || draws <= 0) return brought;
  auto next = pool.begin();
  for (int draw = 0; draw < draws; ++draw) {
    brought.push_back(Reward{next->type, next->itemId, next->minNum});
    // Three draws from a pool of two bring its first, second and first entry; the check for an
    // empty pool keeps `next` on a real entry.
    if (++next == pool.end()) next = pool.begin();
  }
  return brought;
}

std::vector<int> innOffer(const Rows<InnExclusion>& excluded, std::vector<int> heroIds) {
  std::erase_if(heroIds, [&](int id) { return excluded.contains(id); });
  return heroIds;
}

}  // namespace keel::data
