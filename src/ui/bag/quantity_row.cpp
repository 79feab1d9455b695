/*
 * Builds the number row and the button pair from a centre or a dialog width, so the callers choose
 * where they stand.
 */
#include "ui/bag/quantity_row.h"

namespace keel::ui {

Element quantityRow(const Element& frame, std::string_view number, Vec2 centre, const QuantityNames& names, double plusScale) {
  constexpr double kReach = 84;
  return group({
      frame.at(centre),
      plusButton(names.plus).scale(plusScale).at(centre.x + kReach, centre.y),
      minusButton(names.minus).at(centre.x - kReach, centre.y),
      label(names.number, number).centred().at(centre),
  });
}

// A width of 600 puts cancel at 175 and confirm at 425.
Element cancelOrConfirmQuantity(std::string_view cancel, double dialogWidth) {
  return group({
      textButton("Button_21_Copy", "확인", "common_btn_2.png").at(dialogWidth / 2 + 125, 50),
      textButton(cancel, "취소").at(dialogWidth / 2 - 125, 50),
  });
}

}  // namespace keel::ui
