// The popups that tell of something on a trade route.

#include "ui/shapes.h"

namespace keel::ui {
namespace {

Element answer(std::string_view name, std::string_view title) { return actionButton(name, title).pressed("common_btn_1.png"); }

Element cross() { return closeButton().disabled("common_guanbidown.png"); }

Element noticeLine(std::string_view name, std::string_view words, double y, double x = 185) {
  return text(name, words).colour(kIvory).anchorLeft().at(x, y);
}

Element portName(std::string_view name, double y) { return noticeLine(name, "1,2,3,4,5,6", y).colour(kRed).shadow(); }

// Congratulates the player on a newly opened special route.
const Layout routeOpened("ui/business/BusinessOpenLineTip", [] {
  return screen({
      popupPanel("common_bg_5.png", 600, 340).at(773.72, 375).children({
          titleGlow("Image_115").at(300, 252),
          image("Image_116", "artText2_teshuhangxian.png").size(140, 34).at(300, 308),
          image("Image_114").size(386, 491).at(-43, 200),
          noticeLine("Text_1", "황금 항로", 220),
          portName("Text_2", 186),
          noticeLine("Text_3", "부터", 186, 288),
          portName("Text_4", 152),
          noticeLine("Text_5", "까지 항로가 개통되었습니다", 152, 288),
          noticeLine("Text_6", "상대를 파견하여 무역을 진행할 수 있습니다", 118),
          noticeLine("Text_des_title", "제독님 축하합니다：", 254),
          answer("Button_ok", "확인").at(300, 50),
          cross().at(548, 308),
      }),
  });
});

// Pirates bar a route: fight them for the rewards, or turn back.
const Layout encounter("ui/business/BusinessEvent", [] {
  const Element side = image("Image_55", "business_award_left.png").size(47, 282);
  const Element crest = image("Image_52", "business_award_top.png").size(214, 47);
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
          image("Image_58", "worldMapUI_rudder.png").size(89, 88).at(250, 215).children({
              image("Image_59", "artText2_jiangli.png").size(84, 50).at(44.5, 44),
          }),
          itemSlot("icon2").at(450, 215).hidden(),
          itemSlot("icon1").at(350, 215).hidden(),
          image("Image_zhanli_rec", "artText_zhanli_rec.png").size(117, 27).anchorRight().at(350, 132),
          answer("Button_attack", "공격").at(180, 60),
          answer("Button_run", "철퇴").at(520, 60),
          cross().at(652, 368),
          answer("Button_ok", "확인").at(350, 60).hidden(),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
