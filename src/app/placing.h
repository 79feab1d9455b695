#pragma once

// Putting pages and rows into the nodes that hold them.

#include "app/wire.h"

namespace keel::app {

void placeLayout(Preview& preview, scene::Node& holder, const Wire& wire);
void placeScene(Preview& preview, scene::Node& root, const Wire& wire);
void placeRows(Preview& preview, scene::Node& holder, const Wire& wire);
/// Takes out what `placeLayout` and `placeRows` have put in, and leaves the holder's own children.
void removePlaced(scene::Node& holder);

}  // namespace keel::app
