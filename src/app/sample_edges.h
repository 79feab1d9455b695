#pragma once

// The two edges of the sample state, made from the tables so that a table edit moves them: a beginning, where every
// feature stands at its first step with nothing held or claimed, and an end, where every feature stands at its last
// level or step, everything is activated and claimed, and every cap is reached. What only the server knows (other
// players, draws, running timers) stays as the sample has it, so that the three states differ in the player's own
// progress alone.
//
// How a screen shows an edge: at the beginning, a level's bar stands empty and its costs are those of the first step;
// at the end, a screen says that the last level is reached where its layout has a place for that, and otherwise the
// next level's values go, its bar stands full and its costs read "-" (`kNoNextStep`), and a button that would take the
// next step is disabled.

#include <string_view>

#include "app/sample.h"
#include "data/table.h"

namespace keel::app {

/// What a screen writes in place of the next level's value, or of its cost, once the last level is reached.
inline constexpr std::string_view kNoNextStep = "-";

/// Every feature at its first step: the first player level, nothing recharged, held, claimed or signed, the first
/// captain alone, at its own first level, star and rank.
Sample beginningOf(const data::Tables& tables);

/// Every feature at its last level or step: the last player and VIP level, every captain held at the highest level
/// that the player's level allows and its last star, rank, skill, talent, bond, mastery and exclusive stage, every
/// item held, every port opened, every building, pet, treasure and equipment part at its last level, every step of
/// the events claimed, and the day's uses spent.
Sample endOf(const data::Tables& tables);

/// The names of the three states that screens can be shown at, the sample's first.
inline constexpr std::string_view kStateNames[] = {"sample", "beginning", "end"};
/// The state of that name: the sample, its beginning or its end.
Sample stateNamed(std::string_view name, const data::Tables& tables);

}  // namespace keel::app
