/*
 * Checks the battle scenes that battleScenePath finds by id: that the rows of the stage tables
 * lead to scenes in the catalogue, which files some layers show, and how a few scenes differ in
 * their children and in where two of their layers stand. The trees are built afresh through
 * battlefield, so no test sees another's changes.
 */
#include "data/world/arena.h"
#include "data/world/classic_battles.h"
#include "data/world/contest_ladder.h"
#include "data/world/expedition.h"
#include "data/world/gem_contest.h"
#include "data/world/instances.h"
#include "data/world/legend_challenge.h"
#include "data/world/voyage_trials.h"
#include "layout/catalogue.h"
#include "platform/scene/widgets.h"
#include "support/fixtures.h"

namespace keel::layout {
namespace {

using namespace data;

std::unique_ptr<scene::Node> battlefield(int id) { return layouts().create(battleScenePath(id)); }

TEST(Battlefields, EveryStageIsFoughtOnASceneThatExists) {
  // The tables may differ in row type, so both lambdas are generic and the fold runs checkRows
  // over each table; a row needs only a battleFieldId.
  const auto check = [](const auto&... tables) {
    const auto checkRows = [](const auto& table) {
      for (const auto& row : test::shipped(table)) {
        EXPECT_TRUE(layouts().find(battleScenePath(row.battleFieldId))) << row.battleFieldId;
      }
    };
    (checkRows(tables), ...);
  };
  check(Config_InstanceData, Config_ClassicPoint, Config_CompetStage, Config_ArenaInst, Config_FourSidesWarInst,
        Config_HeroTrialsInst, Config_LegendChallenge, Config_Rotla);
}

TEST(Battlefields, LayersAreNamedByHalfAndTheMasksFilesHaveNoSea) {
  const auto sea = battlefield(1000);
  const auto fileOf = [&](std::string_view name) { return sea->at<scene::SpriteNode>(name).texture.name; };
  EXPECT_EQ(fileOf("battleField_1000_sea_2"), "battleField/bf_1000/battleField_1000_sea_2.jpg");
  // This node is named alpha but shows the sea picture, so a layer's file cannot be told from its
  // name.
  EXPECT_EQ(fileOf("battleField_alpha_2"), "battleField/bf_1000/battleField_1000_sea_2.jpg");
  EXPECT_EQ(fileOf("battleField_1000_sea_alpha_1_1"), "battleField/bf_1000/battleField_1000_alpha_1.jpg");
}

TEST(Battlefields, FewScenesDepartFromTheTemplate) {
  const struct {
    int id;
    std::size_t children;
    std::string_view topmost;
    // In scene 1 the copies stand 1024 apart. Scene 2 shifts both, and 1034 - 10.0001 leaves
    // 1023.9999; scene 22 shifts only the left one, which leaves 1013.9999.
    Vec2 leftCopy;
    Vec2 rightCopy;
  } cases[] = {
      {1, 10, "battleField_1_sea_alpha_2_2", {0, 0}, {1024, 0}},
      {2, 10, "battleField_2_sea_alpha_2_2", {10.0001, -10}, {1034, -10}},
      {17, 7, "battleField_17_sea_alpha_2_2", {0, 0}, {1024, 0}},
      {21, 25, "BaseSprite_3", {0, 0}, {1024, 0}},
      {22, 7, "battleField_22_sea_alpha_2_2", {10.0001, -10}, {1024, 0}},
      {16001, 8, "box", {0, 0}, {1024, 0}},
  };
  for (const auto& it : cases) {
    SCOPED_TRACE(it.id);
    const auto sea = battlefield(it.id);
    ASSERT_EQ(sea->children().size(), it.children);
    EXPECT_EQ(sea->children().back()->name, it.topmost);
    EXPECT_EQ(sea->at("battleField_alpha_1").position, it.leftCopy);
    EXPECT_EQ(sea->at("battleField_alpha_2").position, it.rightCopy);
  }
}

}  // namespace
}  // namespace keel::layout
