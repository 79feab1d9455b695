/*
 * Maps enumerators to their names and back, by their position in the list text that declares them.
 */
#include "data/skill/names.h"

#include <algorithm>

#include "data/encoded.h"

namespace keel::data::skill {
namespace {

std::vector<std::string_view> namesIn(std::string_view list) {
  std::vector<std::string_view> names = split(list, ',');
  // Cuts the space after a comma. The views point into constant text, so the static tables below
  // can keep them.
  for (std::string_view& name : names) name.remove_prefix(name.find_first_not_of(' '));
  return names;
}

}  // namespace

std::string_view nameOf(Key key) {
  static const std::vector<std::string_view> names = namesIn(kKeyList);
  // The enumerators count from 0 without gaps, so the value is the index.
  return names[static_cast<std::size_t>(key)];
}

std::string_view nameOf(Attribute attribute) {
  static const std::vector<std::string_view> names = namesIn(kAttributeList);
  return names[static_cast<std::size_t>(attribute)];
}

std::optional<Attribute> attributeNamed(std::string_view name) {
  static const std::vector<std::string_view> names = namesIn(kAttributeList);
  const auto found = std::ranges::find(names, name);
  if (found == names.end()) return std::nullopt;
  return static_cast<Attribute>(found - names.begin());
}

}  // namespace keel::data::skill
