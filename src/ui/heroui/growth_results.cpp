// The popups that report a star-up, a breakthrough and a rank-up: the captain and its values before and after.

#include <array>

#include "ui/heroui/captain_shapes.h"

namespace keel::ui {
namespace {

// The names of like nodes in the rows of attack, defence, HP and combat power, or their texts.
using Column = std::array<std::string_view, 4>;

// The four tables are read with the same row number, 0 for attack to 3 for combat power, so their
// order must agree. The last entry of each serves only the rank-up popup; the star-up and
// breakthrough popups spell those names out where they build the band.
constexpr Column kCaptions{"Text_1", "Text_1_Copy", "Text_1_Copy_0", "Text_1_Copy_1"};
constexpr Column kOldValues{"TxtPreAtk", "TxtPreDef", "TxtPreHp", "TxtPreFight"};
constexpr Column kArrows{"Image_68", "Image_68_Copy", "Image_68_Copy_0", "Image_68_Copy_1"};
constexpr Column kNewValues{"TxtAtk", "TxtDef", "TxtHp", "TxtFight"};

// Marks a point where the game plays or moves something.
Element invisibleAnchor(std::string_view name) { return pictureHolder(name).opacity(0); }

// The size and, in newValue, the colour are defaults that a caller may replace by a further call,
// as the rank-up rows do with size 16.
Element oldValue(std::string_view name, std::string_view sample = "Text Label") {
  return valueLabel(name, sample, 18);
}

Element newValue(std::string_view name, std::string_view sample = "Text Label") { return oldValue(name, sample).colour(kGreen); }

Element gainArrow(std::string_view name) { return image(name, "heroui_jinjiejiantou.png").size(24, 20); }

// The right ribbon's name is made by adding "_0" to the left one's: `Image_597` gives
// `Image_597_0`. The wings' names follow no such rule in the rank-up popup, `Image_5` and
// `Image_6`, so both are passed.
Element wingsAndRibbons(std::string_view leftWing, std::string_view rightWing, const std::string& ribbonName) {
  const Element wing = image(leftWing, "common_wing_5.png").size(310, 96);
  const Element ribbon = image(ribbonName, "common_silk_1.png").size(351, 177);
  return group({
      wing.at(-175, 262),
      wing.named(rightWing).mirrored().at(175, 262),
      ribbon.at(-175, 205),
      ribbon.named(ribbonName + "_0").mirrored().at(175, 205),
  });
}

// Star-up and breakthrough.

Element cardResultBack(std::string_view title) {
  // `title` is only the node's name; the picture is the same for both popups. The band lies flush
  // with the foot of the panel: -49 - 169 and -166.5 - 51.5 both come to -218. Changing the height
  // or place of one calls for the other to follow.
  return group({
      wingsAndRibbons("Image_103", "Image_103_0", "Image_597"),
      image(title, "artText_herostarupsuccess.png").size(382, 108).at(0, 241),
      plate("Image_1", "common_bg.png", 720, 338).at(0, -49),
      plate("Image_835", "common_biaotilan.png", 720, 103).at(0, -166.5),
  });
}

// The card before the step stands further out than its anchor.
Element cardsBeforeAndAfter() {
  // The anchors mirror each other at 218.6 on either side, but the cards do not: `HeadBefore` is
  // 138 to the left of its anchor and `HeadAfter` 8 to the right. The anchors have no opacity yet
  // are not hidden.
  return group({
      nested("HeadBefore", "ui/heroui/NodeHero").scale(0.47, 0.4602).at(-356.6, 4),
      nested("HeadAfter", "ui/heroui/NodeHero").scale(0.47, 0.4602).at(226.6, 4),
      invisibleAnchor("ImgAniPos").at(218.6, 4),
      invisibleAnchor("ImgHeadAfterPos").at(218.6, 4),
      invisibleAnchor("ImgHeadBeforePos").at(-218.6, 4),
  });
}

// The first three rows, between the cards.
Element growthColumn(const Column& captions, const Column& words) {
  // The rows are 60 apart, measured from `NodeAttri`, so the third is at 66.7 - 120 = -53.3 in the
  // panel. Callers give three names and three words; the fourth entry of a Column is then empty,
  // and no loop here reaches it.
  return container("NodeAttri").at(-103.9, 66.7).children({
      each(0, 2, [&](int row) { return label(captions[row], words[row], 22).align(HAlign::Centre).at(24, -60 * row); }),
      each(0, 2, [](int row) { return oldValue(kOldValues[row], "2.25").at(92, -60 * row); }),
      each(0, 2, [](int row) { return gainArrow(kArrows[row]).at(158, -60 * row); }),
      each(0, 2, [](int row) { return newValue(kNewValues[row], "2.25").at(182, -60 * row); }),
  });
}

// The row on the band: combat power, or the talent bonus.
Element bandValues(double y) {
  // Unlike the rows above, these places are measured from the panel. The old value has 113.4 units
  // before its arrow, against 66 in the rows. The caller passes the height because the
  // breakthrough popup fits a second line into the same band.
  return group({oldValue("TxtPreFight").at(-29.4, y), gainArrow("Image_68_Copy_1").at(84, y), newValue("TxtFight").at(110, y)});
}

Element cardResultButton() { return steadyActionButton("BtnConfirm", "확인").at(0, -257.4); }

// The origin is the first star, and the row runs right to 23 * 4 = 92. Both rows of a popup use
// the names `ImgStar` with 1 to 5, so a star must be looked up within its own container.
Element starRow(std::string_view name) {
  return container(name).children({
      each(1, 5, [](int n) { return captainStar(numbered("ImgStar", n)).at(23 * (n - 1), 0); }),
  });
}

// `NodeStarBefore` starts 137 to the left of `ImgStarBeforePos`, nearly the distance between the
// card above and its own anchor, while `NodeStarAfter` starts exactly on its anchor. Shift a card
// and its stars together to keep them in line.
const Layout starUp("ui/heroui/HeroStarUpSuccess", [] {
  return screen({
      container("panel").at(667, 360).children({
          cardResultBack("Image_58"),
          invisibleAnchor("ImgTextPos").at(8, 212.4),
          cardsBeforeAndAfter(),
          growthColumn(kCaptions, {"공격 성장", "방어력 성장", "HP 성장"}),
          label("Text_1_Copy_1", "전투력", 22).at(-80, -152),
          bandValues(-152),
          cardResultButton(),
          creamLabel("Text_79", "주: 승성에 성공 시 스킬효과가 강화됩니다").at(0, -192),
          starRow("NodeStarBefore").at(-403.85, -127.32),
          starRow("NodeStarAfter").at(180, -127.32),
          invisibleAnchor("ImgStarBeforePos").at(-266.85, -127.32),
          invisibleAnchor("ImgStarAfterPos").at(180, -127.32),
      }),
  });
});

// The captions have names of their own here, `atk`, `def` and `maxHp`, so code written for the
// star-up captions will not find them. `Text_79`, a fixed note in the star-up popup, starts empty.
// The band holds two lines, at about -146 and -184, both within its span of -218 to -115.
const Layout breakthrough("ui/heroui/HeroTupoSuccess", [] {
  return screen({
      container("panel").at(667, 347).children({
          cardResultBack("Image_32"),
          invisibleAnchor("ImgTextPos").at(9, 213.8),
          cardsBeforeAndAfter(),
          growthColumn({"atk", "def", "maxHp"}, {"공격 증가", "방어 상승", "HP 증가"}),
          label("Text_1_cood", "특성 능력치 보너스", 22).anchorRight().at(-48, -146),
          bandValues(-146),
          label("Text_1_cood_Copy", "특수 속성 증가", 22).anchorRight().at(-48, -184),
          label("TxtPreFight1", "Text Label", 22).colour(kGrey).at(-54.9, -183.1),
          newValue("TxtFight1").colour(40, 183, 41).at(-29.4, -186.1),
          cardResultButton(),
          label("Text_79", "", 22).colour(0, 160, 194).at(0, -205.6),
          starRow("NodeStarBefore").at(-405.85, -119),
          starRow("NodeStarAfter").at(179.15, -119),
          invisibleAnchor("ImgStarBeforePos").at(-265.91, -119),
          invisibleAnchor("ImgStarAfterPos").at(180, -119),
      }),
  });
});

// Rank-up.

constexpr Vec2 kHeadBefore{-113, 71};
// The nested head and its anchor both stand exactly here, with no offset as in the card popups.
// The frame takes only x from it.
constexpr Vec2 kHeadAfter{145, 71};

// The height is fixed at 83, which is 12 above the heads; a change to `head.y` leaves the frame
// behind.
Element avatarFrame(std::string_view name, Vec2 head) {
  return image(name, "common_avatar_frame.png").size(140, 160).at(head.x, 83);
}

// A second set of pips, which the game puts in place.
Element extraPip(int n) {
  // Until they are placed, the pips run diagonally down to the right from the head's origin: pip 1
  // at (0, 0), pip 5 at (40, -40). With a step of 10 and a size of 17 they overlap.
  return image(numbered("ImgCircle", n), "common2_pin3.png").size(17, 17).at(10 * (n - 1), 10 * (1 - n));
}

Element rankRows() {
  constexpr Column kWords{"공격", "방어", "HP", "전투력"};
  // The gaps are 35, 36 and 37, so the heights are listed and not computed from a step.
  constexpr double kLines[] = {-33, -68, -104, -141};
  return group({
      each(0, 3, [&](int row) { return label(kCaptions[row], kWords[row]).at(-98, kLines[row]); }),
      each(0, 3, [&](int row) { return oldValue(kOldValues[row]).fontSize(16).at(-60, kLines[row]); }),
      each(0, 3, [&](int row) { return gainArrow(kArrows[row]).at(72, kLines[row]); }),
      each(0, 3, [&](int row) { return newValue(kNewValues[row]).fontSize(16).at(100, kLines[row]); }),
  });
}

// Stands in the HP row, to the right of the old or the new value. The popup writes the height -104
// out again, so a change to the third entry of kLines must be repeated there.
Element hpShare(std::string_view name) { return label(name, "+50%", 16).colour(250, 253, 102).anchorLeft(); }

// The layers share one origin, so placing the group moves them as one. The frame comes last, after
// the picture it surrounds.
Element newSkillIcon() {
  return group({
      iconBack("ImgSkillBgBack"),
      iconLight("ImgSkillBg"),
      invisibleAnchor("ImgSkillPos"),
      pictureHolder("ImgSkill"),
      iconFrame("ImgSkillBorder"),
  });
}

// The back plate is placed by its lower left corner and spans -263 to -5. The skill band covers
// -258 to -168 of it, which leaves the four rows, -33 to -141, the space above.
const Layout rankUp("ui/heroui/HeroRankUpSuccess", [] {
  return screen({
      container("panel").at(667, 380).children({
          wingsAndRibbons("Image_5", "Image_6", "Image_2"),
          image("Image_4", "artText_rankupSuccess.png").size(382, 108).at(10, 238),
          invisibleAnchor("ImgTextPos").at(19, 221),
          plate("Image_1", "common_bg.png", 720, 258).anchor(0, 0).at(-360, -263),
          avatarFrame("Image_25", kHeadBefore),
          avatarFrame("Image_26", kHeadAfter),
          nested("HeadBefore", "ui/common/CharHeadNode2").at(kHeadBefore),
          nested("HeadAfter", "ui/common/CharHeadNode2").at(kHeadAfter).children({each(1, 5, extraPip)}),
          invisibleAnchor("ImgAniPos").at(150, 101),
          effect(100052).size(380, 180).at(48, 83),
          invisibleAnchor("ImgHeadAfterPos").at(kHeadAfter),
          invisibleAnchor("ImgHeadBeforePos").at(kHeadBefore),
          rankRows(),
          label("TxtSkillTip", "새로운 스킬 획득:").at(21, -211),
          valueLabel("TxtSkillName", "알파 기습").at(115, -211),
          textButton("BtnConfirm", "확인").at(15, -307),
          plate("Image_44", "common_bg_2.png", 720, 90).at(0, -213),
          newSkillIcon().at(-120, -214),
          hpShare("preHpPer").at(19, -104),
          hpShare("hpPer").at(180, -104),
      }),
  });
});

constexpr Colour kPlainCaption{239, 148, 78};
constexpr Colour kPlainGain{42, 182, 42};

// The copies of a row's caption and decoration are told apart by a suffix.
Element plainRow(const std::string& suffix, std::string_view words, std::string_view before, std::string_view after, double y) {
  // An empty suffix keeps the plain names `Image_18`, `Text_3` and `Image_44`; "_Copy" gives
  // `Image_18_Copy` and so on. The value names are passed whole, since they follow no pattern. The
  // old value has the 70 units from 286 to the arrow's left edge at 356.
  return group({
      image("Image_18" + suffix, "common_jianbiantiao.png").size(306, 32).at(364, y),
      label("Text_3" + suffix, words).colour(kPlainCaption).at(254, y),
      label(before, "99999").colour(kGrey).anchorLeft().at(286, y),
      image("Image_44" + suffix, "common2_xiaojiantou.png").size(28, 20).at(370, y),
      label(after, "99999").colour(kPlainGain).anchorLeft().at(413, y),
  });
}

// A plainer form of the rank-up result. It is centred only once the game has given `panel` a picture about 730 wide.
const Layout plainRankUp("ui/heroui/RankUpResultUI", [] {
  // Places are measured from the panel's lower left corner: 366 is about the middle of 730. The
  // former rank gathers around x 149 and the new one around 566. The three skill labels start
  // hidden below the last row.
  constexpr std::string_view kDescription = "%param초간 200px 범위 내 아군 부대의 공격력, 방어력 %param% 증가. 무력,지혜 %param 증가";
  return screen({
      blankPanel().at(kScreenCentre).children({
          container("titlePosition").at(366, 317),
          container("leftgroup").at(149, 141),
          container("Node_5").at(566, 141),
          plainRow("", "HP", "formerHp", "hp", 199),
          plainRow("_Copy", "공격", "formerAtk", "atk", 137),
          plainRow("_Copy_0", "방어", "formerDef", "def", 75),
          label("formerRank", "--", 22).at(151, 242),
          label("rank", "-", 22).at(562, 242),
          sprite("heroui_zhanshitu").at(144, 142),
          sprite("heroui_zhanshitu_Copy").at(589, 142),
          label("skillName", "위무지강").colour(kPlainCaption).at(417, 41).hidden(),
          label("skillInfo", kDescription, 14).colour(kGrey).at(377, 10).hidden(),
          label("skill", "스킬 활성화：").colour(kPlainGain).at(313, 42).hidden(),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
