// What lies over the map while the player fights the world boss.

#include "ui/shapes.h"

namespace keel::ui {
namespace {

// The layers differ only in name and picture, and share size and place so that they cover one
// another exactly. From the left edge at -173 a full bar reaches 337.
Element hitPointLayer(std::string_view name, std::string_view frame) {
  return progressBar(name, frame).size(510, 17).percent(100).anchorLeft().at(-173, 4);
}

// The boss's portrait and hit points. The white bar trails the front one to show what was just lost.
const Layout bossBar("ui/boss/NodeBossHead", [] {
  // Positions count from the node's own origin, which the overlay puts at (636, 678).
  // LoadingBar_Shadow must stay before LoadingBar_FrontShow: later children are drawn over earlier
  // ones, so white shows only where the front bar has already shrunk.
  return node({
      image("Image_53", "boss_nambg.png").size(539, 40).at(88.5, 2),
      sprite("boss_bg_1", "#boss_bg.png").size(384, 18).at(15, -15),
      image("Image_3", "boss_kuang.png").size(133, 125).at(-230, 4).children({
          image("Image_445", "boss_xiongsha.png").size(80, 80).at(66.5, 62.5),
      }),
      image("Image_1", "artText_boss1.png").size(124, 31).at(-98, 38),
      hitPointLayer("LoadingBar_Back", "boss_bar2.png").hidden(),
      hitPointLayer("LoadingBar_Shadow", "boss_bar_white.png"),
      hitPointLayer("LoadingBar_FrontShow", "boss_bar2.png"),
      progressBar("LoadingBar_bot", "boss_bar1.png").size(370, 6).percent(100).at(18, -10),
      image("Image_x", "boss_×.png").size(21, 24).at(268, 6),
      label("Text_Hp", " ", 18).anchorLeft().at(283, 6),
      text("Text_time", "Text Label").fontSize(12).anchorLeft().at(-160, -34).hidden(),
  });
});

// Shown while the player's fleet lies destroyed: wait, or pay.
Element revival() {
  // Half of a ribbon. Its anchor is its right edge, on the panel's middle at 305, so the mirrored
  // copy folds over that edge and the halves meet without a seam, 702 wide in all.
  const Element silk = image("Image_18", "common_silk_2.png").size(351, 177).anchorRight().at(305, 320);
  // The black plate is centred on the 610 by 385 panel, at (305, 192.5). With the panel at the
  // screen's centre it therefore dims the full 1334 by 750. It belongs to the panel, so both show
  // and hide together, and it comes first to stay beneath the text and buttons.
  return plate("Image_413", "", 610, 385).at(kScreenCentre).children({
      plate("Image_2", "common2_tihuan2.png", 1334, 750).colour(kBlack).opacity(180).at(305, 192.5),
      creamLabel("Text_133", "부대 부활에 필요한 시간:", 24).at(305, 216),
      label("Text_133_Copy", "00:00:00", 36).colour(kGreen).at(305, 166),
      steadyActionButton("Button_27", "부활").at(165, 45),
      steadyActionButton("Button_27_Copy", "즉시 부활").at(445, 45),
      iconAndAmount(goldIcon("Image_435"), valueLabel("Text_133_Copy_0", "50", 22), {426, 96}, 20),
      silk,
      silk.named("Image_18_0").mirrored(),
      image("Image_41", "artText_buduiyizhenwang.png").size(486, 69).at(305, 320),
  });
}

// One word yields both file names: "haishenpihu" gives boss_haishenpihu.png for the face and
// artText_haishenpihu.png for the caption, so both pictures must exist. It is a std::string
// because the names are joined with +.
Element raidButton(std::string_view name, std::string_view captionName, const std::string& word) {
  return button(name, "boss_" + word + ".png").allStates().size(106, 107).children({
      image(captionName, "artText_" + word + ".png").size(104, 28).at(53, 12),
  });
}

// The players drawn for this period's attack bonus.
Element killerStars() {
  // Spaces the places evenly about the third: node 1 falls at -219, node 3 at 0 and node 5 at 219.
  const auto place = [](int n) { return container(numbered("node", n)).at(109.5 * (n - 3), -20); };
  // Node 1 is added apart from the others, which puts it beneath the title bar and the captions,
  // while the later nodes come after them.
  return container("Node_ShaXing").children({
      plate("Image_482", "", 634, 230),
      image("Image_483").size(490, 86).at(0, 52),
      image("Image_483_Copy").size(490, 86).at(0, -90),
      image("Image_484").size(474, 51).at(0, 96),
      place(1),
      titleBar("Image_482_Copy", 400).scale(1.267, 1).at(0, 52),
      label("Text_141", "매기 임의로 살성을 선출하며 살성은 공격력 5% 추가").colour(kIvory).at(0, 52),
      creamLabel("Text_141_Copy", "당기 살성", 24).at(0, 96),
      each(2, 5, place),
  });
}

// Starts hidden, so whoever shows the text over it must show the backing too.
Element textBacking(std::string_view name) { return image(name, "common_wenzidi1.png").size(164, 23).hidden(); }

// The live ranking.

constexpr double kRankColumn = 170;
// Used by the column head and by rankRow, so one change moves the heading and the names below it
// together.
constexpr double kNameColumn = 490;
constexpr double kDamageColumn = 788;

// Columns are measured from a row's left edge, but heads stand in the frame. The 37 is the left
// edge of the 996-wide plate centred on 535, so the damage head lands at 825.
Element columnHead(std::string_view name, std::string_view words, double column) {
  return creamLabel(name, words, 22).at(37 + column, 502);
}

// Has no position of its own, so its numbers are in the space of the ranking frame. It must stay
// ahead of the spare slot there, or a lookup of icon4 would return the hidden one.
Element ownStanding() {
  const auto caption = [](std::string_view name, std::string_view words) { return tanLabel(name, words).anchorRight(); };
  const Element viewRewards = largeButton("Button_ViewReward", "보상보기");
  // Rank and damage are anchored right at 256 and grow leftwards to their captions, which end at
  // 176. That keeps the unit fixed at 260. The unit means ten thousand, so a damage of 35 reads as
  // 350,000.
  return group({
      plate("Image_flag", "common_flag.png", 996, 92).at(535, 66),
      caption("Text_91_Copy_Copy_0", "나의 순위:").at(176, 84),
      creamLabel("Text_Rank", "1").anchorRight().at(256, 84),
      caption("Text_91_Copy_Copy_0_Copy", "나의 피해량:").at(176, 48),
      creamLabel("Text_Damage", "0").anchorRight().at(256, 48),
      valueLabel("Text_Damage_0", "만").at(260, 48),
      image("Image_280", "artText_jiangli.png").size(64, 31).at(416, 66),
      itemSlots("icon", 4, {504, 66}, 80).scale(0.8),
      viewRewards.allStates().disabled("common_btn_gray.png").at(926, 66),
  });
}

Element liveRanking() {
  return plate("Image_493", "worldMapUI_frame.png", 1070, 580).children({
      plate("Image_paimingdi", "", 1000, 500).at(535, 270),
      titleRibbon("Image_104").at(535, 550).children({
          image("Image_66_278", "artText_shanghaipaiming1.png").size(140, 34).at(306, 22),
      }),
      plate("Image_212", "common_bg_7.png", 996, 368).at(535, 300),
      columnHead("Text_91", "순위", kRankColumn),
      columnHead("Text_91_Copy", "제독명", kNameColumn),
      columnHead("Text_91_Copy_Copy", "피해량", kDamageColumn),
      plate("Image_Bg", "", 996, 360).opacity(28).at(535, 300),
      ownStanding(),
      // A spare slot. A lookup of its name finds the fourth reward slot, which comes first.
      itemSlot("icon4").scale(0.7).at(744, -45).hidden(),
      latchingCloseButton().at(1018, 550),
  });
}

// The raid's controls, and the panels that the game shows when their case arises.
const Layout overlay("ui/boss/BossMapInfo", [] {
  // Tells the player that more damage earns more gold. Its label and the backing under it, about
  // 556 wide once scaled, both start hidden and have to be shown together.
  constexpr std::string_view kHint = "입힌 피해가 높을수록 더 많은 황금을 획득하며 최종 곡창을 파괴 시 대량의 동전을 획득할 수 있습니다";
  // Order decides what covers what. The buttons follow the revival panel and so lie over its
  // dimming plate, and the ranking comes last to cover them all. The nested path must match the
  // one bossBar is declared with.
  return screen({
      screenCorner("Image_corner").anchor(1, 1).at(1334, 750),
      nested("Node_bossInfo", "ui/boss/NodeBossHead").at(636, 678),
      revival().hidden(),
      returnButton("Button_18").size(170, 57).anchor(1, 1).at(1334, 750),
      raidButton("Button_Change", "Image_68", "chuanzhangbiangeng").at(1140, 68),
      raidButton("Button_Inspire", "Image_69", "haishenpihu").at(1264, 68),
      raidButton("Button_RankCur", "Image_69_71", "shanghaipaiming").at(1016, 68),
      label("Text_Inspire2", "----").colour(kGreen).anchorLeft().at(20, 64).hidden(),
      killerStars().at(667, 440).hidden(),
      textBacking("Image_533").at(92, 420),
      container("ProjectNode_31").at(10, 450),
      pictureHolder("Image_502").at(33, 420),
      label("Text_147", "").colour(kOrange).anchorLeft().at(60, 420),
      textBacking("Image_533_Copy").scale(3.39, 1).at(580, 24),
      label("Text_148", kHint, 16).colour(kIvory).at(580, 24).hidden(),
      container("Node_RankInfo").at(kScreenCentre).hidden().children({liveRanking()}),
  });
});

// One admiral of the live ranking.
const Layout rankRow("ui/boss/BossRankItem", [] {
  // The origin is the row's lower left corner, and 30 is half its height of 60. The rank number
  // follows the badge at the same spot so that it is drawn on top.
  return node({
      listRowBack("Image_bg", 986, 60),
      rankBadge("Image_rankNum_bg").at(kRankColumn, 30),
      label("rankNum", "-", 24).at(kRankColumn, 30),
      creamLabel("name", "s10", 22).at(kNameColumn, 30),
      creamLabel("damageNum", "80", 22).at(kDamageColumn, 30),
  });
});

}  // namespace
}  // namespace keel::ui
