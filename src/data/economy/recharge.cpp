/*
 * Looks up, filters and prices the real-money products, and works out what a purchase credits. The
 * table's check guards the ids by which a purchase is matched to its product, because rows are
 * keyed by number and a repeated id would otherwise load unnoticed. The other functions only read
 * the rows they are given.
 */
#include "data/economy/recharge.h"

#include <fmt/core.h>

#include <set>
#include <string>

#include "data/saturated.h"

namespace keel::data {
namespace {

const Listed listed{&Config_Recharge};

// The days a card runs: 30 or 7, and 0 for a top-up, which rechargeCredit takes to mean no daily
// gold.
int cardDays(RechargeKind kind) {
  if (kind == RechargeKind::MonthCard) return 30;
  return kind == RechargeKind::WeekCard ? 7 : 0;
}

}  // namespace

void refuseRepeatedProducts(Rows<RechargeProduct>& products, Tables&) {
  std::set<int> seen;
  // A store credits what its product id names, so two products under one id would pay each other's gold.
  std::set<std::string> seenInIos;
  std::set<std::string> seenInGoogle;
  const auto refuse = [&](const RechargeProduct& product, std::string_view field, const auto& value) {
    throw DataError(fmt::format("row {}: {}: {} is repeated", products.keyOf(product), field, value));
  };
  for (const RechargeProduct& product : products) {
    if (!seen.insert(product.proId).second) refuse(product, "proId", product.proId);
    // "-1" stands for no store id, so many rows may carry it. insert() reports false in second
    // when the id was already there.
    if (product.iosStr != "-1" && !seenInIos.insert(product.iosStr).second) refuse(product, "iosStr", product.iosStr);
    if (product.googleStr != "-1" && !seenInGoogle.insert(product.googleStr).second) {
      refuse(product, "googleStr", product.googleStr);
    }
  }
}

const RechargeProduct* findRechargeProduct(const Rows<RechargeProduct>& products, int proId) {
  return products.first(&RechargeProduct::proId, proId);
}

RechargeCredit rechargeCredit(const RechargeProduct& product) {
  const int days = cardDays(product.type);
  // Gold 300 with a rebate of 30 credits 330 at once; the sum saturates instead of overflowing. A
  // top-up's sweepBack is ignored, as it has no days to pay on.
  return {saturatedSum(product.gold, product.rebateGold), product.vipExp, days, days > 0 ? product.sweepBack : 0};
}

std::string rechargePriceText(int amount, std::string_view currencyBefore, std::string_view currencyAfter) {
  return std::string(currencyBefore) + std::to_string(amount) + std::string(currencyAfter);
}

std::vector<const RechargeProduct*> offeredRechargeProducts(const Rows<RechargeProduct>& products, int playerLevel,
                                                            std::span<const int> hiddenPrices) {
  // A product must pass all three tests. A player exactly at needPlayerLv is offered it, and an
  // empty list of hidden prices hides nothing.
  return products.where([&](const RechargeProduct& product) {
    const bool hidden = std::find(hiddenPrices.begin(), hiddenPrices.end(), product.rmb) != hiddenPrices.end();
    return product.isShow == 1 && playerLevel >= product.needPlayerLv && !hidden;
  });
}

}  // namespace keel::data
