/*
 * Lays out two sale screens and the shop's row of two packs. The pet pack is put together from two
 * columns, one on each side of the pet's figure, while the shop gives an area for the goods and
 * one buy button. Both use the same ornate frame and title banner.
 */
#include "ui/activity/event_shapes.h"

namespace keel::ui {
namespace {

// A path with its folder, which goes to `imageFile`; the pictures given to `image` here are bare
// names.
constexpr std::string_view kOrnateFrame = "needLoad/orn_chongwukuang.png";

// The title over it is a separate picture: `petPack` lays it beside the banner as a sibling, while
// `giftShop` makes it a child, placed from the banner's own corner.
Element titleBanner(std::string_view name) { return image(name, "activity_chongwu1.png").size(600, 64); }

Element divider(std::string_view name) { return image(name, "common2_fenggexian01.png").size(270, 12); }

Element columnHeading(std::string_view name, std::string_view art) { return image(name, art).size(140, 34); }

// Places are counted from the panel's corner, so the group is added without one. `Text_Info_2`
// hangs from its upper edge at 302, so further lines run downwards and leave the divider above it
// clear.
Element petColumn() {
  constexpr double kMiddle = 200;
  return group({
      columnHeading("Image_61", "artText_chongwumingcheng.png").at(kMiddle, 470),
      divider("Image_62").at(kMiddle, 445),
      label("Text_Name_6", "Text Label", 24).colour(kGold).at(kMiddle, 412),
      columnHeading("Image_63", "artText_chongwushuxing.png").at(kMiddle, 345),
      divider("Image_65").at(kMiddle, 320),
      label("Text_Info_2", "Text Label").colour(kIvory).anchor(0.5, 1).at(kMiddle, 302),
      label("Text", "").colour(kGreen).anchorLeft().at(kMiddle + 10, 290),
      container("Node_1_2").at(kMiddle, 170),
  });
}

// The middle, 940, is as far from the panel's middle at 570 as the pet column's 200 is. Odd slots
// go left and even ones right, the first two above: `Icon1` is at (888, 374) and `Icon4` at (992,
// 270). The four are centred on the plate at 322.
Element contentsColumn() {
  constexpr double kMiddle = 940;
  const auto slot = [](int n) { return itemSlot(numbered("Icon", n)).at(kMiddle + (n % 2 ? -52 : 52), n <= 2 ? 374 : 270); };
  return group({
      columnHeading("Image_57", "artText_libaoneirong.png").at(kMiddle, 470),
      divider("Image_59").at(kMiddle, 445),
      plate("Image_139", "common__diban04.png", 220, 220).at(kMiddle, 322),
      each(1, 4, slot),
      divider("Image_58").at(kMiddle, 199),
      image("Image_60", "artText_jiage.png").size(70, 34).at(kMiddle - 85, 165),
      image("Image_1", "artText_yuan02.png").size(40, 34).at(kMiddle + 100, 165),
  });
}

// A pack built around a pet, on sale for a time: the pet at the left, its figure in the middle, the contents at the right.
const Layout petPack("ui/activity/ActivityMount", [] {
  // Half of the panel's 1140×580, shared by background, frame and the pet's sprite. The frame is
  // 1170 wide and so reaches 15 past the panel on either side.
  constexpr Vec2 kMiddle{570, 290};
  return screen({
      image("panel").size(1140, 580).touch().at(667, 355).children({
          imageFile("Image_429", "needLoad/bg_chongwulibao.jpg").size(1140, 561).touch().at(kMiddle),
          imageFile("Image_138", kOrnateFrame).size(1170, 582).at(kMiddle),
          titleBanner("Image_924_13").at(570, 570),
          image("Image_name", "artText_chongwulibaonew.png").size(240, 46).at(570, 572),
          petColumn(),
          sprite("idle6_0003_2").size(46, 46).at(kMiddle),
          contentsColumn(),
          offerButton("Button_Submit").at(570, 112).children({
              image("Image_64", "artText_chongzhigoumai.png").size(130, 34).at(90, 33),
          }),
          plate("Image_553", "common_remain_bg.png", 313, 44).at(570, 48).children({
              creamLabel("Text_224", "남은시간：").anchorRight().at(150, 22),
              label("Text_end", "").colour(kGreen).anchorLeft().at(152, 22),
          }),
          closeButton().at(1104, 548),
      }),
  });
});

// Gift packs, two to a row. A tap chooses one, and the one button buys it.
const Layout giftShop("ui/activity/GiftShop", [] {
  // The lower-left corner shared by the plate and `bg`, which have the same size and must move
  // together. `Image_2` has a negative width scale and its anchor at the left, so it is flipped
  // and reaches leftwards from 442, towards the space beside the goods.
  constexpr Vec2 kGoods{340, 78};
  return screen({
      image("panel").size(1105, 557).at(kScreenCentre).children({
          imageFile("coverbg", kOrnateFrame).size(1140, 580).touch().at(552.5, 278.5),
          pictureHolder("Image_2").scale(-0.84, 0.84).anchor(0, 0).at(442, 0),
          titleBanner("Image_22").at(552.5, 557).children({image("Image_30", "artText_czlb.png").size(240, 46).at(300, 34)}),
          plate("Image_28", "common_new_diban_01.png", 748, 428).anchor(0, 0).at(kGoods),
          image("bg").size(748, 428).anchor(0, 0).at(kGoods),
          offerButton("Button_1").allStates().at(714, 38).children({
              image("Image_1", "artText2_btn_goumai.png").size(90, 34).at(90, 33),
          }),
          latchingCloseButton().anchor(1, 1).at(1115, 562),
      }),
  });
});

// Two gift packs side by side.
const Layout giftShopRow("ui/activity/GiftShopNode", [] {
  // The first pack stands at the row's origin and the second 370 to its right. Two such steps make
  // 740, which fits the shop's goods area of 748.
  return node({
      nested("node1", "ui/shop/ShopItem8"),
      nested("node2", "ui/shop/ShopItem8").at(370, 0),
  });
});

}  // namespace
}  // namespace keel::ui
