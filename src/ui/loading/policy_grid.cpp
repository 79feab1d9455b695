/*
 * Turns a table described by columns, rows and cells into positioned nodes. PolicyGridTable::rows
 * walks down the body, gives each row to a RowMaker and sorts the pieces it returns by pass. The
 * passes then become groups in rising order, so a late piece comes after the earlier passes of the
 * whole table, not just of its row. The header is no row of its own: the first row makes it along
 * with its cells.
 */
#include "ui/loading/policy_grid.h"

#include <algorithm>
#include <map>

namespace keel::ui {
namespace policy {
namespace {

constexpr double kHeaderHeight = 50;
// headerCell compares labels with this one to choose the smaller, boxed lettering, so the column
// must use the same constant.
constexpr std::string_view kFifthOffence = "5차 이상";

// The columns share a strip of 0.71, as the first ends at 117 and the second starts at 116.29. The
// item text keeps about 2.5 free on both sides: 2.46 + 321 of 326.
constexpr Column kNarrowTypeColumns[] = {
    {.label = "유형", .left = 17, .width = 100, .centred = true},
    {.label = "위반항목", .left = 116.29, .width = 326, .textInset = 2.46, .textWidth = 321},
};

constexpr Column kWideTypeColumns[] = {{"유형", 12.81, 165}, {"위반항목", 177.29, 270}};

constexpr Column kFiveOffenceColumns[] = {
    {.label = "유형", .left = 12.24, .width = 165, .textInset = 0.5, .textWidth = 164},
    {"1차", 176.29, 55},
    {"2차", 230.29, 55},
    {"3차", 284.29, 55},
    {"4차", 338.60, 55},
    {kFifthOffence, 392.91, 55},
};

// Most headers stand slightly left of their cells, and the third offence moves from 339.29 to
// 340.21 after the first row.
constexpr Column kFourOffenceColumns[] = {
    {.label = "유형", .left = 12.81, .width = 219, .headerLeft = 12.24},
    {.label = "1차", .left = 231.29, .width = 55, .headerLeft = 230.29},
    {.label = "2차", .left = 285.29, .width = 55, .headerLeft = 284.29},
    {.label = "3차", .left = 339.29, .width = 55, .headerLeft = 338.29, .laterLeft = 340.21},
    {.label = "4차", .left = 393.60, .width = 55},
};

// A node, and the pass in which it is made.
struct Piece {
  Element element;
  int pass = 0;
};

Element bodyCell(std::string_view name, double width, double height) {
  return image(name, "common2_biaoge01.png").nineSlice(9, 9, 12, 12).size(width, height).anchor(0, 1);
}

// `top` is the upper edge in both cases: a centred column is placed by the cell's middle, half a
// header lower, and the others by the top-left corner.
Element headerCell(std::string_view name, const Column& column, double top) {
  const Element words = label("label", column.label).at(column.width / 2, kHeaderHeight / 2);
  const Element cell = image(name, "common2_biaoge02.png").nineSlice(9, 9, 12, 10).size(column.width, kHeaderHeight).children({
      column.label == kFifthOffence ? words.fontSize(18).box(56, 55).centred() : words,
  });
  return column.centred ? cell.at(column.headerLeft + column.width / 2, top - kHeaderHeight / 2)
                        : cell.anchor(0, 1).at(column.headerLeft, top);
}

// Makes the nodes of one row, whose top edge is at `top`. The first row's include the header.
struct RowMaker {
  std::span<const Column> columns;
  // Only a reference, so the row must outlive the maker.
  const Row& row;
  int number;
  double top;

  std::vector<Piece> pieces() const {
    std::vector<Piece> made;
    for (const Element& picture : number == 1 ? headerBand() : cellPictures()) made.push_back({picture, row.pass});
    // Taken before the loop adds texts, so the default counts the pictures alone.
    const std::size_t typeTextAfter = row.typeTextAfter.value_or(made.size());
    // Starts at 1 because the type cell is handled last. Its own pass and blank are not looked at:
    // its text goes into the row's pass.
    for (std::size_t index = 1; index < row.cells.size(); ++index) {
      const Cell& cell = row.cells[index];
      // A cell can wait longer than its row but never come before it: a cell of pass 0 in a row of
      // pass 3 gets 3.
      const int pass = std::max(row.pass, cell.pass);
      if (cell.overBlank) made.push_back({cellText("blank", index, ""), row.pass});
      if (cell.mergedWidth > 0) made.push_back({mergedPicture(index), pass});
      if (cell.words) made.push_back({cellText("text", index, *cell.words), pass});
    }
    if (const auto words = row.cells.front().words) {
      // The count covers the nodes made so far, whatever their pass, and must not exceed them, or
      // the insertion point lies past the end.
      made.insert(made.begin() + static_cast<std::ptrdiff_t>(typeTextAfter), {cellText("text", 0, *words), row.pass});
    }
    return made;
  }

  std::string name(std::string_view role, std::size_t index) const {
    return numbered(numbered(role, number, "_"), static_cast<int>(index) + 1);
  }

  // Only the last cell can merge, and it takes its own column and those after it: with four cells
  // and five columns, indexes 3 and 4. A row needs at least one cell for back() to be valid.
  bool isMerged(std::size_t index) const { return row.cells.back().mergedWidth > 0 && index + 1 >= row.cells.size(); }

  double leftOf(const Column& column) const { return number == 1 ? column.left : column.laterLeft; }

  Element columnPicture(std::size_t index, double from, double height) const {
    const Column& column = columns[index];
    const Element picture = bodyCell(name("cell", index), column.width, height);
    return column.centred ? picture.anchor(0.5, 1).at(leftOf(column) + column.width / 2, from) : picture.at(leftOf(column), from);
  }

  Element mergedPicture(std::size_t index) const {
    const Cell& cell = row.cells[index];
    return bodyCell(name("merged", index), cell.mergedWidth, row.height).at(cell.mergedLeft, top);
  }

  // The first row has no cells of its own: it is the lower part of the backgrounds that start under the header.
  Elements headerBand() const {
    const auto background = [&](std::size_t index) {
      // Starts at the header's top and reaches through the row: 140 for a row of 90. Under a
      // merged cell it stops at 50, as mergedPicture draws the rest.
      return columnPicture(index, top + kHeaderHeight, kHeaderHeight + (isMerged(index) ? 0 : row.height));
    };
    const auto header = [&](std::size_t index) { return headerCell(name("header", index), columns[index], top + kHeaderHeight); };
    // The first two columns go background, header, background, header; the others give all
    // backgrounds, then all headers. Counts in typeTextAfter depend on this order, and it needs at
    // least two columns.
    Elements band{background(0), header(0), background(1), header(1)};
    for (std::size_t index = 2; index < columns.size(); ++index) band.push_back(background(index));
    for (std::size_t index = 2; index < columns.size(); ++index) band.push_back(header(index));
    return band;
  }

  Elements cellPictures() const {
    Elements pictures;
    for (std::size_t index = 0; index < columns.size() && !isMerged(index); ++index) {
      pictures.push_back(columnPicture(index, top, row.height));
    }
    return pictures;
  }

  Element cellText(std::string_view role, std::size_t index, std::string_view words) const {
    const Column& column = columns[index];
    const Cell& cell = row.cells[index];
    const double height = index == 0 ? row.typeBox : row.otherBoxes;
    const Element set = policyText(name(role, index), words, column.textWidth, height).align(cell.across, cell.down);
    // The merged cell's size replaces the box, so otherBoxes and the inset have no effect here.
    if (isMerged(index)) return set.box(cell.mergedWidth, row.height).at(cell.mergedLeft, top);
    if (column.centred) return set.anchorCentre().at(leftOf(column) + column.width / 2, top - row.height / 2);
    // A 148 box in a 175 row moves down 13.5; a taller box gives 0 instead of rising into the row
    // above.
    return set.at(leftOf(column) + column.textInset, top - std::max(0.0, row.height - height) / 2);
  }
};

}  // namespace

// Being constinit, the spans are set before any dynamic initialisation, so initialisers in other
// files can read them in whatever order they run.
constinit const std::span<const Column> kNarrowTypeItems = kNarrowTypeColumns;
constinit const std::span<const Column> kWideTypeItems = kWideTypeColumns;
constinit const std::span<const Column> kFiveOffences = kFiveOffenceColumns;
constinit const std::span<const Column> kFourOffences = kFourOffenceColumns;

// These three list the members in their order of declaration, so a change to Cell's members must
// be carried into each.
Cell Cell::merged(double left, double width) const { return {words, across, down, pass, overBlank, left, width}; }

Cell Cell::inPass(int number) const { return {words, across, down, number, overBlank, mergedLeft, mergedWidth}; }

Cell Cell::overBlankText() const { return {words, across, down, pass, true, mergedLeft, mergedWidth}; }

}  // namespace policy

Element policyText(std::string_view name, std::string_view words, double width, double height) {
  return text(name, words).colour(kTaupe).box(width, height).anchor(0, 1);
}

Element PolicyGridTable::rows(const std::vector<policy::Row>& body) const {
  // The map keeps the passes sorted, and within one pass the pieces stay in row order.
  std::map<int, Elements> passes;
  int number = 0;
  double rowTop = top - policy::kHeaderHeight;
  for (const policy::Row& row : body) {
    // Numbers start at 1, which is what RowMaker tests for to add the header.
    const policy::RowMaker maker{columns, row, ++number, rowTop};
    for (const auto& [element, pass] : maker.pieces()) passes[pass].push_back(element);
    // A row of 90 with an overlap of 1 moves the next one down by 89.
    rowTop -= row.height - rowOverlap;
  }
  return container(name).at(position).children({
      each(passes, [](const auto& pass) { return group(pass.second); }),
  });
}

}  // namespace keel::ui
