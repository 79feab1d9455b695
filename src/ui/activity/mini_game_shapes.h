#pragma once

// The shapes that the mini-games and the challenges share.

#include "ui/shapes.h"

namespace keel::ui {

/// An `offerButton` with the picture of its words.
Element wordedButton(std::string_view name, std::string_view face, std::string_view wordsName, std::string_view words);

/// The end of a row: a back and on it `Button_1`, which has a blank face and shows an icon over a word.
struct RowEndButton {
  std::string_view backName;
  Size size;
  std::string_view icon = "caochuanjiejian_btn_duihuan.png";
  std::string_view word = "caochuanjiejian_duihuan.png";

  Element at(double x, double y) const;
};

}  // namespace keel::ui
