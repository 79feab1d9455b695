/*
 * Lays out a captain's four skills and two ways of levelling one up: a compact panel nested in the
 * skill tab, and a popup that shows the current and the next level side by side. Both layouts use
 * the same node names for the skill, made by putting "Cur" or "Next" before a common ending. The
 * small builders at the top of each part return unplaced pieces, and the layouts decide where
 * these go. Within a layout, later children are drawn over earlier ones, so the order of the lists
 * matters.
 */
#include "ui/heroui/skill_shapes.h"

namespace keel::ui {
namespace {

constexpr std::string_view kSkillName = "멸시천하";
// Sample descriptions: the current level gets five groups of syllables and the next level seven,
// in the panel and the popup alike, so the two boxes are tried with different lengths.
constexpr std::string_view kFiller = "가나다라 가나다라 가나다라 가나다라 가나다라";
constexpr std::string_view kLongFiller = "가나다라 가나다라 가나다라 가나다라 가나다라 가나다라 가나다라";
constexpr std::string_view kRequirement = "요구 영웅 레벨: 초록색 품종";

// `n` runs from 1 to 4 and indexes `kLevels` at `n - 1`, so a fifth box needs a fifth entry or the
// read goes past the array. Box 1 stands at x = 145 and box 4 at 445.
Element skillBox(int n) {
  constexpr std::string_view kLevels[] = {"10", "10", "1", "2"};
  return captainSkillBox(n, numbered("skillimg_", n), kLevels[n - 1]).at(45 + 100 * n, 124).children({
      image("Image", "heroui_icon_czxl_arrow.png").size(48, 31).skew(-180, -180).at(40, 102).hidden(),
      redDot("Image_2").size(25, 25).at(78, 78),
  });
}

// The pieces share `y`, so the line moves as one. The count grows rightwards from 148 and the
// closing words grow leftwards from 438, with the timer at 226 between them; longer texts on
// either side close in on it.
Element skillPointLine(double y) {
  return group({
      label("Text_111", "기존 포인트： ").at(86, y),
      text("TickTime", "04:58").at(226, y),
      text("dianshu_txt", "1/1").colour(kYellow).anchorLeft().at(148, y),
      text("cd_tip_txt", "후 스킬포인트 1 획득").anchorRight().at(438, y),
  });
}

// A captain's four skills, under the panel that levels the chosen one up.
const Layout page("ui/heroui/NodeSkill", [] {
  // The nested panel is 632×232 and anchored at its lower left corner, so at (19, 246) it covers x
  // from 19 to 651 and y from 246 to 478, clear of the skill boxes below it.
  return node({
      each(1, 4, skillBox),
      oneTapButton("Button_OneKeySkills", 225, "Image_20", "artText_btn_yijianshenji.png").nineSlice().at(335, 44),
      skillPointLine(122).hidden(),
      nested("ProjectNode_1", "ui/heroui/HeroSkillLvUp_copy").at(19, 246),
      tanLabel("Text_2", "길게 눌러 빠른 레벨업 가능", 18).at(335, 96),
  });
});

// The layers around a skill's picture; `side` is "Cur" or "Next".
Element backdrop(const std::string& side) {
  return group({
      sprite(side + "SkillBgBack", "#common_qm_bg.png").size(80, 80),
      image(side + "SkillBg", "common_quality_4.png").size(80, 80),
  });
}

// At 88 points the frame stands out 4 points around the 80-point backdrop. Mind the names: `CurLv`
// is this frame, while the level's number is `CurLvText`.
Element frame(const std::string& side, int quality) {
  return image(side + "Lv", numbered("common2_icon", quality, ".png")).size(88, 88);
}

// Anchored at its top left corner, so the place given is where the first line begins, however many
// lines follow.
Element description(std::string_view name, std::string_view filler, double width, double height) {
  return text(name, filler).fontSize(18).box(width, height).anchor(0, 1);
}

// The level-up popup cut down to the current level. The next level's nodes lie unseen on the current level's, so that
// the game fills both layouts alike.
const Layout levelUpPanel("ui/heroui/HeroSkillLvUp_copy", [] {
  // Shared centre of the current and next skill's layers. `CurSkill` is listed after both
  // backdrops, as either would otherwise cover the picture.
  constexpr Vec2 kIcon{80, 168};
  // Lies 24 left of the icon's centre and 27 above it, inside the upper left corner of the
  // 88-point frame.
  constexpr Vec2 kLevel{56, 195};
  // The two buttons and the tip share this spot, at half of the panel's width of 632. The tip
  // starts hidden; whatever is shown last in the list covers the rest.
  constexpr Vec2 kFoot{316, 31};
  // The band is used twice, hidden under its own name and visible as `Image_4_Copy`, so both names
  // exist in the tree.
  const Element band = plate("Image_4", "common_new_diban_02.png", 624, 144).at(316, 156);
  const Element name = text("SkillName", kSkillName).box(100, 34).centred().anchor(0.5, 1);
  // Some of the next level's nodes have opacity 0, and `NextSkill` and `NextDes` are hidden as
  // well. Making those two visible therefore still shows nothing, as long as the opacity stays 0.
  return node({
      plate("panel", "common_new_diban_01.png", 632, 232).anchor(0, 0).touch().children({
          band.hidden(),
          band.named("Image_4_Copy"),
          image("Image_1", "heroui_bg_txsz_grxxd.png").size(136, 136).at(80, 156),
          backdrop("Cur").at(kIcon),
          frame("Cur", 3).at(kIcon),
          backdrop("Next").at(kIcon),
          pictureHolder("NextSkill").at(kIcon).opacity(0).hidden(),
          pictureHolder("CurSkill").at(kIcon),
          frame("Next", 3).at(kIcon),
          label("CurLvText", "10", 22).at(kLevel),
          text("NextLvText", "10").fontSize(16).at(kLevel).opacity(0),
          name.at(80, 122),
          name.named("SkillName_0").at(84, 122).opacity(0),
          description("CurDes", kFiller, 450, 120).at(164, 216),
          description("NextDes", kLongFiller, 450, 120).at(164, 216).opacity(0).hidden(),
          label("Text_29", "레벨업 소모", 18).at(276, 70),
          iconAndAmount(coinIcon("Image_2"), text("CountDown", "999").fontSize(18), {344, 70}, 20),
          fixedTextButton("LvUp_Button", "레벨업").nineSlice().size(155, 48).at(kFoot),
          fixedTextButton("GoGet_Button", "이동하기").size(155, 48).at(kFoot),
          plate("tip", "common_remain_bg.png", 273, 44).at(kFoot).hidden().children({
              text("text", kRequirement).fontSize(24).colour(kBrown).at(136.5, 22),
          }),
      }),
  });
});

// The halves' centres lie 258 to either side of 420, the middle of the 840-wide dialog: 420 - 258
// = 162 and 420 + 258 = 678.
constexpr double kCurrentHalf = 162;
constexpr double kNextHalf = 678;
constexpr double kIconLine = 314;

// `side` supplies the names that follow the prefix pattern; `badge` and `name` are passed in
// because theirs do not (`Image_63` and `SkillName_0` for the next level). For "Next" at x = 678
// the icon is centred at (678, 314), its level at (678, 272) over the badge, and the skill's name
// hangs down from y = 244.
Element levelShown(const std::string& side, std::string_view badge, std::string_view level, std::string_view name, double x) {
  return group({
      backdrop(side).at(x, kIconLine),
      pictureHolder(side + "Skill").at(x, kIconLine),
      frame(side, 4).at(x, kIconLine),
      skillLevelBadge(badge).at(x, kIconLine - 42),
      label(side + "LvText", level, 16).at(x, kIconLine - 42),
      label(name, kSkillName, 22).anchor(0.5, 1).at(x, kIconLine - 70),
  });
}

// A skill at its current level and at the next, side by side.
const Layout levelUpPopup("ui/heroui/HeroSkillLvUp", [] {
  // One picture serves both halves, mirrored on the left. At 295 wide it leaves 14.5 points to the
  // dialog's edge on either side: 162 - 147.5 on the left, 840 - 825.5 on the right.
  const Element half = image("Image_4", "heroui_jinengbg2.png").size(295, 299);
  constexpr Dialog kDialog{840, 450};
  return screen({
      kDialog.body().children({
          kDialog.glow("Image_352"),
          image("Image_1", "artText2_shengjichongwujineng.png").size(150, 34).at(kDialog.titlePlace()),
          half.mirrored().at(kCurrentHalf, 238),
          half.named("Image_4_Copy").at(kNextHalf, 238),
          pictureHolder("Image_2").at(420, 300),
          image("Image_3", "heroui_jinengbg.png").size(170, 170).at(420, 300),
          image("Image_258", "heroui_jiantou.png").size(68, 56).at(420, 300),
          iconPedestal("Image_7").at(kCurrentHalf, kIconLine),
          iconPedestal("Image_8").at(kNextHalf, kIconLine),
          levelShown("Cur", "Image_62", "20", "SkillName", kCurrentHalf),
          description("CurDes", kFiller, 226, 170).at(kCurrentHalf - 113, 208),
          levelShown("Next", "Image_63", "200", "SkillName_0", kNextHalf),
          description("NextDes", kLongFiller, 224, 170).at(kNextHalf - 112, 208),
          text("Text_29", "레벨업 소모：").colour(kTan).anchorRight().at(441, 186),
          iconAndAmount(coinIcon("Image_272"), label("CountDown", "11000"), {452, 186}, 17),
          plateHolder("tip").at(420, 142).hidden().children({
              text("Text_1", "오픈 조건：").colour(kTan).anchorRight().at(23, 23),
              label("text", kRequirement).colour(kRed).anchorLeft().at(23, 23),
          }),
          commandButton("LvUp_Button", image("Image_5", "artText2_btn_jiengshengji.png").size(118, 35)).at(420, 88),
          commandButton("GoGet_Button", image("Image_6", "artText2_btn_goumai.png").size(49, 32)).at(420, 88),
          tanLabel("Text_TouchTip", "길게 눌러 연속 레벨업", 18).at(420, 36),
          closeButton().at(kDialog.closePlace()),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
