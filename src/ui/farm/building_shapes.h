#pragma once

// What the popups of buildings share, be they the main ship's cabins or the resource points of the world map.

#include "ui/shapes.h"

namespace keel::ui {

/// The art "Lv". The game draws the number beside it.
Element buildingLevelMark(std::string_view name);
/// The caption of a row, anchored where it starts.
Element buildingCaption(std::string_view name, std::string_view words);
/// The value of a row, anchored where it starts.
Element buildingValue(std::string_view name, std::string_view words = {});
/// The popup's one command, 66 high, with its words as a picture in the middle.
Element buildingCommand(std::string_view name, const Element& words, double width = 180);

}  // namespace keel::ui
