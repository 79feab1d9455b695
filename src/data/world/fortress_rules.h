#pragma once

// The rules of the kingdom fortress, as its rules mark tells them. No table words them: they are worded here from the
// values that the tables give.

#include <string>
#include <vector>

namespace keel::data {

/// The fortress's rules, a line each: how its gates are taken and what they pay, the level at which it opens, the
/// resets that the player's VIP level allows a day, and the days of the week, from 1 for Monday, on which its regular
/// rewards are doubled (that line goes where there are none).
std::string fortressRules(int openLevel, int resetsADay, const std::vector<int>& doubleDays);

}  // namespace keel::data
