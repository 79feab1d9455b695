/*
 * Derives gem results from the gem rows and the levels set in the sockets: what making the next
 * gem takes, the resonance reached and the total bonus of each kind. Sockets hold only levels, so
 * the kind comes from the part's row, and gemOf joins kind and level into the id to look up.
 */
#include "data/captain/gems.h"

#include "data/bands.h"
#include "data/saturated.h"

namespace keel::data {
namespace {

const Listed listed{&Config_Stone, &Config_StoneResonate};

}  // namespace

std::optional<GemSynthesis> gemSynthesis(const Rows<Gem>& gems, const Gem& gem) {
  if (gem.composeId == kNone) return std::nullopt;
  // The ingredients and prices stand on the row of the gem being made, not on the one passed in.
  const Gem& result = gems.at(gem.composeId);
  return GemSynthesis{result.id, {result.needId, result.needNum}, result.silver, result.gold};
}

const GemResonance* gemResonance(const Rows<GemResonance>& levels, const SocketLevels& sockets) {
  // The weakest socket decides: one gem of level 2 among gems of level 5 holds the whole set at 2.
  int lowest = sockets[0][0];
  for (const auto& part : sockets) lowest = std::min(lowest, std::ranges::min(part));
  return gatedRow(levels, &GemResonance::stonelevel, lowest);
}

std::array<std::optional<SkillAtLevel>, kEquipmentParts> gemTotals(const Rows<Gem>& gems,
                                                                   const Rows<EquipmentPart>& parts,
                                                                   const SocketLevels& sockets) {
  std::array<std::optional<SkillAtLevel>, kEquipmentParts> totals;
  std::array<bool, kEquipmentParts> mixed{};
  const auto bonusOf = [&gems](int id) -> std::optional<SkillAtLevel> {
    const Gem* gem = gems.find(id);
    if (!gem || gem->rankUp1->empty()) return std::nullopt;
    return gem->rankUp1->front();
  };
  // Each kind starts at amount 0 on the formula of its level 1 gem, which is also the formula that
  // its other gems must match.
  for (std::size_t kind = 1; kind <= kEquipmentParts; ++kind) {
    if (const auto first = bonusOf(gemOf(static_cast<int>(kind), 1)))
      totals[kind - 1] = SkillAtLevel{first->skillId, 0};
  }
  for (std::size_t part = 1; part <= kEquipmentParts; ++part) {
    const EquipmentPart* row = parts.find(static_cast<int>(part));
    if (!row) continue;
    const int kind = *row->StoneTypes;
    if (kind < 1 || kind > static_cast<int>(kEquipmentParts)) continue;
    auto& total = totals[static_cast<std::size_t>(kind - 1)];
    for (const int level : sockets[part - 1]) {
      if (level <= 0) continue;
      const auto bonus = bonusOf(gemOf(kind, level));
      // One gem without a bonus, or on another formula, costs its kind the whole total, even what
      // was already added. Otherwise amounts add up: 10, 20 and 20 stand at 50.
      if (!bonus || !total || bonus->skillId != total->skillId) {
        mixed[static_cast<std::size_t>(kind - 1)] = true;
        continue;
      }
      addTo(total->lv, bonus->lv);
    }
  }
  for (std::size_t kind = 0; kind < kEquipmentParts; ++kind) {
    if (mixed[kind]) totals[kind].reset();
  }
  return totals;
}

std::string gemLevelAndKind(int level, std::string_view kind) {
  return std::to_string(level) + "레벨 · " + std::string(kind);
}

}  // namespace keel::data
