/*
 * Builds the log popup with five hearts over a scrolling list. Two sets of hearts share the same
 * places, and the numbered "star" set comes second, so it covers the base set wherever it is
 * visible.
 */
#include "ui/instanceMapUI/log_popup.h"

namespace keel::ui {
namespace {

// These names follow no single pattern, so they are listed in order from the left; heart n uses
// entry n - 1.
constexpr std::string_view kBaseHearts[] = {
    "Image_133",
    "star21",
    "Image_133_Copy_Copy",
    "Image_133_Copy_Copy_Copy",
    "Image_133_Copy_Copy_Copy_Copy",
};

// n runs from 1 to 5, giving x 216 to 352.
Element heart(std::string_view name, std::string_view frame, int n) {
  return image(name, frame).size(26, 25).at(182 + 34 * n, 504);
}

// The log of automatic sparring, under the favour that it has won.
const Layout autoSparring("ui/instanceMapUI/AutoVisitFightUI", [] {
  return screen({
      logPopup("자동 대련", 580).children({
          tanLabel("Text_1", "호감도:", 22).anchorRight().at(192, 504),
          each(1, 5, [](int n) { return heart(kBaseHearts[n - 1], "common2_xinup.png", n); }),
          each(1, 5, [](int n) { return heart(numbered("star", n), "common2_xindown.png", n); }),
          plate("Image_48", "common_bg_7.png", 454, 400).at(246, 282),
          scroll("ScrollView_2").bounce().size(454, 390).inner(500, 442).at(19, 87),
          actionButton("Button_1", "정지").at(246, 44),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
