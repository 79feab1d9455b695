#pragma once

// The shapes that the captain screens share.

#include "ui/shapes.h"

namespace keel::ui {

/// The trough behind a `growthBar`, which is 4 points longer than the bar.
Element growthTrough(std::string_view name, double width);
/// The blue fill of experience, fragments and materials, 14 high.
Element growthBar(std::string_view name, double width);
/// The main button of a growth page, 180×66, with a word picture for its title.
Element growthButton(std::string_view name, std::string_view labelName, std::string_view labelFrame);
/// The one-syllable picture of an attribute, 35×35: "gong" is attack, "fang" defence, "xue" HP.
Element attributeMark(std::string_view name, std::string_view word);
/// One of a captain's stars, or a mark of its breakthrough stage, 23×22.
Element captainStar(std::string_view name);
/// The icon at the left end of a fragment bar, 28×28.
Element fragmentMark(std::string_view name);
/// The word picture "way to obtain", which heads a source; anchored at its left.
Element sourceHeading(std::string_view name);

}  // namespace keel::ui
