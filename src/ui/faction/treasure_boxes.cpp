/*
 * Lays out the page of five boxes and the popup of what a box can hold. `kGrades` gives each grade
 * its picture, size and centre; the back, the picture and the figure take their places from it, so
 * a box moved there moves as a whole. Grades run from 1 to 5 and are read at grade − 1. The page
 * puts in the backs, then the pictures, then the figures, which keeps the figures on top.
 */
#include "ui/shapes.h"

namespace keel::ui {
namespace {

struct Grade {
  std::string_view picture;
  Size size;
  Vec2 centre;
};

// Clockwise from the upper left, with the richest in the middle. The blank in the first picture's name belongs to it.
constexpr Grade kGrades[] = {
    {"faction_treasure1 .png", {141, 116}, {-365, 150}},
    {"faction_treasure2.png", {153, 129}, {365, 150}},
    {"faction_treasure3.png", {169, 150}, {365, -50}},
    {"faction_treasure4.png", {188, 172}, {-365, -50}},
    {"faction_treasure5.png", {253, 228}, {0, 60}},
};
// The order in which the pictures join the panel, with 4 before 3. Names and places still follow
// the grade, so `q4` stays at the lower left.
constexpr int kBoxOrder[] = {1, 2, 4, 3, 5};
// The price line and the label `time` follow this x, and `time` lies on the button itself. The
// price's height, −174, is written out separately, so a change of y here leaves it behind.
constexpr Vec2 kSeizeOnce{-170, -245};
constexpr Vec2 kSeizeTen{170, -245};

Element boxBack(int grade) {
  const Element back = image(numbered("Image_bg_box", grade), "faction_treasure_itembg.png").size(514, 300);
  // Grade 5 comes out at 462.6 by 270, the others at 257 by 150.
  return back.scale(grade == 5 ? 0.9 : 0.5).at(kGrades[grade - 1].centre);
}

Element boxPicture(int grade) {
  const Grade& box = kGrades[grade - 1];
  return image(numbered("q", grade), box.picture).size(box.size.width, box.size.height).scale(0.9).at(box.centre);
}

Element boxFigure(int grade) {
  const Vec2 centre = kGrades[grade - 1].centre;
  // The drop is larger for grade 5, whose picture is taller: its figure stands at 60 − 152 = −92,
  // and that of grade 1 at 150 − 92 = 58.
  return creamLabel(numbered("t", grade), "-").at(centre.x, centre.y - (grade == 5 ? 152 : 92));
}

Element spareBacks() {
  return group({
      image("Image_up", "common_bg_8.png").size(100, 100).at(0, 150),
      image("Image_up2", "common_bg_12.png").size(110, 110).at(0, 150),
      image("Image_up3", "common_line.png").size(900, 17).at(0, 236),
      image("Image_down", "common_bg_3.png").size(220, 100).at(0, -110),
      image("Image_bg_award", "common_huodedaoju.png").size(214, 61).at(0, -110),
      label("label_award", "보상", 22).at(0, -110),
  });
}

Element seizeWord(std::string_view name) { return image(name, "artText_duobao.png").size(129, 43); }

Element seizeOnceButton() {
  return artButton("submit", "common_kongjian2.png", seizeWord("Image_1")).allStates();
}

Element seizeTenButton() {
  return button("button_auto", "common__kongjian1.png").allStates().size(180, 66).children({
      seizeWord("Image_136").scale(0.55).at(54, 33),
      image("Image_138", "artText_uiNum291.png").size(22, 32).scale(0.8).at(102, 33),
      image("Image_137", "artText_uiNum290.png").size(22, 32).scale(0.8).at(120, 33),
      image("Image_135", "artText_ci01.png").size(34, 32).scale(0.8).at(146, 33),
  });
}

Element headlineOrnament(std::string_view name) { return smallArrow(name).hidden(); }

// The hub's page of the boxes that the guild's ports bring, five grades of them, for its members to seize.
const Layout page("ui/faction/FactionTreasure", [] {
  return node({
      blankPanel().at(23, 23).children({
          spareBacks().hidden(),
          each(1, 5, boxBack),
          seizeOnceButton().at(kSeizeOnce),
          tanLabel("Text_73_Copy_29", "소모").anchorRight().at(kSeizeOnce.x - 40, -174),
          valueLabel("costtxt", "-").at(kSeizeOnce.x + 40, -174),
          itemSlot("cost").scale(0.7).at(kSeizeOnce.x, -174),
          each(kBoxOrder, boxPicture),
          each(1, 5, boxFigure),
          each(1, 5, [](int n) { return container(numbered("i", n)).at(120 * (n - 3), 0); }),
          container("box").at(-470, 200),
          headlineOrnament("Image_Left").at(-370, 260),
          creamLabel("Text_Title", "매일 12시, 18시, 21시마다 점령한 항구 유형에 따라 보물상자가 생성됩니다.").at(0, 260),
          headlineOrnament("Image_Right").at(370, 260),
          pictureButton("Button_25", "heroui_btn_xiangxixx.png").size(46, 46).at(470, 260),
          label("time", "5초", 24).at(kSeizeOnce),
          seizeTenButton().at(kSeizeTen),
          label("Text_1", "VIP3 오픈").colour(kGold).at(kSeizeTen.x, -194),
          label("Text_15", "초급 보물상자 보상만 획득 가능", 18).colour(kTaupe).at(kSeizeTen.x, -166),
      }),
  });
});

// What a box can hold.
const Layout contents("ui/faction/FactionTreasureShow", [] {
  // The slots start at −170 and go on by 85, so the third is at 0 and the five stand centred.
  return screen({
      blankPanel().at(kScreenCentre).children({
          plate("Image_13", "faction_treasure_award.png", 490, 200).at(offPanelCentre(0, -20)),
          itemSlots("icon", 5, offPanelCentre(-170, -42), 85),
          creamLabel("Text_121", "보물상자 보상", 22).at(offPanelCentre(0, 46)),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
