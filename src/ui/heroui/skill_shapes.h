#pragma once

// The shapes that the pages and popups of a captain's skills share.

#include "ui/shapes.h"

namespace keel::ui {

/// `skill_box_<number>`: a skill's picture in its quality pair, with its level; 80×80, anchored at its lower left.
Element captainSkillBox(int number, std::string_view frameName, std::string_view level);
/// The badge under a skill's level, 37×38.
Element skillLevelBadge(std::string_view name);
/// The frame over an exclusive or a mastery skill, 88×88.
Element specialSkillFrame(std::string_view name);
/// The button that does a whole page's work at once, 66 high. It has no pressed face.
Element oneTapButton(std::string_view name, double width, std::string_view labelName, std::string_view labelFrame);

}  // namespace keel::ui
