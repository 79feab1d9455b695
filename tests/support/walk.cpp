#include "support/walk.h"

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

void ScreenWalk::walk(const std::string& screen) {
  start_ = preview.sample();
  const std::string layout = preview.layoutOf(screen);
  look(open(screen), screen);
  const auto [tabs, openers] = tabsAndOpeners(layout);
  for (const std::string& tab : tabs) {
    if (!tapOn(screen, tab)) continue;
    if (Node* root = preview.findOpen(layout)) look(*root, screen);
  }
  for (const std::string& button : openers) {
    if (!tapOn(screen, button) || preview.finished() || Player::screen() == layout) continue;
    look(top(), screen + " > " + button);
  }
  closeAll();
  preview.sample() = start_;
}

Node& ScreenWalk::open(const std::string& screen) {
  closeAll();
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
