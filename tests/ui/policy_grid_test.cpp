/*
 * Guards the tables of the policy pages, whose blocks are placed by fixed numbers. One test
 * measures the cells' edges in world coordinates to see that the gaps between blocks hold; the
 * other compares the order of children, which a lookup by name would not reveal.
 */
#include "layout/catalogue.h"
#include "platform/canvas/canvas.h"
#include "support/fixtures.h"

namespace keel::layout {
namespace {

using scene::Node;

std::vector<std::string> childNames(Node& table) {
  std::vector<std::string> names;
  for (const auto& child : table.children()) names.push_back(child->name);
  return names;
}

TEST(PolicyGrid, TablesEndWhereTheNextBlockExpectsThem) {
  const platform::Canvas canvas;
  const auto first = layouts().create("ui/loading/ShuoMingNode");
  // Returns the top edge first and the bottom second, since y grows upward: a box at y 100 with
  // height 50 gives 150 and 100. Subtracting the next block's top from this one's bottom gives the
  // gap between them.
  const auto edges = [&](Node& root, std::string_view path) {
    const Node& cell = root.at(path);
    const scene::Rect box = cell.toWorld(canvas)(scene::Rect::of(*cell.size));
    return std::pair{box.y + box.height, box.y};
  };
  EXPECT_NEAR(edges(*first, "Node_1/cell4_1").second - edges(*first, "Node_2/header1_1").first, 8.44, 0.005);
  EXPECT_NEAR(edges(*first, "Node_3/cell6_6").second, -83.77, 0.005);

  const auto page = layouts().create("ui/loading/ShuoMing");
  Node& column = page->at("panel/ScrollView_1/bg");
  EXPECT_NEAR(edges(column, "node/Node_3/cell6_1").second - edges(column, "node1/Node_1/header1_1").first, 21.19,
              0.005);
}

TEST(PolicyGrid, MergedCellsAndLateTextsKeepTheirOrder) {
  const auto second = layouts().create("ui/loading/ShuoMingNode1");
  const std::vector<std::string> sanctions = childNames(second->at("Node_1"));
  // The last ten children alone are compared, in order; the table must hold at least ten for this
  // range to be valid.
  EXPECT_THAT(std::vector(sanctions.end() - 10, sanctions.end()),
              testing::ElementsAre("text6_4", "blank6_5", "merged1_2", "text1_2", "text6_5", "text6_6", "cell7_1",
                                   "text7_1", "merged7_2", "text7_2"));
  EXPECT_THAT(childNames(second->at("Node_6")),
              testing::ElementsAre("cell1_1", "header1_1", "cell1_2", "text1_1", "header1_2", "text1_2"));

  // Under a merged first row a column's background is no higher than the header.
  EXPECT_EQ(second->at("Node_5_0/cell1_3").size->height, 180);
  EXPECT_EQ(second->at("Node_5_0/cell1_5").size->height, 50);
}

}  // namespace
}  // namespace keel::layout
