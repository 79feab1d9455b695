#pragma once

// What the dialogs that ask "how many?" have in common, in the bag and in the shops.

#include "ui/shapes.h"

namespace keel::ui {

/// The names of a quantity row's controls.
struct QuantityNames {
  std::string_view minus = "sub";
  std::string_view number = "num1";
  std::string_view plus = "add";
};

/// The chosen number in its frame, between a minus and a plus button; the frame is put on `centre`.
Element quantityRow(const Element& frame, std::string_view number, Vec2 centre, const QuantityNames& names = {},
                    double plusScale = 1);

/// The two buttons along the bottom of such a dialog: cancel on the left, `Button_21_Copy` on the right.
Element cancelOrConfirmQuantity(std::string_view cancel, double dialogWidth);

}  // namespace keel::ui
