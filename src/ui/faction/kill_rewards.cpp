/*
 * Lays out the rewards for kills as a page of the hub and as a separate screen. On the page,
 * controls and backs sit inside a blank panel, while the pictured words are added after that panel
 * and lie above it. Both parts measure from the page's middle with the same height constants, but
 * places inside the panel go through offPanelCentre first. Names such as getBtn, killBtn, rank and
 * hasgetall recur in both layouts, so code that looks them up can serve both.
 */
#include "ui/shapes.h"

namespace keel::ui {
namespace {

// Heights from the page's middle: the reward strip, then the blocks for rank and kills. The
// blocks' backs are 130 high, so they cover 110 to 240 and -40 to 90, with 20 between them.
constexpr double kStripY = -215;
constexpr double kRankY = 175;
constexpr double kKillsY = 25;

// The place of the claim button's effect; the game plays it there.
Element claimEffectPlace() { return pictureHolder("BaseSprite_100082"); }

Element claimButton() {
  // (40, 32) is the middle of the 80 by 64 button; as its child, the effect moves with it.
  return pictureButton("getBtn", "common2_lingqu.png").size(80, 64).disabled("common2_weimanzu.png").children({
      claimEffectPlace().at(40, 32),
  });
}

Element rewardBlockBack(std::string_view name, double y) {
  return image(name, "faction_rank_bg.png").size(399, 130).at(offPanelCentre(290, y));
}

Element blockButton(std::string_view name, std::string_view face, double height, double y) {
  return pictureButton(name, face).size(114, height).disabled("common_btn_gray.png").at(offPanelCentre(425, y));
}

Element pageControls() {
  // Backs come before what lies on them. The count is split into three labels: num_1 ends at 222,
  // the slash stands at 230 and num_2 starts at 238, so either number can grow away from the
  // slash. The four reward slots run from -80 in steps of 129 to 307.
  return blankPanel().children({
      plate("Image_92", "common_new_diban_02.png", 1000, 120).at(offPanelCentre(0, kStripY)),
      plate("Image_up", "common_bg_8.png", 976, 170).at(offPanelCentre(0, 170)).hidden(),
      plate("Image_up2", "common_bg_12.png", 960, 150).at(offPanelCentre(0, 170)).hidden(),
      plate("Image_down", "faction_dasha_award_bg.png", 340, 120).at(offPanelCentre(-330, kStripY)),
      image("Image_bg_award", "faction_treasure_itembg.png").size(514, 300).at(offPanelCentre(-250, 105)).children({
          image("Image_1", "faction_treasurebig.png").size(250, 250).at(257, 150),
      }),
      itemSlots("Node_Icon", 4, offPanelCentre(-80, kStripY), 129),
      rewardBlockBack("img_rank_bg", kRankY),
      rewardBlockBack("img_rank_bg2", kKillsY),
      tanLabel("Text3", "현재 순위", 22).at(offPanelCentre(230, kRankY + 22)),
      creamLabel("rank", "순위권에 들지 못함", 22).at(offPanelCentre(230, kRankY - 20)),
      blockButton("killBtn", "faction_rank.png", 120, kRankY),
      label("hasgetall", "금일 보상을 모두 수령하셨습니다!", 22).colour(kGreen).at(offPanelCentre(0, -74)),
      detailsMark("wenhao").at(offPanelCentre(520, 252)),
      image("Image_4", "faction_lingjiang_bg.png").size(110, 120).at(offPanelCentre(445, kStripY)),
      blockButton("button", "faction_shadi.png", 121, kKillsY),
      tanLabel("num", "적 처치수", 22).at(offPanelCentre(230, kKillsY + 22)),
      creamLabel("num_1", "0", 22).align(HAlign::Right).anchorRight().at(offPanelCentre(222, kKillsY - 20)),
      creamLabel("Text_1", "/", 22).at(offPanelCentre(230, kKillsY - 20)),
      claimButton().at(offPanelCentre(445, kStripY + 18)),
      label("num_2", "1", 22).colour(kRed).anchorLeft().at(offPanelCentre(238, kKillsY - 20)),
  });
}

// The hub's page on which the day's kills earn rewards step by step. A hidden button leaves its caption standing.
const Layout page("ui/faction/Dashasifang", [] {
  // The words follow the constants of the buttons they name: with kRankY at 175 the rank word
  // stands at 127, 48 below its button's middle.
  return node({
      pageControls(),
      image("TEXT_rank", "artText2_rank.png").size(39, 22).at(425, kRankY - 48),
      image("TEXT_shadi", "artText3_qianwangshadi.png").size(87, 24).at(425, kKillsY - 48),
      rewardWheel("Image_7").at(-430, kStripY),
      rewardWord("Image_6").at(-430, kStripY),
      image("Image_2", "artText3_haizhanshadi.png").size(208, 48).at(-390, -124),
      image("Image_3", "artText3_klqfhbxjl.png").size(330, 50).at(-110, -124),
      claimWord("Image_202").at(445, kStripY - 36),
      headingGlow("Image_36").at(-390, -124),
  });
});

// The same rewards as a screen of their own, in the older look and never translated.
const Layout olderScreen("ui/worldMapUI/Dashasifang", [] {
  // num holds count and target together here, as in 10/20; on the page num is the caption, and the
  // numbers are in num_1 and num_2. The effect's place is a sibling of the claim button here, so
  // move the two together.
  return screen({
      blankPanel().at(760, 375).children({
          steadyActionButton("getBtn", "领取").at(0, -205),
          plate("Image_up", "common_list_bg_1.png", 733, 134).at(0, 120),
          plate("Image_down", "common_bg_3.png", 738, 203).at(0, -60),
          image("Image_bg_award", "common_flag_blue.png").size(138, 57).at(-295, -45),
          itemSlots("Node_Icon", 4, {-130, -45}, 115),
          creamLabel("Text_67", "击杀城战敌军，夺取宝箱奖励", 24).at(0, 218),
          tanLabel("Text_67_Copy", "当前城战击杀数：").anchorRight().at(-150, 145),
          valueLabel("num", "10/20").at(-146, 145),
          tanLabel("Text_67_Copy_Copy_0", "当前排名：").anchorRight().at(-150, 95),
          valueLabel("rank", "未入榜").at(-146, 95),
          steadyActionButton("killBtn", "杀敌榜").at(260, 120),
          label("hasgetall", "今日奖励已领完!").colour(kGreen).at(0, -132),
          helpMark("wenhao").size(33, 37).at(348, 218),
          claimEffectPlace().at(0, -205),
          label("label_award", "奖励", 22).at(-295, -45),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
