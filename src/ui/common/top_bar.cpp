#include "ui/shapes.h"

namespace keel::ui {
namespace {

// One of the player's stocks: its icon, its amount and the button that gets more.
Element stock(const std::string& what, std::string_view icon, std::string_view amount, std::string_view plus) {
  return plate("Image_" + what + "_bg", "common_top_dikuang.png", 200, 26).children({
      image("icon_" + what, icon).size(27, 29).at(10, 13),
      valueLabel("lbl_" + what, amount).at(30, 13),
      button(plus, "common_jiacishuup.png").size(34, 34).at(188, 13).children({touchArea(50, 50).at(17, 17)}),
  });
}

// The bar along the top of the feature screens. It hangs from its origin, the middle of the screen's top edge.
const Layout bar("ui/common/NodeTop", [] {
  return node({
      plate("bg_top", "common_bg_top.png", 1334, 46).anchor(0.5, 1).children({
          plate("title_border", "", 1334, 46).at(667, 23).hidden().children({
              image("Image_name_21", "artText_tab_chuanzhangxunlian.png").size(130, 34).at(90, 23),
              image("Image_4_23", "heroui_chuanzhangxljt.png").size(23, 20).at(170, 22),
          }),
          image("Image_name_bg", "common2_title_bg_4.png").size(241, 108).anchor(0, 1).at(0, 56).children({
              image("Image_name", "artText2_chuanshuo.png").size(55, 32).at(110, 75),
          }),
          stock("gold", "common2_gold.png", "9999999999", "b1").at(1080, 23),
          stock("food", "common2_food.png", "00:00", "b2").at(840, 23),
          stock("money", "common_coin.png", "888888888888", "b3").at(600, 23),
          returnButton("Button_Close").disabled("common_return_down.png").scale(0.84).at(1280, 23),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
