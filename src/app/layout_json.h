#pragma once

#include "data/json_writer.h"
#include "layout/catalogue.h"

namespace keel::app {

/// Writes a layout's groups, the layouts that it nests and its description.
void writeLayout(const layout::Catalogue& catalogue, std::string_view path, data::JsonWriter& out);

}  // namespace keel::app
