/*
 * Finds in the wiring of a layout which nodes to tap, taps them, and hands what then shows to a
 * callback or to a subclass's look method. forEachTabPage keeps tapping in the one root that its
 * caller gives, while forEachPanelTap builds a root for each node and ScreenWalk opens the screen
 * anew before each tap. These two also put the preview's sample state back before each tap and at
 * the end, so that one sight does not depend on those before it.
 */
#include "support/walk.h"

#include <algorithm>

#include "support/taps.h"

namespace keel::test {

using app::Wire;
using app::Wiring;
using scene::Node;

void forEachTabPage(const std::vector<Wiring>& wiring, const std::string& layout, Node& root,
                    const std::function<void()>& look) {
  for (const Wiring& each : wiring) {
    if (each.layout != layout) continue;
    for (const Wire& wire : each.wires) {
      if (wire.kind != Wire::Kind::Tabs) continue;
      for (const Wire& tab : wire.parts) {
        // Looked up anew for each tab, since an earlier tap may have rebuilt the nodes.
        Node* button = root.find(tab.node);
        if (!button || !button->onTap) continue;
        // A copy, for the tap may build again the node that holds it.
        const std::function<void()> select = button->onTap;
        select();
        look();
      }
    }
  }
}

namespace {

/// The nodes under the wires that act on a tap of their own and open nothing by their kind, through groups.
void panelTaps(const std::vector<Wire>& wires, std::vector<std::string>& nodes) {
  for (const Wire& wire : wires) {
    if (wire.kind == Wire::Kind::Group) panelTaps(wire.parts, nodes);
    const bool acts =
        wire.kind == Wire::Kind::OnTap || wire.kind == Wire::Kind::Switches || wire.kind == Wire::Kind::Toggles;
    // Two wires may name one node, and all wirings of a layout fill the same list, yet the node is
    // to be tapped once.
    if (acts && !wire.node.empty() && std::ranges::find(nodes, wire.node) == nodes.end()) nodes.push_back(wire.node);
  }
}

}  // namespace

void forEachPanelTap(app::Preview& preview, const std::string& layout, const std::function<void(Node& root)>& look) {
  std::vector<std::string> nodes;
  for (const Wiring& each : preview.wiring()) {
    if (each.layout == layout) panelTaps(each.wires, nodes);
  }
  // A copy, for sample() gives the live state, which the loop overwrites.
  const app::Sample start = preview.sample();
  const std::vector<std::string> open = preview.openLayouts();
  for (const std::string& path : nodes) {
    preview.sample() = start;
    std::unique_ptr<Node> root = preview.build(layout);
    Node* node = root->find(path);
    if (!node || !offered(*node)) continue;
    const auto tap = node->onTap;
    tap();
    preview.settle();
    if (preview.openLayouts() == open) {
      look(*root);
    } else {
      // A tap that brought up another screen or a popup is a road away, not a panel of this one.
      while (preview.openLayouts().size() > open.size()) {
        Node* opened = preview.findOpen(preview.openLayouts().back());
        // Without this way out the loop would not end when the last open layout has no node to
        // close.
        if (!opened) break;
        preview.close(*opened);
      }
    }
  }
  preview.sample() = start;
}

void ScreenWalk::walk(const std::string& screen) {
  start_ = preview.sample();
  const std::string layout = preview.layoutOf(screen);
  look(open(screen), screen);
  const auto [tabs, openers] = tabsAndOpeners(layout);
  for (const std::string& tab : tabs) {
    if (!tapOn(screen, tab)) continue;
    // The tap may have closed the screen, and then there is no page to look at.
    if (Node* root = preview.findOpen(layout)) look(*root, screen);
  }
  for (const std::string& button : openers) {
    // An OnTap wire counts as an opener though it may open nothing; the screen is then still this
    // layout and is passed over. Player:: is needed because the parameter hides the method of that
    // name.
    if (!tapOn(screen, button) || preview.finished() || Player::screen() == layout) continue;
    look(top(), screen + " > " + button);
  }
  closeAll();
  preview.sample() = start_;
}

Node& ScreenWalk::open(const std::string& screen) {
  closeAll();
  // Comes after the closing, so that whatever closing changes in the sample is undone too.
  preview.sample() = start_;
  Node& root = preview.open(screen);
  preview.settle();
  return root;
}

void ScreenWalk::closeAll() {
  while (!preview.finished()) preview.close(top());
}

bool ScreenWalk::tapOn(const std::string& screen, const std::string& path) {
  Node* node = open(screen).find(path);
  if (!node || !offered(*node)) return false;
  const auto tap = node->onTap;
  tap();
  preview.settle();
  return true;
}

std::pair<std::vector<std::string>, std::vector<std::string>> ScreenWalk::tabsAndOpeners(
    const std::string& layout) const {
  std::vector<std::string> tabs, openers;
  for (const Wiring& each : preview.wiring()) {
    if (each.layout != layout) continue;
    for (const Wire& wire : each.wires) {
      if (wire.kind == Wire::Kind::Tabs) {
        for (const Wire& tab : wire.parts) tabs.push_back(tab.node);
      } else if (wire.kind == Wire::Kind::Opens || wire.kind == Wire::Kind::GoesTo || wire.kind == Wire::Kind::OnTap) {
        openers.push_back(wire.node);
      }
    }
  }
  return {tabs, openers};
}

}  // namespace keel::test
