#include "data/skill/mount_effects.h"

#include <fmt/core.h>

#include "data/encoded.h"

namespace keel::data::skill {
namespace {

using Pair = std::array<double, 2>;

constexpr std::size_t kFieldCount = 12;

bool isPairField(std::size_t index) { return index == 4 || index == 8; }

PackedSkillFields splitFields(std::string_view text) {
  PackedSkillFields fields;
  for (const std::string_view field : splitExactly(text, ',', kFieldCount, "twelve fields")) {
    if (isPairField(fields.size())) {
      const auto halves = splitExactly(field, '_', 2, "rate_amount");
      fields.emplace_back(Pair{parseNumber(halves[0]), parseNumber(halves[1])});
    } else {
      fields.emplace_back(parseNumber(field));
    }
  }
  return fields;
}

bool isWellFormed(const PackedSkillFields& fields) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (std::holds_alternative<Pair>(fields[i]) != isPairField(i)) return false;
  }
  return fields.size() == kFieldCount;
}

[[noreturn]] void refuse(const HeroSkill& row, std::string_view problem) {
  throw DataError(fmt::format("{}: skill {}: params: {}", Config_HeroSkill.name(), row.id, problem));
}

const PackedSkillFields& fieldsOf(const HeroSkill& row) {
  const auto* fields = row.params.empty() ? nullptr : std::get_if<PackedSkillFields>(&row.params.front());
  if (!fields || !isWellFormed(*fields)) refuse(row, "the first entry must hold the twelve effects of a mount");
  return *fields;
}

}  // namespace

void unpackMountEffects(HeroSkill& row) {
  if (const auto* text = row.params.empty() ? nullptr : std::get_if<std::string>(&row.params.front())) {
    try {
      row.params.front() = splitFields(*text);
    } catch (const DataError& error) {
      refuse(row, error.what());
    }
  }
  fieldsOf(row);
}

MountEffects mountEffectsOf(const HeroSkill& row) {
  const PackedSkillFields& fields = fieldsOf(row);
  const auto number = [&](std::size_t field) { return std::get<double>(fields[field - 1]); };
  const Pair& shield = std::get<Pair>(fields[4]);
  const Pair& moraleCut = std::get<Pair>(fields[8]);
  return {number(1), number(2), number(3),    number(4),    shield[0],  shield[1],  number(6),
          number(7), number(8), moraleCut[0], moraleCut[1], number(10), number(11), number(12)};
}

}  // namespace keel::data::skill
