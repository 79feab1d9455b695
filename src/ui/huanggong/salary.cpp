#include "ui/huanggong/court_shapes.h"

namespace keel::ui {
namespace {

// Pays the holder of a court office for the day. The game shows either the offer or the band that says it is paid.
const Layout salary("ui/huanggong/baiGuanNode", [] {
  const Element ornament = wingJewel("Image_3");
  return screen({
      courtPanel("huanggong_bg1.jpg").children({
          courtTitleBand("Image_Title"),
          label("Text_15", "국왕의 포상", 24).at(kCourtTitlePlace),
          label("text1", "당신은", 24).align(HAlign::Centre).at(360, 366).hidden(),
          text("text2", "1234.0").fontSize(24).colour(kGreen).align(HAlign::Centre).at(440, 366).hidden(),
          label("text3", ",아래 포상 수령 가능：", 24).anchorLeft().at(482, 366).hidden(),
          plate("Image_2", "huanggong_diban.png", 472, 210).at(kCourtMiddle, 222).hidden().children({
              ornament.at(176, 182),
              ornament.named("Image_4").mirrored().at(296, 182),
              image("Image_5", "artText_jiangli.png").size(64, 31).at(236, 182),
          }),
          image("Image_1", "common_wingbg.png").size(371, 30).at(kCourtMiddle, 222).hidden().children({
              label("text4", "금일 포상 수령 완료", 24).align(HAlign::Centre).at(185.5, 15),
          }),
          fixedTextButton("button", "확인").at(kCourtMiddle, 60).hidden(),
          latchingCloseButton().at(kCourtClosePlace),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
