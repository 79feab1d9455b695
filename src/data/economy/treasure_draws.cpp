/*
 * Turns rows of the treasure house and the treasure grid into finds, rules text, prices, gauge
 * levels and chances. Grid yields are parsed from text once, and the chances and the draw then
 * both work from the same weight member. The functions keep no state: rows, explore counts and
 * rolls come from the caller.
 */
#include "data/economy/treasure_draws.h"

#include <algorithm>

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
  // Only the weight is checked for its sign, because -1 is a valid parameter: "3_-1_1000" passes
  // and "3_-1_-5" is refused.
  if (yield.weight < 0) refuseText(text, kForm);
  return yield;
}

std::vector<double> treasureYieldChances(const TreasureYields& yields) {
  return chancesInGroup(yields, &TreasureYield::weight);
}

const TreasureYield* drawTreasureYield(const TreasureYields& yields, double roll) {
  return drawFromGroup(yields, &TreasureYield::weight, roll);
}

std::vector<Reward> treasureHouseFinds(const TreasureHouseDraw& draw, const Rows<Drop>& drops) {
  std::vector<Reward> finds;
  for (const int group : {draw.oneDropId, draw.twoDropId, draw.threeDropId, draw.genDropId}) {
    for (const Drop& drop : drops) {
      if (drop.dropId != group) continue;
      // The first row of a thing wins, so a later row with the same type and id changes neither
      // its place nor its amount, even from another group.
      const bool listed = std::ranges::any_of(
          finds, [&drop](const Reward& found) { return found.type == drop.itemType && found.id == drop.itemId; });
      if (!listed) finds.push_back({drop.itemType, drop.itemId, drop.minNum});
    }
  }
  return finds;
}

std::string treasureHouseRules(std::span<const GroupedCountStep* const> ladder) {
  std::string rules =
      "1회 탐색은 한 번, 10회 탐색은 열 번 탐색하며, 탐색할 때마다 보물 창고의 보상 하나를 획득합니다. "
      "탐색할수록 행운 게이지가 오르고, 게이지가 차면 100% 레어 보상을 획득합니다.";
  if (ladder.empty()) return rules;
  std::string counts;
  for (const GroupedCountStep* step : ladder) counts += (counts.empty() ? "" : ", ") + numberText(step->times);
  return rules + "\n당기 탐색 횟수가 " + counts + "회에 달할 때마다 진도 보상을 한 번씩 수령할 수 있습니다.";
}

std::optional<int> treasureGridTier(const TreasureGrid& grid) {
  for (const TreasureYields* yields : {&grid.genDrop, &grid.smallBoxDrop, &grid.bigBoxDrop}) {
    for (const TreasureYield& yield : *yields) {
      // The ordinary cells' list is searched first; a box list decides only when the lists before
      // it hold nothing but -1.
      if (yield.parameter != kNone) return yield.parameter;
    }
  }
  return std::nullopt;
}

int treasureHouseExplorePrice(const GameData& constants, bool tenfold) {
  return tenfold ? constants.tenTimesNeedGold : constants.oneTimesNeedGold;
}

int treasureHouseLuck(int explores) {
  // Without this, a negative count would give a negative percentage.
  if (explores <= 0) return 0;
  // Shifting by one around the remainder keeps the filling explore at full: 50 gives 50 and 100%,
  // while 51 gives 1 and 2%.
  const int sinceEmpty = (explores - 1) % kLuckGaugeExplores + 1;
  return sinceEmpty * 100 / kLuckGaugeExplores;
}

std::string treasureHouseConditionText(const TextTable& texts, int explores) {
  return fillPositional(textOf(texts, "bqtm"), {numberText(explores)});
}

}  // namespace keel::data
