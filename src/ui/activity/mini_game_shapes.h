#pragma once

// The shapes that the mini-games and the challenges share.

#include "ui/activity/festival_shapes.h"

namespace keel::ui {

/// The mark that stands for an event's rules, 46×46. It takes no taps until the game lets it.
Element rulesMark(std::string_view name);
/// The badge of a doubled reward, 85×47.
Element doubledBadge(std::string_view name);
/// An `offerButton` with the picture of its words.
Element wordedButton(std::string_view name, std::string_view face, std::string_view wordsName, std::string_view words);
/// The back of a list's row, placed by its lower-left corner.
Element eventRowBack(std::string_view name, double width, double height);

/// The end of a row: a back and on it `Button_1`, which has a blank face and shows an icon over a word.
struct RowEndButton {
  std::string_view backName;
  Size size;
  std::string_view icon = "caochuanjiejian_btn_duihuan.png";
  std::string_view word = "caochuanjiejian_duihuan.png";

  Element at(double x, double y) const;
};

}  // namespace keel::ui
