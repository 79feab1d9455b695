/*
 * Puts the windows addresses over the general ones on that platform, and drops the block on every
 * platform.
 */
#include "data/config/settings.h"

namespace keel::data {
namespace {

const Listed listed{&Config_Sys};

}  // namespace

void chooseServiceAddresses(SystemSettings& settings, Tables& tables) {
  if (settings.windows && tables.edition().platform == "windows") {
    // The cast limits the assignment to the base's fields, leaving the other settings alone.
    static_cast<ServiceAddresses&>(settings) = *settings.windows;
  }
  settings.windows.reset();
}

}  // namespace keel::data
