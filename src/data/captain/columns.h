#pragma once

// The forms of column that the captain tables share.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/attributes.h"
#include "data/tuple_codec.h"

namespace keel::data {

/// Outside a text, a bonus is stored as a pair: ["atk", 30].
template <>
class CodecOf<AttribBonus> final : public TupleCodec<AttribBonus, &AttribBonus::name, &AttribBonus::amount> {};

/// The whole bonus of a level by attribute: {"atk": 2, "def": 1}.
using AttribTotals = std::map<std::string, double, std::less<>>;

/// An attribute that is not named counts 0.
double amountOf(const AttribTotals& totals, std::string_view attribute);
double amountOf(const std::vector<AttribBonus>& bonuses, std::string_view attribute);

/// What a level adds to the one below, for each attribute that it names.
AttribTotals increaseOver(const AttribTotals& level, const AttribTotals& below);

/// How far an enhancement step has come, as its bar shows it: the experience in per cent of what the step needs, from 0
/// to 100. A step that needs none is full.
double stepPercent(int exp, int needExp);

/// A number of one item of Config_Item.
struct MaterialCost {
  int itemId;
  int count;

  bool operator==(const MaterialCost&) const = default;
};

}  // namespace keel::data
