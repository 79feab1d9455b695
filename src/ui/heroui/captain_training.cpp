/*
 * Lays out a captain's four trainings and the popup opened for one of them. The popup is a frame
 * with two nested halves: one shows what the training raises and costs, the other where its
 * material is won, using the same small cell for its six sources. The nested layouts are found by
 * path. Both halves are drawn from their lower left corner and share the backs, sections and
 * strips built here, so a change of width in those helpers affects the two together.
 */
#include "ui/heroui/captain_shapes.h"
#include "ui/heroui/skill_shapes.h"

namespace keel::ui {
namespace {

// `n` runs from 1 to 4, giving x = 96, 257, 418 and 579: 154-point slots with gaps of 7. `status`
// and `status1` share one place, as do `Image_16` and `Image`, so show one of each pair at a time.
// The name `Image` occurs twice, under `kaiqi` and directly under the slot; look it up from its
// own parent.
Element trainingSlot(int n) {
  return image(numbered("equip_", n), "heroui_bg_czxl_xunlian_xunlian.png").size(154, 412).at(96 + 161 * (n - 1), 277).children({
      image("back", "icons_training6.png").size(118, 133).at(77, 312),
      image("status", "artText_herouikexunlian.png").size(96, 30).at(77, 196),
      image("status1", "artText_herouiweixunlian.png").size(96, 30).at(77, 196).hidden(),
      image("kaiqi", "artText_herouiji.png").size(26, 26).anchorRight().at(113, 150).hidden().children({
          image("Image", "artText_herouikaiqi.png").size(49, 25).at(-10, -18),
      }),
      attributeMark("Image_16", "fang").at(77, 140).hidden().children({
          text("Text_2", "+999").fontSize(18).colour(kTan).at(17.5, -18),
      }),
      pictureHolder("Image").at(77, 140).hidden(),
  });
}

// The four trainings that a captain completes at its rank.
const Layout page("ui/heroui/NodeExercise", [] {
  return node({
      each(1, 4, trainingSlot),
      oneTapButton("Button_equip_once", 180, "trainbutton", "artText_btn_yijianxunlian.png").at(337, 34),
  });
});

// The frame of one training: wide enough for its two halves, which the game moves apart.
const Layout popup("ui/heroui/NewHeroGetEquip", [] {
  // Both halves start at (-188, -255), in the middle of the frame and one over the other, with
  // `node2` on top until they are moved apart. The -255 is half the frame's height of 510, which
  // sets their lower edges on the frame's. Their size of 0 by 0 keeps an anchor from shifting
  // them.
  return root("Layer", 1134, 750, {}).children({
      container("panel").at(567, 375).children({
          plate("Image_259", "common_bg_5.png", 755, 510).touch().children({
              image("Image_1", "heroui_shufenge.png").size(13, 475).at(377.5, 255),
          }),
          nested("node1", "ui/heroui/HeroEquipActive").size(0, 0).at(-188, -255),
          nested("node2", "ui/heroui/HeroTrainGet").size(0, 0).at(-188, -255),
      }),
  });
});

// Half of the 384 width of a half's back; change it along with `halfBack`.
constexpr double kMiddle = 192;

Element halfBack(std::string_view name) { return plate(name, "common_bg_5.png", 384, 510).anchor(0, 0).touch(); }
Element halfGlow(std::string_view name) { return titleGlow(name).size(385, 156).at(kMiddle, 424); }
// Sections and strips are 348 wide, which leaves 18 points on either side of a 384-wide half.
// Their own children are centred at 174, not at `kMiddle`.
Element section(std::string_view name, double height) { return plate(name, "common_list_item_bg_1.png", 348, height); }
Element strip(std::string_view name, double height) { return plate(name, "common_biaotilan.png", 348, height); }
Element inked(std::string_view name, std::string_view words) { return text(name, words).colour(kBrown).anchorLeft(); }

// The name's box runs from 138 to 328 and so ends 20 points before the section's edge. `type` and
// `ability` share a line, with 74 points for the first before it meets the second.
Element trainingKind() {
  return section("Image_265", 130).children({
      image("icon", "heroui_icon_czxl_jineng.png").size(100, 100).at(68, 65),
      text("name1", "중급 맷집").fontSize(22).box(190, 32).align(HAlign::Left).anchorLeft().at(138, 86),
      inked("type", "공격").fontSize(18).at(138, 44),
      inked("ability", "+1000").fontSize(18).at(212, 44),
  });
}

// Captions start at 138 and their amounts at 236, so a caption has 98 points before it runs into
// its number. Amounts are anchored left and grow towards the section's edge.
Element material() {
  return section("Image_265_Copy", 174).children({
      itemSlot("icon1").at(68, 108),
      inked("Text_51_Copy_Copy", "보유수량:").at(138, 142),
      inked("curNum", "100").at(236, 142),
      inked("Text_51_Copy_Copy_Copy", "소요 수량:").at(138, 108),
      inked("needNum", "100").at(236, 108),
      label("Text_51_Copy_Copy_Copy_Copy", "소모: ", 18).anchorLeft().at(138, 72),
      iconAndAmount(coinIcon("Image_273"), label("cost", "99999999", 18), {200, 72}, 20),
      text("intro", "선장 레벨이 10레벨 달성하여야 됩니다.").fontSize(18).colour(kRed).centred().at(174, 26),
  });
}

// What a training raises and what it costs.
const Layout trainingHalf("ui/heroui/HeroEquipActive", [] {
  // Placed twice on the same spot: as `active`, and as `getequip` with another title. The second
  // is listed later and covers the first while both are visible.
  const Element train = steadyTextButton("active", "훈 련").at(kMiddle, 52);
  return root("Node", 960, 640, {}).children({
      halfBack("Image_64"),
      plateHolder("Image_14").anchor(0, 0).children({
          halfGlow("Image_267").children({label("Text_10", "부대 훈련", 24).centred().at(192.5, 134)}),
          trainingKind().at(kMiddle, 385),
          strip("Image_267_Copy", 43).at(kMiddle, 294).children({label("Text_9", "필요 물자", 24).centred().at(174, 21.5)}),
          material().at(kMiddle, 181),
          train,
          train.named("getequip").title("재료 획득"),
      }),
      closeButton().nineSlice().at(334, 480),
  });
});

Element source(std::string_view name, double x, double y) { return nested(name, "ui/heroui/HeroTrailGetNode").at(x, y); }

// Where a training's material is won: pirate hunts, the shop and voyage trials.
const Layout sourcesHalf("ui/heroui/HeroTrainGet", [] {
  // The strips' captions are siblings of the strips and not children, placed at the same heights
  // of 323 and 157. Moving a strip means moving its caption as well; the top caption at 485 goes
  // with the glow in the same way.
  return root("Node", 960, 640, {}).children({
      halfBack("Image_14"),
      halfGlow("Image_403"),
      section("Image_265", 123).at(kMiddle, 403),
      strip("Image_403_Copy", 34).at(kMiddle, 323),
      section("Image_379", 130).at(kMiddle, 240),
      strip("Image_403_Copy_Copy", 34).at(kMiddle, 157),
      section("Image_379_Copy", 122).at(kMiddle, 78),
      label("Text_jiaofei", "해적 토벌로 획득 가능", 24).at(kMiddle, 485),
      source("node1", 81, 415),
      source("node2", 196, 415),
      source("node3", 310, 415),
      label("Text_shangdian", "상점 구매", 24).at(kMiddle, 323),
      image("shop", "common_shop.png").size(114, 120).at(86, 240).children({
          image("Image_286", "artText_shop.png").size(64, 28).at(57, 20),
      }),
      text("Text_111_Copy_Copy", "상점에서 해당 재료 \n구매 가능").colour(kCream).anchorLeft().at(164, 240),
      label("Text_shilian", "영웅 시련", 24).at(kMiddle, 157),
      source("icon1", 81, 90),
      source("icon2", 196, 90),
      source("icon3", 311, 90),
      image("Image_45").size(282, 282).anchor(0, 1).at(60, 376).hidden(),
  });
});

// One pirate hunt or voyage trial that yields the material.
const Layout sourceCell("ui/heroui/HeroTrailGetNode", [] {
  // The origin is the middle of the picture, so `source` places a cell by its icon. The 88-point
  // frame ends 44 below it, and the name follows at -58. The recommendation, the lock and the
  // level limit start hidden.
  return node({
      image("img", "icons_item21001.png").size(80, 80),
      plate("bg", "common2_icon4.png", 88, 88),
      image("tuijian", "artText_recommend2.png").size(105, 37).at(0, 40).hidden(),
      image("suo", "common_lock.png").size(30, 40).hidden(),
      text("limit", "Lv18 오픈").fontSize(18).colour(kRed).at(0, -12).hidden(),
      text("name", "낙양").colour(kCream).at(0, -58),
  });
});

}  // namespace
}  // namespace keel::ui
