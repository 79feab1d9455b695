/*
 * Finds the experience band that covers a player level, and words all the bands as one Korean
 * sentence.
 */
#include "data/config/player_levels.h"

#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "data/bands.h"

namespace keel::data {
namespace {

const Listed listed{&Config_PlayerExp, &Config_ExpAddRate};

}  // namespace

const ExpRateBand* expRateBand(const Rows<ExpRateBand>& bands, int playerLv) {
  return bandOf(bands, &ExpRateBand::minLv, &ExpRateBand::maxLv, playerLv);
}

std::string worldBonusLine(const Rows<ExpRateBand>& bands) {
  std::vector<std::string> parts;
  for (const ExpRateBand& band : bands) {
    // A band from 1 to 5 leads with "1~5", one from 6 to 6 with "6".
    const std::string lead =
        band.minLv == band.maxLv ? std::to_string(band.minLv) : fmt::format("{}~{}", band.minLv, band.maxLv);
    parts.push_back(fmt::format("{} 높으면 {}%", lead, band.rate));
  }
  // Without this return, an empty table would yield the sentence with a gap where the bands
  // belong.
  if (parts.empty()) return "";
  return fmt::format("월드 레벨이 나의 레벨보다 {}의 추가 경험치를 받습니다.", fmt::join(parts, ", "));
}

}  // namespace keel::data
