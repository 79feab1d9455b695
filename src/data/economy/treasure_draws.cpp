#include "data/economy/treasure_draws.h"

#include "data/chances.h"
#include "data/text/placeholders.h"

namespace keel::data {
namespace {

const Listed listed{&Config_AncTrea, &Config_AncTreaProReward, &Config_Treasure};

}  // namespace

TreasureYield parseTreasureYield(std::string_view text) {
  constexpr std::string_view kForm = "kind_parameter_weight";
  const auto parts = splitExactly(text, '_', 3, kForm);
  const TreasureYield yield{parseInt(parts[0]), parseInt(parts[1]), parseInt(parts[2])};
  if (yield.weight < 0) refuseText(text, kForm);
  return yield;
}

std::vector<double> treasureYieldChances(const TreasureYields& yields) {
  return chancesInGroup(yields, &TreasureYield::weight);
}

const TreasureYield* drawTreasureYield(const TreasureYields& yields, double roll) {
  return drawFromGroup(yields, &TreasureYield::weight, roll);
}

std::optional<int> treasureGridTier(const TreasureGrid& grid) {
  for (const TreasureYields* yields : {&grid.genDrop, &grid.smallBoxDrop, &grid.bigBoxDrop}) {
    for (const TreasureYield& yield : *yields) {
      if (yield.parameter != kNone) return yield.parameter;
    }
  }
  return std::nullopt;
}

std::string treasureHouseConditionText(const TextTable& texts, int explores) {
  return fillPositional(textOf(texts, "bqtm"), {numberText(explores)});
}

}  // namespace keel::data
