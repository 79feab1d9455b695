/*
 * Works out what a shop offer costs, how often it may still be bought, and what refreshing the
 * shop costs. The functions keep no state: the caller passes the table rows and the player's
 * counts. Prices flow from the parsed discounts through `shopOfferPrices` into the total, and an
 * empty optional means either no limit or no such refresh, depending on the function.
 */
#include "data/economy/shops.h"

#include "data/chances.h"
#include "data/lookups.h"
#include "data/saturated.h"

namespace keel::data {
namespace {

const Listed listed{&Config_ShopDropItem, &Config_ShopRefreshMoney, &Config_ShopNeedLv};

ShopPrice discounted(int costType, int cost, const ShopDiscount& discount) {
  // Widened to 64 bits so that the product cannot overflow before the division: 99 at 85 percent
  // pays 8415 / 100 = 84.
  return {costType, cost, checkedInt(std::int64_t{cost} * discount.paidPercent / 100, "a discounted price")};
}

}  // namespace

ShopDiscount parseShopDiscount(std::string_view text) {
  // The defaults of `ShopDiscount` are 100 and 100, so this text leaves the price whole.
  if (text == "-1") return {};
  const auto discount = parseCounts<ShopDiscount>(text, "percent_percent");
  // A discount pays at most the full price.
  if (discount.paidPercent > 100 || discount.secondPercent > 100) refuseText(text, "percent_percent, each 0 to 100");
  return discount;
}

std::vector<const ShopOffer*> shopDrawGroup(const Rows<ShopOffer>& offers, int shopType, int show, int playerLevel) {
  return offers.where([&](const ShopOffer& offer) {
    return offer.shopType == shopType && offer.show == show && playerLevel >= offer.level;
  });
}

std::vector<double> shopOfferChances(std::span<const ShopOffer* const> group) {
  return chancesInGroup(group, &ShopOffer::probability);
}

std::vector<ShopPrice> shopOfferPrices(const ShopOffer& offer) {
  // The first currency's price must stay at the front, since `shopOfferTotal` reads it there.
  std::vector<ShopPrice> prices{discounted(offer.costType, offer.costNum, *offer.discountRate)};
  if (offer.costType2 != kNone) prices.push_back(discounted(offer.costType2, offer.costNum2, *offer.discountRate2));
  return prices;
}

long long shopOfferTotal(const ShopOffer& offer, int count) {
  // Rounds each purchase before multiplying: ten at 99 with 85 percent paid cost 840, not 841.
  return static_cast<long long>(shopOfferPrices(offer).front().paid) * count;
}

std::optional<int> shopPurchasesLeft(const ShopOffer& offer, const ShopPurchaseCounts& bought) {
  std::optional<int> left;
  const auto limit = [&](int allowed, int used) {
    // Counts past the limit leave 0 rather than a negative number, and the smallest remainder
    // wins: 2 of 5 today and 9 of 10 in all leave min(3, 1) = 1.
    if (allowed != kNone) left = std::min(left.value_or(allowed), std::max(0, saturatedDifference(allowed, used)));
  };
  limit(offer.dayBuyTimes, bought.today);
  limit(offer.allBuyTimes, bought.inAll);
  // The kind decides whether this limit applies, but a `limitNum` of -1 still sets none.
  if (offer.limitType != kNone) limit(offer.limitNum, bought.againstLimit);
  return left;
}

bool shopTypeOpen(const Rows<ShopOpening>& openings, int shopType, int playerLevel) {
  const ShopOpening* opening = openings.find(shopType);
  return opening && playerLevel >= opening->lv;
}

std::optional<int> shopRefreshMoney(const Rows<ShopRefreshCost>& costs, int refresh) {
  return columnOf(costs.find(refresh), &ShopRefreshCost::money);
}

std::optional<int> shopRefreshGold(std::span<const int> steps, int refresh) { return nthEntry(steps, refresh); }

std::optional<std::int64_t> shopRefreshesGold(std::span<const int> steps, int first, int count) {
  std::int64_t total = 0;
  for (int bought = 0; bought < count; ++bought) {
    const std::optional<int> gold = shopRefreshGold(steps, saturatedSum(first, bought));
    // One refresh without a price voids the whole batch, so a partial sum is not mistaken for its
    // cost. With steps 10, 20, 30, two refreshes from the second cost 50, and three have no price.
    if (!gold) return std::nullopt;
    addTo(total, *gold);
  }
  return total;
}

}  // namespace keel::data
