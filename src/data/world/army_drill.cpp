#include "data/world/army_drill.h"

namespace keel::data {
namespace {

const Listed listed{&Config_SanJunNpcStrength};

}  // namespace

}  // namespace keel::data
