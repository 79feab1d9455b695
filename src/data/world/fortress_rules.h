#pragma once

// The rules of the kingdom fortress, as its rules mark tells them. No table words them: they are worded here from the
// values that the tables give.

#include <array>
#include <string>
#include <vector>

namespace keel::data {

/// The fortress's rules, a line each: how its gates are taken and what they pay, the level at which it opens, the
/// resets that the player's VIP level allows a day, and the days of the week, from 1 for Monday, on which its regular
/// rewards are doubled (that line goes where there are none).
std::string fortressRules(int openLevel, int resetsADay, const std::vector<int>& doubleDays);

/// The marker dots under the gate's name are the pager of the gates that the fortress's pages can show, from the
/// first gate broken to the current one: a dot a gate, in the gates' order from the left, the gate on view's lit. Five
/// dots at most, for the template's places past the fifth overlap; of more gates, the dots stand for the five about
/// the gate on view.
inline constexpr int kFortressDots = 5;

struct FortressDot {
  bool shown = false;
  bool onView = false;
  bool operator==(const FortressDot&) const = default;
};

/// The dots, from the left, for a number of gates that the pages can show and the gate on view, counted from 0.
std::array<FortressDot, kFortressDots> fortressDots(int gates, int onView);

}  // namespace keel::data
