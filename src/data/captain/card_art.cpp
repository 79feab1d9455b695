#include "data/captain/card_art.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace keel::data {

std::string campBadgeFrame(const Hero& captain) { return "heroui_country_" + std::to_string(captain.country) + ".png"; }

std::string qualityBandFrame(const Hero& captain) { return "heroui_q_" + std::to_string(captain.potential) + ".png"; }

std::string nameBandFrame(const Hero& captain) { return "heroui_qqq" + std::to_string(captain.potential) + ".png"; }

std::string headBandFrame(const Hero& captain) {
  static constexpr std::array<std::string_view, 5> kColours = {"green", "blue", "purple", "orange", "red"};
  const int grade = std::clamp(captain.potential, 1, static_cast<int>(kColours.size()));
  return "common2_bg_cw_" + std::string(kColours[static_cast<std::size_t>(grade - 1)]) + ".png";
}

std::optional<std::string> seasonNumberFrame(const Hero& captain) {
  constexpr int kLastDigit = 9;
  if (captain.season < 1 || captain.season > kLastDigit) return std::nullopt;
  return "artText_uiNum13" + std::to_string(captain.season) + ".png";
}

std::string shipTypeIconFrame(const Hero& captain) { return "heroui_icon_job" + std::to_string(captain.job) + ".png"; }

}  // namespace keel::data
