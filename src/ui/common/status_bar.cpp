/*
 * Builds the frame around the main screens, with a bar along the top and the chat strip near the
 * bottom. The bar draws its stocks from one table in four passes, by kind of part and not by
 * stock, and then adds the player's part. Places inside the bar count from its lower left corner,
 * so a negative y hangs below it.
 */
#include "ui/shapes.h"

namespace keel::ui {
namespace {

// One row describes one stock. The number forms the names of the frame and the plus button, such
// as Image_1 and b1, and the other parts carry names of their own.
struct Stock {
  int number;
  std::string_view amountName;
  std::string_view iconName;
  std::string_view icon;
  // The parts are offset from this: with 560 the frame covers 560 to 760, the icon is at 570 and
  // the plus at 748.
  double left;  ///< Of its frame.
};

// Unlike those of the feature screens' bar, these are numbered from the left.
constexpr Stock kStocks[] = {
    {1, "lbl_money", "Image_Money", "common_coin.png", 560},
    {2, "lbl_food", "Image_Food", "common2_food.png", 782},
    {3, "lbl_gold", "Image_Gold", "common2_gold.png", 1004},
};

Element stockFrame(const Stock& stock) {
  return image(numbered("Image_", stock.number), "common_top_dikuang.png").size(200, 26).at(stock.left + 100, 23);
}

Element stockAmount(const Stock& stock) {
  return valueLabel(stock.amountName, "99/99").align(VAlign::Centre).at(stock.left + 30, 23);
}

// The touch area of 50 is centred on the button of 34, so a tap counts up to 8 outside the
// picture.
Element stockPlus(const Stock& stock) {
  return button(numbered("b", stock.number), "common_jiacishuup.png").size(34, 34).at(stock.left + 188, 23).children({
      touchArea(50, 50).at(17, 17),
  });
}

Element stockIcon(const Stock& stock) { return image(stock.iconName, stock.icon).size(27, 29).at(stock.left + 10, 23); }

// The mask follows the head in the list to cover its edges. The experience bar runs from 104 to
// 456, and its label stands at the middle, 280.
Element player() {
  return group({
      image("Image_30", "artText_zhanli.png").size(71, 27).at(425, 23),
      container("Node_FightPos").at(455, 23),
      valueLabel("lbl_name", "미지 목표는 누구").at(112, 23),
      screenCorner("Image_4").mirrored().at(42.5, -8),
      image("Image_HeadIcon", "heroHead2_1000.png").size(80, 80).scale(1.1).at(54, -6),
      image("img_mask", "common_avatar_mask.png").size(477, 109).anchor(0, 1).at(0, 46),
      progressBar("LoadingBar_Exp", "common_zhugongjingyantiao.png").size(352, 14).percent(100).anchorLeft().at(104, -9),
      label("Text_1", "1/100", 14).at(280, -9),
      button("Button_Vip", "common_vip_bg.png").allStates().size(74, 29).at(335, 23),
      container("Node_VipPos").at(350, 23),
      experienceBonus().at(54, 26),
      creamLabel("Text_Level", "99", 14).at(84, -39),
  });
}

// The bar hangs from the screen's top at 750 and is 46 high, so its y 0 is 704 on the screen.
Element bar() {
  return plate("node_top", "common_bg_top.png", 1334, 46).touch().anchor(0, 1).at(0, 750).children({
      button("Button_Advice", "common_advice.png").size(70, 69).scale(0.8).at(1104, -34),
      button("Button_MapMini", "home_xiaoditu.png").pressed("home_xiaoditu_sel.png").size(111, 102).anchor(1, 1).at(1334, 46),
      each(kStocks, stockFrame),
      each(kStocks, stockAmount),
      each(kStocks, stockPlus),
      each(kStocks, stockIcon),
      player(),
  });
}

// The button that switches between the world map and the home harbour.
Element sceneSwitch() {
  // Left without a place, which the caller gives by the middle of the lower edge.
  return pictureButton("Button_Change", "home_shijie.png").size(120, 129).anchor(0.5, 0).children({
      image("Image_Text", "artText_worldMap.png").size(100, 28).at(60, 14),
  });
}

// The frame of the main screens: the player's standing and stocks along the top, and the chat below.
const Layout statusBar("ui/common/CommonBack", [] {
  const ChatStrip chat{.backName = "Image_kongbai", .dotName = "tip", .captionName = "Image_5"};
  return node({
      bar(),
      sceneSwitch().at(1276, 14).hidden(),
      chat.back(508).at(252, 51),
      container("Node_chat").at(100, 81),
      chat.chatButton().at(46.5, 51.5),
      container("Node_Sprite").at(kScreenCentre),
  });
});

}  // namespace
}  // namespace keel::ui
