#pragma once

// What the naming dialog proposes. A name may stand in several rows of a table.

#include <random>

#include "data/table.h"

namespace keel::data {

struct NameRow {
  int id;
  std::string name;
};
KEEL_FIELDS(NameRow, id, name);

/// Chinese family names, and the given names that follow them.
inline constexpr Table<NameRow> Config_LastName{"Config_LastName", &NameRow::id};
inline constexpr Table<NameRow> Config_ManName{"Config_ManName", &NameRow::id};
inline constexpr Table<NameRow> Config_WomanName{"Config_WomanName", &NameRow::id};
/// Whole names in Hangul.
inline constexpr Table<NameRow> Config_RandomName{"Config_RandomName", &NameRow::id};

/// An English family name in Han characters.
struct TransliteratedName {
  int id;
  std::string cname;
};
KEEL_FIELDS(TransliteratedName, id, cname);

inline constexpr Table<TransliteratedName> Config_RandomcName{"Config_RandomcName", &TransliteratedName::id};

/// A name for a new admiral, every row with the same chance: a family name and a man's or a woman's given name in the
/// Chinese editions, and a whole name in the others.
std::string randomAdmiralName(Tables& tables, std::mt19937& random);

}  // namespace keel::data
