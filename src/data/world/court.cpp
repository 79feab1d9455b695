#include "data/world/court.h"

namespace keel::data {
namespace {

const Listed listed{&Config_PalaceTitle, &Config_PalaceBaiguan, &Config_PalacePeriod, &Config_PalaceExpMoney};

}  // namespace

int courtLevelExp(int lv) {
  // Half steps round up: ceil(1.5 * n) is n + ceil(n / 2).
  const auto risen = [](int steps) { return steps + (steps + 1) / 2; };
  return lv <= 7 ? 15 + risen(lv - 1) : 24 + risen((lv - 7) / 2);
}

std::optional<CourtGrant> courtGrantOf(Tables& tables, int job) {
  const CourtTitle* office = tables.load(Config_PalaceTitle).find(job);
  const CourtSalary* salary = tables.load(Config_PalaceBaiguan).find(job);
  if (!office || !salary) return std::nullopt;
  return CourtGrant{office->title, *salary->rewards};
}

}  // namespace keel::data
