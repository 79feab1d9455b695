/*
 * Lays out the funds' screen and, as a layout of its own, the row for one level's payout. Both
 * funds share the one content area and the one buy button, with a tab for each fund above them.
 */
#include "ui/activity/event_shapes.h"

namespace keel::ui {
namespace {

// Each tab carries a dot named `tishi`, so the dot has to be looked up through its tab.
Element fundTab(std::string_view name, std::string_view title) {
  return raisedTab(name).title(title).titleColour(kCream).children({redDot("tishi").at(128, 49)});
}

// Two funds that are bought once and then pay out level by level.
const Layout funds("ui/activity/JiJinReward", [] {
  // The height shared by the buy button and the pictures beside it, under the content plate that
  // starts at 76. `ImgContent` lies 5 inside that plate on every side.
  constexpr double kOfferLine = 36;
  return screen({
      backdropSlot(),
      pictureHolder("body").mirrored().anchor(0, 0).at(1334, 0),
      image("panel").size(1300, 610).touch().at(kScreenCentre).children({
          plate("Image_125", "common_new_diban_01.png", 830, 450).anchor(0, 0).at(60, 76),
          fundTab("Button_growup", "성장 기금").at(134, 554),
          fundTab("Button_haohua", "호화 기금").at(276, 554),
          creamLabel("Text_endtime", "%s후 구매가 불가능합니다").align(HAlign::Right).anchorRight().at(885, 546),
          image("ImgContent").size(820, 440).opacity(63).anchor(0, 0).at(65, 81),
          offerButton("Button_buy").allStates().at(800, kOfferLine).children({
              image("Image", "artText_hefuBuy.png").size(60, 32).at(90, 33),
          }),
          image("Image_391", "artText2_jijin2.png").size(260, 40).at(195, kOfferLine),
          pictureHolder("Image_390").at(380, kOfferLine),
          image("Image_1", "artText2_jijin3.png").size(260, 40).at(565, kOfferLine),
          container("Node_1"),
      }),
      topBar(),
  });
});

// What a fund pays at one level.
const Layout payout("ui/activity/JiJinRewardNode", [] {
  // Points shared by layers that must stay aligned: the wheel with its word, and `Image_22` with
  // the button of the same 120×100. Both are at 54, half of the row's height. The hidden `Text_6`
  // starts at 424, where `Text_113` also stands.
  constexpr Vec2 kEmblem{58, 54}, kClaim{756, 54};
  return node({
      blockBack("Image_12", 820, 108),
      image("Image_15", "common2_newrankaward.png").size(290, 100).opacity(184).anchorLeft().at(4, 54),
      rewardWheel("Image_18").at(kEmblem),
      rewardWord("Image_19").at(kEmblem),
      label("Text_114", "%s레벨 수령", 24).colour(255, 246, 170).at(196, 54),
      itemSlot("ProjectNode_1").at(362, 54),
      valueLabel("Text_113", "---", 22).at(424, 54),
      tanLabel("Text_6", "수량:").anchorLeft().at(424, 38).hidden(),
      label("num", "9999").anchorLeft().at(474, 38).hidden(),
      image("Image_22", "worldMapUI_port06.png").size(120, 100).at(kClaim),
      button("Button_2", "common_kongtu.png").allStates().nineSlice().size(120, 100).at(kClaim).children({
          image("Image", "common2_lingqu.png").size(80, 64).at(60, 62),
          claimWord("Text").at(60, 23),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
