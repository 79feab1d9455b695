#pragma once

// What the captain tables share in reading their rows.

#include <cstddef>
#include <string_view>

namespace keel::data {

/// Refuses a row whose field does not hold as many entries as it must.
void requireEntries(std::string_view field, std::size_t count, std::size_t wanted);

}  // namespace keel::data
