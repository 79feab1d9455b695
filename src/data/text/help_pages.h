#pragma once

#include "data/table.h"

namespace keel::data {

struct HelpEntry {
  int id;
  std::string name;   ///< The heading of its group.
  std::string name1;  ///< Its own title.
  std::string desc;   ///< Numbered lines, in ColorMarkup.
};
KEEL_FIELDS(HelpEntry, id, name, name1, desc);

/// Refuses lines that are not ColorMarkup, in which a screen would drop an underscore.
void checkHelpLines(Rows<HelpEntry>& entries, Tables&);

/// The help on the main ship's cabins.
inline constexpr Table<HelpEntry> Config_boatDesc{"Config_boatDesc", &HelpEntry::id, checkHelpLines};
/// The help on captains and the rules of battle.
inline constexpr Table<HelpEntry> Config_captainDesc{"Config_captainDesc", &HelpEntry::id, checkHelpLines};

struct HelpGroup {
  std::string_view name;
  std::vector<const HelpEntry*> entries;
};

/// The entries under their headings, in the order in which the headings first occur.
std::vector<HelpGroup> helpGroups(const Rows<HelpEntry>& entries);

}  // namespace keel::data
