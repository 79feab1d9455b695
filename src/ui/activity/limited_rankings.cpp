/*
 * Builds the event hub with its tabs, and two ranking pages with the rows that fill their lists.
 * Both pages come from `rankingPage` and both rows from `rewardedPlace`, so a change to either
 * helper shows in both rankings. Headings and rows are separate layouts that line up only because
 * they share the column constants.
 */
#include "ui/activity/festival_shapes.h"

namespace keel::ui {
namespace {

// The words are centred on the tab's own width, so they stay in the middle when a larger frame is
// passed: 170 gives 85 and 176 gives 88.
Element hubTab(int number, std::string_view picture, Size size, std::string_view words, Size wordsSize, double y) {
  return image(numbered("Button_", number), picture).size(size.width, size.height).at(150, y).children({
      image("text", words).size(wordsSize.width, wordsSize.height).at(size.width / 2, 24),
  });
}

// The hub of the limited-time events. A tab's frames end in 02, and are larger, while it is the current one.
const Layout hub("ui/activity/LimitActivity", [] {
  // The size of the tabs that are not current. Tab 1 is built with the larger frame, so the hub
  // opens with it marked as the current one.
  constexpr Size kTab{170, 135};
  return screen({
      backdropSlot().named("backGround"),
      image("panel").at(kScreenCentre).children({
          pictureTabStrip("LeftBg").at(-667, 334).children({
              hubTab(1, "xianshi_cat02.png", {176, 146}, "xianshi_zicat02.png", {118, 36}, 620),
              hubTab(2, "xianshi_xiaofei01.png", kTab, "xianshi_xiaofeirank01.png", {104, 36}, 465),
              hubTab(3, "xianshi_chongzhi01.png", kTab, "xianshi_chongzhirank01.png", {109, 38}, 315),
              hubTab(4, "xianshi_lunpan01.png", kTab, "xianshi_duobao01.png", {104, 36}, 160),
          }),
          container("rightPos").at(-298, -300),
      }),
      topBar(),
  });
});

constexpr double kBannerY = 522;
// Columns are measured from the left edge of a row. The page adds `kListLeft` because its headings
// are measured from the panel, so the condition column is 215 in a row and 220 in the page.
constexpr double kListLeft = 5;
constexpr double kConditionX = 215, kRewardsX = 520, kNameX = 820;

// The hub's top bar and the screen's edge cut off the panel's upper and right rim, so the content keeps clear of them.
Element rankingPage(const Element& ornaments, const Element& banner, std::string_view amount, std::string_view rule) {
  // Each caption is anchored at its right end on the x where its value stands, 310 for the time
  // and 820 for the amount, so captions of different length end at the same point. The caller
  // supplies the ornaments and the finished banner, position included; element names inside the
  // page are the same for both rankings.
  return node({
      plate("panel", "", 995, 589).anchor(0, 0).at(-10, 60).children({
          plate("bg", "common_new_diban_01.png", 970, 450).at(485, 225),
          ornaments,
          label("time", "").colour(kGreen).anchorLeft().at(310, 463),
          tanLabel("Text_224", "이벤트 남은 시간: ").anchorRight().at(310, 463),
          valueLabel("Text_Nums", "").at(820, 463),
          tanLabel("Text_214", amount).anchorRight().at(820, 463),
          banner,
          rankingHead("Text_9", "보상 조건").at(kListLeft + kConditionX, 425),
          rankingHead("Text_10", "보상").at(kListLeft + kRewardsX, 425),
          rankingHead("Text_11", "앞순위").at(kListLeft + kNameX, 425),
          list("ListView").size(960, 360).at(kListLeft, 42),
          label("Text_34", rule, 16).colour(kTaupe).at(520, 21),
          valueLabel("Text_rank", "", 18).at(16, 21),
      }),
  });
}

// The wheel, the rank picture, its wording and one picture holder share the badge's spot, so they
// lie over each other. The icon panel is 200 wide and starts at 520 - 100 = 420, which centres it
// under the rewards heading. Callers may add children of their own to the result.
Element rewardedPlace(std::string_view condition) {
  constexpr Vec2 kBadge{53, 45};
  return root("Layer", 960, 90, {}).children({
      plate("Image_1", "common_new_diban_02.png", 960, 90).at(480, 45),
      plate("Image_bg", "common2_newrankaward.png", 318, 68).at(179, 45),
      rewardWheel("Image_5").at(kBadge),
      image("Image_mingci", "artText_rank1.png").size(28, 40).at(kBadge),
      placeWording("Image_diming").at(kBadge),
      pictureHolder("Image_qian").at(kBadge.x - 20, kBadge.y),
      pictureHolder("Image_xn").at(kBadge),
      creamLabel("Text_rank", condition, 22).at(kConditionX, 45),
      label("Text_name", "제독명", 22).at(kNameX, 45),
      panel("Panel_Icon").size(200, 80).at(kRewardsX - 100, 5).touch(),
  });
}

// Who recharged the most gold during the event.
const Layout rechargePage("ui/activity/RechargerRankInfo", [] {
  // The empty group stands for the ornaments, which this page does without. At x 327, half its
  // width of 654, the banner begins flush with the panel's left edge.
  return rankingPage(group({}),
                     image("Image_1", "xianshi_chongzhihengfu.png").size(654, 91).at(327, kBannerY),
                     "충전 금화：",
                     "알람: 300금화 충전 시 순위 참여에 가능하며 이벤트 종료 후 보상은 우편을 통해 지급해 드립니다.");
});

const Layout rechargeRow("ui/activity/RechargerRankInfoNode", [] {
  // Only this ranking adds a picture, 110 to the left of the name at x 710.
  return rewardedPlace("금화 충전 1위").children({pictureHolder("Image_2").at(kNameX - 110, 45)});
});

// Who spent the most.
const Layout spendingPage("ui/activity/XfRankInfo", [] {
  // Passed as ornaments, so these are listed before the texts and the banner. The banner is
  // centred on the panel here, at 995 / 2 = 497.5, between the two small pictures.
  const Element gold = group({
      plate("Image_47", "home_chongzhi3.png", 186, 186).scale(0.7).at(68, 502),
      image("Image_18", "xianshi_jinbi.png").size(45, 25).at(155, 492),
      image("Image_17", "xianshi_jinbi.png").size(45, 25).at(840, 492),
  });
  return rankingPage(gold,
                     image("Image_1", "xianshi_xiaofeihengfu.png").size(664, 91).at(497.5, kBannerY),
                     "소모 골드:",
                     "알람: 금화 소모 시 순위 참여에 가능하며 이벤트 종료 후 보상은 우편을 통해 지급해 드립니다.");
});

const Layout spendingRow("ui/activity/XfRankInfoNode", [] { return rewardedPlace("금화 소모 제1위"); });

}  // namespace
}  // namespace keel::ui
