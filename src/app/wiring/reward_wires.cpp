/*
 * Builds wires that fill item slots, number day labels, or repeat over numbered anchors.
 */
#include "app/wiring/reward_wires.h"

#include "platform/scene/widgets.h"

namespace keel::app {

// Numbering starts at 1: "slot" with count 2 appends slot1 and slot2 after the given wires.
std::vector<Wire> withEach(std::string_view prefix, int count, const std::function<Wire(const std::string&)>& make,
                           std::vector<Wire> wires) {
  for (int n = 1; n <= count; ++n) wires.push_back(make(std::string(prefix) + std::to_string(n)));
  return wires;
}

Wire itemIn(const std::string& anchor) { return holds(anchor, kItemSlotLayout); }

Wire countsDays(std::string_view list, std::string_view textName, std::string_view unit) {
  // Captures own their strings, so the lambda never depends on the caller's views.
  return runs([path = std::string(list), name = std::string(textName), suffix = std::string(unit)](Preview&, scene::Node& root) {
    // Carries on across blocks: two blocks of three rows number 1 to 6.
    int day = 0;
    for (const auto& block : root.at(path).children()) {
      for (const auto& row : block->children()) row->at<scene::TextNode>(name).setText(std::to_string(++day) + suffix);
    }
  });
}

}  // namespace keel::app
