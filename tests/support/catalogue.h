#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/preview.h"
#include "app/wire.h"
#include "data/config/screens.h"
#include "layout/catalogue.h"
#include "platform/scene/node.h"
#include "support/fixtures.h"

namespace keel::test {

/// Adds to `screens` the screen of every wire, nested ones included, that opens one or goes to one.
void addOpened(const std::vector<app::Wire>& wires, std::set<std::string>& screens);

/// Every screen that the registry holds, and every screen that a wire opens.
std::set<std::string> everyScreen(const data::ScreenRegistry& registry = shipped(data::Config_UI));

/// The buttons of the tabs that a layout's wiring gives, by their name paths, in the order of its groups of tabs.
std::vector<std::string> tabButtonsOf(std::string_view layout);

/// Every layout that has wiring, and the layout of every screen of `screens` that is Keel's.
std::set<std::string> wiredLayouts(app::Preview& preview, const std::set<std::string>& screens = everyScreen());

/// Every screen, and every wired page or row that no screen's key names, such as a page behind a tab: the guild's camp
/// shows in the guild's screen.
std::set<std::string> screensAndPages();

/// The project's layouts, each root tagged with its place among them above a mark, far above any tag that a layout
/// gives, so that a built node can be told by the layout whose root it is: as a screen, a page behind a tab or a row.
class MarkedLayouts {
 public:
  static constexpr int kMark = 900'000'000;

  MarkedLayouts();

  const layout::Catalogue& catalogue() const { return catalogue_; }

  /// The layout whose root a node is, if it is one.
  const std::string* layoutOf(const scene::Node& node) const;

  /// A layout as its description alone builds it, kept once built.
  const scene::Node& bare(const std::string& path);

 private:
  std::vector<std::string> paths_;
  layout::Catalogue catalogue_;
  std::map<std::string, std::unique_ptr<scene::Node>> bare_;
};

}  // namespace keel::test
