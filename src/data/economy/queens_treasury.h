#pragma once

// The queen's treasury. The ranking, the mail and the other materials are the server's.

#include <optional>

namespace keel::data {

/// The fertiliser that the daily mail of the treasury brings for a rank in enemy kills of the great sea battle:
/// 10 for the first, down to 1 from the 101st on. Nothing before rank 1.
std::optional<int> treasuryFertiliserFor(int rank);

}  // namespace keel::data
