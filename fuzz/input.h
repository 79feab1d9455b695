#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "data/error.h"

namespace keel::fuzz {

inline std::string_view textOf(const std::uint8_t* bytes, std::size_t size) {
  return {reinterpret_cast<const char*>(bytes), size};
}

/// Bad input may be refused with a `Refusal`. Any other exception is a fault, and ends the run.
template <class Refusal = data::DataError, class Action>
void mayRefuse(Action action) {
  try {
    action();
  } catch (const Refusal&) {
  }
}

}  // namespace keel::fuzz
