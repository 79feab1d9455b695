#include "data/economy/count_ladders.h"

#include "data/bands.h"
#include "data/lookups.h"

namespace keel::data {
namespace {

const Listed listed{&Config_Junshen, &Config_Doujiu, &Config_Zhengshui};

}  // namespace

std::vector<const GroupedCountStep*> countLadder(const Rows<GroupedCountStep>& steps, int teamId) {
  return orderedBy(steps.where(&GroupedCountStep::teamId, teamId), &GroupedCountStep::times);
}

std::vector<const CountStep*> countStepsReached(const Rows<CountStep>& steps, int count) {
  return tiersReached(steps, &CountStep::times, count);
}

std::vector<const GroupedCountStep*> countStepsReached(const Rows<GroupedCountStep>& steps, int teamId, int count) {
  return tiersReached(countLadder(steps, teamId), &GroupedCountStep::times, count);
}

std::string countStepTitle(std::string_view counted, const CountStep& step) {
  return std::string(counted) + " " + std::to_string(step.times) + "회";
}

}  // namespace keel::data
