#pragma once

#include "layout/catalogue.h"

namespace keel::layout {

/// Realises a layout's description as scene nodes, taking the layouts that it nests from a catalogue.
std::unique_ptr<scene::Node> build(const LayoutModule& layout, const Catalogue& catalogue);

}  // namespace keel::layout
