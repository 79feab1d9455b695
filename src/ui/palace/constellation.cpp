/*
 * Builds the constellation event's page, its ranking popup, a row for one admiral and a line for
 * one rank's reward. The page draws its stars and labels from one table of eight stages, so a star
 * and its label stay together. The popup brings in the reward line ten times by its layout path,
 * which must match the path given to that layout. Its headings and the admiral's row share the
 * column constants, so the two line up without either knowing the other's position.
 */
#include "ui/palace/guild_shapes.h"

namespace keel::ui {
namespace {

struct Stage {
  // Place of the star on the page's panel. The label is placed from it too.
  Vec2 star;
  // Name of the text inside the label. It has no regular numbering, so it is stored rather than
  // built.
  std::string_view labelName;
  // Added to the star's height: a positive value puts the label above the star, a negative one
  // below.
  double labelRise;
};

constexpr double kOver = 40;
constexpr double kUnder = -40;

// Entry 0 is stage 1. The page draws 1 to 8, so the table must keep at least eight entries.
constexpr Stage kStages[] = {
    {{91, 233}, "t1", kUnder},
    {{144, 318}, "t1_4", kOver},
    {{242, 232}, "t1_4_6", kUnder},
    {{345, 329}, "t1_4_6_8", kOver},
    {{434, 228}, "t1_4_6_8_10", kUnder},
    {{581, 229}, "t1_4_6_8_10_12", kUnder},
    {{767, 336}, "t1_4_6_8_10_12_14", kUnder},
    {{606, 333}, "t1_4_6_8_10_12_14_16", kOver},
};

Element stageStar(int number) {
  const Element star = image(numbered("x", number), numbered("palace_xing", number, ".png")).size(91, 90);
  // The size is that of the full picture, and the scale brings it down to about 50 by 50 on
  // screen.
  return star.scale(0.55).at(kStages[number - 1].star);
}

Element stageLabel(int number) {
  const Stage& stage = kStages[number - 1];
  // Stage 1 has its star at 233 and a rise of -40, so its label lies at 193. Stage 2 goes from 318
  // up to 358.
  const Vec2 place{stage.star.x, stage.star.y + stage.labelRise};
  // The name gains one suffix for each stage after the first: stage 1 is `Image_1` and stage 3 is
  // `Image_1_0_0`.
  return image(suffixed("Image_1", "_0", number - 1), "home_time_bg.png").size(93, 28).at(place).children({
      creamLabel(stage.labelName, numbered("단계 ", number), 18).centred().at(46.5, 14),
  });
}

// The stage's reward with its button, or in their place the reason why there is none.
Element rewardArea() {
  // Line shared by the reward nodes, the button and the three notices. The notices also share x
  // 570 and start hidden, so showing two at once would print one over the other.
  constexpr double kY = 100;
  return group({
      plate("Image_bottom_bg", "common_new_diban_02.png", 876, 160).at(442, 84).children({
          plate("Image_49", "heroui_bg_czxl_tupo_tssx.png", 268, 120).scale(1.05).at(145, 95),
          image("Image_2", "artText2_danaqianjindu.png").size(130, 34).at(200, 95),
          rewardEmblem("Image_4", "Image_5").at(72, 95),
      }),
      container("node2").at(340, kY),
      container("node1").at(441, kY),
      container("node3").at(540, kY),
      commandButton("get", claimWord("Image_3")).at(740, kY).hidden(),
      image("weikaishi", "artText_huodongshengweikaishi.png").size(195, 37).at(570, kY).hidden(),
      creamLabel("jieshu", "이번 이벤트 종료.", 24).at(570, kY).hidden(),
      creamLabel("jieshu_Copy", "모든 단계의 보상은 이미 수령 완료하였습니다!", 24).at(570, kY).hidden(),
  });
}

// The task's heading, text and progress start hidden, while the bar, its ornament and the button
// at the right end are visible from the start.
Element taskStrip() {
  constexpr double kY = 20;
  return group({
      plate("Image_6", "heroui_bg_czxl_jbjsd.png", 872, 30).at(442, kY),
      plate("Image_9", "heroui_orn_czxl_jibanguang.png", 154, 52).at(83, kY),
      tanLabel("Text_66", "점성술 퀘스트:").anchorLeft().at(18, kY).hidden(),
      valueLabel("mission", "--").at(164, kY).hidden(),
      creamLabel("process", "--").anchorRight().at(824, kY).hidden(),
      plate("Image_457", "heroui_btn_xiangxixx.png", 46, 46).at(855, 24),
  });
}

// The page of the constellation event: its eight stages as stars, the time left, the task and the reward.
const Layout eventPage("ui/palace/TianXing", [] {
  return screen({
      plate("panel", "common_new_diban_01.png", 884, 460).anchor(0, 0).at(10, 290).touch().children({
          pictureHolder("Image_ditu").at(442, 230),
          titleBar("Image_402", 740).at(442, 428),
          label("timeleft", "00:00:00", 22).colour(kGreen).align(HAlign::Right).anchorRight().at(422, 428),
          valueLabel("info1", "후 점성 이탈", 22).at(428, 428),
          pictureButton("Button_57", "heroui_btn_xiangxixx.png").size(46, 46).at(850, 428),
          image("Image_7", "common2_gonghuitianxing.png").size(636, 142).at(429, 282),
          each(1, 8, stageStar),
          each(1, 8, stageLabel),
          rewardArea(),
          fixedTextButton("paiming", "점성 순위", "common_btn_2.png").at(794, 200),
          taskStrip(),
      }),
  });
});

// Left edge of the list area within the popup. Headings add it to a column's middle, while a row
// counts from its own edge and leaves it out.
constexpr double kListLeft = 29.5;

// The columns' middles, from a row's left edge.
constexpr double kRankX = 40;
// A heading over this column stands at 29.5 + 202 = 231.5 in the popup. Changing the constant
// moves the heading and the row's text together.
constexpr double kNameX = 202;
constexpr double kGuildX = 383;
constexpr double kPointsX = 544;

// Pass one of the column constants as `column`, not a place in the popup, since the left edge is
// added here.
Element head(std::string_view name, std::string_view words, double column) {
  return tanLabel(name, words).at(kListLeft + column, 464);
}

// The score and rank sit just after their captions. The box button stands under the points column,
// at 29.5 + 544 = 573.5.
Element ownStanding(double y) {
  return group({
      tanLabel("Text_216", "나의 마일리지:").anchorRight().at(190, y),
      valueLabel("score", "14").at(198, y),
      tanLabel("Text_216_Copy", "나의 순위: ").anchorLeft().at(380, y),
      valueLabel("ranke", "14").at(484, y),
      pictureButton("Button_2", "common2_box.png").size(80, 80).scale(0.5).at(kListLeft + kPointsX, y),
  });
}

Element rankReward(int place) {
  // Spreads ten lines evenly from 439 down to 202, with nine gaps of about 26.33 between them.
  // Place 2 lands near 412.67. The divisor is 9.0 because integer division would cut the fractions
  // and space the lines unevenly.
  return nested(numbered("j", place), "ui/palace/TianXingNodeRight").at(677, 439 - (439 - 202) * (place - 1) / 9.0);
}

// The event's ranking, beside its rewards and rules.
const Layout ranking("ui/palace/TianXingRank", [] {
  constexpr GuildPopup popup{1000, 540};
  // Middle of the right-hand column, shared by its back, both headings, and the rules text. The
  // reward lines do not use it: they start from their own x of 677.
  constexpr double kSideX = 822;
  return screen({
      popup.body().children({
          popup.glow("Image_9"),
          popup.titleArt("Image_1", "artText_paihangbang.png", 100, 32).at(500, 513),
          plate("Image_8", "common__diban04.png", 328, 476).at(kSideX, 248),
          unseenArea("bgcontent", 615, 356).nineSlice().at(kListLeft, 90.5),
          popup.close().at(948, 513),
          head("Text_1_Copy", "순위", kRankX),
          head("Text_1_Copy_Copy", "제독 명", kNameX),
          head("lv", "소속 길드", kGuildX),
          head("Text_1_Copy_Copy_Copy_Copy", "총 마일리지", kPointsX),
          plate("bgRef_Copy", "common_list_bg_2.png", 440, 507).at(-224, 270).hidden(),
          ownStanding(52),
          image("Image_2", "artText_paimingjiangli.png").size(110, 28).at(kSideX, 468),
          each(1, 10, rankReward),
          image("Image_5", "artText_guizeshuoming.png").size(110, 28).at(kSideX, 166),
          label("Text_277", "", 18).colour(kIvory).box(290, 127).anchor(0.5, 1).at(kSideX, 146),
      }),
  });
});

// One admiral of the ranking.
const Layout rankRow("ui/palace/TianXingNodeZuo", [] {
  // One line for the badge, the number and the texts, so the row's contents stay level with each
  // other.
  constexpr double kY = 31;
  return node({
      blockBack("an", 615, 54).at(-2, 4),
      rankBadge("Image_rankNum_bg").scale(0.8).at(kRankX, kY),
      label("rankNum", "-").at(kRankX, kY),
      creamLabel("name", "제독 이름").at(kNameX, kY),
      creamLabel("factionname", "없음").at(kGuildX, kY),
      creamLabel("grade", "1130").at(kPointsX, kY),
  });
});

// What a rank earns. `gold` counts the item, not gold.
const Layout rewardLine("ui/palace/TianXingNodeRight", [] {
  // Parts are placed around the node's origin at height 0, so the place given by `rankReward` is
  // the left end and middle line of the whole reward.
  return node({
      tanLabel("Text_3", "1위:", 18).anchorLeft(),
      image("Image_1", "icons_item30013.png").size(80, 80).scale(0.3).at(106, 0),
      valueLabel("gold", "15000", 18).at(122, 0),
      iconAndAmount(coinIcon("Image_2").scale(0.8), valueLabel("silver", "1000000", 18), {200, 0}, 16),
  });
});

}  // namespace
}  // namespace keel::ui
