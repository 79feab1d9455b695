#include "data/captain/recruitment.h"

namespace keel::data {
namespace {

const Listed listed{&Config_Recruit, &Config_RecruitTotalTimes, &Config_InnNoShow};

}  // namespace

std::vector<int> innOffer(const Rows<InnExclusion>& excluded, std::vector<int> heroIds) {
  std::erase_if(heroIds, [&](int id) { return excluded.contains(id); });
  return heroIds;
}

}  // namespace keel::data
