/*
 * Draws the board of a dice game: a track of reward cells, the start, and the buttons to restart,
 * hunt and open the shop. The cells are made from the table of points, each nesting the small
 * layout at the end by its path. A new point in the table is therefore enough to add a cell.
 */
#include "ui/activity/event_shapes.h"
#include "ui/activity/mini_game_shapes.h"

namespace keel::ui {
namespace {

constexpr Vec2 kStart{198, 495};
// The order is the numbering: the first point belongs to `cell1` and the last to `cell22`.
// Inserting a point in the middle renames all the cells after it.
constexpr Vec2 kTrack[] = {
    {297, 556},
    {384, 550},
    {477, 502},
    {588, 549},
    {717, 561},
    {852, 562},
    {1042, 577},
    {1129, 495},
    {1018, 450},
    {897, 469},
    {715, 424},
    {835, 354},
    {958, 354},
    {1114, 308},
    {1004, 261},
    {880, 256},
    {668, 300},
    {535, 291},
    {415, 271},
    {289, 312},
    {521, 401},
    {324, 425},
};

// The buttons and their prices share an x, so each price stays above its button, 124 - 70 = 54
// higher.
constexpr double kTopLine = 660;
constexpr double kButtonLine = 70;
constexpr double kPriceLine = 124;
constexpr double kRestartX = 400;
constexpr double kHuntX = 680;

// `n` counts from 1 and the table from 0, so `n` must lie between 1 and the table's length; 0
// would read before its start.
Element trackCell(int n) { return nested(numbered("cell", n), "ui/activity/DeadTreasureNode").at(kTrack[n - 1]); }

// A board on which each treasure hunt moves the player along a winding track by a random roll.
const Layout board("ui/activity/DeadTreasure", [] {
  // `Node_Cells` is given no place of its own, while the start marks sit directly in the panel;
  // moving the container would part the track from its start. The number of free hunts is a
  // separate green label at x 722, and the run of blanks in `titleTime_0` leaves room for it, so
  // rewording that text means moving the number too.
  return screen({
      backdropSlot(),
      plate("panel", "", 1334, 750).at(kScreenCentre).children({
          image("Image_15", "wangling_wanglingbaozhang01.png").size(1140, 450).at(667, 405),
          valueLabel("titleTime", "이벤트 남은 시간：00:00:00", 22).at(156, kTopLine),
          container("Node_Cells").children({each(1, std::ssize(kTrack), trackCell)}),
          image("Image_92", "artText_qidian.png").size(80, 32).at(kStart + Vec2{0, 54}),
          image("Image_93", "wangling_qidian.png").size(70, 70).at(kStart),
          checkBox("CheckBox_1").selected(false).at(130, kButtonLine),
          label("Text_46", "Skip", 24).anchorLeft().at(164, kButtonLine),
          wordedButton("Btn_reset", "common_kongjian2.png", "Image_89", "artText_chongxinkaishi.png").at(kRestartX, kButtonLine),
          creamLabel("Text_needGold1", "10만 은화 소모").at(kRestartX, kPriceLine),
          wordedButton("Btn_getTreasure", "common__kongjian1.png", "Image_90", "artText_xunbao.png").at(kHuntX, kButtonLine),
          creamLabel("Text_needGold2", "200금화 소모").at(kHuntX, kPriceLine),
          detailsMark("Image_intro").at(122, kTopLine),
          offerButton("Btn_shop", "wangling_jifenshengcheng.png").size(114, 110).at(1250, 88).children({
              image("Image_91", "artText_jifenshangcheng.png").size(104, 30).at(57, 18),
          }),
          image("Image_Rand", "common2_suiji.png").size(72, 72).at((kRestartX + kHuntX) / 2, 140),
          valueLabel("titleTime_0", "(보물 찾기 무료       회)", 22).at(560, kTopLine),
          creamLabel("titleTime_0_0", "포인트:", 22).align(HAlign::Right).anchorRight().at(1060, kTopLine),
          image("Image_193", "artText_limitjifen.png").size(64, 32).at(1098, kTopLine),
          label("jifen", "0", 22).colour(kGold).anchorLeft().at(1136, kTopLine),
          tanLabel("Text_27", "주의: 매개 위치에 도달 시 10포인트 획득").anchorRight().at(1170, kButtonLine),
          label("titleTime_0_1", "1", 22).colour(kGreen).at(722, kTopLine),
          container("Node_start").at(kStart),
      }),
      topBar(),
  });
});

// A cell of the track: its reward, over the mark that says whether it has been hunted.
const Layout cell("ui/activity/DeadTreasureNode", [] {
  // The slot sits on the cell's origin, which is what a point of the track fixes; the badge and
  // the mark are offsets from it.
  return node({
      itemSlot("itemIcon").scale(0.7),
      doubledBadge("Image_multiple").scale(0.7).at(-4, 18),
      image("icon", "wangling_weixunbao.png").size(56, 24).at(0, -46),
  });
});

}  // namespace
}  // namespace keel::ui
