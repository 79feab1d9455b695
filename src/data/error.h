#pragma once

#include <stdexcept>

namespace keel::data {

/// A table, a row or an encoded text is not what it should be. The message names the place.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace keel::data
