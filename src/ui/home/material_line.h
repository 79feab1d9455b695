#pragma once

// What the pages that enhance a pet and a treasure share.

#include "ui/shapes.h"

namespace keel::ui {

/// "보유: " or "소모" ending at `x`, then the material of an enhancement and its count.
Element materialLine(const Element& caption, std::string_view slot, const Element& count, double x, double y);

}  // namespace keel::ui
