#include "ui/farm/building_shapes.h"

namespace keel::ui {

Element buildingLevelMark(std::string_view name) { return image(name, "artText_zhuLv.png").size(38, 24); }

Element buildingCaption(std::string_view name, std::string_view words) { return text(name, words).colour(kTan).anchorLeft(); }

Element buildingValue(std::string_view name, std::string_view words) { return text(name, words).colour(kIvory).anchorLeft(); }

Element buildingCommand(std::string_view name, const Element& words, double width) {
  return button(name, "common__kongjian1.png").size(width, 66).children({words.at(width / 2, 33)});
}

}  // namespace keel::ui
