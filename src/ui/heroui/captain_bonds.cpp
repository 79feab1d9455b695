/*
 * Lays out a captain's bonds at three sizes: the foot of the bond page, a row for one bond in a
 * narrow and a wide form, and a dialog with one bond in full and the price of its next level. The
 * rows and the dialog draw their five heads through `member`, so a head has the same name in each.
 * In the dialog, `gradeLine` and `costLine` turn a grade or a cost into a height, which keeps
 * separate columns level with each other.
 */
#include "ui/heroui/skill_shapes.h"

namespace keel::ui {
namespace {

constexpr std::string_view kBonus = "공격+0%";

// A captain's bond skills along the foot of the page. The game adds a row for each bond above them.
const Layout page("ui/heroui/HeroJiBan", [] {
  // The skill boxes stand at x -316, -213.5 and -111, which leaves the foot from x -10 rightwards
  // to the description.
  return node({
      image("Image_364").size(670, 545).at(0, -17),
      image("wenhao", "common_xitongshuoming.png").size(39, 39).at(120, 232).hidden(),
      each(1, 3, [](int n) { return captainSkillBox(n, "skillimg", "10").at(-316 + 102.5 * (n - 1), -276); }),
      text("labOpenDesp").fontSize(16).colour(kOrange).box(331, 80).anchor(0, 0).at(-10, -276),
  });
});

// The heads are `node`, then `node1` to `node4`.
Element member(int n) { return compactHead(n == 0 ? "node" : numbered("node", n)); }
// The attack picture belongs with `kBonus`, whose words are also an attack bonus. A change to one
// calls for the same change to the other.
Element bonusIcon(std::string_view name) { return image(name, "common2_attr_atk.png").size(36, 36); }
// In the two rows `s1` to `s5` are stars, but in the dialog the same names belong to text labels
// made by `gradeColumn`.
Element gradeMark(int n) { return gradeStar(numbered("s", n)); }
Element rowBack(std::string_view name, double width) { return plate(name, "common_new_diban_02.png", width, 140); }
Element rowStrip(double width) { return plate("Image_2", "heroui_bg_czxl_jbjsd.png", width, 30); }
// Anchored at the left, so x is where the words begin and a longer text grows to the right without
// moving its start.
Element rowText(std::string_view name, std::string_view words) { return text(name, words).fontSize(18).anchorLeft(); }
Element viewColumn(std::string_view name) { return image(name, "heroui_bg_czxl_ckd.png").size(95, 136); }
Element viewDot() { return shownRedDot("tishi").scale(0.7); }

Element viewButton() {
  constexpr std::string_view kFace = "heroui_btn_czxl_chakan.png";
  // Child positions count from the button's lower left corner: (40, 32) is the middle of 80×64. If
  // the size changes, the place of the words has to follow.
  return pictureButton("Button_1", kFace).disabled("common_btn_gray.png").size(80, 64).children({
      image("Image_329", "artText_btn_chakan.png").size(56, 28).at(40, 32),
  });
}

// One bond on that page.
const Layout row("ui/heroui/HeroJiBanNode", [] {
  // Everything on the strip shares this height. The strip is 30 high, so at -52 it reaches down to
  // -67, just inside the back's lower edge at -70.
  constexpr double kLine = -52;
  // This is only the order in which the stars are added. Name and place both come from n, so `s4`
  // comes first but still stands at x 174, between `s3` at 146 and `s5` at 202.
  constexpr int kStarOrder[] = {4, 5, 3, 2, 1};
  return node({
      rowBack("Image_1", 640),
      plate("imgTbg", "common2_jb_bg.png", 640, 140),
      label("name", "오라버니", 22).anchorRight().at(216, 53),
      viewColumn("Image_328").at(270, 0),
      viewButton().at(270, 0),
      text("inactive", "비활성화").colour(kRed).anchorRight().at(116, 53).hidden(),
      pictureHolder("Image_105").at(-297, -47),
      rowStrip(540).at(-48, kLine),
      each(kStarOrder, [](int n) { return gradeMark(n).at(62 + 28 * n, kLine).hidden(); }),
      member(0).at(-268, 16).hidden(),
      image("Image_327", "heroui_orn_czxl_jibanguang.png").size(154, 52).at(-243, -12),
      rowText("effect", "---").at(-224, kLine),
      each(1, 4, [](int n) { return member(n).scale(0.8).at(-254 + 86 * n, 2); }),
      viewDot().at(306, 28),
      rowText("dengji", "1성 인연:").at(-308, kLine),
      rowText("labadd", kBonus).at(-20, kLine),
      bonusIcon("imgAdd").at(-42, kLine),
  });
});

// One bond in the wider area of the captain information panel.
const Layout wideRow("ui/heroui/HeroJiBanNode1", [] {
  // Lower than in the narrow row because the back itself is 7 lower: its edge is at -77 and the
  // strip ends at -74.
  constexpr double kLine = -59;
  return node({
      rowBack("Image_2", 690).at(-21, -7),
      viewColumn("Image_592").at(274, -7),
      label("name", "오랜 동료", 16).anchorRight().at(218, 44),
      each(1, 5, [](int n) { return gradeMark(n).at(55 + 30 * n, kLine); }),
      rowStrip(591).at(-68, kLine),
      rowText("effect", "---").at(-278, kLine),
      image("inactive", "artText_chuanzhangxinxiweijihuo.png").size(111, 30).at(160, 4).hidden(),
      each(0, 4, [](int n) { return member(n).at(-314 + 90 * n, 10); }),
      viewButton().at(274, -7),
      viewDot().at(310, 21),
      rowText("dengji", "1성 인연:").fontSize(16).at(-354, kLine),
  });
});

// Grade 1 is at the top: 516 for grade 1, then 36 less for each grade, down to 372 for grade 5.
constexpr double gradeLine(int grade) { return 552 - 36 * grade; }
constexpr double costLine(int line) { return 308 - 44 * line; }

// One node for each of the five grades, named by a prefix and the grade.
Element gradeColumn(std::string_view prefix, const Element& shape, double x) {
  // The shape arrives with an empty name and gets its real one here: prefix `labadd` and grade 2
  // give `labadd2` at height 480. Nodes of one grade in different columns are thus level.
  return each(1, 5, [&](int n) { return shape.named(numbered(prefix, n)).at(x, gradeLine(n)); });
}

// Places a caption, an icon and an amount from one x. With 720 they stand at 720, 792 and 816,
// with 950 at 950, 1022 and 1046, so the icons and amounts of the owned side fall under the bonus
// columns above, and the needed amounts under the `s` column.
Element amountLine(const Element& caption, const Element& icon, const Element& amount, double x, int line) {
  const double y = costLine(line);
  return group({caption.anchorLeft().at(x, y), icon.at(x + 72, y), amount.anchorLeft().at(x + 96, y)});
}

Element needed(int line, std::string_view caption, const Element& icon, std::string_view amount) {
  return amountLine(text(caption, "소모:"), icon, text(amount, "999").colour(kYellow), 720, line);
}

// The counterpart of `needed`: the same line number puts what the player has beside what the level
// costs.
Element owned(int line, std::string_view caption, const Element& icon, std::string_view amount) {
  return amountLine(text(caption, "보유:"), icon, text(amount, "999").colour(kGreen), 950, line);
}

Element materialIcon(std::string_view name) { return image(name, "icons_item99001.png").size(80, 80).scale(0.4); }

// One bond in full, and the price of its next level. `gold` and `owngold` are amounts of silver.
const Layout upgrade("ui/heroui/HeroYuan", [] {
  // The middle of the pedestal and of the main head. The other four heads are offsets from it,
  // mirrored about x 340, so moving this point moves the whole group.
  constexpr Vec2 kTop{340, 480};
  // The double space is a gap for the number, which is the separate node `Text_59` on the same
  // line and in the same colour. Rewording the sentence means moving that node too.
  constexpr std::string_view kCondition = "설명: 모든 선장의 승급이  승보다 높을 시 인연 업그레이드가 가능합니다";
  // The glow, the title and the close button take their places from this size. The other positions
  // are plain numbers and do not follow a change here.
  constexpr Dialog kDialog{1200, 650};
  return screen({
      kDialog.body().children({
          kDialog.glow("Image_4").nineSlice(),
          image("Image_67", "artText2_chuangzhangjiban.png").size(124, 32).at(kDialog.titlePlace()),
          pictureHolder("Image_161").at(kTop.x, kTop.y - 12),
          image("Image_2", "artText2_jibanjiacheng.png").size(130, 27).at(910, 560),
          image("Image_3", "artText2_shengjixiaohao.png").size(132, 26).at(910, 312),
          plate("Image_6", "common__diban04.png", 1140, 110).at(600, 78),
          each(1, 5, [](int n) { return label(numbered("x", n), numbered("", n, "성 인연:")).anchorLeft().at(720, gradeLine(n)); }),
          gradeColumn("s", label("", "--").anchorLeft(), 816),
          gradeColumn("i", titleGem("").hidden(), 702),
          text("x2_Copy", kCondition).colour(kOrange).at(600, 44),
          text("Text_59", "1").colour(kOrange).at(516, 44),
          needed(1, "x2_Copy_Copy", coinIcon("Image_238"), "gold"),
          needed(2, "labdesp1", materialIcon("needIcon1"), "materialNum1"),
          steadyActionButton("Button_2", "레벨업").at(600, 94),
          iconPedestal("Image_1").at(kTop),
          member(0).at(kTop),
          member(3).at(kTop.x - 250, kTop.y - 125),
          member(1).at(kTop.x - 79, kTop.y - 175),
          member(2).at(kTop.x + 79, kTop.y - 175),
          member(4).at(kTop.x + 250, kTop.y - 125),
          closeButton().at(kDialog.closePlace()),
          needed(3, "labdesp2", materialIcon("needIcon2"), "materialNum2"),
          gradeColumn("labadd", label("", kBonus).anchorLeft(), 1046),
          gradeColumn("imgAdd", bonusIcon(""), 1022),
          owned(1, "x2_Copy_Copy_0", coinIcon("Image_238_0"), "owngold"),
          owned(2, "labdespown1", materialIcon("needIconOwn1"), "ownmaterialNum1"),
          owned(3, "labdespown2", materialIcon("needIconOwn2"), "ownmaterialNum2"),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
