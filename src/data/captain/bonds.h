#pragma once

// Bonds: groups of captains whose bond, raised with silver and materials, strengthens its members.

#include "data/captain/columns.h"
#include "data/table.h"

namespace keel::data {

/// ["atk", 3240, 0.05]
struct BondBonus {
  std::string name;
  double flat;
  double fraction;

  bool operator==(const BondBonus&) const = default;
};

template <>
class CodecOf<BondBonus> final
    : public TupleCodec<BondBonus, &BondBonus::name, &BondBonus::flat, &BondBonus::fraction> {};

struct Bond {
  int id;
  std::string name;
  IntList heroStr;  ///< The member captains.

  // These three have one entry for each bond level.
  Encoded<parseList<parseInt, ';'>> costSilver;
  std::vector<std::array<int, 4>> costitem;  ///< An item and its count, twice.
  std::vector<BondBonus> attribute;

  void check() const;
};
KEEL_FIELDS(Bond, id, name, heroStr, costSilver, costitem, attribute);

inline constexpr Table<Bond> Config_HeroYuan{"Config_HeroYuan", &Bond::id};

/// What one level of a bond costs and gives.
struct BondLevel {
  int silver;
  std::array<MaterialCost, 2> materials;
  BondBonus bonus;

  bool operator==(const BondLevel&) const = default;
};

/// Levels count from 1.
std::optional<BondLevel> bondLevel(const Bond& bond, int level);

/// A bond is raised only while every one of its members has been promoted past this rank; the upgrade's condition line
/// names it.
inline constexpr int kBondRaisedPastRank = 1;

/// Whether members at these promotion ranks let their bond be raised; a member not held stands at rank 0.
bool bondMembersPromoted(const std::vector<int>& memberRanks);

}  // namespace keel::data
