#include "data/captain/gems.h"

#include "data/bands.h"

namespace keel::data {
namespace {

const Listed listed{&Config_Stone, &Config_StoneResonate};

}  // namespace

std::optional<GemSynthesis> gemSynthesis(const Rows<Gem>& gems, const Gem& gem) {
  if (gem.composeId == kNone) return std::nullopt;
  const Gem& result = gems.at(gem.composeId);
  return GemSynthesis{result.id, {result.needId, result.needNum}, result.silver, result.gold};
}

const GemResonance* gemResonance(const Rows<GemResonance>& levels, const SocketLevels& sockets) {
  int lowest = sockets[0][0];
  for (const auto& part : sockets) lowest = std::min(lowest, std::ranges::min(part));
  return gatedRow(levels, &GemResonance::stonelevel, lowest);
}

}  // namespace keel::data
