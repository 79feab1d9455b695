/*
 * Matches equipment against its resonance levels and sets. equipResonance compares its kind with
 * the rows' type directly, so a track has to go through resonanceRowsOf first, while words and
 * conditions are written from the track itself. The check methods each test a single row's own
 * columns.
 */
#include "data/captain/equipment.h"

#include <fmt/core.h>

#include "data/bands.h"
#include "data/config/game_data.h"
#include "data/saturated.h"

namespace keel::data {
namespace {

const Listed listed{&Config_EquipSkills, &Config_EquipLegion, &Config_EquipmentYuan};

}  // namespace

ResonanceKind resonanceRowsOf(const GameData& game, ResonanceKind track) {
  switch (track) {
    case ResonanceKind::Strengthening: return static_cast<ResonanceKind>(game.equipNew.equipLevelType);
    case ResonanceKind::RankUp: return static_cast<ResonanceKind>(game.equipNew.equipRankType);
    case ResonanceKind::Quality: return static_cast<ResonanceKind>(game.equipNew.equipQualityType);
  }
  // A value outside the three tracks comes back unchanged.
  return track;
}

std::string_view resonanceTrackWord(ResonanceKind track) {
  switch (track) {
    case ResonanceKind::Strengthening: return "강화";
    case ResonanceKind::RankUp: return "정련";
    case ResonanceKind::Quality: return "품계";
  }
  return {};
}

std::string resonanceCondition(ResonanceKind track, int needLv) {
  return fmt::format("{} Lv.{}", resonanceTrackWord(track), needLv);
}

std::vector<std::vector<AttribBonus>> resonanceBonusLines(const EquipResonance& level, std::size_t lines) {
  std::vector<std::vector<AttribBonus>> shown;
  if (lines == 0) return shown;
  for (const AttribBonus& bonus : level.attr) {
    // Each bonus opens a line until the limit, and the rest join the last: three bonuses in two
    // lines fall as one and two.
    if (shown.size() < lines) shown.emplace_back();
    shown.back().push_back(bonus);
  }
  return shown;
}

ResonanceStanding equipResonance(const Rows<EquipResonance>& levels, ResonanceKind kind,
                                 const std::array<int, kEquipmentParts>& partLevels) {
  // The lowest part decides: parts at 12, 9 and 15 reach only gates up to 9.
  const EquipResonance* reached =
      gatedRow(levels.where(&EquipResonance::type, kind), &EquipResonance::needLv, std::ranges::min(partLevels));
  // With no level reached yet, the next is level 1.
  const std::optional<int> nextLevel = reached ? following(reached->level) : 1;
  if (!nextLevel) return {reached, nullptr};
  return {reached,
          levels.first([&](const EquipResonance& row) { return row.type == kind && row.level == *nextLevel; })};
}

void EquipmentPart::check() const {
  if (num < 0 || num > kGemSockets) {
    throw DataError(fmt::format("num: {} is not a number of gem sockets, 0 to {}", num, kGemSockets));
  }
}

// One attribute entry is required for each item of the set.
void EquipmentSet::check() const { requireEntries("attribute", attribute.size(), equipIds.size()); }

const EquipmentSet* equipmentSetOf(const Rows<EquipmentSet>& sets, int heroId) {
  return sets.first(&EquipmentSet::needHero, heroId);
}

}  // namespace keel::data
