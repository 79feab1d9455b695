#include "data/economy/recharge.h"

#include <fmt/core.h>

#include <set>

namespace keel::data {
namespace {

const Listed listed{&Config_Recharge};

int cardDays(RechargeKind kind) {
  if (kind == RechargeKind::MonthCard) return 30;
  return kind == RechargeKind::WeekCard ? 7 : 0;
}

}  // namespace

void refuseRepeatedProducts(Rows<RechargeProduct>& products, Tables&) {
  std::set<int> seen;
  for (const RechargeProduct& product : products) {
    if (!seen.insert(product.proId).second) {
      throw DataError(fmt::format("row {}: proId: {} is repeated", products.keyOf(product), product.proId));
    }
  }
}

const RechargeProduct* findRechargeProduct(const Rows<RechargeProduct>& products, int proId) {
  return products.first(&RechargeProduct::proId, proId);
}

RechargeCredit rechargeCredit(const RechargeProduct& product) {
  const int days = cardDays(product.type);
  return {product.gold + product.rebateGold, product.vipExp, days, days > 0 ? product.sweepBack : 0};
}

std::vector<const RechargeProduct*> offeredRechargeProducts(const Rows<RechargeProduct>& products, int playerLevel,
                                                            std::span<const int> hiddenPrices) {
  return products.where([&](const RechargeProduct& product) {
    const bool hidden = std::find(hiddenPrices.begin(), hiddenPrices.end(), product.rmb) != hiddenPrices.end();
    return product.isShow == 1 && playerLevel >= product.needPlayerLv && !hidden;
  });
}

}  // namespace keel::data
