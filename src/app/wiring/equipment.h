#pragma once

// What the equipment's pages work out for a part, which other screens show too.

namespace keel::app {

class Preview;

/// Whether a spare piece held is recommended for a part, raising its base above the piece that it wears: the part's
/// "something to do", which its slot's red dot and the replace button's dot mark alike.
bool spareToWearOn(Preview& preview, int part);

}  // namespace keel::app
