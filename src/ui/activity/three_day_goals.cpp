/*
 * Defines the page of three-day goals and a row of its event shop. Both kinds of tab come from one
 * helper, and loops place them by arithmetic on their number. The height of a day lives in one
 * function, which the day's tab and its red dot both use, so the two move together.
 */
#include "ui/shapes.h"

namespace keel::ui {
namespace {

// Days go downwards: 565, 481 and 397 for days 1 to 3.
double dayHeight(int n) { return 565 - 84 * (n - 1); }

// The chosen face also serves the disabled state, so a tab that is disabled while chosen still
// shows as chosen.
Element choiceTab(std::string_view name, std::string_view title, std::string_view face, std::string_view chosen) {
  return textButton(name, title, face).pressed(chosen).disabled(chosen);
}

Element dayTab(int n) {
  return choiceTab(numbered("tian", n), numbered("", n, "일"), "common_btn_4.png", "common_btn_5.png").size(154, 70);
}

// The dot is a child here, so its place counts from the tab's own corner; the dots of the days are
// siblings of their tabs.
Element labelTab(int n) {
  const Element tab = choiceTab(numbered("anniu", n), "", "common_biaoqianup.png", "common_biaoqiandown.png");
  return tab.nineSlice().size(137, 58).children({redDot("tishi").at(127, 50)});
}

// Goals for a new player's three days: a day is chosen at the left, and one of its labels along the banner.
const Layout goals("ui/activity/ThreeDayDes", [] {
  return screen({
      backdropSlot(),
      topBar(),
      plate("panel", "", 1196, 630).touch().at(667, 345).children({
          plate("Image_2", "common_list_bg_1.png", 995, 593).opacity(200).at(680, 315),
          imageFile("Image_1", "needLoad/activity_sanri3.jpg").size(983, 172).at(680, 520),
          image("Image_3", "artText_sanri1.png").size(400, 64).at(420, 552),
          creamLabel("Text_2", "이벤트 남은시간: ", 24).align(HAlign::Right).anchorRight().at(1045, 552),
          label("Text_1", "72:55:00", 24).colour(kGreen).anchorLeft().at(1047, 552),
          unseenPlate("Image_224", 650, 380).at(355, 35),
          each(1, 3, [](int n) { return dayTab(n).at(98, dayHeight(n)); }),
          each(1, 5, [](int n) { return labelTab(n).at(264 + 142 * (n - 1), 460); }),
          unseenPlate("Image_477", 985, 403).at(187.5, 24),
          each(1, 3, [](int n) { return redDot(numbered("tishi", n)).at(166, dayHeight(n) + 27); }),
      }),
  });
});

constexpr double kCellWidth = 246;

// Cells count from 0 and take three numbers apiece for their pictures: cell 0 has Image_1 to
// Image_3, cell 3 has Image_10 to Image_12.
Element shopCell(int index) {
  const double left = kCellWidth * index;
  const auto name = [&](int part) { return numbered("Image_", 3 * index + part); };
  const Element parts = group({
      plate(name(1), "common_sanri1.jpg", kCellWidth, 150).at(left, 0),
      plate(name(2), "common_sanri2.png", kCellWidth, 150).at(left, 0),
      image(name(3), "activity_name_bg.png").size(200, 33).at(left + 23, 9.5),
  });
  return parts.anchor(0, 0);
}

// Four goods of the event's shop. The anchors come last, so that their contents draw over every cell.
const Layout shopRow("ui/activity/ThreeDayShopList", [] {
  return node({
      each(0, 3, shopCell),
      each(1, 4, [](int n) { return container(numbered("Node_", n)).at(kCellWidth * (n - 1) + 4, 12); }),
  });
});

}  // namespace
}  // namespace keel::ui
