#include "ui/shapes.h"

namespace keel::ui {
namespace {

// It hangs on the board's right edge, and its word runs downwards.
Element signTab() {
  constexpr std::string_view kPressed = "shop_qiandaodown.png";
  return twoFacedButton("Button_2", "shop_qiandaoup.png", kPressed).size(54, 158).anchorLeft().children({
      label("Text_13", "签", 24).at(27, 100),
      label("Text_13_Copy", "到", 24).at(27, 58),
      redDot("tishi").at(48, 150),
  });
}

Element dayBoard() {
  return image("qiandao", "shop_sanshitianqiandao.png").size(557, 651).children({
      unseenPlate("tb1", 500, 420).at(26, 31),
      image("introduction", "common_xitongshuoming.png").size(39, 39).at(506, 560),
      signTab().at(557, 520),
  });
}

Element totalBoard() {
  return image("leiji", "shop_leijijiangli.png").size(210, 651).children({
      creamLabel("Text_1", "1/30").align(HAlign::Right).anchorRight().at(116, 470),
      unseenPlate("tb2", 116, 300).at(47, 125),
      tanLabel("Text_1_Copy", "天").anchorLeft().at(118, 470),
      fixedTextButton("Button_1", "领取").size(117, 46).at(105, 60).hidden(),
  });
}

// The thirty days' rewards, beside the reward for the days signed in all. The boards reach over the screen's top until
// the game moves their panel.
const Layout signIn("ui/home/Sign", [] {
  return screen({container("panel").at(kScreenCentre).children({dayBoard().at(84, 271), totalBoard().at(-309, 271)})});
});

// One day. The ribbon marks a reward that a VIP level multiplies; the mask and the stamp, one that has been taken.
const Layout day("ui/home/SignNode", [] {
  constexpr Vec2 kMiddle{80, 80};
  return node({
      plate("Image_7", "common_bg_13.png", 160, 160).at(kMiddle),
      container("Node_1").at(kMiddle),
      image("Image_37", "home_sign.png").size(85, 47).at(62, 110).hidden(),
      label("vip2", "2배", 18).align(HAlign::Right).anchorRight().skew(-33, -34).at(86, 124).hidden(),
      label("vip1", "v1", 18).anchorLeft().skew(-32, -32).at(40, 96).hidden(),
      plate("mask", "common_bg_13.png", 160, 160).colour(kBlack).opacity(153).at(kMiddle).hidden(),
      image("gou", "common_city_name_bg.png").size(150, 26).at(kMiddle).hidden().children({
          label("Text_1", "수령 완료").colour(kGreen).at(75, 13),
      }),
      valueLabel("Text_day", "1", 22).at(8, 144),
  });
});

// How the days signed add up.
const Layout explanation("ui/home/SignInfo", [] {
  constexpr std::string_view kRule = "출석 일자를 누적하여 대응되는 출석 보상을 수령할 수 있습니다.";
  return screen({
      plate("panel", "common_bg_5.png", 600, 340).at(kScreenCentre).children({
          label("Text_1", kRule, 18).colour(kIvory).box(466, 26).anchor(0.5, 1).at(300, 255),
          titleGlow("head").nineSlice().anchor(0.5, 1).at(300, 340).children({
              image("Image_1", "artText_shuoming.png").size(61, 33).at(289, 126),
          }),
          latchingCloseButton().at(548, 310),
      }),
  });
});

// A reward's holder is 46×46, with the slot in its middle.
constexpr Vec2 kSlot{23, 23};

Element rewardCount() {
  return label("num", "20", 18).align(HAlign::Right, VAlign::Bottom).anchor(1, 0).at(kSlot + Vec2{36, -40});
}

Element rewardName(std::string_view sample) { return label("name", sample).centred().at(kSlot + Vec2{0, -60}); }

// Two captions share one line: k1 to k3 for an extra reward received, b1 to b4 for one that a higher VIP level would get.
Element extraReward() {
  constexpr double kLine = 95;
  const auto vipMark = [](std::string_view name) { return image(name, "artText_chongzhi1.png").size(70, 30).at(-62, kLine); };
  const auto vipLevel = [](std::string_view name) { return pictureHolder(name).at(-4, kLine); };
  const auto caption = [](std::string_view name, std::string_view words, double x) {
    return valueLabel(name, words, 24).at(x, kLine);
  };
  return plateHolder("Image_56").children({
      itemSlot("icon").at(kSlot),
      rewardName("--"),
      vipLevel("k2"),
      vipMark("k1"),
      caption("k3", "추가 보상", 23),
      caption("b1", "", -200),
      caption("b4", "추가 보상 획득 가능", 26),
      vipLevel("b3"),
      rewardCount(),
      vipMark("b2"),
  });
}

// What the day gave, and under it what the VIP multiplier adds.
const Layout reward("ui/home/SignR", [] {
  return screen({
      plate("panel", "common_wingbg.png", 664, 400).at(kScreenCentre).children({
          wingedRewardTitle({332, 358}, {212, 52}),
          plateHolder("Image_41").at(332, 266).children({itemSlot("icon").at(kSlot), rewardCount(), rewardName("---")}),
          extraReward().at(332, 96),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
