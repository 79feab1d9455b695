#pragma once

// What the equipment shop, the cross-server shop, the gem shop and the mysterious merchant sell. No goods table lists
// their goods: they are made from the items, the gems and the market's goods.

#include <cstdint>
#include <vector>

#include "data/captain/gems.h"
#include "data/config/items.h"
#include "data/economy/famous_captains.h"
#include "data/economy/shops.h"

namespace keel::data {

/// One goods of such a shop: a pack of an item, priced in the shop's own currency, that may be bought as often as the
/// currency held pays for it.
struct StockGoods {
  int itemId;
  std::int64_t count;  ///< Items in a pack.
  std::int64_t price;  ///< In the shop's currency, a pack.
  bool operator==(const StockGoods&) const = default;
};

/// The tabs of the equipment shop and of the cross-server shop, top to bottom: the equipment's materials, then its
/// pieces of each quality from green (2) to red (6).
inline constexpr int kEquipmentShopTabs = 6;

/// The goods of one of those tabs, 1 to 6, in key order. The first sells every material of the items, ten a pack at
/// 10 a step of the material's quality; tab N sells every equipment piece of quality N, one a pack at 100 a step of
/// quality. The equipment shop prices them in its equipment coins, the cross-server shop in the expedition's gold. A
/// tab outside 1 to 6 sells nothing.
std::vector<StockGoods> equipmentShopGoods(const Rows<Item>& items, int tab);

/// The highest level of gem that the gem shop sells.
inline constexpr int kGemShopTopLevel = 3;
/// The gem shop sells the gems of levels 1 to `kGemShopTopLevel`, one a pack, in key order, priced in gold: 20 for a
/// gem of level 1, and for a higher one the price of the gems that it is made of (`needId` times `needNum`), so that
/// buying a gem costs what buying its makings would. A gem whose makings the table does not hold is not sold.
std::vector<StockGoods> gemShopGoods(const Rows<Gem>& gems);

/// The mysterious merchant's offers, one for each of its offer slots.
inline constexpr int kMerchantSlots = 3;

/// One of the mysterious merchant's offers: goods of the market at the rate of its type off their market price.
struct MerchantOffer {
  int slot;  ///< 1 to kMerchantSlots: the offer type.
  const MysteriousMerchantRate* rate;
  const ShopOffer* goods;
  std::int64_t listed;  ///< The market's price, which the cell strikes through.
  std::int64_t paid;    ///< The merchant's: `rate` percent off, rounded down.
};

/// The offer of type N stands in slot N and sells the N-th goods of the market's shop type (by key), once, in the
/// market's currency at its `rate` percent off (a rate is held to 0 to 100). A type outside the slots, or one with no
/// N-th goods, offers nothing; of two rows of one type the first by key holds.
std::vector<MerchantOffer> merchantOffers(const Rows<MysteriousMerchantRate>& rates, const Rows<ShopOffer>& market,
                                          int marketShopType);

}  // namespace keel::data
