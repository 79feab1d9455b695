// Where the chat and the trade screens rely on blank pictures, on mirroring, or on an order other than that of
// creation.

#include "layout/catalogue.h"
#include "platform/scene/node.h"
#include "support/fixtures.h"

namespace keel::layout {
namespace {

using scene::Node;
using scene::Rect;

/// Art in which every picture is tiny, as the blank one is.
struct TinyArt : scene::Metrics {
  // The answer is the same for any texture, so a node that took its size from its picture would
  // come out 2 by 2 and fail a check on its extent.
  std::optional<Size> pictureSize(const scene::Texture&) const override { return Size{2, 2}; }
  Size textSize(const scene::TextRecord&) const override { return {80, 20}; }
};

Rect boxOf(const Node& node) { return node.toWorld(TinyArt{})(Rect::of(node.extent(TinyArt{}))); }

TEST(ChatLayouts, TheTabsKeepTheirSizeAndStandInOrderUnderThePartnerColumn) {
  const auto chat = layouts().create("ui/home/ChatNode");
  const Node& column = chat->at("panel/Image_1_0");
  // The lowest edge taken so far, beginning at the column's top. A tab is 76 high and reaches 38
  // each way: after one at y 300, whose bottom is at 262, the next may stand at 224 at most.
  double above = column.position.y + column.size->height / 2;
  for (const std::string name : {"InterService", "JT", "world", "Own", "sys", "Friend"}) {
    const Node& tab = chat->at("panel/Button_" + name);
    EXPECT_TRUE((tab.extent(TinyArt{}) == Size{120, 76})) << name;
    EXPECT_EQ(tab.position.x, column.position.x) << name;
    EXPECT_LE(tab.position.y + 38, above) << name;
    above = tab.position.y - 38;
  }
  EXPECT_GE(above, column.position.y - column.size->height / 2);
}

TEST(ChatLayouts, AResizedBubbleGrowsDownAndAwayFromItsPortrait) {
  for (const char* path : {"ui/home/ChatNodeWorld", "ui/home/ChatNodePersonal"}) {
    SCOPED_TRACE(path);
    const auto row = layouts().create(path);
    Node& theirs = row->at("Image_ta");
    Node& own = row->at("Image_wo");
    const Rect theirsBefore = boxOf(theirs), ownBefore = boxOf(own);
    // The boxes have to be measured before this. The top of both must then stay where it was, and
    // so must the left edge of Image_ta and the right edge of Image_wo.
    theirs.size = own.size = Size{200, 120};
    EXPECT_DOUBLE_EQ(boxOf(theirs).x, theirsBefore.x);
    EXPECT_DOUBLE_EQ(boxOf(theirs).top(), theirsBefore.top());
    EXPECT_DOUBLE_EQ(boxOf(own).right(), ownBefore.right());
    EXPECT_DOUBLE_EQ(boxOf(own).top(), ownBefore.top());
  }
}

TEST(TradeLayouts, TheMirroredLevelCardReadsLikeTheOther) {
  const auto exchange = layouts().create("ui/business/BusinessTradeUI");
  Node& state = exchange->at("panel/Image_upgrade");
  Node& left = state.at("Image_left_bg");
  Node& right = state.at("Image_right_bg");
  struct NoArt : TinyArt {
    std::optional<Size> pictureSize(const scene::Texture&) const override { return std::nullopt; }
  } metrics;
  EXPECT_LT(right.scale.x, 0);
  const std::pair<const char*, const char*> twins[] = {
      {"Image_left_lv", "Image_right_lv"},
      {"Text_50", "Text_50_1"},
      {"Text_50/Image_16", "Text_50_1/Image_17"},
      {"Text_50_0", "Text_50_0_0"},
  };
  for (const auto& [onLeft, onRight] : twins) {
    const scene::Transform twin = right.at(onRight).toWorld(metrics);
    // The card is flipped by its negative scale, so a twin on it needs a flip of its own to read
    // forwards: -1 * -1 = 1.
    EXPECT_GT(twin.a, 0) << onRight;
    // Twins lie equally far from their cards: with cards at x 100 and 500, a text at 130 must have
    // its twin at 530.
    EXPECT_DOUBLE_EQ(twin.tx - left.at(onLeft).toWorld(metrics).tx, right.position.x - left.position.x) << onRight;
  }
}

}  // namespace
}  // namespace keel::layout
