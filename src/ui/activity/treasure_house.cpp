/*
 * Defines the search screen, the dialog of rewards for the number of searches, and that dialog's
 * row. Named constants hold the points that several parts of the screen share, so that a search
 * button, its coin and its price move sideways together. The ring's places come from a table that
 * pairs them with the numbers in the anchors' names.
 */
#include "ui/activity/event_shapes.h"

namespace keel::ui {
namespace {

// The number becomes the anchor's name, `pos4` for 4; the order in the table sets neither name nor
// place.
struct RingPlace {
  int number;
  Vec2 place;
};

// Clockwise from the bottom. The numbers 4 and 7 have changed places.
constexpr RingPlace kRing[] = {
    {1, {469, 144}},
    {2, {294, 173}},
    {3, {180, 238}},
    {7, {170, 332}},
    {5, {247, 382}},
    {6, {343, 419}},
    {4, {480, 434}},
    {8, {597, 419}},
    {9, {698, 382}},
    {10, {780, 332}},
    {11, {759, 238}},
    {12, {646, 173}},
};
// Moves the ring's picture, the middle anchor and the tick box with its mark and word. The twelve
// places in the table are absolute and must be moved along with it.
constexpr Vec2 kRingCentre{473, 284};
constexpr Vec2 kGauge{473, 498};
constexpr Vec2 kSingleSearch{230, 72};
constexpr Vec2 kTenfoldSearch{716, 72};
constexpr double kPriceLine = 20;
constexpr double kColumn = 1122;

Element searchButton(std::string_view name, std::string_view title) {
  return fixedTextButton(name, title, "activity_tequan.png").size(190, 62);
}

// Starts 6 left of the search button's centre, to the right of a coin put 26 left of it: 224 and
// 204 for the single search.
Element price(std::string_view name, Vec2 search) {
  return label(name, "--", 22).colour(kGold).anchorLeft().at(search.x - 6, kPriceLine);
}

Element divider(std::string_view name, double y) { return shortLine(name).at(kColumn, y); }

// A ring of twelve rewards to search once or ten times. A full luck gauge makes a rare one certain.
const Layout house("ui/activity/TreasureHouse", [] {
  // The gauge's bar of 440 by 14 comes after its trough of 446 by 20 on the same centre, so it
  // draws on top and leaves a rim of 3.
  return screen({
      backdropSlot(),
      topBar(),
      popupPanel("", 1334, 585).children({
          plate("Image_69_Copy", "activity_info_bg.png", 330, 565).anchor(0, 0).at(957, 10),
          divider("Image_1", 490),
          divider("Image_1_0", 120),
          steadyActionButton("Button_10", "진도 보상", "common_btn_2.png").at(kColumn, 66),
          tanLabel("Text_37", "이벤트 남은시간:").anchorLeft().at(980, 530),
          label("TimeLeft", "--").colour(kGreen).anchorLeft().at(1136, 530),
          image("Image_297").size(732, 357).at(kRingCentre),
          each(kRing, [](const RingPlace& anchor) { return container(numbered("pos", anchor.number)).at(anchor.place); }),
          searchButton("oneTime", "1회 탐색").at(kSingleSearch),
          creamLabel("Text_Infos", "행운 게이지가 차면 100% 레어 보상 획득").at(kGauge.x, 528),
          plate("Image_497", "common_bar_bg.png", 446, 20).at(kGauge),
          progressBar("LoadingBar_1", "common2_bar_mp.png").percent(100).size(440, 14).at(kGauge),
          goldIcon("Image_563").at(kSingleSearch.x - 26, kPriceLine),
          goldIcon("Image_563_Copy").at(kTenfoldSearch.x - 26, kPriceLine),
          searchButton("tenTime", "10회 탐색하기").at(kTenfoldSearch),
          price("one", kSingleSearch),
          price("ten", kTenfoldSearch),
          plate("bg", "", 300, 345).at(kColumn, 305),
          redDot("tip").at(kColumn + 72, 90),
          label("percent", "--", 24).colour(kGold).at(kGauge.x, 560),
          container("pos50").at(kRingCentre),
          tickBox("Image_631").at(kRingCentre),
          tickMark("Image_gou").at(kRingCentre),
          label("TimeLeft_Copy_Copy", "Skip", 24).anchorLeft().at(kRingCentre + Vec2{34, 0}),
          detailsMark("Image_tishi").at(70, 545),
      }),
  });
});

// The rewards for the number of searches made in this period.
const Layout countRewards("ui/activity/TreasureHouseReward", [] {
  // Glow, title and close button get their places from this size; the other places are plain
  // numbers, such as the inner plate's width of 706 with 22 on either side.
  constexpr Dialog kDialog{750, 554};
  return screen({
      kDialog.body().children({
          kDialog.glow("Image_299").nineSlice(),
          creamLabel("Text_102", "진도 보상", 24).at(kDialog.titlePlace()),
          tanLabel("Text_414", "당기 탐색 횟수:").anchorRight().at(160, 482),
          label("times", "20").colour(kGreen).anchorLeft().at(168, 482),
          plate("Image_1224", "", 706, 445).anchor(0, 0).at(22, 18),
          closeButton().at(kDialog.closePlace()),
      }),
  });
});

// One number of searches and what it pays.
const Layout countRewardRow("ui/activity/TreasureHouseNode", [] {
  // The row is as wide as the dialog's inner plate, 706. Its anchors stand at 66, 166, 266 and
  // 366.
  return node({
      listRowBack("Image_100", 706, 150),
      plate("Image_11", "common_name_bg.png", 460, 37).anchor(0, 1).at(6, 144),
      valueLabel("info", "---").at(22, 125.5),
      rewardClaimButton("Button_1").at(605, 60),
      each(1, 4, [](int n) { return container(numbered("pos", n)).scale(0.85).at(66 + 100 * (n - 1), 56); }),
  });
});

}  // namespace
}  // namespace keel::ui
