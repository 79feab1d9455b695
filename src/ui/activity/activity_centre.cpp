#include "ui/activity/event_shapes.h"

namespace keel::ui {
namespace {

// The running activities: a column of tabs, and the chosen one's page at `commonpos`.
const Layout centre("ui/activity/ActivityUI", [] {
  constexpr Vec2 kContent{512.5, 315};
  return screen({
      backdropSlot(),
      railBacking("Image_172").at(175, 375).children({
          tabRail("Image_91").at(56, 375),
          railBacking("Image_Bg").touch().at(175, 375),
      }),
      image("panel").size(1025, 630).touch().at(780.39, 352).children({
          plate("Image_67", "common_new_diban_01.png", 996, 590).at(kContent),
          container("commonpos").at(kContent),
          creamLabel("shuoming", "이번 이벤트가 종료되었습니다. 다음 이벤트 시간:", 24).at(kContent.x, 280).hidden(),
      }),
      topBar(),
  });
});

// One activity's tab. Its first three pictures are the chosen look, the last two the normal one.
const Layout tab("ui/activity/ActivityItem", [] {
  return node({
      button("Button", "common_kongtu.png").allStates().nineSlice().size(230, 95).anchor(0, 0).children({
          litRailTab("Image_1").at(141, 47.5).hidden(),
          image("Image_2", "activity_btn_down_1.png").size(93, 93).at(44, 47.5).hidden(),
          image("Image_3", "artText2_btn_down_1.png").size(90, 30).at(144, 47.5).hidden(),
          image("Image_4", "activity_btn_up_10.png").size(72, 72).at(44, 47.5),
          image("Image_5", "artText2_btn_up_1.png").size(91, 30).at(141, 47.5),
      }),
      image("xianshi", "artText_limit.png").size(70, 40).scale(0.64).at(74, 78).hidden(),
      redDot("tishi").at(74, 78),
  });
});

// The sign-in page: thirty days in a scrolling grid, over the bar with the reward for the days signed so far.
const Layout signIn("ui/activity/Sign", [] {
  return node({
      plate("leiji", "common_flag.png", 983, 92).at(0, -245).children({
          label("Text_1", "1/30", 24).colour(kGreen).anchorLeft().at(220, 46),
          unseenPlate("tb2", 300, 70).at(400, 11),
          creamLabel("Text_1_Copy", "누적 출석：", 24).align(HAlign::Right).anchorRight().at(220, 46),
          rewardClaimButton("Button_1", "common_btn_2.png").at(880, 46),
      }),
      image("qiandao").size(985, 490).at(0, 46).children({
          scroll("ScrollView").size(985, 490).inner(985, 800).bounce(),
          helpMark("introduction").at(45, -46),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
