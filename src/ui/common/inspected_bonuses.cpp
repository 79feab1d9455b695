// The section pages about what a player's equipment and systems add to an inspected captain.

#include "ui/common/inspection_shapes.h"
#include "ui/home/equipment_shapes.h"

namespace keel::ui {
namespace {

using namespace shown;

// The player's fame level.
const Layout fame("ui/common/OtherPlayerHeroInfoModeChampion", [] {
  // Places on a section page count down from its top, so y is negative and the height given first
  // must cover the lowest line. The value nodes here end in 1, such as atk1, while the keys of
  // their lines do not.
  return sectionPage(120, sectionTitle("Image_92", "weimingjiacheng", 126), "Image_93").children({
      sectionHeading("Text_championlv", "명성 레벨:").at(kSectionMargin, -56),
      sectionHeading("lv", "1234567").at(144, -56),
      attributeLine(kAttack, "atk", sectionValue("atk1"), {47, -91}),
      attributeLine(kDefence, "def", sectionValue("def1"), {268.5, -91}),
      attributeLine(kHp, "maxHp", sectionValue("maxHp1").fontSize(18), {481, -91}),
  });
});

// For lines whose key is also the name of the value node. The HP line of the ship page is written
// out because its two names differ in case: maxHP for the line, maxHp for the value.
Element total(const ShownAttribute& attribute, std::string_view key, Vec2 place) {
  return attributeLine(attribute, key, sectionValue(key, "0"), place);
}

// How far the captain's ship type has been advanced.
const Layout shipType("ui/common/OtherPlayerHeroInfoModeChuanxing", [] {
  // The totals stand in columns at x 190, 360 and 531 and in rows 40 apart, from -138 to -218,
  // within the page's height of 260. Dodge keeps the shared icon but brings its own caption.
  return sectionPage(260, sectionTitle("Image_92", "chuanxingjinhua", 105), "Image_93").children({
      image("Image_1", "playerSys_jian1.png").size(297, 345).scale(0.6).at(85.5, -150),
      image("Image_2", "heroui_icon_job1.png").size(50, 52).at(199, -85),
      image("Image_3", "artText3_wuzhuangshanchuan.png").size(117, 38).anchorLeft().at(230.5, -85),
      valueLabel("Text_championlv", "제10단계", 22).at(354, -85),
      total(kAttack, "atk", {190, -138}),
      total(kDefence, "def", {360, -138}),
      total(kCritical, "criValue", {531, -138}),
      attributeLine(kHp, "maxHP", sectionValue("maxHp", "0"), {190, -178}),
      total(kHit, "hitValue", {360, -178}),
      total({"闪避:", kDodge.icon}, "dodgeValue", {531, -178}),
      total(kToughness, "toughValue", {190, -218}),
  });
});

// Parts count from 1 to 8, four to a row. Part 6 gives column index (6 - 1) % 4 = 1, so x 259, and
// the lower row at -215. A part of 0 would give index -1, outside the array.
Vec2 placeOfPart(int part) {
  constexpr double kColumns[] = {93, 259, 429, 577};
  return {kColumns[(part - 1) % 4], part <= 4 ? -95.0 : -215.0};
}

// The eight parts of the equipment, their bonus and their three resonance skills.
const Layout equipment("ui/common/OtherPlayerHeroInfoModeEquipment", [] {
  // Picture and slot of a part share one place. They are built in two passes, so all eight
  // pictures come before the slots among the children. The resonance skills follow at -482, -512
  // and -542, the last 33 above the page's end.
  return sectionPage(575, sectionTitle("Image_1", "zhuangbeijiacheng", 104), "Image_2").children({
      each(1, 8, [](int part) { return pictureHolder(numbered("Image_equip", part)).at(placeOfPart(part)); }),
      each(1, 8, [](int part) { return equipmentSlot(numbered("equip", part)).at(placeOfPart(part)); }),
      sectionHeading("Text_attribute", "속성 보너스:").at(kSectionMargin, -295),
      attributeLine(kAttack, "atk", sectionValue("atk"), {46, -330}),
      attributeLine(kDefence, "def", sectionValue("def"), {272, -330}),
      attributeLine(kHp, "maxHp", sectionValue("maxHp"), {488, -330}),
      attributeLine(kCritical, "critical", sectionValue("criValue"), {46, -365}),
      attributeLine(kDodge, "dodge", sectionValue("dodgeValue"), {272, -365}),
      attributeLine(kToughness, "tough", sectionValue("toughValue"), {46, -399}),
      attributeLine(kHit, "hit", sectionValue("hitValue"), {488, -365}),
      sectionHeading("Text_effect", "공명 스킬:").at(kSectionMargin, -445),
      each(1, 3, [](int n) { return sectionValue(numbered("equipEffect", n), "스킬 설명").at(kSectionMargin, -452 - 30 * n); }),
  });
});

// The two parts whose texts depart from the common pattern: the helmet's sample has an extra
// space, and the necklace has a wide colon and a gem text further right.
constexpr int kHelmet = 1, kNecklace = 4;

// Takes 1 to 8 and reads entry part - 1, with no check of the range. Part 4 gives "목걸이 부위".
std::string partWords(int part) {
  constexpr const char* kParts[] = {"투구", "반지", "갑옷", "목걸이", "장갑", "요대", "무기", "신발"};
  // The std::string is needed, since two plain character pointers cannot be joined with +.
  return std::string(kParts[part - 1]) + " 부위";
}

Element gemsOfPart(int part) {
  const std::string sample = partWords(part) + (part == kHelmet ? ":  " : ": ") + "3등급 비취석, 3등급 비취석, 3등급 비취석";
  // Part 1 is at y -60 and part 8 at -270. captionOfPart repeats this formula to stay on the same
  // line, so change both. The necklace's text starts at 152 instead of 133.
  return sectionValue(numbered("Text_gems", part), sample).at(part == kNecklace ? 152 : 133, -30 - 30 * part);
}

Element captionOfPart(int part) {
  const std::string words = partWords(part) + (part == kNecklace ? "：" : ":");
  return plainCaption(numbered("Text_", part), words).at(kSectionMargin, -30 - 30 * part);
}

// Three to a row. The game writes each value after the caption, into the same text.
Element gemEffects(std::string_view prefix, const std::vector<std::string_view>& captions, double firstY) {
  // The number of captions sets the number of nodes, named from the prefix and counted from 1. A
  // caption's position in the list therefore decides which node the game fills, and a new one
  // belongs at the end.
  return each(1, static_cast<int>(captions.size()), [&](int n) {
    constexpr double kColumns[] = {35, 267, 490};
    // Whole division gives the row: caption 8 is in row 2, column index 1, so with a first y of
    // -346 it lands at x 267, y -406. A tenth caption would start a row at -436, almost on the
    // next heading at -445.
    const int row = (n - 1) / 3;
    return plainCaption(numbered(prefix, n), captions[n - 1]).at(kColumns[(n - 1) % 3], firstY - 30 * row);
  });
}

// The gems of each part, what they add, and their resonance.
const Layout gems("ui/common/OtherPlayerHeroInfoModeJewel", [] {
  // The four resonance effects take two rows, -508 and -538, which leaves 32 to the page's height
  // of 570. The captions of the parts come last among the children, apart from the gem texts
  // beside them.
  return sectionPage(570, sectionTitle("Image_1", "baoshijiacheng", 104), "Image_2").children({
      each(1, 8, gemsOfPart),
      sectionHeading("Text_effect_jewel", "보석 효과:").at(kSectionMargin, -313),
      gemEffects("text_gem", {"공격:", "방어:", "HP:", "크리티컬:", "회피:", "근성: ", "크리티컬:", "명중:"}, -346),
      sectionHeading("Text_effect_resonance", "공명효과:").at(kSectionMargin, -445),
      plainCaption("Text_resonance_lv", "공명 등급:").at(kSectionMargin, -478),
      label("Text_gemsLv", "10").anchorLeft().at(135, -478),
      gemEffects("text_gongming", {"공격:", "방어:", "HP:", "크리티컬 피해 저항:"}, -508),
      each(1, 8, captionOfPart),
  });
});

// The treasure's grade, name and effects.
const Layout treasure("ui/common/OtherPlayerHeroInfoModeTreasure", [] {
  // Heading, level and name are three texts on one line. The level has the 62 between x 151 and
  // 213 before it meets the name. The captions come from the shared attributes, so their wording
  // follows the other pages.
  return sectionPage(145, sectionTitle("Image_1", "baowujiacheng", 104), "Image_2").children({
      sectionHeading("Text_fbdj", "보물 등급:").at(kSectionMargin, -57),
      sectionHeading("fbdj", "Lv0").at(151, -57),
      sectionHeading("fbmz", "---").at(213, -57),
      bonusLine("fbatk", kAttack.caption, {35, -93}),
      bonusLine("fbdef", kDefence.caption, {345, -93}),
      bonusLine("fbmaxHp", kHp.caption, {35, -123}),
      bonusLine("fbeff", "스킬효과:", {346, -123}, 99),
  });
});

Element petSkin(int n) {
  constexpr double kColumns[] = {100, 207, 311, 415, 519};
  // Skins count from 1 to 15, five to a row. Skin 7 is in row 1, column index 1: x 207, y -119 -
  // 25 = -144. The first row shares its line with the caption "스킨:", which is why the columns
  // start only at x 100.
  const int row = (n - 1) / 5;
  return sectionValue(numbered("bike", n), "기상새설").at(kColumns[(n - 1) % 5], -119 - 25 * row);
}

Element petSkill(int n, std::string_view name) {
  // Odd numbers go left and even ones right, so skill 3 is at x 35, y -271.
  const bool left = n % 2 == 1;
  // There are just two rows. Any number above 2 gets the lower one, so a fifth skill would land on
  // the third.
  const double y = n <= 2 ? -241 : -271;
  // The value starts 100 after the name on the left but only 60 after it on the right, where the
  // names are short.
  return group({
      plainCaption(numbered("Text_SkillName", n), name).at(left ? 35 : 320, y),
      sectionValue(numbered("zuoqilv", n)).at(left ? 135 : 380, y),
  });
}

// The pet, which the tables call a mount: its stage, bonus, skins and skills.
const Layout pet("ui/common/OtherPlayerHeroInfoModeMount", [] {
  // The skins end at -169 and the skills start with a heading at -209, so a fourth row of skins at
  // -194 would crowd it.
  return sectionPage(300, sectionTitle("Image_1", "chongwujiacheng", 104), "Image_2").children({
      sectionHeading("Text_zuoqilv", "펫 단계:").at(kSectionMargin, -55),
      sectionHeading("zuoqilv", "99단계").at(124, -55),
      bonusLine("zuoqiatk", kAttack.caption, {35, -89}),
      bonusLine("zuoqidef", kDefence.caption, {255, -89}),
      bonusLine("zuoqimaxHp", kHp.caption, {468, -89}),
      plainCaption("Text_zuoqi_Name", "스킨:").at(kSectionMargin, -119),
      each(1, 15, petSkin),
      sectionHeading("Text_bikeSkll", "펫 스킬:").at(kSectionMargin, -209),
      petSkill(1, "무력의 힘:"),
      petSkill(2, "유린:"),
      petSkill(3, "주군 보호:"),
      petSkill(4, "억제:"),
  });
});

// Builds three node names from two arguments: 5 and "zgatk" give Image_5, Text_zgatk and zgatk.
// The icon numbers do not follow the reading order, since 9 comes before 8, so pass each one
// explicitly.
Element blessing(int iconNumber, const std::string& key, const ShownAttribute& attribute, Vec2 place) {
  return AttributeLine{attribute, place}.whole(numbered("Image_", iconNumber), "Text_" + key, sectionValue(key));
}

// The war goddess, whatever the path says: a star for each of her levels, and what she adds.
const Layout warGoddess("ui/common/OtherPlayerHeroInfoModePet", [] {
  // The HP line is put together from its pieces, which all take their place from this one object.
  // Its names keep the pattern of blessing: Text_zgmaxHp, Image_7 and zgmaxHp.
  const AttributeLine hp{kHp, {468, -101}};
  // The nine stars run from x 156 to 476, 40 apart, on the line of the heading at y -62. At a
  // width of 29 they leave gaps of 11.
  return sectionPage(200, sectionTitle("Image_1", "nvshenxingji", 103), "Image_4").children({
      each(1, 9, [](int n) { return gradeStarSocket(numbered("zhangus", n)).size(29, 28).at(116 + 40 * n, -62); }),
      blessing(5, "zgatk", kAttack, {46, -101}),
      blessing(6, "zgdef", kDefence, {253, -101}),
      hp.caption("Text_zgmaxHp"),
      hp.icon("Image_7"),
      hp.value(sectionValue("zgmaxHp")),
      blessing(9, "zgcriDmgRate", kCriticalDamage, {253, -136}),
      blessing(8, "zgcriValue", kCritical, {46, -136}),
      blessing(10, "zghitValue", kHit, {468, -136}),
      blessing(11, "zgtoughValue", kToughness, {46, -170}),
      blessing(12, "cridodgeValue", kDodge, {253, -170}),
      sectionHeading("11_Copy_2", "여신 승급:").at(kSectionMargin, -62),
  });
});

}  // namespace
}  // namespace keel::ui
