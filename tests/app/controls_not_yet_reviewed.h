#pragma once

// What the check of the controls found when it was first written, and that nobody has yet read against what the game
// does with it: each entry is "layout path", grouped by the layouts' folders. Take an entry out once it is mended, or
// marked in its feature's wiring with `madeTouchable` or `unanswered` and the reason; the check says when an entry is
// no longer found.

#include <set>
#include <string>

namespace keel::app {

/// Nodes that their layouts leave untouchable and that the wiring makes answer a touch.
inline const std::set<std::string> kTapsNotYetReviewed = {
};

/// Nodes that take touches and answer none.
inline const std::set<std::string> kUnansweredNotYetReviewed = {
};

}  // namespace keel::app
