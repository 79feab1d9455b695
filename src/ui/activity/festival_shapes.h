#pragma once

// The shapes that the rankings and the festivals share.

#include "ui/activity/event_shapes.h"

namespace keel::ui {

/// A caption that ends at the place where its value begins.
Element captionedFigure(const Element& caption, const Element& value, Vec2 place);
/// The head of a ranking's column.
Element rankingHead(std::string_view name, std::string_view words);
/// The back of a place's number, 54×54.
Element placeBadge(std::string_view name);
/// The ship's wheel behind a rewarded place, 89×88.
Element placeWheel(std::string_view name);
/// The wording laid across that wheel, 97×45.
Element placeWording(std::string_view name);
/// The arrow under an area whose rows go on.
Element moreRowsArrow(std::string_view name);

/// The strip that carries a column of picture tabs, 307×709, placed by its upper-left corner.
Element pictureTabStrip(std::string_view name);

// The Spring Festival's screens lay a title of their own over the top bar's.

Element festivalCorner(std::string_view name);  ///< 85×108.
Element festivalRibbon(std::string_view name);  ///< 378×51.
Element festivalTitle(std::string_view name);
/// The ribbon with the title on it, in its place as a child of the top bar.
Element festivalBarTitle(std::string_view ribbon, std::string_view title);
/// The corner, likewise.
Element festivalBarCorner(std::string_view name);

}  // namespace keel::ui
