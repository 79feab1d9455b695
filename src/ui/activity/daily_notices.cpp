#include "ui/activity/event_shapes.h"

namespace keel::ui {
namespace {

// A narrow popup: a title over a framed picture. The frame is drawn over the picture.
Element noticePanel(std::string_view titleName, std::string_view title, std::string_view frameName) {
  constexpr Vec2 kPicture{280, 438};
  return popupPanel("common_bg_8.png", 560, 600).children({
      eventTitle(titleName, title, {280, 574}),
      vacantPicture("Image_title").at(kPicture),
      plate(frameName, "common_bg_12.png", 540, 220).at(kPicture),
  });
}

constexpr Vec2 kAction{280, 56};
constexpr Vec2 kClose{515, 574};

// Names the feature that pays double today, and leads there.
const Layout doubleDrop("ui/activity/ShuangBei", [] {
  return screen({
      noticePanel("Text_23_62", "2배 드랍", "Image_123").children({
          text("word", "--").fontSize(30).colour(kBrown).centred().at(280, 250),
          text("time", "--").fontSize(22).colour(kBrown).centred().at(280, 190),
          eventButton("goto", "바로가기").at(kAction),
          closeButton().at(kClose),
      }),
  });
});

// The bread that is handed out at fixed hours.
const Layout breadSupply("ui/activity/timeFood", [] {
  return screen({
      image("Image_1").size(1334, 750).at(kScreenCentre),
      noticePanel("Text_23", "식빵 보급", "Image_33").children({
          text("Text_20", "1.매일12시 ,18시, 21시마다 식빵 1회 보급").fontSize(22).colour(kBrown).box(500, 180).anchor(0, 1).at(30, 312),
          itemSlot("Icon").at(280, 150),
          rewardClaimButton("Button_12").at(kAction),
          eventCloseButton().at(kClose),
      }),
  });
});

// The gift for joining or founding a guild. It shows either the single slot or the row of five.
const Layout guildGift("ui/activity/Haoli", [] {
  const Element ribbonHalf = image("Image_2", "common_bg_title.png").size(194, 80);
  return screen({
      popupPanel("", 780, 460).children({
          plate("Image_1", "activity_frame.png", 850, 494).at(390, 230),
          ribbonHalf.at(293, 466),
          ribbonHalf.named("Image_3").mirrored().at(487, 466),
          image("Image_4", "artText_ghhl_title.png").size(184, 52).at(390, 470),
          image("Image_Bg", "artText_joingh.png").size(540, 50).anchor(0.5, 1).at(490, 392),
          vacantPicture("body").scale(0.8).anchor(0, 0).at(-20, -10),
          image("Image_Dialog", "artText_hdfhlb.png").size(379, 50).at(490, 300),
          itemSlots("Node_Icon", 5, {391, 190}, 96).hidden(),
          itemSlot("icon").at(490, 190),
          textButton("check", "가입").allStates().at(380, 60),
          textButton("create", "창설").allStates().at(600, 60),
          eventCloseButton().at(768, 446),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
