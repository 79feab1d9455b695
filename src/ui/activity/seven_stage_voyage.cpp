#include "ui/activity/festival_shapes.h"

namespace keel::ui {
namespace {

// The captain's picture is far larger than what shows of it, so its corner lies well off the screen.
Element captain() {
  constexpr Vec2 kCorner{-176, -460};
  const auto letter = [&](int n) {
    return image(numbered("Image_", 12 + n), "artText_S.png").size(111, 111).at(Vec2{60.0 + 112 * n, 110} - kCorner);
  };
  return pictureHolder("body").anchor(0, 0).at(kCorner).children({
      image("Image_1", "artText_xianding.png").size(157, 151).at(Vec2{300, 560} - kCorner),
      each(1, 3, letter),
  });
}

Element stageTab(int day) {
  const Element tab = button(numbered("Day", day), "activity_voyage_tab.png").disabled("activity_voyage_tab_select.png");
  return tab.title(numbered("", day, "단계")).titleSize(22).titleColour(kCream).size(120, 52).at(100 * (day - 1), 0);
}

// The tabs overlap, each lying over the next day's.
Element stageTabs() {
  return container("Node_button").at(75, 456).children({each(1, 7, [](int n) { return stageTab(8 - n); })});
}

Element pointsTrack() {
  constexpr double kStripLeft = 10, kPitch = 110, kSlotY = 68;
  const auto slotX = [](double n) { return 120 + kPitch * n; };
  const auto slot = [&](int n) {
    return container(numbered("reward", n)).at(slotX(n), kSlotY).children({
        plate("Image_8", "common_city_name_bg.png", 88, 26).hidden().children({
            label("Text_1", "수령 완료", 18).colour(kGreen).at(44, 13),
        }),
    });
  };
  const auto arrow = [&](int n) {
    return image(numbered("Image_", 87 + n), "home_baowu2.png").size(50, 50).at(slotX(n + 0.5) - kStripLeft, kSlotY);
  };
  return group({
      each(1, 5, slot),
      image("Image_jifen").size(730, 120).anchor(0, 0).at(kStripLeft, 0).children({
          image("Image_11", "artText_dangqianjifen.png").size(140, 34).at(85, 80),
          container("Node_jifen").at(85, 40),
          each(1, 4, arrow),
      }),
      each(1, 5, [&](int n) { return creamLabel(numbered("progress", n), "100/400", 18).at(slotX(n), 16); }),
  });
}

// The Spring Festival's voyage: a stage of missions for each of seven days, which leads to a limited captain.
const Layout voyage("ui/activity/Kestrane", [] {
  return screen({
      backdropSlot(),
      image("Image_2", "activity_voyage_corner.png").size(168, 433).anchor(0, 1).at(0, 750),
      captain(),
      plate("panel", "", 750, 600).at(935, 365).touch().children({
          image("Image_4", "artText_qixiaxiyang.png").size(300, 64).at(160, 566),
          plate("Image_3", "common_new_diban_01.png", 730, 310).at(375, 275),
          creamLabel("date", "이벤트 시간：2019.2.4~2019.2.10", 22).anchorRight().at(740, 556),
          image("Image_5", "artText_wanchengqiri.png").size(250, 41).at(135, 508),
          image("Image_6", "artText_chunjiexianding.png").size(250, 41).at(395, 508),
          image("Image_7", "artText_voyage_captain.png").size(210, 41).at(635, 508),
          stageTabs(),
          list("ListView").size(720, 300).at(15, 125),
          downArrow("Image_raw").at(375, 126),
          pointsTrack(),
      }),
      topBar(),
      container("title").at(0, 750).children({
          screenCorner("Image_185").at(42.5, -54),
          festivalRibbon("Image").at(189, -25.5),
          festivalTitle("Text").at(189, -25.5),
      }),
  });
});

// A mission of a stage. The claim picture takes its own taps; the button gets those on its label and its rim.
const Layout mission("ui/activity/KestraneMissNode", [] {
  return node({
      blockBack("Image_bg", 720, 100),
      itemSlot("icon").at(58, 50),
      label("info", "해적 토벌/소탕 390000회", 22).colour(kIvory).anchorLeft().at(122, 50),
      plate("Image_159", "worldMapUI_port06.png", 95, 96).at(660, 50),
      button("Button", "common_kongtu.png").allStates().nineSlice().size(85, 90).at(660, 50).children({
          image("Image", "common2_lingqu.png").size(80, 64).at(42.5, 58).touch(),
          claimWord("Text").at(42.5, 18),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
