/*
 * Picks the steps of a count event that a player's count has reached and words the event's titles
 * and rules. A table with several ladders is first narrowed to one by countLadder; a table with a
 * single ladder is used whole. The text functions take the counted deed as a word, so one wording
 * serves every event.
 */
#include "data/economy/count_ladders.h"

#include <algorithm>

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

// The ladder is chosen before the count is compared, so steps of another teamId with the same
// times stay out.
std::vector<const GroupedCountStep*> countStepsReached(const Rows<GroupedCountStep>& steps, int teamId, int count) {
  return tiersReached(countLadder(steps, teamId), &GroupedCountStep::times, count);
}

// Grouped steps derive from CountStep, so they can be passed here too.
std::string countStepTitle(std::string_view counted, const CountStep& step) {
  return std::string(counted) + " " + std::to_string(step.times) + "회";
}

std::string countSoFar(std::string_view counted, int count) {
  // A negative count is written as 0.
  return std::string(counted) + " 누적 " + std::to_string(std::max(count, 0)) + "회";
}

std::string countLadderRule(std::string_view counted) {
  return std::string(counted) + " 횟수가 단계에 이르면 그 단계의 보상을 한 번 받을 수 있습니다.";
}

}  // namespace keel::data
