#pragma once

#include <stdexcept>

namespace keel::data {

/// A table, a row or an encoded text is not what it should be. The message names the place.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A table that failed to load is needed again, or by another table: the message is that of the failure, unchanged,
/// so that one fault is reported once and as itself wherever the table is needed.
class TableFailed : public DataError {
 public:
  using DataError::DataError;
};

/// A table is required that no one has tried to load yet: loading it first may mend this.
class NotLoadedYet : public DataError {
 public:
  using DataError::DataError;
};

}  // namespace keel::data
