/*
 * Checks the world map layouts against the shipped port and grid tables, so a change to either the
 * data or the layout can fail here. Each port's icon is tested for its picture, its territory and
 * its cells, while the captain's popup is tested for hearts that cover each other exactly.
 */
#include "data/world/world_map.h"

#include <algorithm>
#include <cmath>

#include "layout/catalogue.h"
#include "platform/scene/widgets.h"
#include "support/fixtures.h"

namespace keel::layout {
namespace {

using scene::Node;
using scene::Rect;
using test::shipped;

/// Where a node lies in its parent, at scale 1.
Rect boxOf(const Node& node) {
  const auto [width, height] = node.size.value();
  return {node.position.x - node.anchor.x * width, node.position.y - node.anchor.y * height, width, height};
}

TEST(MiniMap, EveryPortStandsInItsClassOnItsOwnCellsAndTerritory) {
  const auto root = layouts().create("ui/worldMapUI/NodeWorldMapMini");
  Node& map = root->at("rootContainer");
  // Icons are placed in the map's own units, but boxOf works at scale 1, so a foot is divided by
  // this scale before the territory test: at scale 0.5, x 300 becomes 600.
  const double canvasScale = map.at("Node_1").scale.x;
  for (const data::City& port : shipped(data::Config_City)) {
    SCOPED_TRACE(port.id);
    const auto& icon = map.at<scene::ImageNode>(numbered("city", port.id));
    const Vec2 foot = icon.position;
    EXPECT_EQ(icon.texture.name, numbered("worldMapMini_city", static_cast<int>(port.cityType), ".png"));

    const Rect territory = boxOf(map.at(numbered("Node_small/cityBg", port.id)));
    EXPECT_TRUE(territory.contains({foot.x / canvasScale, foot.y / canvasScale}));

    EXPECT_TRUE(std::ranges::any_of(cellsOfPort(shipped(data::Config_Map2Port), port.id), [&](data::GridCell cell) {
      const data::MiniMapPoint middle = onMiniMap(cell);
      // The map is 1334 by 750 for 180 by 90 cells, so the foot may lie about 3.71 across and 4.17
      // up or down from a cell's middle. One matching cell of the port is enough.
      return std::abs(middle.x - foot.x) <= 1334.0 / 180 / 2 && std::abs(middle.y - foot.y) <= 750.0 / 90 / 2;
    }));
  }
}

TEST(MiniMap, ACellIsShownAtItsMiddle) {
  // The expected point fits row 19 from the top and column 173, both counted from 1: 172.5 * 1334
  // / 180 is about 1278.417, and 750 - 18.5 * 750 / 90 about 595.833.
  const data::MiniMapPoint middle = data::onMiniMap({19, 173});
  EXPECT_NEAR(middle.x, 1278.4158, 0.02);
  EXPECT_NEAR(middle.y, 595.819, 0.02);
}

TEST(PortCaptain, EachFullHeartCoversItsEmptyOneFromTheTopDown) {
  const auto root = layouts().create("ui/worldMapUI/QieCuoUI");
  Node& panel = root->at("panel");
  // Starting from the panel's height makes the first star prove that it stands below the top edge.
  double above = panel.size->height;
  int place = 0;
  for (const char* empty :
       {"Image_13_Copy_0_Copy", "Image_13", "Image_13_Copy_0", "Image_13_Copy_1", "Image_13_Copy"}) {
    const Node& full = panel.at(numbered("star", ++place));
    EXPECT_EQ(boxOf(full), boxOf(panel.at(empty))) << empty;
    EXPECT_LT(full.position.y, above) << empty;
    above = full.position.y;
  }
}

}  // namespace
}  // namespace keel::layout
