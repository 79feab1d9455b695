#pragma once

// The developers' memory chart: what the program holds, and what its pictures hold, a reading a second, drawn as two
// curves over the chart's frame at one point per megabyte.

#include <cstddef>
#include <deque>
#include <optional>
#include <vector>

#include "app/preview.h"

namespace keel::app {

/// The readings that span the chart's 900 points, one every `kMemoryChartStep` points: the oldest go as new ones come,
/// so that the curves scroll to the left.
inline constexpr std::size_t kMemoryChartReadings = 90;
inline constexpr double kMemoryChartStep = 10;
inline constexpr double kMemoryChartSeconds = 1;  ///< Between readings.

/// The megabytes that the program holds in memory now, its resident pages; none where the system does not say.
std::optional<double> residentMegabytes();

/// The points of a curve through readings in megabytes, the oldest at the left: one point per megabyte upwards from the
/// chart's origin.
std::vector<scene::Vec2> memoryCurve(const std::deque<double>& megabytes);

/// Lays the chart onto a screen, at a place and scale, and takes a reading every second while the screen is open: the
/// program's memory in the colour of the first legend, the pictures' in that of "pic".
scene::Node& chartMemory(Preview& preview, scene::Node& screen, scene::Vec2 place, double scale);

}  // namespace keel::app
