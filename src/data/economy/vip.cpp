/*
 * Works out from the VIP rows which level an amount of experience reaches, how far the next one
 * is, and what a level's allowances and discounts come to. The progress functions build on each
 * other: the percentage divides the progress, which joins the level reached with the experience
 * still missing. Amounts already used today are passed in, and nothing is stored here.
 */
#include "data/economy/vip.h"

#include <fmt/core.h>

#include "data/chances.h"
#include "data/saturated.h"

namespace keel::data {
namespace {

const Listed listed{&Config_Vip};

}  // namespace

PracticeCritical parsePracticeCritical(std::string_view text) {
  return parseCounts<PracticeCritical>(text, "multiplier_weight");
}

ExtraEquipmentPurchases parseExtraEquipmentPurchases(std::string_view text) {
  return parseCounts<ExtraEquipmentPurchases>(text, "item_count");
}

void VipLevel::check() const {
  // Both ends are allowed: 0 makes the discounted draw free and 100 leaves its price unchanged.
  // The price calculation uses the rate without clamping it.
  if (tenRecruitRate < 0 || tenRecruitRate > 100) {
    throw DataError(fmt::format("tenRecruitRate: {} is not a percentage of the price, 0 to 100", tenRecruitRate));
  }
}

const VipLevel* vipLevelFor(const Rows<VipLevel>& levels, std::int64_t vipExp) {
  return gatedRow(levels, &VipLevel::needGold, vipExp);
}

std::optional<std::int64_t> vipExpToNextLevel(const Rows<VipLevel>& levels, std::int64_t vipExp) {
  // The comparison is strict, so experience equal to a need counts as having reached it. The rows
  // must ascend in needGold for the first match to be the next level.
  const VipLevel* next = levels.first([&](const VipLevel& level) { return level.needGold > vipExp; });
  if (!next) return std::nullopt;
  return saturatedDifference(std::int64_t{next->needGold}, vipExp);
}

std::optional<VipProgress> vipLevelProgress(const Rows<VipLevel>& levels, std::int64_t vipExp) {
  const std::optional<std::int64_t> missing = vipExpToNextLevel(levels, vipExp);
  if (!missing) return std::nullopt;
  const VipLevel* reached = vipLevelFor(levels, vipExp);
  // Below the first level's need, progress is measured from 0.
  const std::int64_t from = reached ? reached->needGold : 0;
  // With needs of 100 and 300 and 150 experience, 150 is missing, so gained is 50 and needed is
  // 150 + 150 - 100 = 200, or 25 percent.
  return VipProgress{.gained = saturatedDifference(vipExp, from),
                     .needed = saturatedDifference(saturatedSum(vipExp, *missing), from)};
}

double vipProgressPercent(const Rows<VipLevel>& levels, std::int64_t vipExp) {
  const std::optional<VipProgress> progress = vipLevelProgress(levels, vipExp);
  if (!progress) return 100;
  return 100.0 * static_cast<double>(progress->gained) / static_cast<double>(progress->needed);
}

std::vector<std::string> vipPrivilegeLines(const VipLevel& level) {
  if (level.describe == "-1") return {};
  const auto lines = split(level.describe, '|');
  return {lines.begin(), lines.end()};
}

int vipAllowanceLeft(const VipLevel& level, int VipLevel::*allowance, int usedToday) {
  // Using more than the allowance leaves 0, not a negative count.
  return std::max(0, saturatedDifference(level.*allowance, usedToday));
}

int vipTenDrawPrice(const VipLevel& level, int fullPrice, int discountedToday) {
  if (discountedToday >= level.tenRecruitTimes) return fullPrice;
  // The product is taken in 64 bits, since price times rate can exceed an int. The division drops
  // fractions: 999 at 85 percent costs 849.
  return checkedInt(std::int64_t{fullPrice} * level.tenRecruitRate / 100, "a discounted draw");
}

int vipPracticeMultiplier(const VipLevel& level, double roll) {
  const PracticeCritical* drawn = drawFromGroup(level.practiceCrit, &PracticeCritical::weight, roll);
  // When nothing is drawn, a multiplier of 1 leaves the gain as it is.
  return drawn ? drawn->multiplier : 1;
}

}  // namespace keel::data
