#include "ui/heroui/captain_shapes.h"

namespace keel::ui {
namespace {

constexpr Colour kPaleGold{255, 235, 176};
constexpr Colour kStraw{255, 250, 190};

// The middles of the columns of the present stage and of the next.
constexpr double kPresent = 90;
constexpr double kNext = 565;

Element specialAttribute(int stage) {
  constexpr Vec2 kPlaces[] = {{-23, -66}, {192, -66}, {-23, -93}, {192, -93}, {-23, -121}};
  return valueLabel(numbered("Text_sx", stage), "Text Label").at(kPlaces[stage - 1]);
}

// Takes a captain through the five stages beyond its stars.
const Layout page("ui/heroui/HeroTupo", [] {
  return node({
      image("Image_1").size(670, 545).anchor(0, 0).at(-278, -287),
      image("Image_114").size(650, 324).at(57, 86),
      growthTrough("Image_603", 426).at(58, -186),
      plate("Image_33", "heroui_bg_czxl_tupo_tssx.png", 634, 120).at(57, -90),
      nested("ProjectNode_91", "ui/heroui/TupoNode2").at(-277, 233),
      each(1, 5, specialAttribute),
      itemSlot("icon").scale(0.5).at(-177, -186),
      growthBar("LoadingBar", 422).anchorLeft().at(-153, -186),
      label("Text_Per", "0/100", 14).at(58, -186),
      text("Text_322", "터치해서 보기").fontSize(14).colour(kGrey).at(58, -164).hidden(),
      pictureButton("Button_Add", "common_btn_add.png").size(37, 38).at(295, -187),
      growthButton("Button_Tupo", "Image_165", "artText_btn_tupo.png").disabled("common_btn_gray.png").at(59, -242),
  });
});

Element captainName(int side, double x) {
  return pictureHolder(numbered("Image_t", side)).at(x, -21).children({
      label(numbered("name", side), "에드먼드", 22).align(HAlign::Centre).at(23, 23),
  });
}

// Five bases, `<prefix>1`..., and the marks on them, `<prefix>X1`...
Element stageMarks(const std::string& prefix, double x) {
  const auto place = [x](int n) { return Vec2{x + 25 * (n - 3), -49}; };
  return group({
      each(1, 5, [&](int n) { return gradeStarSocket(numbered(prefix, n)).scale(0.9).at(place(n)); }),
      each(1, 5, [&](int n) { return captainStar(numbered(prefix + "X", n)).scale(0.95).at(place(n)); }),
  });
}

Element talentBonus(std::string_view caption, std::string_view value, double x) {
  return group({
      label(caption, "능력치").at(x - 28, -101),
      label(value, "+20%", 18).colour(kGreen).anchorLeft().at(x + 8, -101),
  });
}

// Attack, defence and HP.
Element stageValues(std::string_view markPrefix, std::string_view valuePrefix, double x) {
  constexpr std::string_view kWords[] = {"gong", "bing", "xue"};
  const Element value = label("", "9999", 18).colour(kPaleGold).anchorLeft();
  return group({
      each(1, 3, [&](int n) { return attributeMark(numbered(markPrefix, n), kWords[n - 1]).at(x - 35, -108 - 32 * n); }),
      each(1, 3, [&](int n) { return value.named(numbered(valuePrefix, n)).at(x - 5, -108 - 32 * n); }),
  });
}

// These stand far outside the page, where they show unless the game hides them.
Element percentages(std::string_view present, std::string_view arrow, std::string_view next, double y) {
  return group({
      label(present, "1%", 18).colour(kStraw).at(960, y),
      image(arrow, "common2_shengjijiantou.png").size(20, 24).rotated(90).at(1000, y),
      label(next, "1%", 18).colour(kGreen).at(1040, y),
  });
}

// The present stage beside the next. It also brings the heading of the page's special attributes.
const Layout comparison("ui/heroui/TupoNode2", [] {
  return node({
      captainName(1, kPresent),
      captainName(2, kNext),
      stageMarks("Image_Z", kPresent),
      stageMarks("Image_Y", kNext),
      talentBonus("Text_1", "Text_L4", kPresent),
      talentBonus("Text_1_Copy", "Text_R4", kNext),
      stageValues("Image_", "Text_L", kPresent),
      stageValues("ImageR_", "Text_R", kNext),
      changeArrow("Image_46").at(332, -140),
      pictureHolder("Image_179").scale(0.8).at(230, -160),
      pictureHolder("Image_179_Copy").scale(0.8).at(434, -160),
      container("Node_7").scale(0.3).at(kPresent, -240),
      image("Image_15", "artText_czxl_teshushuxing.png").size(133, 50).at(120, -330),
      percentages("Text_CurT", "Image_71", "Text_NextT", 370),
      percentages("Text_CurHp", "Image_71_Copy", "Text_NextHp", 270),
  });
});

// A bare scrolling panel; the game gives it its frames and its content.
const Layout information("ui/heroui/TupoInfo", [] {
  return oldScreen({
      image("Image_1").nineSlice(50, 50, 71, 58).size(460, 368).anchor(0.5, 1).at(492, 524),
      image("Image_3").nineSlice(50, 50, 162, 163).size(442, 350).anchor(0, 1).at(272, 516),
      scroll("ScrollView").size(420, 330).inner(420, 600).anchor(0, 1).at(283, 504),
  });
});

}  // namespace
}  // namespace keel::ui
