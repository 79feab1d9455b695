#pragma once

// The grid under the world map, the sea routes across it, and the grids of battle-sized sea areas.

#include "data/sparse_line.h"
#include "data/world/ports.h"

namespace keel::data {

inline constexpr int kWorldRows = 90;
inline constexpr int kWorldColumns = 180;

/// A cell of a grid, counted from 1. On the world map row 1 is the northern edge and column 1 the western.
struct GridCell {
  int row;
  int column;

  bool operator==(const GridCell&) const = default;
};

/// A place on the mini map, which shows the whole grid on 1334×750 points; from its lower-left corner.
struct MiniMapPoint {
  double x;
  double y;
};

/// The middle of a cell of the world map.
MiniMapPoint onMiniMap(GridCell cell);

/// One digit for each cell. A grid has no place for a draft mark: from row 5 on the values await the designers, and
/// until then the 0 cells join the ports.
using WorldTerrain = std::array<std::array<std::uint8_t, kWorldColumns>, kWorldRows>;

void checkTerrainDigits(WorldTerrain& terrain, Tables& tables);

inline constexpr Document<WorldTerrain> Config_WorldMapTerrain{"Config_WorldMapTerrain", checkTerrainDigits};
inline constexpr Document<WorldTerrain> Config_WorldMapTerrainCopy{"Config_WorldMapTerrainCopy", checkTerrainDigits};

/// Nothing outside the grid.
std::optional<int> terrainAt(const WorldTerrain& terrain, GridCell cell);

/// Port ids by row and then by column. A port covers 3 by 3 cells, but a cell of two blocks holds only one port.
/// The cells from row 26 on are drafts, laid around the ports' icons on the mini map.
using PortGrid = SparseLine<SparseLine<int, kWorldColumns>, kWorldRows>;

inline constexpr Document<PortGrid> Config_Map2Port{"Config_Map2Port"};

std::optional<int> portAt(const PortGrid& grid, GridCell cell);
/// The cells that a port holds, row by row.
std::vector<GridCell> cellsOfPort(const PortGrid& grid, int portId);

/// The way into a port. The routes form a tree from port 1, and may join ports that are not adjacent.
struct SeaRoute {
  int loc;                    ///< The port that it leaves.
  int des;                    ///< The port that it leads into.
  std::vector<WorldPoint> p;  ///< In sailing order.

  /// The straight pieces that draw it, each from a point to the next.
  std::vector<std::pair<WorldPoint, WorldPoint>> segments() const;
};
KEEL_FIELDS(SeaRoute, loc, des, p);

inline constexpr Table<SeaRoute> Config_WorldMapLine{"Config_WorldMapLine", CountedFrom{1}};

const SeaRoute* routeInto(const Rows<SeaRoute>& routes, int portId);

/// A sea area of the size of a battle scene.
struct SeaArea {
  int id;
  int row;                  ///< How many rows its grid has.
  int col;                  ///< How many columns.
  IntList terrain;          ///< The cells row by row: 1 is open, 0 an obstacle.
  std::array<int, 2> size;  ///< Width and height in pixels.
  std::string bgMusic;
  std::string weather;

  /// No cell outside the grid is open.
  bool isOpen(GridCell cell) const;
  void check() const;
};
KEEL_FIELDS(SeaArea, id, row, col, terrain, size, bgMusic, weather);

inline constexpr Table<SeaArea> Config_MapTerrain{"Config_MapTerrain", &SeaArea::id};

}  // namespace keel::data
