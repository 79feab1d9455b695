/*
 * Reads the constellation event's rows for a player's points or a ranking place. Stages are
 * checked for a level that the page can show, then looked up by constellation, either for the
 * highest one reached or for the next one to claim. Ranking bands are found by rank, and their
 * rewards are split into silver and the first other part, from which the rules line for the bands
 * without a cell is built.
 */
#include "data/world/constellation.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "data/bands.h"

namespace keel::data {
namespace {

const Listed listed{&Config_FactionStar, &Config_FactionStarReward, &Config_FactionStarRank};

// Matches the maxId by which the table marks a band without an upper end; constellationBand hands
// it to bandOf.
constexpr int kOpenEnd = 9999999;

}  // namespace

void checkConstellationStages(Rows<ConstellationStage>& stages, Tables&) {
  for (const ConstellationStage& stage : stages) {
    // The lower limit matters to claiming too: lastClaimed 0 means none yet, so a stage of level 0
    // would never come after it.
    if (stage.level < 1 || stage.level > kConstellationStages) {
      throw DataError(fmt::format("row {}: level: {} is not one of the {} stars of the constellation's page",
                                  stages.keyOf(stage), stage.level, kConstellationStages));
    }
  }
}

std::vector<const ConstellationStage*> constellationStages(const Rows<ConstellationStage>& stages, int starId) {
  return stages.where(&ConstellationStage::starId, starId);
}

const ConstellationStage* constellationStageReached(const Rows<ConstellationStage>& stages, int starId, int points) {
  return gatedRow(constellationStages(stages, starId), &ConstellationStage::needScore, points);
}

const ConstellationStage* claimableConstellationStage(const Rows<ConstellationStage>& stages, int starId, int points,
                                                      int lastClaimed) {
  // Takes the first match in row order, so a constellation's rows must stand in rising level for
  // this to be the next stage.
  const ConstellationStage* next = stages.first(
      [&](const ConstellationStage& stage) { return stage.starId == starId && stage.level > lastClaimed; });
  // Only that one stage is tested, so claims go in order: with points enough for stages 3 and 4
  // and 2 claimed last, the answer is 3.
  return next && next->needScore <= points ? next : nullptr;
}

const Reward* constellationBandItem(const ConstellationBand& band) {
  const auto found =
      std::ranges::find_if(*band.reward, [](const Reward& part) { return part.type != RewardType::Silver; });
  // The pointer leads into the band's own reward list and lasts no longer than the row.
  return found == band.reward->end() ? nullptr : &*found;
}

const Reward* constellationBandSilver(const ConstellationBand& band) {
  const auto found = std::ranges::find(*band.reward, RewardType::Silver, &Reward::type);
  return found == band.reward->end() ? nullptr : &*found;
}

const Reward* constellationRankItem(const Rows<ConstellationBand>& bands) {
  return bands.empty() ? nullptr : constellationBandItem(*bands.begin());
}

std::string constellationRulesText(const Rows<ConstellationBand>& bands, int shownCells, std::string_view itemName) {
  const Reward* item = constellationRankItem(bands);
  // The first band left out and the last, with what each pays of the item and of silver; a part is said only where
  // every band left out pays it.
  const ConstellationBand* first = nullptr;
  std::optional<std::pair<std::int64_t, std::int64_t>> items;
  std::optional<std::pair<std::int64_t, std::int64_t>> silver;
  bool everyPaysItem = item != nullptr;
  bool everyPaysSilver = true;
  int index = 0;
  for (const ConstellationBand& band : bands) {
    // The index counts from 1, so with 10 cells the eleventh band is the first one not skipped.
    if (++index <= shownCells) continue;
    if (!first) first = &band;
    const auto sameItem = [item](const Reward& part) { return part.type == item->type && part.id == item->id; };
    // Without an item the end is taken at once, which keeps sameItem from dereferencing null and
    // clears everyPaysItem below.
    const auto paid = item ? std::ranges::find_if(*band.reward, sameItem) : band.reward->end();
    if (paid == band.reward->end()) {
      everyPaysItem = false;
    } else {
      // The first count stays and the second is overwritten by each band: 5000, 3000, 2000 leave
      // 5000 and 2000. They are the ends in row order, not a computed minimum and maximum.
      items = {items ? items->first : paid->count, paid->count};
    }
    if (const Reward* coins = constellationBandSilver(band)) {
      silver = {silver ? silver->first : coins->count, coins->count};
    } else {
      everyPaysSilver = false;
    }
  }
  std::vector<std::string> parts;
  if (everyPaysItem && items) parts.push_back(fmt::format("{} {}~{}개", itemName, items->first, items->second));
  if (everyPaysSilver && silver) parts.push_back(fmt::format("은화 {}~{}", silver->first, silver->second));
  if (!first || parts.empty()) return "";
  return fmt::format("{}위 이하 구간 보상: {}", first->id, fmt::join(parts, ", "));
}

const ConstellationBand* constellationBand(const Rows<ConstellationBand>& bands, int rank) {
  return bandOf(bands, &ConstellationBand::id, &ConstellationBand::maxId, rank, kOpenEnd);
}

std::string constellationBandName(const ConstellationBand& band) {
  std::string name = band.rank;
  while (!name.empty() && (name.back() == ' ' || name.back() == ':')) name.pop_back();
  return name;
}

}  // namespace keel::data
