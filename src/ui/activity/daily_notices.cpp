#include "ui/activity/event_shapes.h"

namespace keel::ui {
namespace {

// A narrow popup: a title over a framed picture. The frame is drawn over the picture.
Element noticePanel(std::string_view titleName, std::string_view title, std::string_view frameName) {
  constexpr Vec2 kPicture{280, 438};
  return popupPanel("common_bg_8.png", 560, 600).children({
      eventTitle(titleName, title, {280, 574}),
      pictureHolder("Image_title").at(kPicture),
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
          steadyActionButton("goto", "바로가기").at(kAction),
          closeButton().at(kClose),
      }),
  });
});

// The bread that is handed out at fixed hours.
const Layout breadSupply("ui/activity/timeFood", [] {
  return screen({
      screenHolder("Image_1").at(kScreenCentre),
      noticePanel("Text_23", "식빵 보급", "Image_33").children({
          text("Text_20", "1.매일12시 ,18시, 21시마다 식빵 1회 보급").fontSize(22).colour(kBrown).box(500, 180).anchor(0, 1).at(30, 312),
          itemSlot("Icon").at(280, 150),
          rewardClaimButton("Button_12").at(kAction),
          latchingCloseButton().at(kClose),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
