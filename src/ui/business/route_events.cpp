// The popups that tell of something on a trade route.

#include "ui/shapes.h"

namespace keel::ui {
namespace {

// The default x keeps the lines in one column, and y comes first so that such calls can leave x
// out.
Element noticeLine(std::string_view name, std::string_view words, double y, double x = 185) {
  return plainValue(name, words).at(x, y);
}

// The word after the name stands on the same line at 288, which leaves the name 103 units from its
// start at 185.
Element portName(std::string_view name, double y) { return noticeLine(name, "1,2,3,4,5,6", y).colour(kRed).shadow(); }

// Congratulates the player on a newly opened special route.
const Layout routeOpened("ui/business/BusinessOpenLineTip", [] {
  // Title, glow and closing button take their places from this size. The button's 300, half the
  // width, and the lines of text are plain numbers and must be changed by hand.
  constexpr Dialog kDialog{600, 340, 32};
  // The body stands right of the screen's middle, as Image_114 juts out on the left: centred on
  // -43 and 386 wide, it runs from -236 to 150, short of the text at 185. The lines step by 34
  // from 254 down to 118, and the greeting, though listed late, is the top one.
  return screen({
      kDialog.body().at(773.72, 375).children({
          kDialog.glow("Image_115"),
          image("Image_116", "artText2_teshuhangxian.png").size(140, 34).at(kDialog.titlePlace()),
          image("Image_114").size(386, 491).at(-43, 200),
          noticeLine("Text_1", "황금 항로", 220),
          portName("Text_2", 186),
          noticeLine("Text_3", "부터", 186, 288),
          portName("Text_4", 152),
          noticeLine("Text_5", "까지 항로가 개통되었습니다", 152, 288),
          noticeLine("Text_6", "상대를 파견하여 무역을 진행할 수 있습니다", 118),
          noticeLine("Text_des_title", "제독님 축하합니다：", 254),
          steadyActionButton("Button_ok", "확인").at(300, 50),
          latchingCloseButton().at(kDialog.closePlace()),
      }),
  });
});

// Pirates bar a route: fight them for the rewards, or turn back.
const Layout encounter("ui/business/BusinessEvent", [] {
  // Placed at -18 and 718, the pair sits evenly about the 700-wide panel. Both precede the panel's
  // plate, which covers their inner edges.
  const Element side = image("Image_55", "business_award_left.png").size(47, 282);
  // The two crests stop at 305 and 395, leaving a gap in which the 70-wide title fits.
  const Element crest = image("Image_52", "business_award_top.png").size(214, 47);
  // Button_ok is hidden midway between attack and retreat, on the same row, for the case where
  // there is nothing to choose.
  return screen({
      popupPanel("", 700, 400).at(667, 390).children({
          side.at(-18, 200),
          side.named("Image_57").mirrored().at(718, 200),
          plate("Image_56", "common_bg_5.png", 700, 400).at(350, 200),
          titleGlow("Image_54").at(350, 312),
          image("Image_title", "artText_shijian.png").size(70, 34).at(350, 372),
          crest.at(198, 395),
          crest.named("Image_53").mirrored().at(502, 395),
          text("Text_des", "전방에 흉악한 해적들이 상선의 길을 가로막았습니다.").fontSize(24).colour(kIvory).at(350, 305),
          rewardEmblem("Image_58", "Image_59").at(250, 215),
          itemSlot("icon2").at(450, 215).hidden(),
          itemSlot("icon1").at(350, 215).hidden(),
          image("Image_zhanli_rec", "artText_zhanli_rec.png").size(117, 27).anchorRight().at(350, 132),
          steadyActionButton("Button_attack", "공격").at(180, 60),
          steadyActionButton("Button_run", "철퇴").at(520, 60),
          latchingCloseButton().at(652, 368),
          steadyActionButton("Button_ok", "확인").at(350, 60).hidden(),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
