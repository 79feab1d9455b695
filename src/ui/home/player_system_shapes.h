#pragma once

// Shapes that the pages of the player-system frame share.

#include "ui/shapes.h"

namespace keel::ui {

/// A `textButton` that looks the same pressed and disabled.
Element steadyButton(std::string_view name, std::string_view title, std::string_view face = "common_btn_1.png");
/// The 103×48 button of rows and small panels, which turns grey while it is disabled.
Element compactButton(std::string_view name, std::string_view title);
/// Brown with a light shadow, for a light panel.
Element parchmentText(std::string_view name, std::string_view words, int fontSize);
/// A button that shows another face while it is pressed or disabled, as a tab or a tick box does.
Element twoFacedButton(std::string_view name, std::string_view face, std::string_view litFace);
Element dividingLine(std::string_view name, double width);
/// The stars of a grade, 26×25: one that is earned, and the place of one that is not.
Element gradeStar(std::string_view name);
Element gradeStarSocket(std::string_view name);

/// "보유: " or "소모" ending at `x`, then the material of an enhancement and its count.
Element materialLine(const Element& caption, std::string_view slot, const Element& count, double x, double y);

}  // namespace keel::ui
