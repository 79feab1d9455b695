#pragma once

#include "data/table.h"

namespace keel::data {

/// Loads the tables that the game needs from the start, in the order they depend on, and switches them to the edition.
void startUp(Tables& tables);

}  // namespace keel::data
