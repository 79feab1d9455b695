#pragma once

#include "data/encoded.h"
#include "data/table.h"

namespace keel::data {

/// The entries of a list of resources, in their order, and the sheets among them, each once in the order first named.
/// The sheets are found as the table loads, so that the screens that load a long list do not go over it again.
struct Resources {
  std::vector<std::string> items;
  std::vector<std::string> sheets;  ///< The ".pnl" files.

  auto begin() const { return items.begin(); }
  auto end() const { return items.end(); }
  std::size_t size() const { return items.size(); }
  bool empty() const { return items.empty(); }
};

Resources parseResourceList(std::string_view text);

/// Effect files, sheets and images joined by ",": "ui/login2/login2.pnl,3001.spr". "" loads nothing.
using ResourceList = Encoded<parseResourceList>;

/// How a screen is opened by its key.
struct ScreenEntry {
  std::string csb;                           ///< The layout's path, with a file extension after it.
  std::variant<bool, std::string> hasLogic;  ///< true for the logic under the entry's own key, or another logic key.
  std::string name;                          ///< The key again.
  std::optional<bool> needAction;            ///< It opens with the popup animation.
  ResourceList res;                          ///< What to load before the layout is built.
  std::optional<bool> showLoading;
  std::optional<bool> getMissionInfo;
  std::optional<bool> keyBackClosed;  ///< The back key closes it, if Config_Sys.isClientKeyBack is on.

  std::string_view layoutPath() const;
};
KEEL_FIELDS(ScreenEntry, csb, hasLogic, name, needAction, res, showLoading, getMissionInfo, keyBackClosed);

/// The screen entries by key, and beside them the resource list LOGINGAME_PRELOADRES.
using ScreenRegistry = std::map<std::string, std::variant<ScreenEntry, ResourceList>, std::less<>>;

void checkScreenNames(ScreenRegistry& registry, Tables& tables);

inline constexpr Document<ScreenRegistry> Config_UI{"Config_UI", checkScreenNames};

const ScreenEntry* findScreen(const ScreenRegistry& registry, std::string_view key);
std::vector<const ScreenEntry*> screenEntries(const ScreenRegistry& registry);
/// Why a screen's key or layout path cannot name a file inside a folder: it is empty, absolute or holds "..".
/// None where it can.
std::optional<std::string> folderEscape(std::string_view name);

/// What is loaded when the player enters the game.
const ResourceList& preloadList(const ScreenRegistry& registry);

}  // namespace keel::data
