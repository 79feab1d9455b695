#pragma once

// The pass that checks rows against each other. Loading does not: a table is read without those that it names.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/table.h"

namespace keel::data {

/// One line for each item, captain, skill, port, screen or battle scene that a row names but that does not exist:
/// "data/Config_City.json: row 2: award: Config_Item has no row 21099". `layoutPaths` are the layouts that there are.
///
/// Rewards, skills at a level and the columns `itemId`, `heroId`, `skillId` and `battleFieldId` are found in any table;
/// another column of ids needs a line in references.cpp. The ids of NPCs, stages and drop groups may stay open, but for
/// the stages that a screen starts a battle on: the ports' hunts and fight stages, the level battles' stages, the
/// adventure book's challenges and the trade battles. A table that does not load adds its error, and the rest are
/// checked all the same.
/// A reward list that a screen shows in a fixed number of places, its template's: a longer list would show its first
/// entries and pay them all, so `referenceFaults` reports a row whose list is longer. `places` are those of the screen
/// that has the fewest. A table whose rows go to several screens by a column, such as a ranking's rewards by their
/// event's type, is bounded for the rows of one screen: those whose `whereField` holds `whereValue`.
struct ShownInPlaces {
  std::string_view table;
  std::string_view field;
  std::size_t places;
  std::string_view whereField = {};
  int whereValue = 0;
};

std::span<const ShownInPlaces> shownInPlaces();

std::vector<std::string> referenceFaults(Tables& tables, std::span<const std::string> layoutPaths);

}  // namespace keel::data
