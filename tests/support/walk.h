#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "support/player.h"

namespace keel::test {

/// Selects in turn each tab that the wiring of a layout gives a root built of it, as its tap does, and looks at the
/// root after each, so that the pages behind the tabs are seen one after another.
void forEachTabPage(const std::vector<app::Wiring>& wiring, const std::string& layout, scene::Node& root,
                    const std::function<void()>& look);

/// Taps in turn each node to which the wiring of a layout gives an action of its own on a tap, other than a tab or a
/// button that opens another screen, each on a root built afresh on the sample state that the look began at, and looks
/// at that root after each tap that left the screens open as they were: a panel that a tap brings up inside the same
/// screen, such as a page behind a button that is wired as a tab is not, is seen as a tab's page is.
void forEachPanelTap(app::Preview& preview, const std::string& layout,
                     const std::function<void(scene::Node& root)>& look);

/// A player who looks at a screen as a user comes upon it: as it opens, at each page behind its tabs, and at each
/// screen that its buttons open or that a tap brings up, each from the screen opened afresh on the state that the walk
/// began at, so that no claim of one look leaks into the next.
class ScreenWalk : public Player {
 public:
  using Player::Player;
  ScreenWalk(const ScreenWalk&) = delete;
  ScreenWalk& operator=(const ScreenWalk&) = delete;
  virtual ~ScreenWalk() = default;

  /// Walks a screen, by registry key or layout path, and looks at each sight of it.
  void walk(const std::string& screen);

 protected:
  /// One sight: the root on show, and the road to it, the screen's key alone or followed by " > " and the node tapped.
  virtual void look(scene::Node& root, const std::string& road) = 0;

 private:
  scene::Node& open(const std::string& screen);
  void closeAll();
  /// Opens a screen afresh and taps a node of it, if a finger can: it shows, takes touches and answers, and is not a
  /// disabled button.
  bool tapOn(const std::string& screen, const std::string& path);
  /// The nodes that the wiring of a layout makes tabs, and those that open other screens or act on a tap, which may
  /// open one.
  std::pair<std::vector<std::string>, std::vector<std::string>> tabsAndOpeners(const std::string& layout) const;

  app::Sample start_;
};

}  // namespace keel::test
