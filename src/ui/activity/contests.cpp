#include "ui/activity/event_shapes.h"

namespace keel::ui {
namespace {

// What the contests share: a description, an area for the reward rows and a line under them.
const Layout contestPanel("ui/activity/Activity6", [] {
  return node({
      plate("Image_5", "common_bg_7.png", 600, 370).opacity(127),
      image("bg").size(580, 350).opacity(0),
      text("Text_1").fontSize(22).colour(kBrown).centred().at(0, -203),
      text("Text_2").fontSize(16).colour(kBrown).box(600, 55).align(HAlign::Left, VAlign::Centre).at(0, 214),
      container("pos").at(-40, 205),
  });
});

Element rewardPanel(std::string_view name) { return nested(name, "ui/activity/Activity6"); }

// The hero contest: a captain to be won, beside the list of its stages.
const Layout heroContest("ui/activity/BattleOfLevelUI", [] {
  constexpr Vec2 kFigure{185, 269};
  return screen({
      popupPanel("common_bg_8.png", 970, 578).children({
          plate("Image_bg", "common_bg_12.png", 950, 518).at(485, 269),
          eventTitle("Text_title", "영웅 대회", {485, 552}),
          pictureHolder("body").at(kFigure),
          plate("Body_kuang", "worldMapUI_qiecuo06.png", 350, 508).at(kFigure),
          latchingCloseButton().at(925, 552),
          rewardPanel("ProjectNode_2").at(660, 260).children({list("ListView").size(590, 360).anchorCentre()}),
      }),
  });
});

// The drinking contest. Its title reads as the hero contest's until the game replaces it.
const Layout drinkingContest("ui/activity/DouJiu", [] {
  return screen({
      popupPanel("common_bg_8.png", 910, 540).children({
          plate("Image_bg", "common_bg_12.png", 890, 480).anchor(0.5, 1).at(455, 490),
          eventTitle("Text_title", "영웅 대회", {455, 514}),
          closeButton().at(865, 514),
          pictureHolder("Image_role").scale(0.9).at(150, 250),
          rewardPanel("node").at(592, 240),
      }),
  });
});

// The war god's count rewards, over a map.
const Layout warGod("ui/activity/JunShen", [] {
  constexpr Vec2 kTitle{580, 540};
  return oldScreen({
      image("Image_135", "activity_ditu.png").size(296, 203).scale(2.7642, 2.3903).anchor(0, 1).at(71, 562),
      plate("Image_1", "", 860, 495).at(kOldScreenCentre),
      plate("Image_123", "", 555, 450).at(580, 312),
      pictureHolder("Image_158").at(480, 560),
      pictureHolder("Image_95").at(kTitle),
      image("man").size(373, 480).at(200, 320),
      image("Image_96", "activity_doujiu1.png").size(100, 62).at(kTitle),
      rewardPanel("node").at(580, 296),
      flatCloseButton().at(838, 534),
      lightSpotPair("Image_136", kTitle, 100),
  });
});

}  // namespace
}  // namespace keel::ui
