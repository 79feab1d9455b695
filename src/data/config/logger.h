#pragma once

#include <string_view>

namespace keel::data {

/// Where the lookups report. The game implements it.
class Logger {
 public:
  /// A fault. If this returns, the lookup goes on without what it missed.
  virtual void throwError(std::string_view message) = 0;
  /// A note.
  virtual void out(std::string_view message) = 0;

 protected:
  ~Logger() = default;
};

}  // namespace keel::data
