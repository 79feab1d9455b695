/*
 * Lays out two popups with a captain's story and stats, and a help popup on which ship type
 * counters which. `informationControls` makes the controls of both information popups from a
 * corner and a `Wording`. One popup hangs them in the body and the other puts them beside it under
 * the root, with the corner making up for the difference.
 */
#include "ui/heroui/captain_shapes.h"

namespace keel::ui {
namespace {

// The texts in which the two information popups differ.
struct Wording {
  // One sentence for each base stat, used in the legend in the order of the `li`, `tong` and `zi`
  // marks.
  std::string_view force, command, intellect;
  std::string_view fourthSentence;
};

constexpr Wording kFullWording{
    "공격력/방어력/전략 피해에 영향 줍니다", "방어/HP/스킬 성공율에 영향줍니다", "공격/스킬 효과에 영향줍니다", "그날부터 사람들은 그를 선장이라 불렀다."};
constexpr Wording kShortWording{
    "공격력/방어력/전략 피해에 영향", "방어/HP/스킬 성공율 영향", "공격/스킬 효과 영향", "그때부터 선원들은 그를 선장으로 모셨다."};

std::string sampleStory(const Wording& wording) {
  // The view has to become a string first, because a literal and a `string_view` cannot be joined
  // with +. The spaces at the ends of the literals keep the sentences apart.
  return "에드먼드는 작은 항구 마을에서 어부의 아들로 태어났다. 어릴 적부터 상선을 타고 먼 바다를 오가며 항해술을 익혔다. "
         "폭풍이 몰아치던 밤에는 홀로 키를 잡아 배를 구했다. " +
         std::string(wording.fourthSentence) + " 지금도 그는 새로운 항로를 찾아 바다를 누빈다.";
}

// A base stat and a combat stat. It is the pictures that say what the values are, not the names.
struct StatRow {
  // `sample` fills only the base value; the combat value starts as 95 in each row.
  std::string_view baseMark, baseWord, baseValue, sample;
  std::string_view combatMark, combatWord, combatValue;
  double y;
};

// The names mislead: the node `attack` shows the mark `li`, and `ack` holds the value beside
// `bao`. The rows are 50 apart, from the top down.
constexpr StatRow kStatRows[] = {
    {"attack", "li", "wu_txt", "95", "hit", "zhong", "provision", 160},
    {"defense", "tong", "tong_txt", "85", "crit", "bao", "ack", 110},
    {"blood", "zi", "mou_txt", "75", "toughness_20_46", "ren", "def", 60},
};

// Everything on the body of the information popup, whose lower-left corner lies at `corner`.
Elements informationControls(Vec2 corner, const Wording& wording) {
  // Each position goes through this, so the whole set moves with `corner`. The close button at
  // (788, 450) becomes (1035, 585) for the corner (247, 135).
  const auto on = [corner](double x, double y) { return corner + Vec2{x, y}; };
  const auto legendLine = [&](std::string_view mark, std::string_view word, std::string_view name, std::string_view words,
                              double y) {
    return group({attributeMark(mark, word).at(on(290, y)), label(name, words).colour(kIvory).anchorLeft().at(on(320, y))});
  };
  // The list has no parent yet; the caller chooses one and must pass the matching corner. `head`
  // comes after `Image_9` on the same point, so it is drawn over it.
  return {
      titleGlow("Image_7").at(on(420, 392)),
      plate("Image_8", "common__diban04.png", 230, 406).at(on(133, 221)),
      image("Image_9", "common__head.png").size(180, 190).at(on(133, 305)),
      image("Image_6", "artText_chuanzhangxinxi.png").size(150, 34).at(on(420, 450)),
      pictureHolder("head").at(on(133, 305)),
      each(kStatRows, [&](const StatRow& row) {
        return group({
            attributeMark(row.baseMark, row.baseWord).at(on(55, row.y)),
            valueLabel(row.baseValue, row.sample, 18).box(30, 22).align(VAlign::Centre).at(on(80, row.y)),
            attributeMark(row.combatMark, row.combatWord).at(on(155, row.y)),
            valueLabel(row.combatValue, "95", 18).at(on(180, row.y)),
        });
      }),
      image("Image_19", "artText_chuangzhangbeijing.png").size(150, 28).anchorLeft().at(on(270, 400)),
      label("herointro", sampleStory(wording)).colour(kIvory).box(546, 165).anchor(0, 1).at(on(270, 376)),
      image("Image_20", "artText_shuxingshuoming.png").size(150, 28).anchorLeft().at(on(270, 180)),
      legendLine("Image_li", "li", "att", wording.force, 135),
      legendLine("Image_tong", "tong", "def1", wording.command, 93),
      legendLine("Image_zi", "zi", "blo", wording.intellect, 51),
      closeButton().at(on(788, 450)),
  };
}

// Both popups use this body, which keeps their size equal. The corner in `flatInformation` depends
// on that size.
Element informationBody() { return dialogPanel(840, 480); }

// A captain's story and stats, and what each base stat influences.
const Layout information("ui/heroui/HeroAttribDetail", [] {
  // As children of the body the controls already count from its corner, so the offset is zero.
  return screen({informationBody().children(informationControls({0, 0}, kFullWording))});
});

// The same with its controls under the root.
const Layout flatInformation("ui/heroui/HeroAttribDetail_UI", [] {
  // Here the controls are siblings of the body, so moving or hiding `Image_1` leaves them where
  // they are. The corner is that of an 840×480 body centred on a 1334×750 screen: (1334 - 840) / 2
  // = 247 and (750 - 480) / 2 = 135.
  return screen({informationBody().named("Image_1"), group(informationControls({247, 135}, kShortWording))});
});

// The job number picks both pictures, so icon and word cannot disagree: 3 gives
// `heroui_herojob3.png` with `artText_herojob3.png` 41 below it.
Element shipType(std::string_view icon, std::string_view word, int job, double x, double y) {
  return group({
      image(icon, numbered("heroui_herojob", job, ".png")).size(56, 56).at(x, y),
      image(word, numbered("artText_herojob", job, ".png")).size(76, 22).at(x, y - 41),
  });
}

// Which ship type counters which.
const Layout counterHelp("ui/heroui/Chariot2", [] {
  constexpr std::string_view kCounters = "무장상선은 쾌속함 제압\n\n쾌속함은 철갑함 제압\n\n철갑함은 무장상선 제압";
  // The root is only 480 wide and the panel 548, so the panel sticks out on both sides, from x -8
  // to 540. Inside it the three ship types form a triangle around x 152, with the lower two 92 to
  // either side.
  return root("Layer", 480, 320, {}).children({
      popupPanel("common_bg_1.png", 548, 306).at(266, 151).children({
          plate("Image_16", "common_list_bg_1.png", 230, 170).at(416, 200),
          image("Image_17", "heroui_zd_zt.png").size(230, 230).at(152, 150),
          shipType("Image_19", "Image_20", 1, 152, 258),
          shipType("Image_21", "Image_22", 3, 244, 82),
          shipType("Image_23", "Image_24", 5, 60, 82),
          image("Image_18", "heroui_zd_ztjt.png").size(170, 150).at(152, 140),
          creamLabel("Text_15_Copy", "배 종류\n제압 관계", 18).box(96, 54).centred().at(152, 140),
          label("Text_25", kCounters, 18).box(210, 135).anchor(0, 1).at(318, 254),
          tanLabel("Text_25_Copy", "제압 상대의 함선 공격 시 \n추가 피해를 입힙니다.", 18).box(220, 71).anchor(0.5, 1).at(420, 96),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
