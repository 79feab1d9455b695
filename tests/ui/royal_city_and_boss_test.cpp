/*
 * Checks the places, order and visibility of nodes in the royal city and boss layouts, all on
 * freshly created trees with no taps. The gate test gathers effects by tag before it compares
 * their order.
 */
#include <map>

#include "layout/catalogue.h"
#include "support/fixtures.h"

namespace keel::layout {
namespace {

// The effects' names repeat from gate to gate, so the game has only their tags to go by.
TEST(RoyalCity, AnEffectsTagNamesItsGateAndEveryGateStacksThemAlike) {
  const auto contest = layouts().create("ui/huangcheng/huangChengMain");
  scene::Node& field = contest->at("Image_1");
  std::map<int, std::vector<std::string>> effectsByGate;
  for (const auto& child : field.children()) {
    // Children without a tag are not effects of a gate and would have no number to read.
    if (!child->tag) continue;
    // The last three digits give the gate: a tag of 2003 belongs to gate 3 and must share the
    // position of pos3.
    const int gate = *child->tag % 1000;
    EXPECT_EQ(child->position, field.at(numbered("pos", gate)).position) << *child->tag;
    effectsByGate[gate].push_back(child->name);
  }
  EXPECT_EQ(effectsByGate.size(), 5u);
  for (const auto& [gate, names] : effectsByGate) {
    EXPECT_THAT(names, testing::ElementsAre("BaseSprite_100098", "BaseSprite_100100", "BaseSprite_100099")) << gate;
  }
}

TEST(BossRaid, TheSpareSlotDoesNotShadowTheFourthReward) {
  const auto overlay = layouts().create("ui/boss/BossMapInfo");
  EXPECT_TRUE(overlay->at("Node_RankInfo/Image_493/icon4").visible);
}

TEST(BossRaid, TheChestsSlotsFormAnArch) {
  const auto page = layouts().create("ui/boss/BossRankKill");
  std::vector<Vec2> places;
  // Slot 1 is the top; even slots go left and odd ones right, each pair 110 lower and 50 wider to
  // its side.
  for (int slot = 1; slot <= 7; ++slot) places.push_back(page->at(numbered("Icon", slot)).position);
  EXPECT_EQ(places,
            (std::vector<Vec2>{{0, 130}, {-150, 20}, {150, 20}, {-200, -90}, {200, -90}, {-250, -200}, {250, -200}}));
}

}  // namespace
}  // namespace keel::layout
