/*
 * Describes the map of a run, the stage screen and the two small nodes that they repeat. `map`
 * nests the stage node seven times and `stage` nests the card node six times, both by layout path,
 * so a path changed in one place must change in the other. The nested nodes and the containers
 * have no size, and their parts are placed around the origin; parts of the big panels are measured
 * from the panel's lower left corner. Several parts that exclude each other share a place and all
 * start visible, which leaves the choice between them to the game.
 */
#include "ui/shapes.h"

namespace keel::ui {
namespace {

// Used by both big screens, so it carries no place. Each screen sets its own.
Element titleArt() { return image("Image_25", "qijinqichu_qijinqichu1.png").size(240, 52); }

// The map.

constexpr Vec2 kMapCentre{573, 241};
// Indexed by stage number less one, so its length must match the count of seven in `map`. The
// points are measured in the popup panel, not in the map picture: stage 1 stands at (319, 209) of
// the panel.
constexpr Vec2 kRoute[] = {{319, 209}, {476, 219}, {406, 133}, {582, 105}, {710, 166}, {610, 256}, {816, 233}};

// Shown when a run is over. Once the purchases are used up, a notice takes the price's place.
Element anotherRun() {
  // The line break is part of the words. The label is centred 56 above the node's middle, opposite
  // the button 56 below it.
  constexpr std::string_view kThanks = "장군님, 구해 주셔서 감사합니다!\n저희 수장님께서 백성들을 데리고 무사히 피신하셨습니다.";
  return container("Node_OnceMore").at(kMapCentre).children({
      plate("Image_27", "common_mingchengdi.png", 654, 200),
      creamLabel("Text_10", kThanks, 22).centred().at(0, 56),
      fixedTextButton("Button_OnceMore", "재구매").at(0, -56),
      label("Text_Gold", "100", 22).colour(kGold).anchorLeft().at(-2, -2),
      goldIcon("Image_Gold").at(-22, -2),
      label("Text_HaveNoChance", "횟수 소진", 22).colour(kRed).at(0, -2),
  });
}

// The seven stages of a run, along a route over the sea.
const Layout map("ui/qijinqichu/QiJinQiChuChallenge", [] {
  // Half of the panel's width of 930, shared by the title, its holder and the pair of light spots.
  constexpr Vec2 kTitle{465, 488};
  // The bubble and its words share this middle. The box of 270 by 96 leaves margins of 15 and 12
  // inside the plate of 300 by 120.
  constexpr Vec2 kBubble{165, 410};
  constexpr Vec2 kEndTime{740, 432};
  return screen({
      popupPanel("", 930, 515).scale(1.0656, 1.035).at(675, 375).children({
          pictureHolder("Image_22").at(kTitle),
          pictureHolder("Image_40").at(24, 492),
          image("Image_1").size(200, 320).at(118, 180),
          plate("Image_2", "", 684, 473).at(kMapCentre),
          plate("Image_3", "", 657, 442).at(kMapCentre),
          image("Image_4", "qijinqichu_qijinqichu.png").size(654, 432).at(kMapCentre),
          each(1, 7, [](int n) {
            // The number gives both the node's name and its point: `Node_City1` stands at
            // `kRoute[0]`.
            return nested(numbered("Node_City", n), "ui/qijinqichu/QiJinQiChuCityNode").at(kRoute[n - 1]);
          }),
          plate("Image_24", "common_npcduihuankuang.png", 300, 120).mirrored().at(kBubble),
          label("Text_8", "---", 18).colour(kIvory).box(270, 96).align(HAlign::Left, VAlign::Centre).at(kBubble),
          titleArt().at(kTitle),
          latchingCloseButton().at(884, 488),
          plate("Image_26", "common_mingchengdi.png", 300, 34).at(kEndTime),
          creamLabel("Text_Time", "이벤트 종료 시간: 24:00:00").at(kEndTime),
          anotherRun(),
          lightSpotPair("Image_41", kTitle, 220),
      }),
  });
});

// A stage on the map.
const Layout mapStage("ui/qijinqichu/QiJinQiChuCityNode", [] {
  // The origin is the point that the route places. The picture lies 8 above it and the name 62
  // below. The effects come before the name's plate, so the plate and the name are drawn over
  // them.
  return node({
      image("Image_City", "qijinqichu_11.png").size(199, 114).at(0, 8),
      effect(100098),
      effect(100099),
      image("Image_2", "common_wenzidi.png").size(110, 26).at(0, -62),
      creamLabel("Text_Name", "장반포", 18).at(0, -62),
  });
});

// The stage screen.

constexpr Vec2 kCardRow{500, 345};
// Shared by `Node_Times` and `Node_Button`, which cover much of the same ground. Moving it moves
// both.
constexpr Vec2 kButtons{773, 96};

// Plate and words both sit at the group's origin, so `place` is the middle of the two. The plate's
// name is passed in because one screen has two headings.
Element heading(std::string_view plateName, std::string_view name, std::string_view words, Vec2 place) {
  return group({plate(plateName, "common_biaotikuang2.png", 200, 36), creamLabel(name, words, 22)}).at(place);
}

// Stretched lengthwise alone, from 300 to 900, to span the 902 of the card plate. At 158 above and
// below the card row, the bands lie along the inside of that plate's edges.
Element band(std::string_view name) { return image(name, "common_fengewenli.png").size(300, 14).scale(3, 1); }

// Spreads the cards evenly about the row's middle: card 1 stands at -370, card 3 at -74, card 4 at
// 74 and card 6 at 370. A card's back is about 140 wide when scaled, so a pitch of 148 leaves
// about 8 between cards.
Element dealtCard(int n) { return nested(numbered("Node_Card", n), "ui/qijinqichu/QiJinQiChuCardNode").at(148 * (n - 3.5), 0); }

// One stage: the six cards dealt for it, and the five captains who may not sail in it.
const Layout stage("ui/qijinqichu/QiJinQiChuMain", [] {
  constexpr Vec2 kTitle{500, 540};
  // The middle of the plate and of the row of slots. The slots start at -208 and step by 104, so
  // the third of the five falls exactly on it.
  constexpr Vec2 kBanned{319, 82};
  return screen({
      popupPanel("", 1000, 570).children({
          pictureHolder("Image_22").at(kTitle),
          pictureHolder("Image_1").at(kCardRow),
          plate("Image_2", "", 902, 330).at(kCardRow),
          band("Image_184").at(kCardRow - Vec2{0, 158}),
          band("Image_184_Copy").flipped().at(kCardRow + Vec2{0, 158}),
          titleArt().at(kTitle),
          latchingCloseButton().at(948, 540),
          heading("Image_54", "Text_CityName", "장반포", {149, 534}),
          plate("Image_2_Copy", "", 540, 135).at(kBanned),
          heading("Image_54_Copy", "Text_Copy", "출전 금지 선장", {kBanned.x, 146}),
          label("Text_25", "선장 터치으로 잠금이 가능", 18).colour(kTaupe).at(kCardRow.x, 208),
          container("Node_Cards").at(kCardRow).children({each(1, 6, dealtCard)}),
          container("Node_Times").at(kButtons - Vec2{50, 0}).children({
              image("Image_178", "qijinqichu_jixufanpai.png").size(260, 50),
              container("Node_Pos").at(80, 0),
          }),
          container("Node_BanHero").at(kBanned).children({itemSlots("Node_Ban", 5, {-208, -10}, 104)}),
          container("Node_Button").at(kButtons).children({
              label("Text_Gold", "999", 22).colour(kGold).anchorLeft().at(-88, -50),
              goldIcon("Image_179").at(-108, -50),
              fixedTextButton("Button_Battle", "출전").at(100, 0),
              fixedTextButton("Button_Turn", "다시 카드 뒤집기").titleSize(20).size(180, 58).at(-84, 0),
          }),
          lightSpotPair("Image_182", kTitle + Vec2{0, 26}, 220),
      }),
  });
});

// The open and the closed lock share one place and neither starts hidden. At 124 above the card's
// middle the row stands just over the card's back, which reaches up about 105.
Element lockRow() {
  return container("Node_Lock").at(0, 124).children({
      plate("Image_21", "common_mingzikuang.png", 120, 30),
      image("Image_Unlock", "qijinqichu_inn_suoup.png").size(26, 26).at(38, 0),
      image("Image_Lock", "qijinqichu_suodown.png").size(26, 26).at(38, 0),
      label("Text_Lock", "잠금", 18).at(-16, 0),
  });
}

// A dealt card: a captain, and an item with its multiplier. A touch on the captain locks it.
const Layout card("ui/qijinqichu/QiJinQiChuCardNode", [] {
  // The height of the captain's plate, type picture and name, just inside the upper edge of the
  // card.
  constexpr double kNameLine = 88;
  // The frame, the picture and the nested slot lie one on another here, at one scale, so that any
  // of them can stand for the item. The frame starts hidden.
  constexpr Vec2 kItem{-40, 0};
  return node({
      image("Image_CardBg", "extraAward_cardbg.png").size(154, 232).scale(0.9091),
      image("Image_Hero").size(300, 340).scale(0.4),
      container("Node_Hero").children({
          plate("Image_20", "common_mingchengdi.png", 134, 28).at(0, kNameLine),
          tickBox("Image_18").size(34, 34).at(-51, kNameLine),
          image("Image_Type", "common_qibing.png").size(28, 28).at(-51, kNameLine),
          valueLabel("Text_Name", "에드먼드", 18).at(-28, kNameLine),
          lockRow(),
      }),
      container("Node_Item").at(0, -78).children({
          plate("Image_17", "common2_jindu.png", 99, 28).at(16, 0),
          iconFrame("Image_13").scale(0.55).at(kItem).hidden(),
          image("Image_Item", "icons_item30001.png").size(80, 80).scale(0.55).at(kItem),
          itemSlot("Item").scale(0.55).at(kItem),
          label("Text_Multiple", "-0--").colour(kGold).anchorLeft().at(-8, 0),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
