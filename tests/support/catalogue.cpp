/*
 * Gathers names of screens and layouts from the screen registry and the wiring, so that tests can
 * run over them. The functions build on each other: screensAndPages starts from everyScreen and
 * adds those of the wiredLayouts that no screen led to. MarkedLayouts builds a second catalogue
 * whose roots carry a number in their tag, which leads from a built node back to its layout's
 * path.
 */
#include "support/catalogue.h"

#include "layout/description.h"
#include "support/player.h"

namespace keel::test {

void addOpened(const std::vector<app::Wire>& wires, std::set<std::string>& screens) {
  for (const app::Wire& wire : wires) {
    if (wire.kind == app::Wire::Kind::Opens || wire.kind == app::Wire::Kind::GoesTo) screens.insert(wire.target);
    // Parts are searched whatever the kind of the wire that holds them.
    addOpened(wire.parts, screens);
  }
}

std::set<std::string> everyScreen(const data::ScreenRegistry& registry) {
  std::set<std::string> screens;
  for (const data::ScreenEntry* entry : screenEntries(registry)) screens.insert(entry->name);
  for (const app::Wiring& wiring : app::allWiring()) addOpened(wiring.wires, screens);
  return screens;
}

std::vector<std::string> tabButtonsOf(std::string_view layout) {
  std::vector<std::string> buttons;
  for (const app::Wiring& wiring : app::allWiring()) {
    if (wiring.layout != layout) continue;
    for (const app::Wire& wire : wiring.wires) {
      if (wire.kind != app::Wire::Kind::Tabs) continue;
      for (const app::Wire& tab : wire.parts) buttons.push_back(tab.node);
    }
  }
  return buttons;
}

std::set<std::string> wiredLayouts(app::Preview& preview, const std::set<std::string>& screens) {
  std::set<std::string> layouts;
  for (const std::string& screen : screens) {
    try {
      layouts.insert(preview.layoutOf(screen));
    } catch (const layout::LayoutError&) {  // a registry entry of a layout that is not Keel's
    }
  }
  for (const app::Wiring& wiring : app::allWiring()) layouts.insert(wiring.layout);
  return layouts;
}

std::set<std::string> screensAndPages() {
  std::set<std::string> shown = everyScreen();
  Player player;
  std::set<std::string> ofScreens;
  for (const std::string& screen : shown) {
    try {
      ofScreens.insert(player.preview.layoutOf(screen));
    } catch (const layout::LayoutError&) {  // a registry entry of a layout that is not Keel's
    }
  }
  for (const std::string& layout : wiredLayouts(player.preview, shown)) {
    // A layout that a screen's name led to is not added again under its own path.
    if (!ofScreens.contains(layout)) shown.insert(layout);
  }
  return shown;
}

MarkedLayouts::MarkedLayouts() : paths_(layout::layouts().paths()) {
  for (std::size_t index = 0; index < paths_.size(); ++index) {
    catalogue_.add(paths_[index], [path = paths_[index], index] {
      layout::Description marked = layout::layouts().at(path).description();
      // The layout at index 3 gets the tag 900000003; layoutOf takes kMark away and finds
      // paths_[3].
      marked.common.tag = kMark + static_cast<int>(index);
      return layout::Element(marked);
    });
  }
}

const std::string* MarkedLayouts::layoutOf(const scene::Node& node) const {
  if (!node.tag || *node.tag < kMark) return nullptr;
  return &paths_.at(static_cast<std::size_t>(*node.tag - kMark));
}

const scene::Node& MarkedLayouts::bare(const std::string& path) {
  auto& built = bare_[path];
  // A path asked for the first time has a null entry here. Later calls return the same node, which
  // this object owns.
  if (!built) built = catalogue_.create(path);
  return *built;
}

}  // namespace keel::test
