/*
 * Splits an entry at its underscore into a named amount or two whole numbers.
 */
#include "data/attributes.h"

namespace keel::data {

AttribBonus parseAttribBonus(std::string_view text) {
  constexpr std::string_view kForm = "attribute_amount";
  const auto parts = splitExactly(text, '_', 2, kForm);
  // Two parts can still leave the name blank, as in "_563".
  if (parts[0].empty()) refuseText(text, kForm);
  return {std::string(parts[0]), parseNumber(parts[1])};
}

SkillAtLevel parseSkillAtLevel(std::string_view text) {
  const auto parts = splitExactly(text, '_', 2, "skill_level");
  return {parseInt(parts[0]), parseInt(parts[1])};
}

}  // namespace keel::data
