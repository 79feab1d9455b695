#include "ui/shapes.h"

namespace keel::ui {
namespace {

// The captains that the inn can bring, under the warning of whom it cannot.
const Layout innPreview("ui/common/ShenJiangYuLan", [] {
  constexpr Dialog kDialog{700, 400};
  return screen({
      kDialog.body().nineSlice(100, 100, 400, 140).children({
          kDialog.glow("Image_6").nineSlice(50, 0, 478, 156),
          image("Image_1", "artText_shuoming.png").size(56, 33).at(kDialog.titlePlace()),
          image("Image_2", "worldMapUI_gantanhao.png").size(46, 46).at(42, 364),
          plate("Image_39", "common_bg_7.png", 650, 245).opacity(0).anchor(0, 0).at(25, 45),
          downArrow("Image_27").at(350, 26),
          label("Text_14", "카드 또는 조각을 보유하지 않은 선장은 여관에서 획득할 수 없습니다").colour(kRed).centred().at(350, 316),
          latchingCloseButton().at(kDialog.closePlace()),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
