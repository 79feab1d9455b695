#pragma once

#include <span>

#include "data/text/markup.h"
#include "platform/scene/widgets.h"

namespace keel::app {

/// Replaces a node's text by the runs of a marked-up one, each in its colour.
void setRuns(scene::TextNode& node, std::span<const data::MarkupRun> runs);

}  // namespace keel::app
