#pragma once

// The shapes that the rankings and the festivals share.

#include "ui/shapes.h"

namespace keel::ui {

/// The wording laid across the `rewardWheel` of a rewarded place, 97×45.
Element placeWording(std::string_view name);
/// The arrow under an area whose rows go on.
Element moreRowsArrow(std::string_view name);

/// The strip that carries a column of picture tabs, 307×709, placed by its upper-left corner.
Element pictureTabStrip(std::string_view name);

// The Spring Festival's screens lay a title of their own over the top bar's.

Element festivalRibbon(std::string_view name);  ///< 378×51.
Element festivalTitle(std::string_view name);
/// The ribbon with the title on it, in its place as a child of the top bar.
Element festivalBarTitle(std::string_view ribbon, std::string_view title);
/// The `screenCorner`, likewise.
Element festivalBarCorner(std::string_view name);

}  // namespace keel::ui
