#include "ui/activity/event_shapes.h"

namespace keel::ui {
namespace {

// Three old-size popups of one build: a figure at the left, and a column with a heading over rows of reward tiers.

constexpr double kColumn = 590;
constexpr Vec2 kHeading{480, 570};

Element backdrop(std::string_view frame, double heightScale) {
  return image("Image_74", frame).size(296, 203).scale(3.0074, heightScale).anchor(0, 1).at(35, 594);
}

Element window() { return plate("Image_1", "", 917, 560).at(kOldScreenCentre); }

Element columnBack() { return plate("Image_2", "", 660, 500).opacity(200).at(kColumn, 305); }

Element behindHeading(std::string_view name) { return pictureHolder(name).at(kHeading); }

Element cornerClose() { return flatCloseButton("Button_1").at(874, 572); }

Element figure() { return pictureHolder("bg").at(150, 300); }

Element tierArea() { return unseenPlate("Image_224", 650, 380).at(kColumn - 325, 70); }

Element moreBelow(std::string_view frame = "common_xiahuabiao.png") {
  return image("Image_225", frame).size(90, 24).at(kColumn, 58);
}

Element headingLights() { return lightSpotPair("Image_229", kHeading, 190); }

Element infoText(std::string_view name, std::string_view words) { return label(name, words, 22).colour(kGold); }

// Rewards for the time spent online today.
const Layout onlineRewards("ui/activity/OnlineReward", [] {
  return oldScreen({
      behindHeading("Image_228"),
      backdrop("activity_ditu.png", 2.7048).touch(),
      window(),
      behindHeading("Image_72"),
      columnBack(),
      image("Image_236", "common_mingchengdi.png").size(200, 38).scale(3.25, 1).at(kColumn, 474),
      cornerClose(),
      figure(),
      image("Image_73", "activity_zaixianjiangli.png").size(300, 55).at(kHeading),
      tierArea(),
      moreBelow(),
      infoText("Text_1_Copy_0", "금일 접속 누적시간 :").anchorRight().at(660, 474),
      infoText("text_onlineTime", "200").anchorLeft().at(668, 474),
      image("Image_231", "activity_zhiyaoninzaixian.png").size(476, 44).at(kColumn, 523),
      headingLights(),
  });
});

// Rewards for the amount recharged today. The game gives the popup all its art.
const Layout dailyRecharge("ui/activity/EveryDayRecharged", [] {
  return oldScreen({
      behindHeading("Image_228"),
      window(),
      backdrop("", 2.7048).touch(),
      behindHeading("Image_72"),
      columnBack(),
      cornerClose(),
      image("Image_20").size(476, 59).at(kColumn, 540),
      figure(),
      image("Image_73").size(347, 55).at(kHeading),
      tierArea(),
      moreBelow(""),
      plate("Image_234", "common_mingchengdi.png", 650, 60).opacity(217).at(kColumn, 486),
      label("Text_1_Copy_0", "금일 충전 금액:").colour(kGold).anchorLeft().at(285, 500),
      label("text_yuanbao", "200").anchorLeft().at(426, 500),
      label("Text_1_Copy_0_Copy_Copy", "원보").colour(kGold).anchorLeft().at(492, 500),
      label("Text_1_Copy_1", "매일 오전 5시 초기화").colour(kIvory).anchorRight().at(895, 500),
      label("Text_1", "이벤트 시간:").colour(kGold).anchorLeft().at(285, 472),
      label("Text_time", "000000000").anchorLeft().at(402, 472),
      headingLights(),
  });
});

// The closed test's gift for days logged in.
const Layout closedTestGift("ui/activity/SevenDayMassReward", [] {
  return oldScreen({
      behindHeading("Image_228"),
      window().scale(1, 0.9822),
      backdrop("activity_ditu.png", 2.695),
      behindHeading("Image_72"),
      columnBack(),
      cornerClose(),
      image("Image_18", "activity_tubiao.png").size(221, 125).at(808, 490),
      image("Image_20", "activity_leijidenglu.png").size(426, 69).at(480, 505),
      figure(),
      image("Image_73", "activity_neicehaoli.png").size(305, 60).at(kHeading),
      tierArea(),
      moreBelow(),
      headingLights(),
  });
});

// A tier without its words: a badge at the left end, four rewards and the claim button. The strip under the badge's
// number is as wide as the badge, or wider where its words need it.
Element tierRow(std::string_view stripName, double stripWidth, double rewardPitch) {
  return node({
      plate("Image_1", "activity_fenye.png", 529, 115).anchor(0, 0).at(86, 7),
      fixedTextButton("Button_1", "수령").size(119, 50).at(552, 64.5),
      image("Image_2", "common_huodongdown.png").size(144, 131).at(72, 64.5),
      image(stripName, "common_anniuwenzi.png").size(stripWidth, 40).at(72, 40),
      rewardAnchorRow({186, 64.5}, rewardPitch),
  });
}

const Layout onlineTier("ui/activity/OnlineRewardDetail", [] {
  return tierRow("Image_27", 128, 88.9).children({
      creamLabel("Text_1_Copy", "누적 온라인").at(72, 88),
      label("Text_1", "60", 22).colour(kGold).align(HAlign::Right).anchorRight().at(76, 40),
      label("Text_1_Copy_0", "분", 22).anchorLeft().at(78, 40),
  });
});

const Layout rechargeTier("ui/activity/EveryDayRechargeDetail", [] {
  return tierRow("Image_35", 156, 89).children({
      creamLabel("Text_1_Copy", "충전", 24).at(72, 88),
      label("Text_1", "60", 22).colour(kGold).at(48, 40),
      label("Text_1_Copy_0", "원보", 22).align(HAlign::Right).anchorRight().at(118, 40),
  });
});

}  // namespace
}  // namespace keel::ui
