#include "ui/shapes.h"

namespace keel::ui {
namespace {

// The frame of the memory chart. The game draws the curves on it, at one point a megabyte.
const Layout memoryChart("ui/common/CheckMemory", [] {
  const Element backdrop = image("Image_1", "common_jiemianditu.png").nineSlice(100, 100, 184, 51).colour(80, 80, 80);
  return node({
      backdrop.size(900, 500).anchor(0, 0).at(-3.945, -0.7775),
      text("Text_1", "50M").colour(8, 255, 0).at(19, 50),
      text("Text_1_Copy", "100M").colour(142, 255, 0).at(24, 100),
      text("Text_1_Copy_Copy", "200M").colour(255, 191, 0).at(24, 200),
      text("Text_1_Copy_Copy_Copy", "300M").colour(255, 92, 0).at(24, 300),
      text("Text_1_Copy_Copy_Copy_Copy", "400M").colour(255, 26, 0).at(24, 400),
      text("Text_6", "script").colour(83, 0, 255).at(75.5, 473),
      text("Text_6_Copy", "pic").colour(245, 0, 255).at(173.5, 473),
  });
});

}  // namespace
}  // namespace keel::ui
