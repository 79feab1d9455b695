/*
 * Builds four separate announcements of what a battle brought: a place occupied, a port opened,
 * damage to a boss and a port won. None embeds another. They differ in where their coordinates
 * start, so a place copied from one to another will usually be wrong.
 */
#include "ui/battle/victory_shapes.h"

namespace keel::ui {
namespace {

// The reward for occupying a place.
const Layout occupationReward("ui/battle/BattleReward", [] {
  // The children count from the container's point at (667, 418), with negative values to the left
  // and below. Four slots from -186 in steps of 124 end at 186, which centres the row; another
  // count needs another start.
  return screen({
      container("panel").at(667, 418).children({
          plate("Image_Content", "common_bg.png", 720, 164).at(0, -70),
          itemSlots("icon", 4, {-186, -70}, 124),
          victoryWings("Image_2", "common_wing_4.png").at(0, 170),
          victoryRibbons().at(0, 95),
          image("Image_3", "artText_occupy.png").size(220, 70).at(0, 90),
          actionButton("Button_Close", "획득").at(0, -205),
      }),
  });
});

// The reward for opening a port, over the progress towards a captain.
const Layout portReward("ui/battle/BattleReward2", [] {
  // The panel is as large as the screen and centred on it, so its children use screen coordinates
  // and 667 is the middle column. Three slots from 567 in steps of 100 are centred on it. The
  // progress bar, its frame and its text share (755, 195) and have to move together.
  return screen({
      screenHolder("Image_bg").at(kScreenCentre),
      screenHolder("panel").at(kScreenCentre).touch().children({
          image("Image_5", "artText_gangkoukaiqi.png").size(340, 90).at(667, 625),
          rewardWheel("Image_2").at(667, 515).children({
              image("Image_27", "artText_kaiqi.png").size(84, 50).at(2, 44),
              rewardWord("Image_28").at(87, 44),
          }),
          itemSlots("icon", 3, {567, 395}, 100),
          plate("bg", "common_new_diban_02.png", 610, 140).at(667, 235),
          pictureHolder("herohead").anchor(0, 0).at(362, 165),
          itemSlot("icon").at(490, 235),
          container("num").at(595, 275),
          image("Image_1", "artText_kehuode.png").size(110, 32).at(695, 275),
          image("Image_157", "artText_zaishoufu.png").size(110, 32).at(815, 275),
          image("iconName", "artText2_4011.png").size(129, 34).at(755, 234),
          plate("playerExp_img_37", "common_bg_jingdutiao.png", 384, 18).at(755, 195),
          progressBar("percent", "common_bar_lan.png").size(380, 14).at(755, 195),
          label("text", "100/500", 14).at(755, 195),
          container("tip").at(667, 60),
      }),
  });
});

// The damage done to the boss of the gem contest, and what it earned.
const Layout gemContestDamage("ui/battle/NodeRotla", [] {
  // The slots stand at x = 105, 220 and 335, centred under the label at 220, and start hidden. The
  // amount begins 6 units after the caption's end and grows to the right.
  return node({
      label("Text_207", "(클리어 완료)", 24).colour(kGreen).at(220, 400),
      tanLabel("Text_174", "총 피해량：", 24).anchorRight().at(240, 340),
      label("Text_174_Copy", "100", 24).anchorLeft().at(246, 340),
      itemSlots("icon", 3, {105, 100}, 115).hidden(),
  });
});

// The banner of a newly won port.
const Layout newPort("ui/battle/RecoverTerritory", [] {
  // The picture has no place of its own and so lies on the container's origin, the centre of the
  // screen. The city's name is a sample and sits on the ribbon, so both keep the same (0, 66).
  return screen({
      container("panel").at(kScreenCentre).children({
          headingRibbon("Image_8").at(0, 66),
          creamLabel("Text_Name", "낙양", 24).at(0, 66),
          image("Image_5", "artText_newCity.png").size(300, 70),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
