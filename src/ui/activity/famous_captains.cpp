// The timed event in which fragments of famous captains are sold.

#include "ui/shapes.h"

namespace keel::ui {
namespace {

// The game marks the chosen role by disabling its tab and showing `Image2` in place of `Image1`.
Element roleTab(int n, const std::string& role) {
  const std::string chosen = "activity_" + role + "02.png";
  return twoFacedButton(numbered("bt", n), "activity_" + role + "01.png", chosen).size(150, 190).children({
      image("Image1", "artText_" + role + "01.png").size(90, 36).at(75, 36),
      image("Image2", "artText_" + role + "02.png").size(90, 36).at(75, 36).hidden(),
  });
}

Element tabHolder(std::string_view name) { return image(name).size(237, 583); }

// The captains on offer, by role.
const Layout offers("ui/activity/MingJiang", [] {
  return screen({
      backdropSlot(),
      tabHolder("left").anchor(0, 1).at(0, 750).children({roleTab(1, "gongji").at(100, 323), roleTab(2, "fangyu").at(100, 105)}),
      tabHolder("right").anchor(1, 1).at(1334, 750).children({
          roleTab(3, "fuzu").at(137, 323),
          roleTab(4, "zhiliao").at(137, 105),
      }),
      image("panel").size(930, 617).scale(1.01, 1).at(kScreenCentre).children({
          plate("content", "", 930, 483).at(465, 308.5),
          image("Image_1", "artText_shenqingjianduizhiyuan.png").size(1012, 51).at(465, 26),
          label("Text_128_Copy", "00:00:00").colour(kGreen).anchorLeft().at(196, 575),
          tanLabel("Text_128", "이벤트 남은시간").anchorRight().at(186, 575),
          creamLabel("Text_41", "공훈 뽑기 매일 2회").at(465, 575),
      }),
      topBar(),
  });
});

// One captain's offer.

// A purchase button reads "buy", its number and "times", each word and digit a picture.
Element purchaseButton(std::string_view name, std::string_view face, std::string_view digits) {
  const int count = static_cast<int>(digits.size());
  const double firstDigit = 108 - 10.0 * count;
  return pictureButton(name, face).size(180, 66).children({
      image("Image_1", "artText_hefuBuy.png").size(56, 30).at(firstDigit - 42, 33),
      each(0, count - 1, [&](int n) {
        const std::string digit = numbered("artText_uiNum29", digits[n] - '0', ".png");
        return image(numbered("Image_", n + 2), digit).size(20, 28).at(firstDigit + 20 * n, 33);
      }),
      image(numbered("Image_", count + 2), "artText_ci01.png").size(30, 30).at(firstDigit + 20 * count + 9, 33),
  });
}

Element purchase(std::string_view price, const Element& currency, const Element& buy, double x) {
  return group({valueLabel(price, "1000").at(x - 12, 90), currency.at(x - 32, 90), buy.at(x, 40)});
}

// A second line under the bar's own: whose offer this is, and how many of the captain's fragments the player has.
Element barWithFragments() {
  constexpr double kLine = -65;
  return topBar().at(667, 753).children({
      image("Image_560", "heroui_sp_s.png").size(28, 28).at(-4, kLine),
      plate("Image_1045", "heroui_bg_jingdutiao_zhanli.png", 545, 18).at(290, kLine),
      progressBar("LoadingBar_11", "common_bar_lan.png").nineSlice().size(542, 14).percent(100).at(290, kLine),
      label("process", "999990", 14).at(290, kLine),
      valueLabel("type", "합성").at(574, kLine),
      image("Image_731", "artText2_chuanzhangxinxi.png").size(130, 34).at(-510, kLine),
      image("Image_732", "heroui_chuanzhangxljt.png").size(23, 20).at(-412, kLine),
      image("Image_q").size(217, 31).at(-285, kLine).children({
          image("Image_pai_921").size(35, 35).at(18, 15.5),
          label("name_txt_279", "에드먼드 +4", 22).at(108.5, 15.5),
      }),
  });
}

// One captain's card beside the ways to buy its fragments.
const Layout offer("ui/activity/MingJiangDetail", [] {
  constexpr double kMiddle = 965;
  return screen({
      backdropSlot(),
      nested("LeftNode", "ui/heroui/NodeHero_copy").at(269, 380),
      popupPanel("", 1334, 750).children({
          titleBar("Image_1039", 700).at(kMiddle, 130),
          tanLabel("Text_538_69", "남은 수량:").anchorRight().at(kMiddle - 5, 130),
          valueLabel("pro", "Text Label").at(kMiddle + 5, 130),
          container("hero").children({
              nested("RightNode", "ui/common/HeroInfoRight").scale(0.84).at(kMiddle - 294, 120),
              image("status", "artText2_yiyongyou.png").size(150, 121).at(470, 570),
              container("pos").at(kMiddle - 274, 500),
          }),
          purchase("Text1", goldIcon("Image_748"), purchaseButton("Button_1", "common_kongjian2.png", "1"), kMiddle - 210),
          purchase("Text2", goldIcon("Image_748_0"), purchaseButton("Button_2", "common_kongjian2.png", "10"), kMiddle),
          purchase("Text3", meritIcon("Image_748_0_0"), purchaseButton("Button_3", "common__kongjian1.png", "10"), kMiddle + 210),
      }),
      barWithFragments(),
  });
});

}  // namespace
}  // namespace keel::ui
