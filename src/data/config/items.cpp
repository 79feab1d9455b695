#include "data/config/items.h"

namespace keel::data {
namespace {

const Listed listed{&Config_Item, &Config_Drop};

}  // namespace

void DropGroups::prepare() {
  if (prepared()) return;
  groups_.emplace();
  for (const Drop& drop : *drops_) (*groups_)[drop.dropId].push_back(&drop);
}

std::span<const Drop* const> DropGroups::of(int dropId) {
  prepare();
  const auto group = groups_->find(dropId);
  if (group == groups_->end()) return {};
  return group->second;
}

}  // namespace keel::data
