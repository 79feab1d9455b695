#pragma once

// The ornaments over a victory and its reward. Each is a pair of mirror images that meet at the place given to it.

#include "ui/shapes.h"

namespace keel::ui {

/// The right wing has the name with "_0" after it.
Element victoryWings(const std::string& name, std::string_view frame);
Element victoryRibbons();

}  // namespace keel::ui
