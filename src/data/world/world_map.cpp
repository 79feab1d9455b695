/*
 * Looks up terrain, ports and routes on the world grid, and open cells in the smaller sea areas.
 * Cells count from 1 but arrays from 0, so both terrain lookups pass `isInside` before they
 * subtract 1. The two check functions throw DataError for grids whose values or size the lookups
 * could not rely on.
 */
#include "data/world/world_map.h"

#include <fmt/core.h>

namespace keel::data {
namespace {

const Listed listed{&Config_WorldMapTerrain, &Config_WorldMapTerrainCopy, &Config_Map2Port, &Config_WorldMapLine,
                    &Config_MapTerrain};

bool isInside(GridCell cell, int rows, int columns) {
  return cell.row >= 1 && cell.row <= rows && cell.column >= 1 && cell.column <= columns;
}

}  // namespace

MiniMapPoint onMiniMap(GridCell cell) {
  constexpr double kWidth = 1334, kHeight = 750;
  // Taking half a cell off the 1-based number gives the middle. Rows count down from the north but
  // y counts up from the bottom, hence the subtraction from the height: cell (1, 1) lands near
  // (3.7, 745.8).
  return {(cell.column - 0.5) * kWidth / kWorldColumns, kHeight - (cell.row - 0.5) * kHeight / kWorldRows};
}

void checkTerrainDigits(WorldTerrain& terrain, Tables&) {
  for (std::size_t row = 0; row < terrain.size(); ++row) {
    const int highest = std::ranges::max(terrain[row]);
    if (highest > 9) throw DataError(fmt::format("row {}: {} is not one digit", row + 1, highest));
  }
}

std::optional<int> terrainAt(const WorldTerrain& terrain, GridCell cell) {
  if (!isInside(cell, kWorldRows, kWorldColumns)) return std::nullopt;
  return terrain[static_cast<std::size_t>(cell.row - 1)][static_cast<std::size_t>(cell.column - 1)];
}

std::optional<int> portAt(const PortGrid& grid, GridCell cell) {
  const auto* row = grid.find(cell.row);
  const int* port = row ? row->find(cell.column) : nullptr;
  return port ? std::optional(*port) : std::nullopt;
}

std::vector<GridCell> cellsOfPort(const PortGrid& grid, int portId) {
  std::vector<GridCell> cells;
  for (int row = 1; row <= kWorldRows; ++row) {
    for (int column = 1; column <= kWorldColumns; ++column) {
      // A cell without a port yields nullopt, which equals no id.
      if (portAt(grid, {row, column}) == portId) cells.push_back({row, column});
    }
  }
  return cells;
}

std::vector<std::pair<WorldPoint, WorldPoint>> SeaRoute::segments() const {
  std::vector<std::pair<WorldPoint, WorldPoint>> pieces;
  // Starting at the second point leaves a route of no points or one without pieces.
  for (std::size_t end = 1; end < p.size(); ++end) pieces.emplace_back(p[end - 1], p[end]);
  return pieces;
}

const SeaRoute* routeInto(const Rows<SeaRoute>& routes, int portId) { return routes.first(&SeaRoute::des, portId); }

bool SeaArea::isOpen(GridCell cell) const {
  // Row-major index: with 4 columns, cell (2, 3) is value 6, counted from 0.
  return isInside(cell, row, col) && terrain[static_cast<std::size_t>((cell.row - 1) * col + cell.column - 1)] == 1;
}

void SeaArea::check() const {
  // `isOpen` relies on this length for its index. The product is taken in 64 bits, so large
  // dimensions cannot overflow it.
  if (row < 1 || col < 1 || std::ssize(terrain) != std::int64_t{row} * col) {
    throw DataError(fmt::format("terrain: {} values do not fill {} by {} cells", terrain.size(), row, col));
  }
  for (const int value : terrain) {
    if (value != 0 && value != 1) throw DataError(fmt::format("terrain: {} is not 0 or 1", value));
  }
}

}  // namespace keel::data
