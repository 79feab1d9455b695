#include "layout/catalogue.h"
#include "support/fixtures.h"

namespace keel::layout {
namespace {

// Their hosts place the line-ups by the origin alone, and leave them only so much room.
TEST(GuildWar, LineUpsKeepTheirHeadsApartAndInsideTheRoomOfTheirHosts) {
  const std::pair<const char*, Size> rooms[] = {{"ui/worldWar/EnemyInBatSetupNode", {465, 70}},
                                                {"ui/worldWar/EnemyInBatSetupNode2", {540, 140}}};
  for (const auto& [path, room] : rooms) {
    SCOPED_TRACE(path);
    const auto lineUp = layouts().create(path);
    ASSERT_EQ(lineUp->children().size(), 6u);
    double taken = -1;
    for (const auto& head : lineUp->children()) {
      const double half = head->at("Image_Quality").size->width * head->scale.x / 2;
      EXPECT_GT(head->position.x - half, taken);
      EXPECT_LE(head->position.y + half, room.height);
      taken = head->position.x + half;
    }
    EXPECT_LE(taken, room.width);
  }
}

}  // namespace
}  // namespace keel::layout
