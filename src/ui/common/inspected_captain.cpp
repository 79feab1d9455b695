// The section pages about what an inspected captain has grown into.

#include "ui/common/inspection_shapes.h"

namespace keel::ui {
namespace {

using namespace shown;

// The title reads "captain attributes", a digit and "tier".
Element tier(int n, double height, double top, double stripTop) {
  const std::string name = numbered("shuxing", n, "_");
  return group({
      sectionBack(name + "bg", height).at(0, top),
      sectionStrip(name + "titlebg").at(0, stripTop),
      sectionTitle(name + "title", "chuanzhangshuxing", 104).anchorLeft().at(299, top - 18),
      image(name + "num", numbered("artText_uiNum27", n, ".png")).size(16, 24).at(414, top - 18),
      sectionTitle(name + "ji", "ji", 38).anchorLeft().at(418, top - 18),
      sectionGlow(name + "guang").at(346, top - 32),
  });
}

Element ownValue(const std::string& key, int captionNumber, const ShownAttribute& attribute, Vec2 place) {
  const AttributeLine line{attribute, place};
  return group({
      line.icon("Image_" + key),
      line.caption(numbered("t", captionNumber)).anchorCentre().at(place.x + 19 + attribute.captionRoom / 2, place.y),
      line.value(sectionValue(key, "9999")),
  });
}

// The captain's attributes, in two tiers with a back each.
const Layout attributes("ui/common/OtherPlayerHeroInfoModeShuXing", [] {
  return node({
      tier(1, 100, 0, 0),
      ownValue("atk", 1, kAttack, {30, -67}),
      ownValue("def", 2, kDefence, {372, -67}),
      ownValue("hp", 3, kHp, {198, -67}),
      ownValue("cost", 4, kCost, {532, -67}),
      tier(2, 140, -99.9, -99.5),
      ownValue("cri", 5, kCritical, {30, -166}),
      ownValue("hit", 6, kHit, {268, -166}),
      ownValue("tough", 7, kToughness, {492, -166}),
      ownValue("dodge", 8, kDodge, {30, -205}),
      ownValue("criMul", 9, kCriticalDamage, {268, -205}),
  });
});

// The four skills, beside a title block in place of a strip.
const Layout skills("ui/common/OtherPlayerHeroInfoModeSkill", [] {
  return node({
      sectionBack("Image_frameBack", 130),
      plate("Image_titleBack", "common_chuanzhangxinxidi.png", 300, 126).nineSlice(99, 31, 102, 34).anchor(0, 1),
      sectionTitle("Image_137", "jinengdengji", 133, 41).at(108, -65),
      each(1, 4, [](int n) { return nested(numbered("skill", n), "ui/common/SkillNode1").at(165 + 110 * n, -52); }),
  });
});

Element exclusiveSkill(int n) {
  constexpr double kColumns[] = {97, 267, 428, 585};
  return nested(numbered("wh", n), "ui/common/SkillNode2").at(kColumns[(n - 1) % 4], n <= 4 ? -95 : -218);
}

// The eight skills of the exclusive weapon.
const Layout exclusiveSkills("ui/common/OtherPlayerHeroInfoModeSoul", [] {
  return sectionPage(300, sectionTitle("Image_1", "zhuanshujineng", 96, 25), "Image_2").children({each(1, 8, exclusiveSkill)});
});

// What the talents add.
const Layout talentBonus("ui/common/OtherPlayerHeroInfoModeTalent", [] {
  return sectionPage(135, sectionTitle("Image_1", "tianfujiacheng", 126), "Image_2").children({
      bonusLine("atk", kAttack.caption, {35, -54}),
      bonusLine("def", kDefence.caption, {254, -54}),
      bonusLine("maxHp", kHp.caption, {469, -54}),
      bonusLine("criValue", kCritical.caption, {35, -84}, 81),
      bonusLine("dodgeValue", kDodge.caption, {254, -84}),
      bonusLine("hitValue", kHit.caption, {469, -84}),
      bonusLine("toughValue", kToughness.caption, {35, -114}),
      bonusLine("moveSpd", "이동속도:", {254, -114}, 85),
  });
});

// The talent skills as one block of text.
const Layout talentSkills("ui/common/OtherPlayerHeroInfoModeTalentSkill", [] {
  return sectionPage(250, sectionTitle("Image_5", "tianfujineng", 97, 25), "Image_6").children({
      text("talentskill").colour(68, 48, 59).box(615, 180).anchor(0, 1).at(kSectionMargin, -50),
      label("Text_1", "Text Label").anchorLeft().at(kSectionMargin, -60).hidden(),
  });
});

Element bondStar(int n) {
  constexpr double kPlaces[] = {0, 21.6, 43.6, 65.8, 88.2};
  return image(numbered("star", n), "common2_zhongxingxing.png").size(20, 20).at(kPlaces[n - 1], 0).hidden();
}

// A bond's three texts and its stars, all named after talents.
Element bond(int n) {
  const double y = -29 - 30 * n;
  return group({
      label(numbered("talent", n), "").anchorLeft().at(129, y),
      text(numbered("talent", n, "1")).colour(200, 200, 200).anchorLeft().at(298, y),
      label(numbered("talent", n, "11"), "").colour(kGreen).anchorLeft().at(409, y),
      container(numbered("talent_", n)).at(462.5, y + 2).hidden().children({each(1, 5, bondStar)}),
  });
}

// The three bonds. Here `Image_titleBack` is the glow and not the strip.
const Layout bonds("ui/common/OtherPlayerHeroInfoModeEntanglement", [] {
  return node({
      sectionBack("Image_frameBack", 140),
      sectionStrip("Image_253").at(0, 1),
      sectionTitle("Image_254", "chuanzhangjiban", 97, 25),
      sectionGlow("Image_titleBack").anchor(0, 1).at(92, -19),
      each(1, 3, bond),
  });
});

// The exclusive weapon's level and what it adds. `dod3` is toughness.
const Layout weapon("ui/common/OtherPlayerHeroInfoModeWeapon", [] {
  return sectionPage(160, sectionTitle("Image_1", "zhuanshujiacheng", 104), "Image_2").children({
      sectionHeading("Text_ownerlv", "전용 레벨:").at(kSectionMargin, -58),
      sectionHeading("shenqi", "1234567").at(144, -58),
      attributeLine(kAttack, "atk", sectionValue("atk3"), {46, -95}),
      attributeLine(kDefence, "def", sectionValue("def3"), {268, -95}),
      attributeLine(kHp, "maxHp", sectionValue("maxHp3"), {481, -95}),
      attributeLine(kCritical, "cri", sectionValue("cri3"), {46, -133}),
      attributeLine(kToughness, "dod", sectionValue("dod3"), {268, -133}),
  });
});

// The game writes each value after the caption, into the same text.
Element masteryBonus(int n) {
  constexpr std::string_view kCaptions[] = {"공격:", "방어:", "HP:", "크리티컬:", "회피:", "근성: ", "명중:", "이동속도:", "회피:"};
  constexpr double kColumns[] = {35, 263, 490};
  const int row = (n - 1) / 3;
  return plainCaption(numbered("bingZhong", n), kCaptions[n - 1]).at(kColumns[(n - 1) % 3], -90 - 30 * row);
}

// The captain's ship-type mastery, or the notice that none is open.
const Layout mastery("ui/common/OtherPlayerHeroInfoModeProfession", [] {
  return sectionPage(340, sectionTitle("Image_85", "bingzhongjiacheng", 100), "Image_86").children({
      image("Image_category", "common2_gongbing.png").size(25, 30).at(47.5, -55),
      sectionHeading("Text_categorylv", "마스터리 종류").at(74, -55),
      text("Text_close", "마스터리 미오픈").colour(225, 7, 7).anchorLeft().at(298, -64),
      each(1, 9, masteryBonus),
      scroll("ScrollView_2").size(610, 150).inner(611, 150).backgroundOpacity(102).anchor(0, 1).at(kSectionMargin, -175),
      label("Text_1", "Text Label").anchorLeft().at(kSectionMargin, -186).hidden(),
      container("Node_richText").at(kSectionMargin, -170),
  });
});

}  // namespace
}  // namespace keel::ui
