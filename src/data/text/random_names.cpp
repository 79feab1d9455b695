/*
 * Draws a name from the tables that suit the edition's language, loading each table when it is
 * drawn from.
 */
#include "data/text/random_names.h"

#include <fmt/core.h>

namespace keel::data {
namespace {

const Listed listed{&Config_LastName, &Config_ManName, &Config_WomanName, &Config_RandomName, &Config_RandomcName};

const std::string& draw(Tables& tables, const Table<NameRow>& table, std::mt19937& random) {
  const Rows<NameRow>& names = tables.load(table);
  // An empty table must be refused first, because the range below includes both ends and would run
  // from 0 to -1.
  if (names.empty())
    throw DataError(fmt::format("{}: there is no name to draw for a new admiral", tables.fileOf(table)));
  std::uniform_int_distribution<std::ptrdiff_t> place(0, std::ssize(names) - 1);
  return names.begin()[place(random)].name;
}

}  // namespace

std::string randomAdmiralName(Tables& tables, std::mt19937& random) {
  if (!tables.edition().language.starts_with("zh-")) return draw(tables, Config_RandomName, random);
  // Separate statements fix the order in which the generator is used: family name, coin toss,
  // given name.
  const std::string& family = draw(tables, Config_LastName, random);
  const bool woman = std::bernoulli_distribution()(random);
  return family + draw(tables, woman ? Config_WomanName : Config_ManName, random);
}

}  // namespace keel::data
