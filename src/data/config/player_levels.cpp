#include "data/config/player_levels.h"

#include "data/bands.h"

namespace keel::data {
namespace {

const Listed listed{&Config_PlayerExp, &Config_ExpAddRate};

}  // namespace

const ExpRateBand* expRateBand(const Rows<ExpRateBand>& bands, int playerLv) {
  return bandOf(bands, &ExpRateBand::minLv, &ExpRateBand::maxLv, playerLv);
}

}  // namespace keel::data
