#include "ui/shapes.h"

namespace keel::ui {
namespace {

constexpr const char* kNamePlates[] = {"Image_188", "Image_188_0", "Image_188_1", "Image_188_2",
                                       "Image_188_3", "Image_188_0_0", "Image_188_1_0", "Image_188_2_0"};

// The origin of goods cell 1 to 8 in the panel: three to a row, so that the last place stays empty.
Vec2 cellOrigin(int n) { return {130.0 + 330 * ((n - 1) % 3), 486.0 - 150 * ((n - 1) / 3)}; }

// The plates are the screen's and not the cells', so they stay when a cell is hidden.
Element namePlate(int n) {
  return image(kNamePlates[n - 1], "shop_name_bg.png").size(200, 33).at(cellOrigin(n) + Vec2{64, -68});
}

Element goodsTab(int n) {
  const Element tab = button(numbered("button", n), "common_new_btn_01.png").allStates().disabled("common_new_btn_02.png");
  return tab.title("보상").titleColour(kCream).size(138, 57).anchor(0.5, 0).at(99 + 142 * (n - 1), 550);
}

// The rail runs through the icons of the list's rows.
Element shopList() {
  constexpr Vec2 kRailCorner{49, 4};
  return railBacking("Image_172").at(175, 375).children({
      tabRail("Image_91").anchor(0, 0).at(kRailCorner).children({
          list("ListView").size(350, 520).gravity(Gravity::CentreHorizontal).at(Vec2{0, 91} - kRailCorner),
      }),
  });
}

Element bottomBar() {
  constexpr double kLine = 36;
  return group({
      plate("Image_40", "common_biaotilan.png", 1010, 72).at(525, kLine),
      textButton("refresh", "갱신").at(940, kLine),
      iconAndAmount(coinIcon("Image_Money"), valueLabel("needGold", "0"), {740, kLine}, 20),
      iconAndAmount(goldIcon("zijin1tu"), valueLabel("zijin1zijin", "-"), {60, kLine}, 20),
      iconAndAmount(coinIcon("zijin2tu"), valueLabel("zijin2zijin", "-"), {260, kLine}, 20),
      label("Text_Hint_1", "무료 횟수:").colour(kRed).align(HAlign::Right).anchorRight().at(620, kLine),
      valueLabel("Text_Hint_2", "0").colour(kRed).at(624, kLine),
  });
}

// The market: a list of shops on the left, and a choice of up to eight offers that the player can refresh.
const Layout market("ui/shop/ShopUI", [] {
  return screen({
      backdropSlot(),
      shopList(),
      // It swallows taps, so it starts where the list's rows end, and its empty right margin leaves the screen.
      image("panel").size(1100, 630).at(825, 355).touch().children({
          plate("Image_41", "common_bg_7.png", 1010, 470).at(525, 315),
          bottomBar(),
          image("Image_1").size(1100, 630).anchor(0, 0).children({each(1, 8, namePlate)}),
          each(1, 8, [](int n) { return nested(numbered("Node_Item_", n), "ui/shop/ShopItem").at(cellOrigin(n)).hidden(); }),
          each(1, 6, goodsTab),
      }),
      topBar(),
  });
});

// One shop of the market's list. The lit form covers the plain one while the shop is the current one.
const Layout entry("ui/shop/ShopUIButton", [] {
  return root("Layer", 200, 76, {}).children({
      button("Button_1", "common_kongtu.png").allStates().nineSlice().size(200, 76).at(100, 38).children({
          image("Image_a", "artText2_jishi01.png").size(106, 29).at(126, 38),
          railKnob("Image_1").at(30, 38),
      }),
      litRailTab("selected").at(113, 38).hidden().children({
          image("Image_b", "artText2_jishi02.png").size(114, 32).at(94, 40),
          litRailKnob("Image_2").at(-2, 40),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
