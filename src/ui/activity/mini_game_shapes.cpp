/*
 * Implements the shared button shapes, which differ from caller to caller only in names, pictures,
 * size and place.
 */
#include "ui/activity/mini_game_shapes.h"
#include "ui/activity/event_shapes.h"

namespace keel::ui {

Element wordedButton(std::string_view name, std::string_view face, std::string_view wordsName, std::string_view words) {
  return offerButton(name, face).children({image(wordsName, words).size(130, 34).at(90, 33)});
}

// The back and the button are siblings with the same size and place. Icon and word are set from
// the middle, so they stay centred at any size.
Element RowEndButton::at(double x, double y) const {
  const Vec2 middle{size.width / 2, size.height / 2};
  return group({
      plate(backName, "common2_btn_bg.png", size.width, size.height).at(x, y),
      button("Button_1", "common_kongtu.png").nineSlice().size(size.width, size.height).at(x, y).children({
          image("Image", icon).size(54, 54).at(middle + Vec2{0, 15}),
          image("Text", word).size(76, 28).at(middle - Vec2{0, 29}),
      }),
  });
}

}  // namespace keel::ui
