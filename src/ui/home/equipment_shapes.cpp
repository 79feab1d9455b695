/*
 * Builds the pieces that the equipment layouts have in common, so that slots, rows and tab backs
 * look alike wherever they appear.
 */
#include "ui/home/equipment_shapes.h"

#include <algorithm>
#include <array>

namespace keel::ui {

Vec2 EquipmentColumns::of(int part) const {
  // Down the left column, then down the right one.
  constexpr std::array kParts{1, 7, 3, 5, 4, 2, 6, 8};
  // Part 6 has index 6, so it stands in the right column, two pitches down. A part outside 1 to 8
  // gives index 8 and lands on the place of part 4.
  const int place = static_cast<int>(std::ranges::find(kParts, part) - kParts.begin());
  return {place < 4 ? left : right, top - pitch * (place % 4)};
}

Element equipmentPartPicture(int part, int quality) {
  // The back and the light are centred on half the picture's size, so they follow when part 3 is
  // one unit larger.
  const Size size = part == 3 ? Size{83, 84} : Size{82, 83};
  const Vec2 middle{size.width / 2, size.height / 2};
  return image(numbered("Image_e", part), numbered("playerSys_zbh", part, ".png")).size(size.width, size.height).children({
      image(numbered("Image_e", part, "_bg"), numbered("common2_icon", quality, ".png")).size(88, 88).at(middle),
      image(numbered("Image_e", part, "_bg_light"), numbered("common_quality_", quality, ".png")).size(80, 80).at(middle),
  });
}

Element equipmentSlot(std::string_view name) { return nested(name, "ui/home/PlayerSysEquipNode"); }

Element equipmentTabWell(std::string_view name, double height) {
  return blockBack(name, 438, height);
}

Element equipmentRowBack() { return listRowBack("Image_1", 408, 110); }

Element equipmentRowLine(std::string_view name, std::string_view words) {
  return text(name, words).fontSize(22).colour(kCream).anchorLeft();
}

}  // namespace keel::ui
