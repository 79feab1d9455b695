// What the activity, offer, quest and season layouts share, and where their trees hold traps.

#include "layout/catalogue.h"
#include "platform/art/surface.h"
#include "platform/canvas/canvas.h"
#include "platform/scene/widgets.h"
#include "support/fixtures.h"

namespace keel::layout {
namespace {

void forEachNode(scene::Node& node, const std::function<void(scene::Node&)>& visit) {
  visit(node);
  for (const auto& child : node.children()) forEachNode(*child, visit);
}

/// Art in which the blank frame is the few points across that it really is.
platform::Canvas blankArt(const test::TempFolder& art) {
  const platform::Surface blank = platform::makeSurface(4, 4);
  platform::writePng(blank.get(), art.write("ui/common/common.png", ""));
  art.write("ui/common/common.pnl", R"({"image": "common.png", "frames": {"common_kongtu.png": [0, 0, 4, 4]}})");
  return platform::Canvas(art.path());
}

// A button whose face is the blank frame is a hit area. The real frame is a few points across, and a plain picture
// is drawn and touched at its own size, so only a nine-slice one keeps the area that the layout records.
TEST(BlankButtons, KeepTheirHitAreaUnderRealArt) {
  const test::TempFolder art;
  const platform::Canvas canvas = blankArt(art);

  for (const char* path : {"ui/season/Season", "ui/activity/ActivityItem", "ui/activity/ActivityItemDetail_copy",
                           "ui/activity/JiJinRewardNode", "ui/shop/ShopItem6", "ui/shop/ShopEquip", "ui/shop/ShopUI1",
                           "ui/shop/ShopUIButton", "ui/mission/MissionGuideItem",
                           "ui/caochuanjiejian/CaoChuanJieJianShopNode", "ui/nvwangbaoku/NvWangBaokuDuiHuanNode",
                           "ui/nvwangbaoku/NvWangBaoKuLuShuiNode", "ui/nvwangbaoku/NvWangBaoKuHuaFeiNode"}) {
    const auto root = layouts().create(path);
    int blanks = 0;
    forEachNode(*root, [&](scene::Node& node) {
      const auto* button = dynamic_cast<const scene::ButtonNode*>(&node);
      if (!button || button->normal.name != "common_kongtu.png") return;
      ++blanks;
      EXPECT_TRUE(button->extent(canvas) == *button->size) << path << ": " << button->name;
    });
    EXPECT_GT(blanks, 0) << path;
  }
}

// A blank picture that holds a step places the step's contents from its corner, so it must keep its size.
TEST(BlankCells, KeepTheirContentInPlaceUnderRealArt) {
  const test::TempFolder art;
  const platform::Canvas canvas = blankArt(art);
  const auto page = layouts().create("ui/nvwangbaoku/NvWangBaokuZhiShu");
  int cells = 0;
  forEachNode(*page, [&](scene::Node& node) {
    const auto* cell = dynamic_cast<const scene::ImageNode*>(&node);
    if (!cell || cell->texture.name != "common_kongtu.png") return;
    ++cells;
    EXPECT_TRUE(cell->extent(canvas) == *cell->size) << cell->name;
  });
  EXPECT_EQ(cells, 13);
}

// Throughout the catalogue, a blank picture that holds nodes or takes touches is an area, and keeps its size.
TEST(BlankAreas, KeepTheirSizeUnderRealArtEverywhere) {
  const test::TempFolder art;
  const platform::Canvas canvas = blankArt(art);
  for (const std::string& path : layouts().paths()) {
    const auto root = layouts().create(path);
    forEachNode(*root, [&](scene::Node& node) {
      const auto* image = dynamic_cast<const scene::ImageNode*>(&node);
      const auto* button = dynamic_cast<const scene::ButtonNode*>(&node);
      const bool blank = (image && image->texture.name == "common_kongtu.png") ||
                         (button && button->normal.name == "common_kongtu.png");
      if (!blank || !node.size || (node.children().empty() && !node.touch)) return;
      EXPECT_TRUE(node.extent(canvas) == *node.size) << path << ": " << node.name;
    });
  }
}

// A tree is not a list of paths: these siblings share a name, and the game tells them apart by their order.
TEST(EventLayouts, SiblingsOfOneNameAreAllBuilt) {
  const auto login = layouts().create("ui/activity/SevenDayUI");
  const scene::Node& panel = login->at("panel");
  std::vector<const scene::Node*> titles;
  for (const auto& child : panel.children()) {
    if (child->name == "title_bg") titles.push_back(child.get());
  }
  ASSERT_EQ(titles.size(), 2U);
  EXPECT_EQ(titles[0], panel.children()[7].get());
  EXPECT_EQ(titles[1], panel.children().back().get());
  EXPECT_EQ(&login->at("panel/title_bg/titleText"), titles[0]->children().front().get());
  EXPECT_EQ(titles[1]->children().front()->name, "Image_2_101_160");
  EXPECT_GT(titles[1]->position.y, titles[0]->position.y);

  const auto row = layouts().create("ui/activity/ActivityItemDetail2");
  ASSERT_GE(row->children().size(), 2U);
  const scene::Node& back = *row->children()[0];
  const scene::Node& strip = *row->children()[1];
  EXPECT_TRUE(back.name == "Image_1" && strip.name == "Image_1");
  EXPECT_EQ(back.size->width, 985);
  EXPECT_EQ(strip.size->width, 380);
}

TEST(EventLayouts, TheTreasurePathRunsInTheOrderOfItsPoints) {
  const auto island = layouts().create("ui/activity/ActivityOnepiece");
  std::vector<std::string> points;
  for (const auto& point : island->at("Image_Map/Node_City").children()) {
    points.push_back(point->name);
    EXPECT_EQ(point->at("BaseSprite_100044").visible, false) << point->name;
  }
  EXPECT_THAT(points, testing::ElementsAre("box0", "box1", "box2", "box3", "box3_5", "box4", "box5", "box6"));
}

// The two gift packs of a row stand side by side, the second back beginning where the first one ends.
TEST(OfferLayouts, AGiftPackRowHoldsTwoPacksEdgeToEdge) {
  const auto row = layouts().create("ui/activity/GiftShopNode");
  const platform::Canvas canvas;
  const scene::Rect first = row->at("node1").bounds(canvas);
  const scene::Rect second = row->at("node2").bounds(canvas);
  EXPECT_TRUE((row->at("node2").position - row->at("node1").position == Vec2{370, 0}));
  EXPECT_EQ(first.x + 370, second.x);
  EXPECT_FALSE(first.overlaps(second));
  EXPECT_EQ(&row->at("node2/offPrice"), row->at("node2").search("offPrice"));
}

}  // namespace
}  // namespace keel::layout
