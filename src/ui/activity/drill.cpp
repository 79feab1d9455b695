// The three-army drill, in which teams of five captains meet in bouts.

#include "ui/activity/drill_shapes.h"

namespace keel::ui {
namespace {

// Entry n - 1 is the place of `ProjectNode_n`. Heights grow upwards, so the first five entries are
// the upper row and the last five the lower: `ProjectNode_7` takes entry 6, at (430, 190). `drill`
// counts from 1 to 10 without a bounds check, so the table must keep ten entries.
constexpr Vec2 kTeams[] = {
    {195, 502},
    {430, 502},
    {667, 502},
    {900, 502},
    {1130, 502},
    {195, 190},
    {430, 190},
    {667, 189},
    {900, 190},
    {1130, 190},
};

// Each caption shares one point with its value, so the two must be moved together. The plate is
// 778 wide before its scale and about 873 after it, while its children are placed by the unscaled
// size: 32 is half of its height of 64. The tries left, at -20, stand below its lower edge.
Element matchingBar() {
  return plate("MatchingBg", "common2_resultbg.png", 778, 64).scale(1.1225, 1).at(667, 287).children({
      captionLabel("Victory", "현재 연승：").at(170, 32),
      valueLabel("VictoryTime", "5").at(170, 32),
      captionLabel("Integral", "현재 마일리지: ").at(430, 32),
      valueLabel("IntegralNum", "1000").at(430, 32),
      steadyTextButton("RankMatching", "비무 매칭", "common_btn_round.png").size(180, 66).at(680, 32),
      captionLabel("Resurrection", "남은 도전 횟수：").at(738, -20),
      valueLabel("ResurrectionTime", "XX").at(738, -20),
  });
}

// A holder of no size, so its children count from its own point and may lie on any side of it:
// `Button_Start` comes to (897, 350) on the panel and `Button_Array` to (430, 351).
Element matchUp() {
  return image("Node_1").size(0, 0).at(667, 357).children({
      headingRibbon("TextBg").at(0, -270),
      label("Enemy", "대진 푸른바다", 22).at(0, -270),
      steadyTextButton("Button_Start", "전투시작").at(230, -7),
      steadyTextButton("Button_Array", "귀진", "common_btn_2.png").at(-237, -6),
      versusMark("VS").at(-1, -8),
      label("ChallengesNum", "남은 도전 횟수: 10").anchorLeft().at(322, -11),
  });
}

// The main screen. The lower row of teams, the matching bar and the match-up overlap: the game shows them in turn.
const Layout drill("ui/activity/SanJunYanWu", [] {
  // Both buttons that take this dot get a child of the same name, so code must look for
  // `ButtonTip` under its button and not across the whole screen.
  const Element dot = shownRedDot("ButtonTip").at(147, 51);
  return screen({
      pictureHolder("BackGround").scale(3.0672, 3.3596).at(667, 342).touch(),
      plate("panel", "", 1334, 750).at(kScreenCentre).children({
          each(1, 10, [](int n) { return nested(numbered("ProjectNode_", n), "ui/activity/SanJunYanWuObj1").at(kTeams[n - 1]); }),
          matchingBar(),
          matchUp(),
          steadyTextButton("Button_Preview", "시즌 보기", "common_btn_2.png").at(322, 130),
          steadyTextButton("Button_WarNews", "전보 확인").at(552, 130).children({dot}),
          steadyTextButton("Button_Reward", "연승 보상").at(782, 130).children({dot}),
          steadyTextButton("Button_RankReward", "랭킹 보상").at(1012, 130),
          creamLabel("StarTime", "21:30 후 연무 시작", 22).at(667, 650),
      }),
      image("TitleLeft", "common2_title_bg_4.png").size(241, 108).anchor(0, 1).at(0, 750).children({
          image("LeftName", "artText2_biwuji.png").size(130, 36).at(110, 75),
      }),
      returnButton("Button_Close").anchor(1, 1).at(1334, 750),
  });
});

// One team on the main screen, with its captains in a column beside the card.
const Layout teamSlot("ui/activity/SanJunYanWuObj1", [] {
  // Half of the card's width of 155. The captains' column stands at 171, beyond the card's right
  // edge, at heights from 243 for the first down to 43 for the fifth. The pitch of 50 leaves 4
  // between captains of 46.
  constexpr double kMiddle = 77.5;
  return node({
      plate("Image_selfinfo_5", "common2_flag2.png", 155, 265).children({
          creamLabel("title", "개인전").at(kMiddle, 245),
          drillHead().at(kMiddle, 185),
          plate("headTouch", "", 88, 88).opacity(0).at(kMiddle, 185).touch(),
          drillDivider("Image_12").at(84.5, 105),
          tanLabel("teame", "팀 전투력").at(kMiddle, 118),
          label("rank", "3683239").at(kMiddle, 90),
          label("touchText", "출전 터치", 18).at(kMiddle, 184),
          each(1, 5, [](int n) { return drillCaptain(numbered("HeroIcon", n), {21, 21}).at(171, 293 - 50 * n); }),
      }),
  });
});

// A picture of 70 at scale 0.4 is 28 across, so the pitch of 29.8 leaves a narrow gap. The five
// run from height 186 down to 66.8, which keeps them within `Image_398`: that hangs from 203 and
// ends at 49.
Element smallCaptain(int n) {
  return image(numbered("Image_icon_", n), "icons_item21002.png").size(70, 70).scale(0.4).at(135, 186 - 29.8 * (n - 1));
}

// A team at a glance.
const Layout teamCard("ui/activity/SanJunYanWuObj2", [] {
  return node({
      plate("Image_desinfo_5", "", 120, 210).children({
          plate("Image_icon_s", "common_xinxiban2.png", 200, 66).scale(0.6014, 1).at(61, 169),
          plate("Image_398", "common_wenzikuang.png", 33, 154).anchor(0.5, 1).at(135, 203),
          plate("Image_337_1", "common2_quan.png", 100, 100).at(59, 80),
          pictureHolder("Image_273_1").scale(0.8).at(59, 84),
          tanLabel("Text_83_1", "팀 전투력").at(60, 189),
          label("Text_84_1", "99999999").at(61, 154),
          each(1, 5, smallCaptain),
      }),
      image("Image_565", "activity_wuzhen.png").size(177, 53).at(14, -101),
  });
});

}  // namespace
}  // namespace keel::ui
