#pragma once

// The texts and tables in which the operation policy is set.

#include <optional>
#include <span>

#include "ui/shapes.h"

namespace keel::ui {

/// A text of the terms, wrapped in its box and hung from the box's top-left corner.
Element policyText(std::string_view name, std::string_view words, double width, double height);

namespace policy {

/// Neighbouring columns overlap by about a point, so that they share a border.
struct Column {
  std::string_view label;
  double left;
  double width;
  double headerLeft = left;
  double laterLeft = left;  ///< In the rows after the first.
  double textInset = 0;
  double textWidth = width;
  bool centred = false;  ///< Its cells and texts are anchored on its middle line.
};

/// The column sets. The first column of each names the type of violation.
extern const std::span<const Column> kNarrowTypeItems, kWideTypeItems, kFiveOffences, kFourOffences;

struct Cell {
  std::optional<std::string_view> words;  ///< Without them the cell has no text node.
  HAlign across = HAlign::Left;
  VAlign down = VAlign::Top;
  int pass = 0;            ///< Its text, and a merged cell's picture, wait until the earlier passes are made.
  bool overBlank = false;  ///< An empty text is made with its row, in the same place.
  double mergedLeft = 0;
  double mergedWidth = 0;

  /// It takes the room of all remaining columns.
  Cell merged(double left, double width) const;
  Cell inPass(int number) const;
  Cell overBlankText() const;
};

inline constexpr Cell kNoText{};
constexpr Cell top(std::string_view words) { return {words}; }
constexpr Cell left(std::string_view words) { return {words, HAlign::Left, VAlign::Centre}; }
constexpr Cell centre(std::string_view words) { return {words, HAlign::Centre, VAlign::Centre}; }
inline constexpr Cell kDash = centre("-");

// The sanctions, broken to fit an offence column.
inline constexpr std::string_view kWarning = "경고";
inline constexpr std::string_view kDay = "1일\n정지";
inline constexpr std::string_view kWeek = "7일\n정지";
inline constexpr std::string_view kMonth = "30일\n정지";
inline constexpr std::string_view kForGood = "영구\n정지";

struct Row {
  double height;
  /// The heights of its type text's box and of the others'. A lower box stands in the middle of its cell; what a
  /// taller one leaves below the cell is covered by the next row.
  double typeBox = height;
  double otherBoxes = height;
  /// How many of the row's nodes are made before its type text; by default all its pictures.
  std::optional<std::size_t> typeTextAfter;
  int pass = 0;
  std::vector<Cell> cells;
};

}  // namespace policy

/// A table of violations. Its origin lies on the middle line of its header, and its rows hang below.
struct PolicyGridTable {
  std::string_view name;
  Vec2 position;
  std::span<const policy::Column> columns;
  double top = 25;        ///< Of the header.
  double rowOverlap = 1;  ///< Neighbouring rows share a border.

  Element rows(const std::vector<policy::Row>& body) const;
};

}  // namespace keel::ui
