/*
 * Builds the popup that tells of a merchant on the map and asks whether to go there. One panel,
 * set right of the screen's middle, holds the news, the question and both answers.
 */
#include "ui/shapes.h"

namespace keel::ui {
namespace {

// Announces a wandering merchant and offers to go there.
const Layout wanderingMerchant("ui/common/XunyouBox", [] {
  constexpr std::string_view kNews = "맵에 떠돌이 상인이 나타났습니다.\n 저렴한 가격으로 각종 아이템을 판매합니다.";
  // The panel's left edge is at 867.1 - 325 = 542.1, so the picture starts 435.5 further left,
  // near x 107.
  return screen({
      plate("panel", "common_bg_5.png", 650, 370).nineSlice(198, 112, 204, 116).at(867.1, 375).children({
          titleGlow("Image_2").at(325, 282).children({image("Image_1", "artText_xunyouhox.png").size(170, 36).at(289, 132)}),
          imageFile("Image_3", "1121.png").size(580, 512).anchor(0, 0).at(-435.4998, -10.343),
          label("tip", "", 22).colour(kGreen).anchorLeft().at(170, 286),
          label("Text_1", kNews, 22).box(450, 107).at(395, 210),
          text("Text_2", "바로 이동 하시겠습니까?").fontSize(22).at(395, 150),
          text("time").fontSize(22).colour(kDeepOrange).at(395, 26),
          steadyActionButton("Button_Go", "바로가기").at(510, 80),
          steadyActionButton("Button_Close", "취소", "common_btn_2.png").at(280, 80),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
