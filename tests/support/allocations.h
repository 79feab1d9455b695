#pragma once

#include <cstddef>

namespace keel::test {

/// How often this thread has called `new` so far.
std::size_t allocationCount();

}  // namespace keel::test
