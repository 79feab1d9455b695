/*
 * Lays out the nine talents of a stage and a dialog that sums up what they give. One table holds
 * the places of the chain, and the bars, slots and effect texts are derived from it, so moving a
 * talent there moves its slot and the bars that meet it. The effect text has its own place in the
 * table and must be moved separately.
 */
#include <cmath>
#include <numbers>

#include "ui/heroui/captain_shapes.h"

namespace keel::ui {
namespace {

// `slot` is the centre of the talent's picture; `effect` is the point its text is anchored to, in
// the same coordinates.
struct TalentPlace {
  Vec2 slot;
  Vec2 effect;
};

// Talent n is entry n - 1. The order is that of the chain, since neighbouring entries are joined
// by a bar: down the left side, across the bottom and up the right.
constexpr TalentPlace kChain[] = {
    {{140, 498}, {58, 498}},
    {{73, 398}, {156, 398}},
    {{165, 299}, {128, 299}},
    {{93, 198}, {93, 151}},
    {{338, 219}, {338, 172}},
    {{586, 196}, {586, 149}},
    {{511, 298}, {594, 298}},
    {{605, 398}, {522, 398}},
    {{538, 498}, {622, 498}},
};

// The bar from talent n to the next.
Element link(int n) {
  // Reads entries n - 1 and n, so nine talents allow n from 1 to 8. For n = 1 the way from (140,
  // 498) to (73, 398) is (-67, -100): the bar `Image_21` is about 120.4 long and centred at
  // (106.5, 448).
  const Vec2 from = kChain[n - 1].slot;
  const Vec2 way = kChain[n].slot - from;
  const Element bar = plate(numbered("Image_", 20 + n), "heroui_line_czxl_tianfuxian.png", std::hypot(way.x, way.y), 19);
  // `atan2` counts anticlockwise with y pointing up, while `rotated` turns clockwise, hence the
  // minus sign. The first bar's angle of about -123.8 degrees becomes a turn of 123.8.
  return bar.rotated(-std::atan2(way.y, way.x) * 180 / std::numbers::pi).at(from.x + way.x / 2, from.y + way.y / 2);
}

Element talentSlot(int n) {
  return image(numbered("t", n), "heroui_potent1.png").size(62, 62).at(kChain[n - 1].slot).children({
      pictureHolder("icon").at(31, 31),
  });
}

// Talent 3 has its text to the left of its slot, so it is anchored at the right: it ends at x =
// 128, 6 points short of the slot's edge at 134, and a longer text grows away from the slot. The
// last talent gets larger type.
Element talentEffect(int n) {
  const Element words = label(numbered("att", n), "공격력 +20", n == 9 ? 22 : 18).at(kChain[n - 1].effect);
  return n == 3 ? words.align(HAlign::Right).anchorRight() : words.align(HAlign::Centre);
}

Element tanText(std::string_view name, std::string_view words) { return text(name, words).fontSize(22).colour(kTan); }
Element bonusWord(std::string_view name, double width) { return plate(name, "artText_czxl_shuxingjiacheng.png", width, 29); }

// The nine talents of one stage, on a chain around the stage's number. `goldcost` is a price in silver.
const Layout page("ui/heroui/HeroTalent", [] {
  constexpr std::string_view kGreyed = "common_btn_gray.png";
  // The bars run from centre to centre, so the slots have to come after them in the list to cover
  // their ends.
  return node({
      image("Image_9").size(670, 545).anchor(0, 0).at(2, 3),
      pictureHolder("Image_145").at(338, 350),
      image("Image_146", "heroui_btn_czxl_tianfu_sxjc.png").size(124, 124).at(338, 350),
      tanText("lv", "").at(322, 370),
      plate("Image_147", "artText_czxl_jie.png", 59, 38).at(344, 370),
      bonusWord("Image_148", 110).at(338, 330),
      each(1, 8, link),
      each(1, 9, talentSlot),
      each(1, 9, talentEffect),
      tanText("Text_23", "소모: ").anchorRight().at(254, 112),
      itemSlot("soul").scale(0.5).at(280, 112),
      tanText("soulcost", "5/10").anchorLeft().at(310, 112),
      coinIcon("Image_121").size(33, 36).at(400, 112),
      tanText("goldcost", "1000").anchorLeft().at(422, 112),
      growthButton("active", "Image_149", "artText_btn_tiangujihuo.png").disabled(kGreyed).at(338, 46),
      pictureButton("info", "heroui_btn_1.png").disabled(kGreyed).size(148, 57).at(338, 500).children({
          bonusWord("Image_150", 120).at(74, 28.5),
      }),
  });
});

Element total(std::string_view attribute, std::string_view words = "---") { return label(attribute, words, 22).anchor(0, 1); }

// The left and right totals start at their x, but the middle one replaces the anchor set by
// `total` and is centred on 240, half of the dialog's width.
Element lineOfTotals(std::string_view left, std::string_view middle, std::string_view right, double top) {
  return group({total(left).at(47, top), total(middle).anchor(0.5, 1).at(240, top), total(right).at(325, top)});
}

// What a captain's activated talents add up to.
const Layout bonuses("ui/heroui/HeroTalentInfo", [] {
  const Element ornament = plate("Image_652_0", "common2_notice_2.png", 93, 15).touch();
  // The scroll's inner area is 400 high in a window of 200, so half of it shows at a time. The
  // close button's anchor lies far outside its own box, which draws it well to the right of and
  // above the place given; changing its size shifts it too.
  return screen({
      dialogPanel(480, 460).children({
          titleGlow("Image_652").at(240, 372).touch(),
          label("Text_1264", "속성 보기", 24).at(240, 432),
          lineOfTotals("atk", "def", "maxHp", 406),
          lineOfTotals("dodgeValue", "toughValue", "hitValue", 375),
          total("criValue").at(47, 344),
          total("moveSpd", "").at(194, 344),
          plate("Image_181", "common_bg_8.png", 440, 250).anchor(0.5, 1).at(240, 310),
          ornament.at(134, 287),
          ornament.named("Image_652_0_0").mirrored().at(346, 287),
          parchmentText("Text_1264_0", "특수속성", 24).at(240, 287),
          scroll("sv").size(400, 200).inner(400, 400).at(40, 66).children({
              text("text", "Text Label").colour(120, 104, 92).box(380, 390).anchor(0.5, 1).at(200, 395),
          }),
          text("Text_SJ1", "신장 보너스:").colour(kOrange).anchorLeft().at(30, 46).hidden(),
          text("Text_SJ2", "선장 특성 능력치 보너스:").colour(kGreen).anchorLeft().at(30, 20).hidden(),
          latchingCloseButton().anchor(-2.601, -3.3492).at(170.9, 239.2),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
