#include "ui/shapes.h"

namespace keel::ui {
namespace {

// A mysterious merchant offers goods. The popup stands to the right, to make room for the merchant's picture.
const Layout encounter("ui/instanceMapUI/MeetMingMen", [] {
  return screen({
      popupPanel("common_bg_5.png", 600, 340).at(807, 375).children({
          titleGlow("Image_3").at(300, 252),
          image("Image_2", "artText_shenmishangren.png").size(140, 34).at(300, 308),
          image("Image_4").size(46, 46).at(-40, 252),
          label("Text_18", "신비 상인과 마주쳤습니다", 24).at(300, 195),
          textButton("cancel", "나중에 보기", "common_btn_2.png").disabled("common_btn_gray.png").at(170, 62),
          textButton("submit", "상품 보기").at(430, 62),
          closeButton().at(548, 310),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
