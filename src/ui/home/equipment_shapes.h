#pragma once

// Shapes that the equipment page, its tabs and its popups share.

#include "ui/shapes.h"

namespace keel::ui {

/// Where the eight parts stand: two columns of four.
struct EquipmentColumns {
  double left;
  double right;
  double top;
  double pitch;

  /// The centre of the slot of a part, 1 to 8.
  Vec2 of(int part) const;
};

/// The two layers of a slot over its `iconBack`: the picture of its part, and the item.
Element equipmentPartPicture(int part, int quality);
Element equipmentSlot(std::string_view name);

/// The back of one of the page's right-hand tabs, 438 wide, up and to the right of the tab's origin.
Element equipmentTabWell(std::string_view name, double height);
/// The places of the two buttons that hang under it.
inline constexpr Vec2 kEquipmentTabLeftButton{110, -32};
inline constexpr Vec2 kEquipmentTabRightButton{328, -32};

/// `Image_1`, the back of a row that offers an item, 408×110.
Element equipmentRowBack();
/// One of the lines under the item's name in such a row.
Element equipmentRowLine(std::string_view name, std::string_view words);

}  // namespace keel::ui
