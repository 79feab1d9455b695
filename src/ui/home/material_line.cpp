/*
 * Puts a half-size item slot between a caption ending at `x` and a count starting 60 further
 * right.
 */
#include "ui/home/material_line.h"

namespace keel::ui {

Element materialLine(const Element& caption, std::string_view slot, const Element& count, double x, double y) {
  return group({
      caption.anchorRight().at(x, y),
      itemSlot(slot).scale(0.5).at(x + 30, y),
      count.anchorLeft().at(x + 60, y),
  });
}

}  // namespace keel::ui
