/*
 * Reads a constant's text as a number for types 1 and 2 and as plain text otherwise, with one
 * routine behind both the row check and the lookup, so the two cannot disagree.
 */
#include "data/config/constants.h"

#include "data/encoded.h"

namespace keel::data {
namespace {

const Listed listed{&Config_ConstantDefine};

ConstantValue valueOf(const Constant& constant) {
  if (constant.type == 1 || constant.type == 2) return parseNumber(constant.text);
  return constant.text;
}

}  // namespace

void Constant::check() const {
  try {
    // The value is dropped; only whether the text parses matters.
    valueOf(*this);
  } catch (const DataError& error) {
    throw DataError(std::string("text: ") + error.what());
  }
}

std::optional<ConstantValue> constantValue(const Rows<Constant>& constants, int id) {
  const Constant* constant = constants.find(id);
  if (!constant) return std::nullopt;
  return valueOf(*constant);
}

}  // namespace keel::data
