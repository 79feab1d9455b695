#include "data/captain/card_art.h"

namespace keel::data {

std::string campBadgeFrame(const Hero& captain) { return "heroui_country_" + std::to_string(captain.country) + ".png"; }

std::string qualityBandFrame(const Hero& captain) { return "heroui_q_" + std::to_string(captain.potential) + ".png"; }

}  // namespace keel::data
