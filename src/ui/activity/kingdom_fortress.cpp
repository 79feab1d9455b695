/*
 * Builds the fortress screen from groups that each return a piece of the element tree. The panel
 * holds the gate pages, the reward rows, the buttons and the warning; the banner and the top bar
 * are its siblings, so hiding or moving the panel leaves them alone. Both reward rows take their
 * columns from one function and their heights from the constants below. The reward slots, the
 * first-clear badge, the doubled badges, the dots and the warning all start hidden, so each must
 * be switched on before it is seen.
 */
#include "ui/activity/event_shapes.h"
#include "ui/activity/mini_game_shapes.h"

namespace keel::ui {
namespace {

constexpr double kRewardLine = 58;
// Tied to the regular row: the first-clear row lies at 58 + 78 = 136, so changing `kRewardLine`
// moves both rows together with their badges.
constexpr double kFirstClearLine = kRewardLine + 78;
constexpr double kButtonLine = 108;
// The three columns are 190 apart. The fight and reset buttons share their x with the count below
// them, so a button and its count move together.
constexpr double kFightX = 760;
constexpr double kSweepX = 950;
constexpr double kResetX = 1140;

// The two pages lie on each other: one slides out while the other brings the next gate in.
Element gatePage(std::string_view name) {
  // Both pages get the same spot, the middle of the 1060 by 380 frame, and differ only in name.
  // Their children are measured from that middle, which is why captain 3 sits at x 0 and the five
  // run from -410 to 410.
  return container(name).at(530, 190).children({
      plate("Image_15", "heroui_bg_diban03.png", 1044, 364),
      plate("Image_162", "KingdomFortress_kuang.png", 1030, 216).at(0, 67),
      image("image_fight", "artText_difangzhanli.png").size(130, 32).at(-430, -146),
      label("txt_des", "").colour(kIvory).box(960, 60).centred().at(0, -80),
      image("Image_yijipo", "KingdomFortress_yijipo.png").size(140, 56).at(430, -144),
      each(1, 5, [](int n) { return nested(numbered("icon", n), "ui/common/IconHero").at(205 * (n - 3), 78); }),
  });
}

Element gates() {
  // One description serves both arrows. The right one is renamed and mirrored, and at 1269 it is
  // as far from the right edge of 1334 as the left one is from 0.
  const Element arrow = leafButton("Button_Left").allStates();
  return group({
      label("text_gate_num", "제1관문", 24).colour(kGold).at(667, 582),
      image("Image_slideArea").size(1334, 400).opacity(0).at(kScreenCentre).hidden(),
      image("Layout", "KingdomFortress_bg1.png").size(1060, 380).at(kScreenCentre).children({
          gatePage("firstNode"),
          gatePage("secondNode"),
      }),
      arrow.at(65, 375),
      arrow.named("Button_Right").mirrored().at(1269, 375),
      screenHolder("SwallowTouch").opacity(0).at(kScreenCentre),
  });
}

Element rewardBadge(std::string_view name, std::string_view words, double y) {
  return rewardWheel(name).scale(0.8).at(175, y).children({image("Image_award_title", words).size(100, 40).at(44.5, 44)});
}

// `n` counts from 1: slot 1 lies at x 266 and slot 5 at 266 + 72.32 * 4 = 555.28.
Vec2 slotPlace(int n, double y) { return {266 + 72.32 * (n - 1), y}; }

Element rewardSlot(std::string_view name, Vec2 place) { return itemSlot(name).scale(0.7).at(place).hidden(); }

// The doubled badge is placed relative to its slot, so it follows when the row moves: slot 1 at
// (266, 58) puts it at (260, 77).
Element regularReward(int n) {
  const Vec2 place = slotPlace(n, kRewardLine);
  return group({
      rewardSlot(numbered("icon", n), place),
      doubledBadge(numbered("Image_Double", n)).scale(0.7).at(place + Vec2{-6, 19}).hidden(),
  });
}

// The `_first` ending keeps the two rows' slot names apart inside this group. The regular names
// are also those of the captains on both gate pages, so find a slot through its parent and not by
// name alone.
Element rewards() {
  return group({
      rewardBadge("Image_ruddle_first", "KingdomFortress_shoutong.png", kFirstClearLine).hidden(),
      each(1, 5, [](int n) { return rewardSlot(numbered("icon", n, "_first"), slotPlace(n, kFirstClearLine)); }),
      rewardBadge("Image_ruddle", "artText2_jiangli.png", kRewardLine),
      each(1, 5, regularReward),
  });
}

Element controls() {
  const Element fight = wordedButton("btn_Fight", "business_btn.png", "Image_btn_text", "artText_yuchangtiaozhan.png");
  return group({
      fight.allStates().at(kFightX, kButtonLine),
      creamLabel("Text_fightTimes", "남은 도전 횟수: 10").at(kFightX, 52),
      creamLabel("Text_resetTimes", "남은 횟수: 10").at(kResetX, 52),
      wordedButton("btn_saodang", "heroui_btn_2.png", "Image_230", "KingdomFortress_saodang.png").at(kSweepX, kButtonLine),
      wordedButton("btn_reset", "heroui_btn_2.png", "Image_229", "KingdomFortress_chongzhi.png").at(kResetX, kButtonLine),
  });
}

Element chiefWarning() {
  return image("Image_warning_bg", "KingdomFortress_jinggao_bg.png").size(760, 200).at(kScreenCentre).hidden().children({
      image("Image_warning", "KingdomFortress_jinggao.png").size(110, 100).at(190, 100),
      image("Image_laixi", "KingdomFortress_toumulaixi.png").size(340, 80).at(450, 100),
  });
}

// The dots after the fifth are parked closer than their own width; the game spreads those that it shows.
Element dot(int n) {
  // Dots 1 to 5 are centred on 577.5, half the banner's width, and run from 514.9 to 640.1. From
  // the sixth on the step is 10, which takes dot 12 to 710.1.
  const double x = n <= 5 ? 577.5 + 31.3 * (n - 3) : 577.5 + 31.3 * 2 + 10 * (n - 5);
  return image(numbered("p", n), "KingdomFortress_white.png").size(11, 11).at(x, 26).hidden();
}

Element gateBanner() {
  return image("Image_title_bg", "KingdomFortress_title_bg.png").size(1155, 103).at(667, 650).children({
      each(1, 12, dot),
      creamLabel("Text_gateName", "성스러운 왕국군 정예", 28).at(577.5, 62),
      label("Text_curGate", "145관문", 24).colour(kGold).anchorLeft().at(84, 46),
      detailsMark("Image_intro").at(46, 46),
      offerButton("Button_Shop", "KingdomFortress_shop_bg.png").size(114, 121).at(1085, 36).children({
          image("Image_2", "KingdomFortress_shop.png").size(90, 32).at(57, 22),
      }),
  });
}

// A ladder of gates, each held by five enemy captains, shown one gate at a time.
const Layout fortress("ui/activity/KingdomFortress", [] {
  return screen({
      backdropSlot(),
      screenHolder("panel").at(kScreenCentre).children({
          gates(),
          rewards(),
          container("Node_effects"),
          controls(),
          chiefWarning(),
      }),
      gateBanner(),
      topBar(),
  });
});

}  // namespace
}  // namespace keel::ui
