#include "ui/shapes.h"

namespace keel::ui {
namespace {

// Two shops that stay for a time. Each has a title plate and a return button of its own in place of the top bar.

Element titlePlate(std::string_view name, std::string_view artName, std::string_view art) {
  return image(name, "common2_title_bg_4.png").size(241, 108).anchor(0, 1).at(0, 750).children({
      image(artName, art).size(150, 36).at(110, 75),
  });
}

Element figure(std::string_view name) { return pictureHolder(name).anchor(0, 0); }

// The height of the line along the top edge of the level-up shop's panel.
constexpr double kStatusLine = 538;

Element statusLine() {
  return group({
      captionLabel("lbl_time_left_pre", "남은시간: ").at(105, kStatusLine),
      valueLabel("TimeLeft", "").colour(kGreen).at(105, kStatusLine),
      iconAndAmount(goldIcon("img_icon_gold"), valueLabel("gold", "--"), {570, kStatusLine}, 20),
      iconAndAmount(coinIcon("Image_99"), valueLabel("yinbi", "--"), {720, kStatusLine}, 20),
  });
}

// A paid reset of the goods, and an amount line that shares the gold's spot.
Element resetControls() {
  const Element parts = group({
      fixedTextButton("t20", "초기화").size(119, 50).at(310, kStatusLine),
      iconAndAmount(goldIcon("t21"), valueLabel("t22", "0"), {392, kStatusLine}, 18),
      tanLabel("t10", "은화량:").anchorRight().at(580, kStatusLine),
      iconAndAmount(goldIcon("t11"), valueLabel("t12", "0"), {598, kStatusLine}, 18),
  });
  return parts.hidden();
}

Element goodsSlot(int n) {
  const int column = (n - 1) % 3, row = (n - 1) / 3;
  return container(numbered("node", n)).at(15 + 280 * column, 337 - 164 * row);
}

// Eight goods for players who level up quickly.
const Layout levelUpShop("ui/activity/LvUpShop", [] {
  return screen({
      backdropSlot().touch(false),
      figure("renwu"),
      titlePlate("img_title_bg", "img_title", "artText2_chongjishangdian.png"),
      returnButton("Button_Close").anchor(1, 1).at(1334, 750),
      plate("panel", "common_bg_7.png", 870, 510).touch().at(850, 335).children({
          statusLine(),
          each(1, 8, goodsSlot),
          resetControls(),
      }),
  });
});

// Silver, food and gold. The icons' names do not say what they show.
Element currencyBar() {
  return image("node_top", "common_zhandoudikuang.png").size(692, 50).anchor(1, 1).at(1300, 750).children({
      coinIcon("item_164").at(40, 25),
      valueLabel("lbl_money", "888888888888").anchorCentre().centred().at(132, 25),
      iconAndAmount(foodIcon("Clock_168"), valueLabel("lbl_food", "00:00"), {260, 25}, 22),
      iconAndAmount(goldIcon("Silver_166"), valueLabel("lbl_gold", "9999999999"), {430, 25}, 22),
  });
}

// The three offers of the merchant whom the player meets on an instance map.
const Layout merchantShop("ui/activity/MingMen", [] {
  return screen({
      backdropSlot(),
      titlePlate("Image_36", "Image_37", "artText2_smsc1.png"),
      currencyBar(),
      screenCorner("Image_corner").anchor(1, 1).at(1334, 750),
      returnButton("Button_Close").disabled("common_return.png").anchor(1, 1).at(1330, 749),
      figure("Image_body"),
      plate("panel", "common_bg_7.png", 800, 478).touch().anchor(1, 1).at(1280, 590).children({
          valueLabel("time", "").colour(kGreen).at(10, 500),
          container("Node_1").at(23, 239),
          container("Node_2").at(416, 239),
          container("Node_3").at(23, 9),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
