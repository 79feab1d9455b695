/*
 * Lays out three announcements: a new level, a rise in combat power and a rise in resonance grade.
 * The level page is built from small functions that each take a row number and get their place
 * from one shared formula, so its rows keep the same spacing. The grade page uses one column
 * function twice, for the state before and the state after.
 */
#include "ui/shapes.h"

namespace keel::ui {
namespace {

// A place in one of the three rows of features that open next, from the middle of the row's left edge.
constexpr Vec2 inRow(int row, double x, double y) { return {440 + x, 330 - 108 * row + y}; }

// Rows count from 1 and go down by 108, so their middles are at 222, 114 and 6. The 145 is half of
// the back's width of 290, which makes its left edge meet the row's edge at 440.
Element rowBack(int row) {
  return plate(numbered("Image_", row), "worldMapUI_yuchang2.png", 290, 100).mirrored().at(inRow(row, 145, 0));
}

Element featureName(int row) {
  return text(numbered("Text_Title", row), "경기장").fontSize(26).colour(kCream).anchorLeft().at(inRow(row, 16, 20));
}

// Shares the name's height, 20 above the row's middle, and starts 150 to the right of it, so a
// long feature name can run into it. The text keeps its `%d` until a level is filled in.
Element openLevel(int row) {
  return label(numbered("Text_Tiplv", row), "%d레벨 오픈").colour(255, 80, 64).anchorLeft().at(inRow(row, 166, 20));
}

Element description(int row) {
  return text(numbered("Text_Desc", row)).fontSize(22).anchorLeft().at(inRow(row, 16, -22));
}

// The admiral's new level, the features ahead and the reward.
const Layout levelUp("ui/common/LevelUp", [] {
  // Places are measured in the panel, which is only 600 by 125, and many lie outside it: the first
  // row is at 222, above its upper edge, and the button at -212, below its lower one. Clipping the
  // panel would cut them off.
  return screen({
      screenHolder("Image_bg").touch().at(kScreenCentre),
      image("panel", "common_kongtu.png").nineSlice().size(600, 125).touch().at(667, 412.5).children({
          container("ImgTitle").at(40, 130).children({
              container("Node_1").at(0, -130),
              container("Node_2").at(0, -180),
              image("Image_5", "artText2_tiduninshengjile.png").size(658, 135),
          }),
          each(1, 3, rowBack),
          openLevel(1),
          description(1),
          each(1, 3, featureName),
          each(2, 3, openLevel),
          each(2, 3, description),
          container("Node_Level").at(40, 52).children({
              image("ImgArrow1", "common2_xiaojiantou_up.png").size(22, 26).at(56, 0).hidden(),
              label("TxtLevelCur", "Lv15", 30).colour(kGreen).centred(),
          }),
          commandButton("Button_Get", image("Image_53", "artText_season_getAward.png").size(100, 28).scale(1.25)).at(585, -212),
          itemSlots("Node_Icon", 3, {485, -112}, 100),
          rewardEmblem("Image_54", "Image_55").at(376, -112),
      }),
  });
});

// Half of the 626 wide banner. The centres 156.5 and 469.5 are 313 apart, exactly one width, so
// the plain half and the mirrored one meet in the middle without a gap.
Element bannerHalf(std::string_view name) { return plate(name, "common_zhanlitisheng.png", 313, 173); }

// Announces that the combat power has risen. The game draws the figure at `pos`.
const Layout powerUp("ui/common/BatPowerUp", [] {
  return screen({
      popupPanel("", 626, 173).children({
          bannerHalf("bg1").at(156.5, 86.5),
          bannerHalf("bg2").mirrored().at(469.5, 86.5),
          image("im2", "artText_zhandouli.png").size(283, 52).at(210, 86.5),
          container("pos").at(370, 86.5),
          image("Image_1", "common_zqzlbs.png").size(42, 42).at(313, 152),
      }),
  });
});

// Both columns use the same names for their texts, so a text has to be looked up through its own
// column, `Node_1` or `Node_2`. The origin is the column's middle: the lines start at -80, and the
// second wraps in a box 160 wide that ends at 80.
Element gradeColumn(std::string_view name, std::string_view grade, std::string_view secondLine) {
  return container(name).children({
      text("Text_Attr1", "---").fontSize(22).anchorLeft().at(-80, 14),
      text("Text_Attr2", secondLine).fontSize(22).box(160, 50).anchorLeft().at(-80, -36),
      label("lv", grade, 24).centred().at(0, 66),
  });
}

// A rise in resonance grade: the state before it on the left, and the state after it on the right.
const Layout resonanceUp("ui/common/LegionUp", [] {
  // Each place is 168 from the panel's middle at 350, where the arrow stands. The flags are 254
  // wide, which leaves a gap of 82 for an arrow of 50.
  constexpr Vec2 kBefore{182, 126};
  constexpr Vec2 kAfter{518, 126};
  // The scaled background comes to about 666 by 216 and so stays just inside the frame of 670 by
  // 220.
  return screen({
      dialogPanel(700, 300).children({
          plate("Image_1", "heroui_title.png", 676, 48).at(350, 266),
          plate("Image_34", "", 550, 150).opacity(0).at(350, 126),
          imageFile("Image_2", "needLoad/common_bg.jpg").size(708, 264).scale(0.94, 0.82).at(350, 126),
          plate("Image_3", "heroui_frame_2.png", 670, 220).at(350, 126),
          buttonWords("Text_2_Copy", "%s 공명 등급 향상").at(350, 266),
          plate("Image_left", "heroui_flag.png", 254, 200).at(kBefore),
          plate("Image_right", "heroui_flag.png", 254, 200).at(kAfter),
          gradeColumn("Node_1", "Lv5", "---").at(kBefore),
          gradeColumn("Node_2", "Lv6", "--").at(kAfter),
          image("Image_Jiantou", "home_baowu2.png").size(50, 50).at(350, 126),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
