// What the raid on the world boss pays.

#include "ui/shapes.h"

namespace keel::ui {
namespace {

Element rewardsCloseButton() { return closeButton().disabled("common_btn_1.png"); }

Element chestGlow() { return image("Image_light", "boss_light1.png").size(447, 339); }

// Presents a treasure chest.
const Layout chest("ui/boss/BossBoxInfo", [] {
  const Element halfBand = image("Image_1", "common_bg_title.png").size(194, 80).anchorRight().at(500, 506);
  return screen({
      popupPanel("worldWar_frame_5.png", 1000, 540).children({
          pictureHolder("Image_Bg").at(500, 270),
          halfBand,
          halfBand.named("Image_1_0").mirrored(),
          image("Image_title", "artText_boxReward1.png").size(140, 34).at(500, 506),
          rewardsCloseButton().at(948, 506),
          image("Image_box", "boss_baoxiangjiangli.png").size(259, 281).anchor(0.5, 0).at(500, 90).children({
              chestGlow().at(129.5, 190),
          }),
      }),
  });
});

// The current tab is the disabled one.
Element rewardTab(int number, std::string_view title) {
  const Element face = pictureButton(numbered("Button_", number), "common_btn_4.png").disabled("common_btn_5.png");
  return face.title(title).titleColour(kCream).titleShadow().size(154, 70).at(91, 550 - 78 * number);
}

Element claimAllButton() {
  return button("Button_OneKey", "common_btn_11.png").allStates().disabled("common_btn_gray.png").size(155, 58).children({
      parchmentText("Text_113", "일괄수령", 24).at(77.5, 29),
  });
}

// The rewards by rank, by total damage and for the kill, each under its tab.
const Layout window("ui/boss/BossRank", [] {
  constexpr Vec2 kContentMiddle{605, 266};
  return screen({
      dialogPanel(1054, 570).children({
          plate("Image_2", "common_biaotilan.png", 1054, 43).at(527, 548),
          image("Image_title", "artText_jingliyilan.png").size(140, 34).at(527, 548),
          pictureHolder("Image_Load").at(kContentMiddle),
          plate("Image_130", "common_frame_2.png", 870, 500).at(kContentMiddle),
          pictureHolder("Image_role").scale(-0.75, 0.75).at(930, 266),
          image("Image_gold", "boss_jindujiangli.png").size(341, 368).anchorRight().at(1036, 290).hidden(),
          rewardTab(1, "피해 순위"),
          rewardTab(2, "진도 보상"),
          rewardTab(3, "처치 보상"),
          captionLabel("Text_35", "나의 누적 피해: ").at(350, 458),
          valueLabel("Text_MyScore", "").at(356, 458),
          creamLabel("Text_52", "만").at(440, 458),
          captionLabel("Text_35_Copy_0", "나의 피해량 순위:").at(350, 490),
          valueLabel("Text_MyRank", "").at(356, 490),
          rewardsCloseButton().at(1004, 546),
          plate("Image_129", "common_bg_7.png", 644, 410).at(504, 233),
          image("Image_Bg").size(630, 400).opacity(86).anchor(0, 0).at(189, 33),
          redDot("tishi").at(158, 420),
          claimAllButton().at(934, 60).hidden(),
      }),
  });
});

Element rowBack() { return listRowBack("Image_1", 630, 80); }

// One band of ranks and its rewards.
const Layout rankBand("ui/boss/BossRankDamage", [] {
  return node({
      rowBack(),
      each(1, 4, [](int n) { return container(numbered("Node_", n)).at(167 + 100 * n, 40); }),
      rankBadge("Image_rankNum_bg").at(114, 40),
      label("rank", "-", 24).at(114, 40),
  });
});

// One step of total damage, its rewards and the button that claims them.
const Layout damageStep("ui/boss/BossRankProcess", [] {
  const Element claim = fixedTextButton("Button_1", "수령", "common_btn_1_x.png").disabled("common_btn_x_gray.png");
  return node({
      rowBack(),
      container("Node_1").at(221, 40),
      container("Node_2").at(322, 40),
      claim.nineSlice().size(103, 48).at(556, 40),
      valueLabel("Text_1", "--", 22).at(49, 40),
  });
});

Element lastBlow() {
  const Element ornament = image("Image_4", "common_zqzlbs.png").size(42, 42);
  return plate("Image_first", "common_camp_bg.png", 200, 320).children({
      ornament.at(40, 286),
      ornament.named("Image_4_0").mirrored().at(160, 286),
      image("Image_6", "artText_jiangli.png").size(64, 31).at(100, 286),
      itemSlot("ProjectNode_1").at(100, 170).hidden(),
      label("Text_1", "").colour(kYellow).at(100, 100),
      image("Image_3", "artText_zuihouyiji.png").size(130, 32).at(100, 36),
  });
}

// Slot 1 tops the arch; the even slots go down its left side and the odd ones down its right.
Element archSlot(int number) {
  const int row = number / 2;
  const int offMiddle = row == 0 ? 0 : 100 + 50 * row;
  return itemSlot(numbered("Icon", number)).at(number % 2 == 0 ? -offMiddle : offMiddle, 130 - 110 * row);
}

// The reward of the last blow, and the chest with all that it may hold. The origin is the chest's top edge.
const Layout killPage("ui/boss/BossRankKill", [] {
  return node({
      lastBlow().anchor(0.5, 1).at(-411, 113),
      plate("Image_Bg", "boss_dizuo.png", 304, 49).at(0, -172),
      plate("Image_55_Copy", "boss_shanghaipaimingbaoxiang.png", 227, 185).anchor(0.5, 1),
      chestGlow().at(0, 57.5),
      image("Image_1", "common_flag2.png").size(200, 60).at(0, -224).children({
          image("Image_2", "artText_boxAward.png").size(120, 30).at(100, 30),
      }),
      each(1, 7, archSlot),
  });
});

// One reward of the kill, as a card.
const Layout killCard("ui/boss/BossRankKillNode", [] {
  return node({
      image("Image_1", "extraAward_card.png").size(150, 230).anchor(0, 0).children({itemSlot("Node").at(75, 115)}),
  });
});

}  // namespace
}  // namespace keel::ui
