#include "data/captain/hero_skills.h"

#include <fmt/core.h>

namespace keel::data {
namespace {

const Listed listed{&Config_HeroSkill};

}  // namespace

double getParams(const HeroSkill& row, int n) {
  const auto index = static_cast<std::size_t>(n) - 1;
  if (const double* number = index < row.params.size() ? std::get_if<double>(&row.params[index]) : nullptr) {
    return *number;
  }
  throw DataError(fmt::format("{}: skill {}: params: no number at place {}", Config_HeroSkill.name(), row.id, n));
}

}  // namespace keel::data
