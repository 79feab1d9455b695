#pragma once

// Events that count one deed of the player and pay at rising counts. The counts and the claims are the server's.

#include "data/reward.h"
#include "data/table.h"

namespace keel::data {

/// A step of a ladder that pays once when an event's count reaches `times`.
struct CountStep {
  int id;
  int times;
  RewardSpec reward;
};
KEEL_FIELDS(CountStep, id, times, reward);

/// A step in a table that can hold several ladders.
struct GroupedCountStep : CountStep {
  int teamId;
};
KEEL_FIELDS(GroupedCountStep, id, teamId, times, reward);

/// The war-god event.
inline constexpr Table<CountStep> Config_Junshen{"Config_Junshen", &CountStep::id};
/// The heroes' contest.
inline constexpr Table<GroupedCountStep> Config_Doujiu{"Config_Doujiu", &GroupedCountStep::id};
/// The tax collection.
inline constexpr Table<GroupedCountStep> Config_Zhengshui{"Config_Zhengshui", &GroupedCountStep::id};

/// The steps of one ladder in ascending `times`.
std::vector<const GroupedCountStep*> countLadder(const Rows<GroupedCountStep>& steps, int teamId);
std::vector<const CountStep*> countStepsReached(const Rows<CountStep>& steps, int count);
std::vector<const GroupedCountStep*> countStepsReached(const Rows<GroupedCountStep>& steps, int teamId, int count);

/// What the drinking contest and the war god count, as their steps' titles name it.
inline constexpr std::string_view kDrinkingRounds = "술 대결";
inline constexpr std::string_view kWarGodBouts = "군신 대전";
/// A step's title: what the event counts, and the count that the step needs, "술 대결 10회".
std::string countStepTitle(std::string_view counted, const CountStep& step);
/// The line under a ladder's steps: the count reached so far, "술 대결 누적 12회".
std::string countSoFar(std::string_view counted, int count);
/// What a ladder's event is, above its steps: each step pays once the count reaches it.
std::string countLadderRule(std::string_view counted);

}  // namespace keel::data
