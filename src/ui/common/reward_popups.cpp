#include "ui/shapes.h"

namespace keel::ui {
namespace {

Element banner() {
  return image("Image_Title").size(696, 216).children({
      image("Image_left", "common_silk_5.png").size(280, 90).at(208, 90),
      image("Image_right", "common_silk_5.png").size(280, 90).mirrored().at(488, 90),
      effect(100402).at(348, 108),
      image("Text_Title", "artText_gxhd.png").size(220, 60).at(348, 100),
      image("Image_winR", "common_wing_7.png").size(170, 120).mirrored().at(560, 130),
      image("Image_winL", "common_wing_7.png").size(170, 120).at(136, 130),
  });
}

Element choice(std::string_view name, std::string_view face, const Element& caption) {
  return artButton(name, face, caption.size(130, 34)).pressed(face).disabled("common_btn_gray.png");
}

// What one more try costs. The three icons share a spot, and the game shows the one that applies.
Element costLine() {
  constexpr Vec2 kIcon = offPanelCentre(-170, -316);
  return group({
      image("Image_Jiangquan", "common2_choujiangjuan.png").size(40, 34).at(kIcon),
      image("Image_Liquor", "common2_nverhongxiaotu.png").size(70, 70).scale(0.5).at(kIcon),
      goldIcon("Image_GoldIngot").scale(1.23).at(kIcon),
      text("Text_Tip1", "소모").fontSize(24).align(HAlign::Right).anchorRight().at(kIcon.x - 26, kIcon.y),
      text("Text_Owned", "2600").fontSize(24).colour(kGreen).anchorLeft().at(kIcon.x + 26, kIcon.y),
  });
}

// What the player has just received, with the offer of one more try.
const Layout rewards("ui/common/AcquireItems", [] {
  const Element confirmWord = image("Image_1", "artText2_queding.png");
  const Element againWords = image("Image_2", "artText_zailaiyichi.png");
  return screen({
      screenHolder("Image_bg").at(kScreenCentre),
      panel("Panel_1").size(1334, 750).touch(),
      plateHolder("panel").at(kScreenCentre).children({
          banner().at(offPanelCentre(0, 220)),
          choice("Button_Confirm", "common__kongjian1.png", confirmWord).at(offPanelCentre(170, -256)),
          choice("Button_Again", "common_kongjian2.png", againWords).at(offPanelCentre(-170, -256)),
          plate("Image_Bg", "", 704, 300).anchor(0.5, 1).at(offPanelCentre(0, 112)),
          plate("Image_Content", "", 703, 300).opacity(0).touch().anchor(0.5, 1).at(offPanelCentre(0, 112)),
          upArrow("upArrow").at(offPanelCentre(0, 120)).hidden(),
          downArrow("downArrow").at(offPanelCentre(0, -196)).hidden(),
          costLine(),
          container("ProjectNode_1").at(offPanelCentre(0, 0)).hidden(),
          text("Text_Dialog", "-------------").fontSize(24).anchorLeft().at(offPanelCentre(-610, 40)),
          plate("Image_Dialog", "common_npcduihuankuang.png", 400, 120).at(offPanelCentre(-440, 40)),
      }),
  });
});

// A panel without a button, under a title between wings.
Element wingedPanel(double width, double height) {
  return popupPanel("common_wingbg.png", width, height).at(667, 384.5).children({
      wingedRewardTitle({width / 2, height - 42}, {212, 52}),
  });
}

// Five slots, made from the last to the first.
Element slotRow(std::string_view suffix, double y) {
  return each(0, 4, [&](int back) { return itemSlot(numbered("icon", 5 - back, suffix)).at(225 + 97.17 * (4 - back), y); });
}

// A stage's rewards for its first clear, over those for every clear.
const Layout firstClearRewards("ui/common/AcquireItemsFirstPass", [] {
  return screen({
      wingedPanel(700, 350).children({
          image("Image_6", "KingdomFortress_shoutong.png").size(100, 40).at(100, 200),
          rewardWord("Image_award_title").at(100, 82),
          slotRow("_first", 200),
          slotRow("", 82),
      }),
  });
});

// A few rewards and a line about them.
const Layout fewRewards("ui/common/AcquireItemsSimple", [] {
  return screen({
      wingedPanel(660, 280).children({
          plate("Image_34", "", 525, 150).opacity(10).at(330, 112),
          text("Text_1").colour(kApricot).centred().at(330, 56),
      }),
  });
});

Element titleOrnament(std::string_view name) { return plate(name, "common2_titleIcon.png", 150, 16).anchorLeft(); }

// What a treasure chest holds.
const Layout chestContents("ui/common/RewardBox", [] {
  return node({
      plate("Image_Content", "common_bg_tip.png", 600, 400),
      text("Text_Title", "보물상자 이름").fontSize(24).colour(kOffBrown).at(0, 171),
      titleOrnament("titeIconLeft").mirrored().at(-80, 171),
      titleOrnament("titeIconRight").at(80, 171),
  });
});

}  // namespace
}  // namespace keel::ui
