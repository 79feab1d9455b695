#pragma once

// What the popups of buildings share, be they the main ship's cabins or the resource points of the world map.

#include "ui/shapes.h"

namespace keel::ui {

/// The popup's one command, 66 high, with its words as a picture in the middle.
Element buildingCommand(std::string_view name, const Element& words, double width = 180);

}  // namespace keel::ui
