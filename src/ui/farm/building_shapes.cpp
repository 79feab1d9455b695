/*
 * Puts the given words at the middle of a button, whatever its width.
 */
#include "ui/farm/building_shapes.h"

namespace keel::ui {

Element buildingCommand(std::string_view name, const Element& words, double width) {
  return button(name, "common__kongjian1.png").size(width, 66).children({words.at(width / 2, 33)});
}

}  // namespace keel::ui
