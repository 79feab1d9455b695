/*
 * Checks and reads the screen registry, whose values are either screen entries or resource lists.
 * Resource texts are split and their paths vetted as they are parsed, and checkScreenNames
 * compares each entry with its key. The finders then hand out pointers and references into the
 * registry, which must outlive them.
 */
#include "data/config/screens.h"
#include "data/text/utf8.h"

#include <fmt/core.h>

#include <algorithm>
#include <unordered_set>

namespace keel::data {
namespace {

const Listed listed{&Config_UI};

template <class Member>
const Member* findMember(const ScreenRegistry& registry, std::string_view key) {
  // Null means either that the key is absent or that it holds the other kind of member.
  const auto found = registry.find(key);
  return found == registry.end() ? nullptr : std::get_if<Member>(&found->second);
}

}  // namespace

Resources parseResourceList(std::string_view text) {
  Resources list;
  if (text.empty()) return list;
  std::unordered_set<std::string_view> sheets;
  for (const std::string_view item : split(text, ',')) {
    // An empty piece, as in "a.spr,,b.spr", refuses the whole text; only a wholly empty text is a
    // valid empty list.
    if (item.empty()) refuseText(text, "a list of resources");
    // An entry names a file inside the art folder, as a layout's path does.
    if (const auto escape = folderEscape(item)) throw DataError(fmt::format("\"{}\" {}", brief(item), *escape));
    list.items.emplace_back(item);
    // The insert succeeds only the first time, so "a.pnl,b.spr,a.pnl" gives three items but one
    // sheet.
    if (item.ends_with(".pnl") && sheets.insert(item).second) list.sheets.emplace_back(item);
  }
  return list;
}

// "ui/bag.csb" gives "ui/bag"; without a dot the whole text is returned. The view points into csb,
// so it must not outlive the entry.
std::string_view ScreenEntry::layoutPath() const { return std::string_view(csb).substr(0, csb.rfind('.')); }

void checkScreenNames(ScreenRegistry& registry, Tables&) {
  for (const auto& [key, member] : registry) {
    const auto* entry = std::get_if<ScreenEntry>(&member);
    if (entry && entry->name != key)
      throw DataError(fmt::format("{}: name: \"{}\" is not the key", brief(key), brief(entry->name)));
  }
}

// The result is a phrase that completes a message after the quoted name. Whole steps are compared,
// so "a/../b" is refused while "a..b" passes.
std::optional<std::string> folderEscape(std::string_view name) {
  if (name.empty()) return "is empty";
  if (name.front() == '/') return "is absolute";
  const std::vector<std::string_view> steps = split(name, '/');
  if (std::ranges::find(steps, "..") != steps.end()) return "holds \"..\"";
  return std::nullopt;
}

const ScreenEntry* findScreen(const ScreenRegistry& registry, std::string_view key) {
  return findMember<ScreenEntry>(registry, key);
}

std::vector<const ScreenEntry*> screenEntries(const ScreenRegistry& registry) {
  std::vector<const ScreenEntry*> entries;
  for (const auto& [key, member] : registry) {
    if (const auto* entry = std::get_if<ScreenEntry>(&member)) entries.push_back(entry);
  }
  return entries;
}

const ResourceList& preloadList(const ScreenRegistry& registry) {
  const auto* list = findMember<ResourceList>(registry, "LOGINGAME_PRELOADRES");
  if (!list) throw DataError("Config_UI has no resource list LOGINGAME_PRELOADRES, which every screen loads first");
  return *list;
}

}  // namespace keel::data
