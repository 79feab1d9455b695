#include "ui/activity/mini_game_shapes.h"

namespace keel::ui {
namespace {

// The tab of the page on show is disabled, which lights it.
Element pageTab(int n) {
  const std::string face = numbered("nvwangbaoku_button0", n);
  return button(numbered("Button_", n), face + ".png").disabled(numbered(face, n, ".png")).size(173, 200).children({
      image("Image", numbered("nvwangbaoku_buttonTxt0", n, ".png")).size(130, 36).at(86.5, 34),
  });
}

// The queen's treasury, where tree seeds, dew and fertiliser are traded for rewards. Its pages stand at `Node_Right`.
const Layout treasury("ui/nvwangbaoku/NvWangBaoKu", [] {
  return screen({
      image("panel").size(1105, 557).touch().at(kScreenCentre).children({
          plate("Image_3", "", 1140, 580).at(552.5, 278.5),
          image("Image_5", "nvwangbaoku_yezi.png").size(70, 500).at(10, 270),
          creamLabel("Text_16", "교환 종료: 3월 17일 23시 58분").anchorRight().at(1010, 514),
          image("Image_4", "activity_chongwu1.png").size(600, 64).at(552.5, 562).children({
              image("Image_1", "nvwangbaoku_title.png").size(220, 44).at(300, 32),
          }),
          container("Node_Left").at(108, 252).children({pageTab(1).at(0, 114), pageTab(2).at(0, -114)}),
          container("Node_Right").at(208, 8).children({plate("bg", "common_new_diban_01.png", 888, 488).anchor(0, 0)}),
          closeButton().at(1072, 536),
      }),
  });
});

constexpr double kAmountLine = 46;

double materialX(int n) { return 450 + 130 * (n - 1); }

Element materialPicture(int n, const std::string& material) {
  return image("Image_" + material, "nvwangbaoku_" + material + ".png").size(80, 80).scale(0.6).at(materialX(n), 90);
}

// What the player holds and what the exchange costs meet at the slash, and so read as one figure.
Element heldOfCost(int n, const std::string& material) {
  const Element held = label("Text_" + material, "10").colour(kGreen).align(HAlign::Right);
  return captionedValue(held, label("Text_" + material + "_0", "/10").colour(kIvory), {materialX(n) - 4, kAmountLine});
}

Element plusAfter(int n, std::string_view name) { return plusMark(name).scale(0.5).at(materialX(n) + 65, 68); }

// One reward and its cost. A reward that is limited also shows the exchanges left.
const Layout exchangeRow("ui/nvwangbaoku/NvWangBaokuDuiHuanNode", [] {
  const Element limit = tanLabel("Text_10", "XXX 교환 가능 횟수:", 18).align(HAlign::Right);
  return node({
      blockBack("Image_1", 880, 130),
      image("Image_2", "nvwangbaoku_zhishu.png").size(400, 126).anchor(0, 0).at(2, 2),
      plate("Image_5", "heroui_bg_czxl_jbjsd.png", 780, 30).anchor(0, 0).at(2, 2).hidden(),
      headingGlow("Image_3").at(200, 68).hidden(),
      image("Image_6", "business_icon_bg.png").size(112, 105).at(80, 65).children({itemSlot("icon").at(56, 52.5)}),
      materialPicture(1, "shuzhong"),
      materialPicture(2, "shuidi"),
      materialPicture(3, "huafei"),
      creamLabel("Text_6", "필요한 재료량:", 22).anchorRight().at(384, 68),
      heldOfCost(1, "shuzhong"),
      plusAfter(1, "Image_26"),
      heldOfCost(2, "shuidi"),
      plusAfter(2, "Image_26_0"),
      heldOfCost(3, "huafei"),
      captionedValue(limit, label("Text_11", "%d회", 18).colour(kGreen), {350, 17}).hidden(),
      RowEndButton{"Image_28", {95, 126}}.at(830.5, 65),
  });
});

}  // namespace
}  // namespace keel::ui
