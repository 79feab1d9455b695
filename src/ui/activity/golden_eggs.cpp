/*
 * Lays out one screen on two middle lines: a narrow message column at the left and a wide stage
 * with the rewards, the eggs and their claim buttons. Eggs and claim buttons are made by number,
 * so that each name and place follow from the same count.
 */
#include "ui/activity/event_shapes.h"

namespace keel::ui {
namespace {

constexpr double kColumn = 132;
constexpr double kStage = 600;
constexpr double kRewardLine = 442;
constexpr double kRuleLine = 359;
// The caption ends at 604, the hammer of 32 covers 610 to 642 and the count starts at 648, which
// leaves 6 on both sides of the picture.
constexpr double kHammerLine = 68;
constexpr double kTimeLine = 526;
constexpr std::string_view kRule = "3개의 황금알을 순서대로 부술 시 확률로 모든 물품을 획득할 수 있습니다 ";
// The fifth slot covers most of the fourth until the game moves it.
constexpr double kSlotPlaces[] = {432, 550, 668, 786, 810};

// The later size replaces the 180×66 of `offerButton`. Counting from the second egg centres the
// three on the stage: 439, 600 and 761.
Element egg(int n) {
  return offerButton(numbered("Button_jindan_", n), "activity_jindan.png").size(148, 202).at(kStage + 161 * (n - 2), 244);
}

Element plainButton(std::string_view name, std::string_view title) {
  return steadyTextButton(name, title).size(136, 48);
}

// The pitch is 165 against the eggs' 161, so the outer buttons, at 435 and 765, stand 4 further
// out than their eggs.
Element claimButton(int n) { return plainButton(numbered("Button_lingqu_", n), "수령").at(kStage + 165 * (n - 2), 114); }

// Three golden eggs to smash in order, with hammers that are earned by recharging.
const Layout eggs("ui/activity/ZaJinDan", [] {
  // The first egg and its claim button come well before the others in this list. Keep the order
  // when editing: where children overlap, a later one covers an earlier one, as the fifth slot
  // does the fourth.
  return oldScreen({
      image("Image_2").size(960, 560).at(480, 290),
      pictureHolder("Image_17").at(30, 570),
      image("Image_5", "common2_zhuangshiwu.png").size(110, 80).at(900, 54),
      image("Image_9", "activity_zadan.png").size(660, 202).at(kStage, 244),
      button("Button_Close", "common2_guanbiup.png").pressed("common2_guanbidown.png").size(59, 59).at(922, 534),
      egg(1),
      claimButton(1),
      tanLabel("Text_5", "남은 망치").anchorRight().at(kStage + 4, kHammerLine),
      label("Text_number", "50", 22).colour(kGreen).anchorLeft().at(kStage + 48, kHammerLine),
      label("Text_7", "매 6원 누적 충전 시 망치 획득 ", 18).colour(kIvory).at(kStage, 36),
      plainButton("Button_14", "초기화").at(866, 50),
      image("Image_6", "activity_zadanhaoxian.png").size(320, 30).at(kStage, 554),
      image("Image_10").size(550, 140).at(kStage, kRewardLine),
      image("Image_jiangli", "artText_jiangli.png").size(54, 30).at(356, kRewardLine),
      each(2, 3, egg),
      label("Text_msg_1", kRule, 18).colour(kIvory).align(HAlign::Left).anchorLeft().at(276, kRuleLine),
      label("Text_sanbeijiangli", "3배 보상").colour(kGold).anchorRight().at(926, kRuleLine),
      image("Image_7").size(230, 520).at(kColumn, 290),
      each(1, 5, [](int n) { return itemSlot(numbered("Icon_", n)).at(kSlotPlaces[n - 1], kRewardLine); }),
      plate("Image_14", "common_ziyuankuang.png", 300, 24).at(kStage, kTimeLine),
      label("Text_time", "time").colour(kGreen).at(kStage, kTimeLine),
      each(2, 3, claimButton),
      image("TableView_msg").size(200, 460).at(kColumn, 270),
      lightSpotPair("Image_15", {kStage, 572}, 200),
      image("Image_3", "common2_zhuangshiwu2.png").size(110, 80).at(60, 54),
      image("Image_8", "common2_huodejiangli.png").size(150, 34).at(kColumn, 524),
      image("Image_18", "activity_chuizi.png").size(32, 32).at(kStage + 26, kHammerLine),
  });
});

}  // namespace
}  // namespace keel::ui
