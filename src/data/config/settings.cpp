#include "data/config/settings.h"

#include <algorithm>

namespace keel::data {
namespace {

const Listed listed{&Config_Sys};

}  // namespace

bool SystemSettings::hidesCharge(int price) const { return std::ranges::count(hideCharges, price) > 0; }

void chooseServiceAddresses(SystemSettings& settings, Tables& tables) {
  if (settings.windows && tables.edition().platform == "windows") {
    static_cast<ServiceAddresses&>(settings) = *settings.windows;
  }
  settings.windows.reset();
}

}  // namespace keel::data
