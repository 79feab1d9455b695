#include "data/config/items.h"

namespace keel::data {
namespace {

const Listed listed{&Config_Item, &Config_Drop};

}  // namespace

long long composeCost(const Item& item, int count) { return static_cast<long long>(item.assembleNeedMoney) * count; }

std::optional<long long> saleTotal(const Item& item, int count) {
  if (item.price < 0) return std::nullopt;
  return static_cast<long long>(item.price) * count;
}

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
