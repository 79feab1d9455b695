/*
 * Builds shop goods from rows that other tables already hold. The equipment and gem lists copy ids
 * and work out prices, so their results stand on their own, while a merchant's offer keeps
 * pointers to its rate row and market row, which must outlive it. Bad or unusable rows are skipped
 * rather than refused, so a list may come back short or empty.
 */
#include "data/economy/shop_stock.h"

#include <algorithm>
#include <map>

#include "data/saturated.h"

namespace keel::data {
namespace {

constexpr std::int64_t kMaterialPack = 10;
constexpr std::int64_t kMaterialPriceAQuality = 10;
constexpr std::int64_t kPiecePriceAQuality = 100;
constexpr std::int64_t kFirstGemPrice = 20;

}  // namespace

std::vector<StockGoods> equipmentShopGoods(const Rows<Item>& items, int tab) {
  std::vector<StockGoods> goods;
  if (tab < 1 || tab > kEquipmentShopTabs) return goods;
  for (const Item& item : items) {
    if (tab == 1 && item.type == ItemKind::Material) {
      goods.push_back({item.id, kMaterialPack, saturatedProduct(kMaterialPriceAQuality, item.quality)});
    } else if (tab > 1 && item.type == ItemKind::Equipment && item.quality == tab) {
      goods.push_back({item.id, 1, saturatedProduct(kPiecePriceAQuality, item.quality)});
    }
  }
  return goods;
}

std::vector<StockGoods> gemShopGoods(const Rows<Gem>& gems) {
  // The price of each gem by its id, worked out up its chain of makings.
  std::map<int, std::int64_t> prices;
  // Takes itself as `self` because a lambda cannot name itself. A gem that cannot be priced gets
  // 0, which passes up the chain and keeps the gems made from it off the shelf.
  const auto priceOf = [&](const Gem& gem, auto& self, int depth) -> std::int64_t {
    if (const auto known = prices.find(gem.id); known != prices.end()) return known->second;
    std::int64_t price = 0;
    if (gem.lv == 1) {
      // The base of each chain: with three makings a step, level 2 costs 60 and level 3 costs 180.
      price = kFirstGemPrice;
    } else if (const Gem* making = gems.find(gem.needId); making && gem.needNum > 0 && depth < kGemShopTopLevel) {
      // The depth limit ends the recursion even where gems name each other as makings.
      const std::int64_t each = self(*making, self, depth + 1);
      price = each > 0 ? saturatedProduct(each, gem.needNum) : 0;
    }
    prices[gem.id] = price;
    return price;
  };
  std::vector<StockGoods> goods;
  for (const Gem& gem : gems) {
    if (gem.lv < 1 || gem.lv > kGemShopTopLevel) continue;
    if (const std::int64_t price = priceOf(gem, priceOf, 0); price > 0) goods.push_back({gem.id, 1, price});
  }
  return goods;
}

std::vector<MerchantOffer> merchantOffers(const Rows<MysteriousMerchantRate>& rates, const Rows<ShopOffer>& market,
                                          int marketShopType) {
  std::vector<const ShopOffer*> goods;
  for (const ShopOffer& offer : market) {
    if (offer.shopType == marketShopType) goods.push_back(&offer);
  }
  std::vector<MerchantOffer> offers;
  for (const MysteriousMerchantRate& rate : rates) {
    // The lower bound is tested before the cast, so a negative type cannot turn into a huge index.
    // With two goods in the market, type 3 is skipped.
    if (rate.type < 1 || rate.type > kMerchantSlots || static_cast<std::size_t>(rate.type) > goods.size()) continue;
    if (std::ranges::any_of(offers, [&rate](const MerchantOffer& taken) { return taken.slot == rate.type; })) continue;
    const ShopOffer* sold = goods[static_cast<std::size_t>(rate.type - 1)];
    const std::int64_t listed = std::max(0, sold->costNum);
    const std::int64_t off = std::clamp(rate.rate, 0, 100);
    // Multiplies before dividing, so only the final price is rounded: 99 at 15 off is 99 * 85 /
    // 100 = 84.
    offers.push_back({rate.type, &rate, sold, listed, listed * (100 - off) / 100});
  }
  // Offers were gathered in the order of the rate rows, which need not be slot order.
  std::ranges::sort(offers, {}, &MerchantOffer::slot);
  return offers;
}

}  // namespace keel::data
