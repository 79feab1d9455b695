/*
 * Makes wings and ribbons with one helper, which anchors a half at its right edge and adds a
 * mirrored copy, so both meet at the group's origin.
 */
#include "ui/battle/victory_shapes.h"

namespace keel::ui {
namespace {

Element mirrorPair(const std::string& name, std::string_view frame, double width, double height) {
  const Element left = image(name, frame).size(width, height).anchorRight();
  return group({left, left.named(name + "_0").mirrored()});
}

}  // namespace

Element victoryWings(const std::string& name, std::string_view frame) { return mirrorPair(name, frame, 310, 121); }

Element victoryRibbons() { return mirrorPair("Image_1", "common_silk_1.png", 351, 177); }

}  // namespace keel::ui
