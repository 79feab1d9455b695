/*
 * Checks festival screens in two ways: by arithmetic on the recorded positions of freshly created
 * layouts, and by tapping tabs in a playing preview. The ranking test creates a screen and its row
 * separately and does not join them, so it adds the row's offsets to the list area's edge by hand.
 * The tab tests share the fixture's preview: a screen is opened first, its nodes are then looked
 * up, and frames or lit flags are read after the taps.
 */
#include "layout/catalogue.h"
#include "support/player.h"

namespace keel::layout {
namespace {

TEST(Rankings, HeadsStandOverTheColumnsOfTheirRows) {
  struct Board {
    std::string screen, area, row;
    // The first path is looked up from the screen's root, the second from the row's root.
    std::vector<std::pair<std::string, std::string>> headsAndColumns;
  };
  const Board boards[] = {
      {"ui/activity/MainRank",
       "panel/bgcontent",
       "ui/activity/RankActivityNode",
       {{"panel/Text_333", "rankNum"}, {"panel/Text_333_Copy", "Text_221"}, {"panel/condition", "Text_221_Copy"}}},
      {"ui/activity/RankActivity",
       "panel/bgcontent",
       "ui/common/MainRankNode",
       {{"panel/b1", "rankNum"},
        {"panel/b2", "Text_221"},
        {"panel/b3", "Text_221_Copy"},
        {"panel/b4", "b4"},
        {"panel/b5", "b5"}}},
      {"ui/huangcheng/cityRaceFinalRank",
       "panel/bgcontent",
       "ui/activity/RankActivityNode1",
       {{"panel/Text_333", "Image_1"}, {"panel/Text_333_Copy", "Text_221"}}},
      {"ui/activity/HefuRankNode",
       "Image_Bg_Copy",
       "ui/activity/HefuRankNode_copy",
       {{"Text_1", "rankNum"}, {"Text_2", "name"}, {"Text_3", "factionname"}, {"Text_4", "grade"}}},
      {"ui/activity/RankRedBag",
       "Image_1464",
       "ui/activity/RankRedBagNode",
       {{"Text_1_Copy", "Text_Rank"}, {"lv", "Text_Faction"}, {"Text_1_Copy_Copy_Copy_Copy", "Text_Num"}}},
  };
  for (const Board& board : boards) {
    const auto screen = layouts().create(board.screen), row = layouts().create(board.row);
    const scene::Node& area = screen->at(board.area);
    // Position marks the anchor point, so the anchored share of the width is taken off to reach
    // the left edge: an area at x 500, 800 wide with anchor 0.5, starts at 100. A column at 60 in
    // the row then needs its head within 4 of 160.
    const double left = area.position.x - area.anchor.x * area.size->width;
    for (const auto& [head, column] : board.headsAndColumns) {
      EXPECT_NEAR(screen->at(head).position.x, left + row->at(column).position.x, 4) << board.screen << ": " << head;
    }
  }
}

TEST(RedPackets, EachBoxStandsAtItsFifthOfTheBarWithItsOwnTipBesideIt) {
  const auto event = layouts().create("ui/activity/PlayerHongbao");
  const scene::Node& bar = event->at("panel/LoadingBar");
  for (int n = 1; n <= 5; ++n) {
    const Vec2 box = event->at(numbered("panel/Button_bx_bg", n)).position;
    const Vec2 tip = event->at(numbered("panel/p", n)).position;
    // Dividing by 5.0 keeps the fraction; integer division would give 0 for the first four boxes.
    // With a bar anchored at 0.5, box 1 stands 0.3 of the width left of the bar's position and box
    // 5 on its right end.
    EXPECT_NEAR(box.x, bar.position.x + bar.size->width * (n / 5.0 - bar.anchor.x), 1e-6) << n;
    EXPECT_NEAR(tip.x, box.x - 100, 1e-6) << n;
    EXPECT_NEAR(tip.y, box.y + 30, 1e-6) << n;
  }
}

using LimitedHub = test::Playing;
using SevenStageVoyage = test::Playing;

TEST_F(LimitedHub, OnlyTheCurrentTabWearsItsSelectedFramesAndHoldsAPage) {
  preview.open("LIMITACTIVITY");
  scene::Node& panel = preview.findOpen("ui/activity/LimitActivity")->at("panel");
  const auto frame = [&](const std::string& path) { return panel.at<scene::ImageNode>("LeftBg/" + path).texture.name; };
  // Button_3 is tapped first so that the second tap has a selection to undo: its frame must return
  // to the 01 picture, and its page must not stay beside the new one in rightPos.
  tap("panel/LeftBg/Button_3");
  tap("panel/LeftBg/Button_2");
  EXPECT_EQ(frame("Button_1"), "xianshi_cat01.png");
  EXPECT_EQ(frame("Button_2/text"), "xianshi_xiaofeirank02.png");
  EXPECT_EQ(frame("Button_3"), "xianshi_chongzhi01.png");
  EXPECT_EQ(panel.at("rightPos").children().size(), 1U);
}

TEST_F(SevenStageVoyage, ATapWhereTwoTabsOverlapChoosesTheEarlierStage) {
  preview.open("KESTRANE");
  scene::Node& stages = preview.findOpen("ui/activity/Kestrane")->at("panel/Node_button");
  // The point is given in Day4's own space and mapped to the canvas, so the tap follows the tab if
  // the layout moves it.
  tapAt(stages.at("Day4").toWorld(canvas)(Vec2{10, 26}));
  EXPECT_TRUE(stages.at<scene::ButtonNode>("Day3").lit);
  EXPECT_FALSE(stages.at<scene::ButtonNode>("Day4").lit);
}

}  // namespace
}  // namespace keel::layout
