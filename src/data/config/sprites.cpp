#include "data/config/sprites.h"
#include "data/text/utf8.h"

#include <fmt/core.h>

namespace keel::data {
namespace {

const Listed listed{&Config_SpriteData, &Config_Spine};

}  // namespace

void SpriteModel::check() const {
  // The text must match the key's plain decimal form, so "07" fails for key 7.
  if (id != std::to_string(key)) throw DataError(fmt::format("id: \"{}\" is not the key", brief(id)));
  for (const auto& [name, played] : action) {
    if (played.referTo && !action.contains(*played.referTo)) {
      throw DataError(
          fmt::format("action: {}: referTo: the model has no action \"{}\"", brief(name), brief(*played.referTo)));
    }
  }
}

std::vector<const SpriteCall*> SpriteAction::callsDue(double from, double to) const {
  std::vector<const SpriteCall*> due;
  if (!script) return due;
  for (const SpriteCall& call : *script) {
    const double at = call.delay.value_or(0);
    // The end is excluded, so spans that meet, such as 0 to 0.1 and 0.1 to 0.2, yield a call at
    // 0.1 once.
    if (at >= from && at < to) due.push_back(&call);
  }
  return due;
}

SpriteModel getDefaultAction(int id) {
  SpriteModel model{id, std::to_string(id), fmt::format("model{}", id), {}};
  for (const char* name : {"idle", "run", "attack", "stuck", "die"}) {
    // Indexing creates the action in the map, and the reference then fills it in place.
    SpriteAction& action = model.action[name];
    action.apy = 0.5;
    action.hasSnd = false;
  }
  return model;
}

}  // namespace keel::data
