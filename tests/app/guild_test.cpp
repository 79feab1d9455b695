#include "data/config/game_data.h"
#include "support/player.h"

namespace keel::app {
namespace {

using GuildScreens = test::Playing;

TEST_F(GuildScreens, TitleSlotsWearTheirTiersFrameAndFitTheScrollAreaApart) {
  const auto page = preview.build("ui/palace/FactionOfficialMain");
  scene::Node& tree = page->at("ScrollView_Official/Node_Display");
  const scene::Rect inner{-tree.position.x, -tree.position.y, 800, 620};

  std::vector<scene::Rect> taken;
  for (const int tier : test::shipped(data::Config_GameData).official.grade) {
    scene::Node& slot = tree.at("Node_Official" + std::to_string(taken.size() + 1));
    SCOPED_TRACE(slot.name);
    for (int frame = 1; frame <= 4; ++frame) {
      EXPECT_EQ(slot.at("Image_Official" + std::to_string(frame)).visible, frame == tier);
    }
    const scene::Rect box = slot.bounds(canvas);
    EXPECT_EQ(inner.joined(box), inner);
    for (const scene::Rect& other : taken) EXPECT_FALSE(box.overlaps(other));
    taken.push_back(box);
  }
  EXPECT_EQ(taken.size(), 15U);
}

}  // namespace
}  // namespace keel::app
