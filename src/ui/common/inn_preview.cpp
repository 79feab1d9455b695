#include "ui/shapes.h"

namespace keel::ui {
namespace {

// The captains that the inn can bring, under the warning of whom it cannot.
const Layout innPreview("ui/common/ShenJiangYuLan", [] {
  return screen({
      popupPanel("common_bg_5.png", 700, 400).nineSlice(100, 100, 400, 140).children({
          titleGlow("Image_6").nineSlice(50, 0, 478, 156).at(350, 312),
          image("Image_1", "artText_shuoming.png").size(56, 33).at(350, 370),
          image("Image_2", "worldMapUI_gantanhao.png").size(46, 46).at(42, 364),
          plate("Image_39", "common_bg_7.png", 650, 245).opacity(0).anchor(0, 0).at(25, 45),
          downArrow("Image_27").at(350, 26),
          label("Text_14", "카드 또는 조각을 보유하지 않은 선장은 여관에서 획득할 수 없습니다").colour(kRed).centred().at(350, 316),
          closeButton().disabled("common_guanbidown.png").at(648, 370),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
