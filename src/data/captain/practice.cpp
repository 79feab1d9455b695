/*
 * Finds a practice level by its lv column, because the table is keyed by id.
 */
#include "data/captain/practice.h"

namespace keel::data {
namespace {

const Listed listed{&Config_Practice, &Config_PracLv};

}  // namespace

const PracticeLevel* practiceLevel(const Rows<PracticeLevel>& levels, int lv) {
  return levels.first(&PracticeLevel::lv, lv);
}

}  // namespace keel::data
