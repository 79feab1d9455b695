#include "data/captain/columns.h"

#include <string>

#include "data/error.h"

namespace keel::data {

void requireEntries(std::string_view field, std::size_t count, std::size_t wanted) {
  if (count == wanted) return;
  throw DataError(std::string(field) + ": has " + std::to_string(count) + " entries, not " + std::to_string(wanted));
}

}  // namespace keel::data
