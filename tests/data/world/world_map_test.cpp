/*
 * Checks the world map against the shipped tables: the ports and their links, the terrain and port
 * grids, sea routes and areas, port missions and the world modes. Ports refer to each other, to
 * grid cells, stages and map items by number, so several tests walk whole tables to prove that
 * these references agree. Others feed malformed text to the parsers and compare the error. The
 * world modes also depend on load order, because they copy values from other tables while loading.
 */
#include "data/world/world_map.h"

#include "data/config/game_data.h"
#include "data/config/screens.h"
#include "data/world/map_items.h"
#include "data/world/port_missions.h"
#include "data/world/world_modes.h"
#include "support/rows.h"

namespace keel::data {
namespace {

using test::errorOf;
using test::rowIds;
using test::shipped;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(Ports, FormOneWorld) {
  const auto& ports = shipped(Config_City);
  ASSERT_EQ(ports.size(), 80U);
  for (const City& port : ports) {
    SCOPED_TRACE(port.id);
    // Neighbourhood has to hold in both directions, and a port can lead only to a neighbour that
    // also leads back.
    for (const int other : port.near) EXPECT_TRUE(ports.at(other).isNextTo(port.id));
    for (const int other : port.canLeadTo) {
      EXPECT_TRUE(port.isNextTo(other));
      EXPECT_THAT(ports.at(other).canLeadTo, Contains(port.id));
    }
    const auto chain = portsToOpenFirst(ports, port);
    // The chain runs from the nearest required port back to the first and leaves out the port
    // itself. Port 1 needs none, so its chain is empty and its own id stands in.
    EXPECT_EQ(chain.empty() ? port.id : chain.back()->id, 1);
    EXPECT_FALSE(cellsOfPort(shipped(Config_Map2Port), port.id).empty());
  }
  EXPECT_THAT(rowIds(portsToOpenFirst(ports, ports.at(4))), ElementsAre(3, 2, 1));
  EXPECT_THAT(rowIds(ports.where(&City::cityType, PortClass::Special)), ElementsAre(6));
}

TEST(Ports, AStoryBattleOpensAtTheLevelOfTheFirstPortThatTellsIt) {
  const auto& ports = shipped(Config_City);
  // Stage 1 is the story of ports 1, 5, 9 and on; the pirate hunt 77 is no port's story.
  EXPECT_EQ(storyBattleOpenLevel(ports, 1), 2);
  EXPECT_EQ(storyBattleOpenLevel(ports, 2), 2);
  EXPECT_EQ(storyBattleOpenLevel(ports, 138), 3);
  EXPECT_EQ(storyBattleOpenLevel(ports, 77), std::nullopt);
}

// A port's hard hunt allows three mop-ups in all; a normal hunt, or a stage that no port hunts, has no cap.
TEST(Ports, OnlyAHardHuntCapsItsMopUps) {
  const auto& ports = shipped(Config_City);
  const int most = shipped(Config_GameData).instance.hardMaxMopupTimes;
  ASSERT_EQ(most, 3);
  EXPECT_EQ(mopUpsLeft(ports, most, 107, 0), 3);
  EXPECT_EQ(mopUpsLeft(ports, most, 108, 2), 1);
  EXPECT_EQ(mopUpsLeft(ports, most, 107, 3), 0);
  // More mop-ups used than allowed gives 0, not a negative number; nullopt is kept for stages
  // without a cap.
  EXPECT_EQ(mopUpsLeft(ports, most, 107, 7), 0);
  EXPECT_EQ(mopUpsLeft(ports, most, 77, 5), std::nullopt);
  EXPECT_EQ(mopUpsLeft(ports, most, 1, 0), std::nullopt);
}

TEST(Ports, AChainInACircleIsAnError) {
  auto ports = shipped(Config_City);
  // Port 4 needs 3, 3 needs 2 and 2 needs 1. With 1 needing 3 the chain never reaches an end, so
  // the walk has to notice the repetition. The table is a copy, so the shared one stays whole.
  ports.at(1).needCityId = 3;
  EXPECT_THAT(errorOf([&] { portsToOpenFirst(ports, ports.at(4)); }), HasSubstr("circle"));
}

TEST(Ports, PointsAreTwoUnsignedNumbers) {
  EXPECT_EQ(shipped(Config_City).at(1).points()[1], (WorldPoint{4804, 6982}));
  // The form is strict: x comes first, and signs, spaces, fractions, missing numbers and trailing
  // commas are refused.
  for (const char* text : {"y=1,x=2", "x=-1,y=2", "x=1, y=2", "x=,y=2", "x=1", "x=1,y=2,", "x=1.5,y=2"}) {
    EXPECT_THAT(errorOf([&] { parseWorldPoint(text); }), HasSubstr("is not x=number,y=number")) << text;
  }
}

TEST(WorldGrid, CellsAreCountedFromOne) {
  const auto& terrain = shipped(Config_WorldMapTerrain);
  // A cell is a row from 1 to 90 and a column from 1 to 180. Terrain 0 is a real value inside the
  // grid, unlike the nullopt for a cell outside it.
  EXPECT_EQ(terrainAt(terrain, {2, 53}), 1);
  EXPECT_EQ(terrainAt(terrain, {2, 54}), 0);
  EXPECT_EQ(terrainAt(terrain, {90, 180}), 1);

  const auto& grid = shipped(Config_Map2Port);
  EXPECT_EQ(portAt(grid, {20, 172}), 24);
  EXPECT_EQ(cellsOfPort(grid, 23).size(), 8U);
  EXPECT_EQ(cellsOfPort(grid, 43).front(), (GridCell{2, 70}));
  EXPECT_EQ(portAt(grid, {7, 72}), std::nullopt);
  EXPECT_EQ(portAt(grid, {2, 69}), std::nullopt);

  for (const GridCell outside : {GridCell{0, 1}, {91, 1}, {20, 0}, {20, 181}}) {
    EXPECT_EQ(terrainAt(terrain, outside), std::nullopt);
    EXPECT_EQ(portAt(grid, outside), std::nullopt);
  }
}

TEST(WorldGrid, MalformedGridsAreRefused) {
  const auto refusalOf = [](const char* json) { return errorOf([&] { Config_Map2Port.parse(json, "file"); }); };
  EXPECT_THAT(refusalOf(R"({"91": {}})"), HasSubstr("91 is out of range"));
  EXPECT_THAT(refusalOf(R"({"2": {"0": 1}})"), HasSubstr("0 is out of range"));
  // A repeated key is an error, since otherwise one of the two ports would be lost silently.
  EXPECT_THAT(refusalOf(R"({"2": {"5": 1, "5": 2}})"), HasSubstr("repeated key"));

  WorldTerrain terrain{};
  // The array counts from 0 while the message counts from 1, so index 4 is reported as row 5.
  terrain[4][0] = 10;
  EXPECT_EQ(errorOf([&] { checkTerrainDigits(terrain, test::shippedTables()); }), "row 5: 10 is not one digit");
}

TEST(SeaRoutes, AreDrawnInTheOrderStored) {
  const auto& routes = shipped(Config_WorldMapLine);
  // No route leads into port 1, which gives null; callers have to check before asking for
  // segments.
  EXPECT_EQ(routeInto(routes, 1), nullptr);
  const auto segments = routeInto(routes, 8)->segments();
  ASSERT_EQ(segments.size(), 6U);
  EXPECT_EQ(segments.back(), std::pair(WorldPoint{2559, 4944}, WorldPoint{2556, 4935}));
}

TEST(SeaAreas, AreReadRowByRow) {
  const auto parse = [](const std::string& terrain) {
    return Config_MapTerrain.parse(
        R"([{"id": 7, "row": 2, "col": 3, "size": [3, 2], "bgMusic": "", "weather": "", "terrain": ")" + terrain +
            "\"}]",
        "file");
  };
  // Two rows of three columns: the fourth value is row 2, column 1, the only open cell.
  const SeaArea area = parse("0,0,0,1,0,0").at(7);
  EXPECT_TRUE(area.isOpen({2, 1}));
  EXPECT_FALSE(area.isOpen({2, 2}));
  // Column 4 does not exist. Without a bounds check, row 1 and column 4 would count on to the
  // fourth value and wrongly read as open.
  EXPECT_FALSE(area.isOpen({1, 4}));
  EXPECT_THAT(errorOf([&] { parse("0,1"); }), HasSubstr("row 7: terrain: 2 values"));
  EXPECT_THAT(errorOf([&] { parse("0,0,0,2,0,0"); }), HasSubstr("row 7: terrain: 2 is not"));
}

TEST(PortMissions, GoalsFollowTheTypeAndLevelGoalsComeLast) {
  const auto& missions = shipped(Config_cityMission);
  // Mission 20002 has a level goal and comes last despite its lower id.
  EXPECT_THAT(rowIds(missionsOfPort(missions, 2)), ElementsAre(20003, 20004, 20002));
  EXPECT_EQ(missions.at(20003).goal(), (PortGoal{.kind = PortGoalKind::Rescue, .mapItem = 355, .count = 1}));
  EXPECT_EQ(missions.at(20004).goal(), (PortGoal{.kind = PortGoalKind::PortBattle, .stageId = 2}));
  EXPECT_EQ(missions.at(20005).goal(), (PortGoal{.kind = PortGoalKind::NearbyPirates, .stageId = 138, .mapItem = 4}));

  EXPECT_FALSE(missions.at(20001).goal().isMetByLevels(1, {}));
  EXPECT_TRUE(missions.at(20001).goal().isMetByLevels(2, {}));
  // The condition of this goal looks at the listed levels, not at the player's: 99 does not help,
  // and a single level 2 in the list is enough.
  EXPECT_FALSE(missions.at(20002).goal().isMetByLevels(99, std::array{1, 1}));
  EXPECT_TRUE(missions.at(20002).goal().isMetByLevels(1, std::array{1, 2}));
  // A stage goal is not met by levels, however high they are.
  EXPECT_FALSE(missions.at(20004).goal().isMetByLevels(99, std::array{99}));

  PortMission malformed = missions.at(20002);
  malformed.condition = "12";
  EXPECT_THAT(errorOf([&] { malformed.check(); }), HasSubstr("condition: \"12\" is not count_level"));
}

TEST(PortMissions, TakePlaceAtMapItemsOfTheirOwnPort) {
  const auto& items = shipped(Config_MapItem);
  for (const PortMission& mission : shipped(Config_cityMission)) {
    // Missions whose goal has no map item are skipped; for the rest, the item must be among those
    // of the mission's own port.
    if (const auto index = mission.goal().mapItem) {
      EXPECT_THAT(mapItemsOfPort(items, mission.sign), Contains(items.find(*index)));
    }
  }
}

// Loads the two tables that Config_WorldWar reads while it loads; without either of them its load
// fails.
Tables withModeSources() {
  Tables tables(test::dataFolder());
  tables.load(Config_UI);
  tables.load(Config_GameData);
  return tables;
}

TEST(WorldModes, CopyTheirOpenLevelsAtLoad) {
  Tables tables = withModeSources();
  const auto& modes = tables.load(Config_WorldWar);
  // The edit comes after the modes are loaded. If they read GameData live, the lowered level would
  // open a mode too early at 39.
  tables.edit(Config_GameData).newBie.openLvs.at("tower").lv = 1;

  const auto openAt = [&](int lv) { return rowIds(modes.where([&](const auto& mode) { return mode.isOpenAt(lv); })); };
  EXPECT_THAT(openAt(39), ElementsAre(1, 2, 3, 4));
  EXPECT_THAT(openAt(40), ElementsAre(1, 2, 3, 4, 5));
}

TEST(WorldModes, DoNotLoadWithoutTheirSources) {
  const auto refusalOf = [](Tables& tables) {
    const std::string error = errorOf([&] { tables.load(Config_WorldWar); });
    // A failed load must leave nothing behind, or the later attempts on the same Tables would find
    // a half-built table.
    EXPECT_FALSE(tables.isLoaded(Config_WorldWar));
    return error;
  };
  Tables early(test::dataFolder());
  // GameData is asked for before the UI table, so the second refusal appears only once GameData is
  // loaded.
  EXPECT_THAT(refusalOf(early), HasSubstr("Config_GameData must be loaded first"));
  early.load(Config_GameData);
  EXPECT_THAT(refusalOf(early), HasSubstr("Config_UI must be loaded first"));

  Tables tables = withModeSources();
  tables.edit(Config_UI).erase("ROTLAINFOUI");
  EXPECT_THAT(refusalOf(tables), HasSubstr("row 8: UIName: "));
  // The UI entry is still missing, yet the message now names the open level, so that check comes
  // before the one on row 8's UIName.
  tables.edit(Config_GameData).newBie.openLvs.erase("legend");
  EXPECT_THAT(refusalOf(tables), HasSubstr("legend"));
}

}  // namespace
}  // namespace keel::data
