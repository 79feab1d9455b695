#include "data/captain/card_art.h"

namespace keel::data {

std::string campBadgeFrame(const Hero& captain) { return "heroui_country_" + std::to_string(captain.country) + ".png"; }

std::string qualityBandFrame(const Hero& captain) { return "heroui_q_" + std::to_string(captain.potential) + ".png"; }

std::optional<std::string> seasonNumberFrame(const Hero& captain) {
  constexpr int kLastDigit = 9;
  if (captain.season < 1 || captain.season > kLastDigit) return std::nullopt;
  return "artText_uiNum13" + std::to_string(captain.season) + ".png";
}

std::string shipTypeIconFrame(const Hero& captain) { return "heroui_icon_job" + std::to_string(captain.job) + ".png"; }

}  // namespace keel::data
