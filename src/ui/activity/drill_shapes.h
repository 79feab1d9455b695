#pragma once

// What the three-army drill's team cards, bout panels and popups share.

#include "ui/shapes.h"

namespace keel::ui {

/// A team's head picture between its back and its frame, 88×88.
Element drillHead(std::string_view back = "IconBg", std::string_view picture = "headIcon", std::string_view frame = "headFarme");
/// One of a team's five captains, 46×46. `pictureMiddle` is where the picture stands in it.
Element drillCaptain(std::string_view name, Vec2 pictureMiddle);
/// The rule between a team's power and its caption, 106×3.
Element drillDivider(std::string_view name);
/// `TitleBg` with its `Title` inside.
Element drillHeading(std::string_view words, double width);

}  // namespace keel::ui
