#pragma once

#include "ui/shapes.h"

namespace keel::ui {

/// The narrow popup in which the runs of a sweep or of automatic sparring are listed as they are fought.
Element logPopup(std::string_view title, double height);

}  // namespace keel::ui
