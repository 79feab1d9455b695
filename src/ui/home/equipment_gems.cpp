/*
 * Lays out the gems of a piece of equipment: a tab with three sockets, and popups to pick a gem,
 * to merge gems and to read the bonuses. The tab nests the socket layout once per socket by its
 * path, so a change to that layout shows in all three. The picking and merging popups have the
 * same width and share the gem list, which differs in height to leave room for what stands above
 * it. Repeated parts are built from an index that gives both their name and their place.
 */
#include "ui/home/equipment_shapes.h"

namespace keel::ui {
namespace {

// Counts from the middle socket, so the three stand at x 76, 219 and 362. The step of 143 leaves 3
// between cards that are 140 wide.
Element socketCard(int n) {
  return nested(numbered("Node_", n), "ui/home/PlayerSysEquipGemstoneNode").at(219 + 143 * (n - 2), 115);
}

// The gems tab: the three sockets of the chosen part. Its two groups of buttons take turns.
const Layout gemsTab("ui/home/PlayerSysEquipInfoNode5", [] {
  // `Node_LvUp` starts hidden and `Node_Shop` shown; changing over means setting both, since
  // neither group follows the other.
  return node({
      equipmentTabWell("Image_772", 230),
      redDot("tishi").at(180, -4),
      each(1, 3, socketCard),
      container("Node_LvUp").hidden().children({
          smallActionButton("Button_1", "레벨업").at(219, 14),
          smallActionButton("Button_1_Copy", "제거").at(219, -36),
      }),
      container("Node_Shop").children({
          fixedTextButton("Button_2_Copy", "보석 상점").at(kEquipmentTabLeftButton),
          fixedTextButton("Button_2", "보석 합성").at(kEquipmentTabRightButton),
      }),
  });
});

// One socket. A fresh one shows both the marks of an empty socket and the texts of a gem.
const Layout socket("ui/home/PlayerSysEquipGemstoneNode", [] {
  // Places are relative to the card's middle, as the tab positions the node by that point. The
  // selection frame is 6 larger than the card on each side, so it reaches 3 over the edge of a
  // neighbouring card.
  return node({
      plate("Image_di", "heroui_cw_list.png", 140, 190),
      plate("Image_306", "playerSys_baoshi1.png", 88, 88).hidden(),
      container("ProjectNode"),
      pictureHolder("icon"),
      text("text_name2", "5레벨 공격석").fontSize(18).colour(kBlue).at(0, 54),
      plusMark("image_add1"),
      label("Text_kezhuangbei", "장착 가능").colour(kGreen).at(0, -32),
      text("text_att2", "공격력 +150").fontSize(18).colour(kBrown).at(0, -56),
      text("text_name1", "5급 공격 보석").colour(kBrown).at(0, 77),
      plate("Image_up", "", 20, 25).at(54, 14),
      image("image_add2", "playerSys_add.png").size(60, 60).hidden(),
      shownRedDot("Image_416").at(36, 31),
      text("text_att1", "공격력 +150").fontSize(16).colour(kBrown).box(107, 45).centred().anchor(0.5, 1).at(0, -56),
      plate("Image_select", "common_xuanze.png", 152, 202).hidden(),
  });
});

// Half of 609, the width of the picking and merging popups. The bonus popup is 530 wide and uses
// 265 instead.
constexpr double kMiddle = 304.5;

// The gems that the player owns, above a popup's bottom buttons.
Element gemList(double height) {
  // The back starts 5 below the list and ends 5 above it, so a height of 400 fills 80 to 490 and
  // one of 300 ends at 390. The scroll's inner area begins as large as its window, so there is
  // nothing to scroll until the inner area is made taller.
  return group({
      plate("Image_list_bg", "common_bg_7.png", 578, height + 10).anchor(0.5, 0).at(kMiddle, 80),
      plate("Image_list", "", 578, height).opacity(0).anchor(0.5, 0).at(kMiddle, 85),
      scroll("ScrollView").size(578, height).inner(578, height).bounce().at(15.5, 85),
  });
}

// Picks a gem to set into a socket.
const Layout selection("ui/home/PlayerSysSelectGems", [] {
  // The notice for an empty list, `Node_1`, is centred on the list: 85 + 400 / 2 = 285. It is not
  // hidden here, so it has to be hidden when there are gems to show.
  return screen({
      dialogPanel(609, 600).children({
          titleGlow("Image_light").scale(0.8, 1).at(kMiddle, 518),
          label("Text_81", "보석 선택", 24).at(kMiddle, 570),
          valueLabel("Text_102", "해당 부위에 각인 가능한 보석 레벨", 24).at(28, 518),
          fixedTextButton("Button_1", "레벨 순", "common_btn_1_x.png").titleSize(22).nineSlice().size(150, 48).at(516, 518),
          gemList(400),
          fixedTextButton("Button_3", "보석 합성").at(120, 43),
          fixedTextButton("Button_2", "보석 각인").at(kMiddle, 43),
          closeButton().at(557, 570),
          container("Node_1").at(kMiddle, 285).children({
              creamLabel("Text_103", "보유한 보석이 없습니다.", 24).at(0, 64),
              fixedTextButton("Button_3_Copy", "보석 상점"),
              label("Text_103_Copy", "상점으로 이동하여 보석을 구매하세요").colour(kTaupe).at(0, -60),
          }),
      }),
  });
});

// Slots 1 to 3 take the gems that are merged, slot 4 shows the one that they make.
Vec2 mergePlace(int n) { return {n < 4 ? 76.0 + 100 * (n - 1) : 533, 494}; }

// The slot starts hidden, while the container `Node_<n>` at the same `mergePlace` does not. Slot 1
// names its plus mark differently from the others, so a lookup by name must allow for both.
Element mergeSlot(int n) {
  return plate(numbered("Image_add", n), "common2_icon3.png", 88, 88).at(mergePlace(n)).hidden().children({
      plusMark(n == 1 ? "Image_3" : "Image_3_Copy").scale(0.95).at(44, 44),
  });
}

// Merges three equal gems into one of the next level.
const Layout synthesis("ui/home/PlayerSysGemSynthesis", [] {
  // The list is 100 lower than in the picking popup: it ends at 390, just below the rule's plate,
  // which starts at 396.
  return screen({
      dialogPanel(609, 600).children({
          titleGlow("Image_light").at(kMiddle, 518),
          label("Text_26", "보석 합성", 24).at(kMiddle, 570),
          each(1, 4, mergeSlot),
          each(1, 4, [](int n) { return container(numbered("Node_", n)).at(mergePlace(n)); }),
          image("Image_1895", "home_baowu2.png").size(50, 50).at(404, 512),
          pictureHolder("image_consume").at(356, 464),
          label("Text_consume", "1000000", 22).anchorLeft().at(380, 464),
          plate("Image_rule_bg", "common_remain_bg.png", 400, 44).at(kMiddle, 418),
          creamLabel("Text_140", "동일한 보석 3개 선택 후 합성 가능", 24).at(kMiddle, 418),
          gemList(300),
          fixedTextButton("Button_17", "일괄 합성").at(170, 43),
          fixedTextButton("Button_16", "합성").at(439, 43),
          closeButton().at(557, 570),
      }),
  });
});

Element bonusLines(std::string_view prefix, int count, int columns, Vec2 first, Vec2 pitch) {
  // Holds the parameters by reference, so it must not be kept beyond this call.
  return each(0, count - 1, [&](int index) {
    const int line = index / columns;
    const Vec2 place{first.x + pitch.x * (index % columns), first.y - pitch.y * line};
    return valueLabel(numbered(prefix, index + 1), "공격: ").at(place);
  });
}

// Used on both sides of the heading, 110 from its middle at 667, with the right one mirrored.
Element headingOrnament(std::string_view name) { return plate(name, "common2_notice_2.png", 93, 15).touch(); }

// What all the socketed gems give, and their resonance. The heading of the lower block does not move with the panel.
const Layout gemBonuses("ui/home/PlayerSysGemsAttr", [] {
  // The heading and its two ornaments are placed on the screen, so moving the panel means moving
  // these three by the same amount.
  return screen({
      dialogPanel(530, 460).children({
          titleGlow("Image_light").scale(0.91, 1).at(265, 378),
          plate("Image_gongming_bg", "common_bg_8.png", 470, 250).at(265, 147),
          label("Text_21", "속성 보기", 24).at(265, 430),
          bonusLines("Text_att", 8, 3, {44, 378}, {156, 38}),
          tanLabel("Text_295_Copy_0_Copy_Copy", "공명 등급：").anchorLeft().at(70, 180),
          label("Text_gongminglv", "0").anchorLeft().at(176, 180),
          bonusLines("Text_gongming", 4, 2, {70, 126}, {210, 50}),
          latchingCloseButton().at(478, 430),
      }),
      label("Text_1264_0", "공명 효과", 24).colour(kGold).at(667, 382),
      headingOrnament("Image_652_0").at(557, 382),
      headingOrnament("Image_652_0_0").mirrored().at(777, 382),
  });
});

}  // namespace
}  // namespace keel::ui
