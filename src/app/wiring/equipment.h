#pragma once

// What the equipment's pages work out for a part, which other screens show too.

#include <string>
#include <vector>

namespace keel::app {

class Preview;

/// Whether a spare piece held is recommended for a part, raising its base above the piece that it wears: the part's
/// "something to do", which its slot's red dot and the replace button's dot mark alike.
bool spareToWearOn(Preview& preview, int part);

/// The attribute lines of a piece that no part wears, as the bag's details panel shows them: its base on each attribute
/// that the parts carry, the amount that its quality gives, one line an attribute in the order of the parts that first
/// carry it ("방어력 +30").
std::vector<std::string> pieceBaseLines(Preview& preview, int piece);

}  // namespace keel::app
