#pragma once

#include "data/table.h"

namespace keel::data {

/// Loads the tables that the game needs from the start, in the order they depend on, and switches them to the edition;
/// then the formula book, with the tables that it reads, where it loads.
void startUp(Tables& tables);

}  // namespace keel::data
