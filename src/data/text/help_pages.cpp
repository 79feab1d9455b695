/*
 * Gathers help entries under their headings and holds the entries' descriptions to the markup
 * rules.
 */
#include "data/text/help_pages.h"
#include "data/text/markup.h"

#include <algorithm>

namespace keel::data {

void checkHelpLines(Rows<HelpEntry>& entries, Tables&) { requireColorMarkup(entries, &HelpEntry::desc, "desc"); }
namespace {

const Listed listed{&Config_boatDesc, &Config_captainDesc};

}  // namespace

std::vector<HelpGroup> helpGroups(const Rows<HelpEntry>& entries) {
  std::vector<HelpGroup> groups;
  for (const HelpEntry& entry : entries) {
    // For headings A, B, A the third entry is skipped: where() collected both A rows at the first.
    if (std::ranges::find(groups, entry.name, &HelpGroup::name) != groups.end()) continue;
    groups.push_back({entry.name, entries.where(&HelpEntry::name, entry.name)});
  }
  return groups;
}

}  // namespace keel::data
