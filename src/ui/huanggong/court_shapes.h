#pragma once

// The shapes that the screens of the royal court share.

#include "ui/shapes.h"

namespace keel::ui {

inline constexpr double kCourtMiddle = 516.5;
inline constexpr Vec2 kCourtTitlePlace{kCourtMiddle, 440};
inline constexpr Vec2 kCourtClosePlace{990, 436};

/// `panel`, the body of a court popup: a picture of 1033×450 with a frame over it.
Element courtPanel(std::string_view picture);
/// The band behind a court popup's title, 360×50, in its place.
Element courtTitleBand(std::string_view name);
/// `Image_2`, the emblem that marks the king.
Element kingsEmblem();

}  // namespace keel::ui
