#pragma once

#include "data/table.h"

namespace keel::data {

/// A numbered constant, its value written as text.
struct Constant {
  int id;
  std::string text;
  int type;  ///< 1 a whole number, 2 a real number, anything else a text.

  void check() const;
};
KEEL_FIELDS(Constant, id, text, type);

inline constexpr Table<Constant> Config_ConstantDefine{"Config_ConstantDefine", &Constant::id};

/// The constant that weighs the defender's defence in the damage term of the skill formulas.
inline constexpr int kDefenceWeightConstant = 5;

using ConstantValue = std::variant<double, std::string>;

std::optional<ConstantValue> constantValue(const Rows<Constant>& constants, int id);

}  // namespace keel::data
