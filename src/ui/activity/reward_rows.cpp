#include "ui/activity/event_shapes.h"

namespace keel::ui {
namespace {

// The rows of an activity's steps: a count to reach, a stage to win or a sum to recharge, with up to four rewards
// and the button that claims them. The members differ in their backs, their titles and their buttons.
struct RewardRow {
  Elements backs;
  Element title;
  Element progress = group({});
  Elements buttons;
  Element rewards;
};

Element rewardRow(const RewardRow& row) {
  return group({group(row.backs), row.title, row.progress, group(row.buttons), row.rewards});
}

Element title(std::string_view words, int fontSize, Vec2 topLeft) {
  return text("Text_Title", words).fontSize(fontSize).colour(kBrown).anchorLeft().at(topLeft);
}

Element progress(int fontSize, Colour colour, Vec2 middle) {
  return text("Text_Progress", "Text Label").fontSize(fontSize).colour(colour).centred().at(middle);
}

constexpr Vec2 kTallButton{570.5, 75};

Element tallButton(std::string_view name) { return button(name, "common_kongtu.png").allStates().nineSlice().size(95, 146).at(kTallButton); }

Element tallButtonIcon(std::string_view frame) { return image("Image_50", frame).size(80, 64).at(47.5, 92); }

Element tallButtonWord(std::string_view frame) { return image("Image_49", frame).size(76, 36).at(47.5, 44); }

// A count to reach.
const Layout plainRow("ui/activity/ActivityItemDetail", [] {
  return node({rewardRow({
      .backs = {plate("Image_1", "heroui_cw_list.png", 580, 140).anchor(0, 0)},
      .title = title("Text Label", 22, {18, 119}),
      .progress = progress(22, kGold, {492, 100}),
      .buttons = {rewardClaimButton("Button_1").at(492, 48)},
      .rewards = rewardAnchorRow({60, 54}, 101).hidden(),
  })});
});

// A stage to be fought. The sortie button covers the claim button; the game shows one of them.
const Layout sortieRow("ui/activity/ActivityItemDetail1", [] {
  constexpr Vec2 kButton{488, 56};
  return root("Node", 580, 160, {}).children({rewardRow({
      .backs = {plate("Image_bg", "heroui_cw_list.png", 580, 160).anchor(0, 0)},
      .title = image("Image_510", "activity_flag_port1.png").size(138, 57).at(290, 131.5).children({
          label("title", "Text Label").at(69, 28.5),
      }),
      .buttons = {rewardClaimButton("get1").at(kButton), steadyActionButton("goBtn1", "함대 출정").at(kButton)},
      .rewards = itemSlots("i", 4, {60, 54}, 97),
  })});
});

// A step as wide as a page of the activity centre. Its back and its name strip share a name.
const Layout wideRow("ui/activity/ActivityItemDetail2", [] {
  return node({rewardRow({
      .backs = {listRowBack("Image_1", 985, 142),
                image("Image_1", "common_name_bg.png").size(380, 37).anchor(0, 1).at(0, 142)},
      .title = title("항해시련 — 최초의 항해 5 클리어", 24, {18, 123}),
      .progress = progress(24, kBrown, {880, 102}),
      .buttons = {rewardClaimButton("Button_1").at(880, 50)},
      .rewards = rewardAnchorRow({70, 53}, 126).hidden(),
  })});
});

// A sum to recharge. The claim button takes the recharge button's place once the sum is reached.
const Layout rechargeRow("ui/activity/ActivityItemDetail_copy", [] {
  return node({rewardRow({
      .backs = {blockBack("Image_1", 620, 150)},
      .title = label("Text_Title", "累计充值300金币可领取奖励", 22).anchorLeft().at(18, 126),
      .progress = label("Text_Progress", "999/999", 22).colour(kYellow).align(HAlign::Right).anchorRight().at(510, 126),
      .buttons = {image("Image_2", "common2_btn_bg.png").size(95, 146).at(kTallButton),
                  tallButton("Button_1").children({tallButtonWord("artText_hefuCharge.png"), tallButtonIcon("activity_hefu_charge.png")}),
                  tallButton("Button_2").hidden().children({tallButtonIcon("common2_lingqu.png"), tallButtonWord("artText_firstlingqu.png")})},
      .rewards = rewardAnchorRow({62, 56}, 101).hidden(),
  })});
});

// Two lines of caption on a faint strip.
const Layout captionStrip("ui/activity/Activity3", [] {
  return node({
      image("Image_5", "activity_chentu.png").size(441, 106).opacity(127).at(0, 53),
      text("Text_1", "---").colour(kYellow).centred().at(0, 70),
      text("Text_2", "-------").colour(kYellow).centred().at(0, 36),
  });
});

}  // namespace
}  // namespace keel::ui
