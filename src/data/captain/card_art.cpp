/*
 * Turns fields of a captain's or rank's row into picture names, mostly by setting a number between
 * a fixed prefix and suffix. Rank colours pass through bandColour first, so both rank bands agree
 * on a colour out of range. Camp, grade and job go in as they stand, while a season outside one
 * digit yields no name.
 */
#include "data/captain/card_art.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace keel::data {

std::string campBadgeFrame(const Hero& captain) { return "heroui_country_" + std::to_string(captain.country) + ".png"; }

std::string qualityBandFrame(const Hero& captain) { return "heroui_q_" + std::to_string(captain.potential) + ".png"; }

std::string aptitudeGradeLabelFrame(const Rows<Hero>& heroes, int showPotential) {
  // A tie for the highest still counts as top, as only a strictly greater aptitude rules it out.
  const bool top =
      std::ranges::none_of(heroes, [showPotential](const Hero& other) { return other.showPotential > showPotential; });
  return top ? "artText2__captain_S.png" : "artText2__captain_B.png";
}

std::string nameBandFrame(const Hero& captain) { return "heroui_qqq" + std::to_string(captain.potential) + ".png"; }

namespace {

constexpr int kBandColours = 5;

// Colour 0 becomes 1 and 7 becomes 5, which keeps headBandFrame's index within its array.
int bandColour(const HeroRank& rank) { return std::clamp(rank.color, 1, kBandColours); }

}  // namespace

std::string headBandFrame(const HeroRank& rank) {
  static constexpr std::array<std::string_view, kBandColours> kColours = {"green", "blue", "purple", "orange", "red"};
  return "common2_bg_cw_" + std::string(kColours[static_cast<std::size_t>(bandColour(rank) - 1)]) + ".png";
}

std::string portraitBandFrame(const HeroRank& rank) { return "heroui_qqq" + std::to_string(bandColour(rank)) + ".png"; }

std::optional<std::string> seasonNumberFrame(const Hero& captain) {
  constexpr int kLastDigit = 9;
  if (captain.season < 1 || captain.season > kLastDigit) return std::nullopt;
  return "artText_uiNum13" + std::to_string(captain.season) + ".png";
}

std::string shipTypeIconFrame(const Hero& captain) { return "heroui_icon_job" + std::to_string(captain.job) + ".png"; }

}  // namespace keel::data
