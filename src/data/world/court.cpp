#include "data/world/court.h"

namespace keel::data {
namespace {

const Listed listed{&Config_PalaceTitle, &Config_PalaceBaiguan, &Config_PalacePeriod, &Config_PalaceExpMoney};

}  // namespace

std::optional<CourtGrant> courtGrantOf(Tables& tables, int job) {
  const CourtTitle* office = tables.load(Config_PalaceTitle).find(job);
  const CourtSalary* salary = tables.load(Config_PalaceBaiguan).find(job);
  if (!office || !salary) return std::nullopt;
  return CourtGrant{office->title, *salary->rewards};
}

}  // namespace keel::data
