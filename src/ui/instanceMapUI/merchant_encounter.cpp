#include "ui/shapes.h"

namespace keel::ui {
namespace {

// A mysterious merchant offers goods. The popup stands to the right, to make room for the merchant's picture.
const Layout encounter("ui/instanceMapUI/MeetMingMen", [] {
  constexpr Dialog kDialog{600, 340};
  return screen({
      kDialog.body().at(807, 375).children({
          kDialog.glow("Image_3"),
          image("Image_2", "artText_shenmishangren.png").size(140, 34).at(300, 308),
          pictureHolder("Image_4").at(-40, 252),
          label("Text_18", "신비 상인과 마주쳤습니다", 24).at(300, 195),
          actionButton("cancel", "나중에 보기", "common_btn_2.png").at(170, 62),
          textButton("submit", "상품 보기").at(430, 62),
          closeButton().at(kDialog.closePlace()),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
