/*
 * Works out what a battle stage costs and pays over one or more runs, and whether a sweep purchase
 * or a sortie is refused. Run counts below zero count as zero. Payments go through saturating
 * products, while food is multiplied in 64 bits.
 */
#include "data/world/instances.h"

#include <algorithm>

#include "data/saturated.h"

namespace keel::data {
namespace {

const Listed listed{&Config_InstanceData};

}  // namespace

std::optional<std::string_view> InstanceStage::sideObjective() const {
  if (speDesc == "-1") return std::nullopt;
  return speDesc;
}

std::vector<const InstanceStage*> instancesYielding(const Rows<InstanceStage>& stages, int itemId) {
  return stages.where([&](const InstanceStage& stage) { return holdsItem(stage.shownRewards(), itemId); });
}

std::int64_t mopUpFood(const InstanceStage& stage, int runs) {
  if (stage.isFree()) return 0;
  // Widening one factor first keeps the product out of int: 100 food over 30,000,000 runs is
  // 3,000,000,000.
  return static_cast<std::int64_t>(stage.foodCost()) * std::max(runs, 0);
}

SweepRunPay sweepRunPay(const InstanceStage& stage) { return sweepPay(stage, 1); }

SweepRunPay sweepPay(const InstanceStage& stage, int runs) {
  runs = std::max(runs, 0);
  SweepRunPay pay;
  for (Reward reward : stage.shownRewards()) {
    reward.count = saturatedProduct(reward.count, runs);
    pay.rewards.push_back(reward);
  }
  // Silver comes after the shown rewards as an entry of its own, and a stage without any adds no
  // empty entry.
  if (stage.addSilver > 0)
    pay.rewards.push_back({RewardType::Silver, 1, saturatedProduct<std::int64_t>(stage.addSilver, runs)});
  pay.captainExperience = saturatedProduct<std::int64_t>(std::max(stage.addHeroExp, 0), runs);
  return pay;
}

std::optional<SweepPurchaseRefusal> sweepPurchaseRefusal(std::span<const int> prices, int sweepsLeft, int boughtToday) {
  if (sweepsLeft > 0) return SweepPurchaseRefusal::SweepsLeft;
  // With three prices, two purchases today still allow a third; three do not.
  if (boughtToday >= std::ssize(prices)) return SweepPurchaseRefusal::NoneLeftToday;
  return std::nullopt;
}

std::optional<SortieRefusal> sortieRefusal(const InstanceStage& stage, int needLv, int playerLv, std::int64_t food) {
  // The cast selects the overload for any battle row; passing `stage` itself would call this
  // function again without end. A free stage hands over at least its own food cost, so 0 food
  // against a cost of 12 goes in as 12.
  const auto& row = static_cast<const BattleStageRow&>(stage);
  return sortieRefusal(row, needLv, playerLv, stage.isFree() ? std::max<std::int64_t>(food, row.foodCost()) : food);
}

}  // namespace keel::data
