/*
 * Describes the mastery page, its attribute summary, the skill bubble, the choice between two
 * masteries and the popup for the ten levels of a grade. Most of it is symmetrical, so helpers
 * build one shape and place it twice, either reflected, as on the page, or shifted by a column, as
 * in the choice. Numbered nodes count from 1 while the tables behind them count from 0. Several
 * alternatives are built on the same spot, and the tree alone does not decide which of them is
 * seen.
 */
#include "ui/heroui/captain_shapes.h"
#include "ui/heroui/skill_shapes.h"

namespace keel::ui {
namespace {

constexpr Colour kDarkRed{150, 40, 30};

// Chooses the direction of the reflection: gradeButton turns x within its width of 180, gradeTrack
// within the page's 676.
enum class Track {
  Left,
  Right,
};

// Picture and frame share a centre at different scales, and the frame is the part that takes
// touches.
Element skillSlot() {
  return group({pictureHolder("Image_371_Copy_Copy").scale(0.57), specialSkillFrame("Image_474").scale(0.38).touch()});
}

// Ten levels of a mastery. Its face is empty, and the right track's is the mirror image of the left's.
Element gradeButton(Track track, int grade) {
  const bool left = track == Track::Left;
  // The icon at 32 goes to 148 on the right track, and the skill slot at 160 goes to 20. The
  // grade's name also swaps its anchor, so that it grows away from the icon on both sides.
  const auto across = [left](double x) { return left ? x : 180 - x; };
  const int countSize = left && grade == 3 ? 18 : 16;
  // The two count texts meet at one point, "10" ending where "/10" begins, and keep their anchors
  // on the right track, because the count must still read from left to right. Only grades 2 and 5
  // carry a skill, which makes four over the two tracks.
  return button(numbered("btn_gonghzong", grade), "common_kongtu.png").allStates().nineSlice().size(180, 70).children({
      text("Text_2_Copy_Copy", "/10").fontSize(countSize).colour(kDarkRed).anchorLeft().at(across(92), 22),
      text("Text_2_Copy", "10").fontSize(countSize).colour(kDarkRed).anchorRight().at(across(92), 22),
      label("Text_1_Copy", "궁기 3", 18).anchor(left ? 0 : 1, 0.5).at(across(68), 48),
      image("Image_370_Copy_Copy", "heroui_bingzhong1001.png").size(60, 61).at(across(32), 35),
      when(grade == 2 || grade == 5, skillSlot().at(across(160), 35)),
  });
}

Element gradeTrack(std::string_view name, Track track, double top) {
  // Distances from the page's side, smallest at grade 3, so each track bows outwards. Grade 1 is
  // at x 154 on the left and 676 - 154 = 522 on the right; 676 is twice kPageCentre.x. Each grade
  // is 85 below the one before, so a left track starting at 500 ends at 160.
  constexpr double kBow[] = {154, 114, 98, 114, 154};
  return container(name).children({each(1, 5, [&](int grade) {
    const double inset = kBow[grade - 1];
    return gradeButton(track, grade).at(track == Track::Left ? inset : 676 - inset, top - 85 * (grade - 1));
  })});
}

// The middle of the 670 by 545 background, which starts at (3, 3): 335 + 3 and 272.5 + 3.
constexpr Vec2 kPageCentre{338, 275.5};

// Both medallions are placed on the same centre, so only one can be usefully shown at a time. The
// label's (74, 75) is the middle of the button's face.
Element medallion(std::string_view name, std::string_view face, std::string_view labelName, std::string_view labelFrame) {
  return button(name, face).allStates().size(148, 150).at(kPageCentre).children({
      image(labelName, labelFrame).size(110, 32).at(74, 75),
  });
}

// The upper picture is flipped on both axes, which amounts to a half turn, so the pair is
// symmetrical about the page's centre: (298, 225.5) and (378, 325.5).
Element glowPair(std::string_view lower, std::string_view upper, std::string_view frame) {
  constexpr Vec2 kOffset{40, 50};
  return group({
      image(lower, frame).size(314, 141).at(kPageCentre - kOffset),
      image(upper, frame).size(314, 141).scale(-1, -1).at(kPageCentre + kOffset),
  });
}

// A captain's two masteries, as tracks of five grades around the medallion that chooses or switches one.
const Layout page("ui/heroui/HeroZhuanjing", [] {
  return node({
      image("Image_207").size(670, 545).anchor(0, 0).at(3, 3),
      image("Image_12").size(620, 480).opacity(233).at(kPageCentre),
      growthButton("Button_1", "Image_1", "artText_btn_shuxingyilan.png").at(338, 46),
      gradeTrack("Node_xian_left", Track::Left, 500),
      gradeTrack("Node_xian_right", Track::Right, 391),
      medallion("Button_31", "heroui_btn_czxl_zhuanjing_qhzj.png", "Image_2", "artText_btn_xuanzwzhuanjing.png"),
      medallion("Button_31_Copy", "heroui_btn_czxl_zhuanjing_xzzj.png", "Image_3", "artText_btn_qiehuanzhuanjing.png"),
      glowPair("Image_4", "Image_5", "heroui_orn_czxl_zhuanjing_qiehuanzhuanjingguang.png"),
      glowPair("Image_6", "Image_7", "heroui_orn_czxl_zhuanjing_xuanzezhuanjingguang.png"),
  });
});

Element masteryBadge(std::string_view name) { return image(name, "heroui_pinzhijob52.png").size(23, 24); }
Element masterySkillFrame(std::string_view name) { return image(name, "heroui_jinengkuang.png").size(75, 76); }

// The game writes each value into its line, after the label.
Element attributeLine(int n) {
  constexpr std::string_view kLabels[] = {
      "공격: ",
      "방어: ",
      "HP: ",
      "크리티컬 피해량: ",
      "크리티컬:",
      "명중: ",
      "근력: ",
      "회피: ",
      "근력: ",
      "회피: ",
  };
  const int line = (n - 1) / 2;
  return label(numbered("Text_1_Copy", n), kLabels[n - 1]).anchorLeft().at(n % 2 == 1 ? 480 : 660, 482 - 30 * line);
}

// What a captain's mastery adds up to.
const Layout overview("ui/heroui/HeroZhuanJingAttribute", [] {
  // The scroll view is placed by its lower left corner, which meets that of `Image_2`: 667 - 211 =
  // 456 and 245 - 65 = 180. Its content is 160 wider and 20 taller than the window.
  return screen({
      plate("Image_649", "common_bg_5.png", 600, 500).at(kScreenCentre),
      titleGlow("Image_652").nineSlice().at(667, 537).touch(),
      plate("Image_1", "common_list_bg_1.png", 422, 200).anchor(0.5, 1).at(667, 540),
      plate("Image_2", "common_list_item_bg_1.png", 422, 130).at(667, 245),
      label("Text_1264", "속성 보기", 24).at(667, 595),
      closeButton().at(915, 595),
      valueLabel("Text_1271", "기존 마스터리 등급:").at(480, 517),
      masteryBadge("Image_634").at(672, 517),
      valueLabel("Text_1312", "철기 1").at(692, 517),
      each(1, 10, attributeLine),
      scroll("ScrollView_2").size(420, 130).inner(580, 150).at(457, 180),
  });
});

// The bubble that explains a mastery skill, above and left of the place touched.
const Layout skillTip("ui/heroui/ZhuanJingTips", [] {
  // The origin is the place touched. The bubble spans x -245 to -5 and y 40 to 223, so it does not
  // cover that place.
  return node({
      plate("Image_2", "common_qipao.png", 240, 183).at(-125, 131.5),
      creamLabel("Text_1", "스킬 이름", 18).centred().at(-125, 202),
      image("skill_img").size(71, 71).at(-200, 0).hidden(),
      masterySkillFrame("Image_5").at(-200, 0).hidden(),
      label("Text_2", "123456789012", 16).box(225, 128).anchor(0, 1).at(-237, 184),
  });
});

constexpr double kColumn = 170;

// A shape in both columns of the choice, `x` from the middle of each.
Element inBothColumns(std::string_view first, std::string_view second, const Element& shape, double x, double y) {
  // The shape is a pattern whose name is replaced in each copy, so callers may pass an empty one.
  // The second copy is shifted and not mirrored: x = -54 gives -224 and 116, left of the middle in
  // both columns.
  return group({shape.named(first).at(x - kColumn, y), shape.named(second).at(x + kColumn, y)});
}

Element skillRibbon(std::string_view name, std::string_view heading, double x) {
  return image(name, "common_flag_blue.png").size(138, 57).at(x, -14).children({text(heading, "마스터리 스킬").at(69, 30)});
}

Element masterySkill(int n) {
  // Skills 1 and 2 belong to the left column, 3 and 4 to the right, with odd numbers on the left
  // of each pair: -242, -98, 98 and 242.
  const double x = (n <= 2 ? -kColumn : kColumn) + (n % 2 == 1 ? -72 : 72);
  return group({
      pictureHolder(numbered("skill_box", n)).at(x, -84),
      text(numbered("Text_jineng", n), "스킬 이름").fontSize(18).at(x, -140),
  });
}

// Used by the free and the paid buttons alike, so that one pair covers the other exactly.
constexpr double kButtonLine = -229;

Element activateButton() { return fixedTextButton("", "활성화").titleColour({140, 62, 40}); }

// The prices and the buttons of a paid change, which lie over the free buttons.
Element costSet() {
  constexpr Vec2 kOrigin{-400, -320};
  // Takes places in the page's own coordinates and subtracts the container's origin. The second
  // button is stored at x 0 + 400 + 170 = 570 and y -229 + 320 = 91, which the container at (-400,
  // -320) brings back to (170, -229). Without the subtraction the set would miss the free buttons.
  const auto inBoth = [&](std::string_view first, std::string_view second, const Element& shape, double x, double y) {
    return inBothColumns(first, second, shape, x - kOrigin.x, y - kOrigin.y);
  };
  return container("Node_4").at(kOrigin).children({
      inBoth("Text_901", "Text_901_Copy", text("", "소모"), -38, -181),
      inBoth("Image_2953", "Image_2953_Copy", goldIcon(""), 2, -181),
      inBoth("Text_902_1", "Text_902_2", text("", "200").anchorLeft(), 22, -181),
      inBoth("Button_1", "Button_2", activateButton().disabled("common_btn_gray.png"), 0, kButtonLine),
  });
}

// The two masteries side by side, to activate one or change to the other.
const Layout choice("ui/heroui/HeroSelectZhuanJing", [] {
  // `Button_3` and `Button_4` are the free pair, `Button_1` and `Button_2` the paid pair inside
  // `Node_4`. While that container is shown, its buttons lie on the free ones.
  return node({
      plate("Image_1", "common_bg_5.png", 704, 560).touch(),
      titleGlow("Image_652").at(0, 192).touch(),
      inBothColumns("Image_2734", "Image_2735", plate("", "common_list_bg_2.png", 330, 482), 0, -24),
      inBothColumns("Image_6", "Image_6_0", plate("", "common_bg_3.png", 312, 176), 0, -74),
      inBothColumns("Image_2740", "Image_2741", titleBar("", 740).scale(0.3, 1), 0, 190),
      inBothColumns("Image_3001", "Image_3002", tickBox("").scale(0.7), -54, 190),
      inBothColumns("Image_2790", "Image_2790_Copy", plate("", "common_list_bg_1.png", 312, 145), 0, 92),
      skillRibbon("Image_4", "Text_bingzhong1_Copy", -kColumn),
      skillRibbon("Image_5", "Text_bingzhong1_Copy_Copy", kColumn),
      text("Text_jineng3_Copy", "마스터리 전환").fontSize(24).at(0, 250),
      closeButton().at(300, 250),
      inBothColumns("Image_bingzhong1", "Image_bingzhong2", masteryBadge(""), -54, 190),
      text("Text_bingzhong1", "기병 1").anchorLeft().at(-kColumn - 26, 190),
      text("Text_bingzhong2", "기병 2").fontSize(22).anchorLeft().at(kColumn - 26, 190),
      inBothColumns("Text_miaoshu1", "Text_miaoshu2", label("", "Text Label", 18).box(300, 120), 0, 92),
      each(1, 4, masterySkill),
      inBothColumns("Button_3", "Button_4", activateButton(), 0, kButtonLine),
      costSet(),
  });
});

struct PathStop {
  Vec2 point;
  Vec2 bonus;
};

// Entry n - 1 holds level n: `point` places its dot and `bonus` its text. The offset between them
// varies from level to level, so both are listed. The loops in the popup run to 10 and must change
// with the length of this table.
constexpr PathStop kPath[] = {
    {{121, 198}, {77, 326}},
    {{197, 170}, {85, 153}},
    {{215, 279}, {167, 397}},
    {{276, 116}, {92, 116}},
    {{344, 357}, {75, 426}},
    {{437, 441}, {565, 444}},
    {{464, 374}, {592, 397}},
    {{532, 270}, {631, 302}},
    {{564, 166}, {624, 219}},
    {{638, 148}, {681, 116}},
};

Element levelBonus(int n) {
  return text(numbered("Text_37_Copy", n), "공격 +100").fontSize(18).colour(kDarkRed).at(kPath[n - 1].bonus);
}

// A button only for its two looks, enabled and disabled.
Element levelPoint(int n) {
  // Touch is switched off so that a tap cannot press the dot; enabling or disabling it still swaps
  // the picture.
  const Element point = pictureButton(numbered("Button_5_Copy", n), "heroui_redpoint.png");
  return point.disabled("heroui_bluepoint.png").size(16, 17).touch(false).at(kPath[n - 1].point);
}

// The ten levels of one grade along a path, and the price of the next.
const Layout levelUp("ui/heroui/HeroZhuanJingLvUp", [] {
  // The two amounts meet at the slash, one ending at 340 and the other starting at 354, so each
  // grows outwards as its digits increase.
  constexpr double kCostLine = 46;
  return screen({
      dialogPanel(764, 520).children({
          plate("Image_4", "common_biaotilan.png", 740, 43).scale(1.065, 1).at(382, 492),
          text("Text_title", "궁기 2").fontSize(24).at(382, 492),
          closeButton().at(712, 492),
          pictureHolder("Image_61").at(382, 279),
          container("Node_1"),
          each(1, 10, levelBonus),
          each(1, 10, levelPoint),
          pictureHolder("Image_82").scale(0.5).at(681, 145),
          masterySkillFrame("Image_113").scale(0.5).at(681, 145),
          text("Text_1000", "소모: ").fontSize(18).anchorLeft().at(40, kCostLine),
          iconAndAmount(coinIcon("Image_74"), text("Text_23_Copy_0", "100000"), {104, kCostLine}, 18),
          itemSlot("ProjectNode_1").scale(0.4).at(256, kCostLine),
          text("Text_23", "1000").anchorRight().at(340, kCostLine),
          text("Text_24", "/").at(347, kCostLine),
          text("Text_23_Copy", "100").anchorLeft().at(354, kCostLine),
          button("Button_2", "common2_jiaci1shuup.png").pressed("common2_jiaci1shudown.png").size(46, 46).at(436, kCostLine),
          fixedTextButton("Button_3", "정수").at(656, kCostLine),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
