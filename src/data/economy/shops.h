#pragma once

// What the market and the other shops sell. The server draws a player's offers and counts the purchases.

#include <optional>
#include <span>

#include "data/reward_rows.h"
#include "data/table.h"

namespace keel::data {

/// Two percentages, of which the first is the share of the list price that is paid.
struct ShopDiscount {
  int paidPercent = 100;
  int secondPercent = 100;
};

/// "100_100" and "-1" are the full price.
ShopDiscount parseShopDiscount(std::string_view text);

/// One offer. The same goods may stand in several draw groups, each time under an id of its own.
struct ShopOffer : GoodsColumns {
  int id;
  int shopType;  ///< A key of Config_ShopNeedLv.
  int costType;  ///< The currency of the price.
  int costNum;
  int costType2;  ///< The currency of a second price; -1 for none.
  int costNum2;
  Encoded<parseShopDiscount> discountRate;
  Encoded<parseShopDiscount> discountRate2;
  int level;        ///< The player level from which it is offered.
  int probability;  ///< Its weight within its draw group.
  int show;         ///< Its draw group within the shop type.
  int itemPriority;
  int labelType;    ///< The label on its cell; -1 for none.
  int limitType;    ///< The kind of a further purchase limit; -1 for none.
  int limitNum;     ///< The count of that limit; -1 for none.
  int dayBuyTimes;  ///< -1 for no daily limit.
  int allBuyTimes;  ///< -1 for no limit in all.
  int braveMax;     ///< A progress condition for buying; -1 for none.
  int sportsRank;   ///< A ranking condition for buying; -1 for none.
  int refreshTimes;
  std::string data1;
};
KEEL_FIELDS(ShopOffer, id, shopType, itemType, itemId, itemNum, costType, costNum, costType2, costNum2, discountRate,
            discountRate2, level, probability, show, itemPriority, labelType, limitType, limitNum, dayBuyTimes,
            allBuyTimes, braveMax, sportsRank, refreshTimes, data1);

inline constexpr Table<ShopOffer> Config_ShopDropItem{"Config_ShopDropItem", &ShopOffer::id};

/// The offers of one draw group that a player of a level can get.
std::vector<const ShopOffer*> shopDrawGroup(const Rows<ShopOffer>& offers, int shopType, int show, int playerLevel);
/// The chance of each offer of such a group, in the group's order.
std::vector<double> shopOfferChances(std::span<const ShopOffer* const> group);

struct ShopPrice {
  int costType;
  int listed;  ///< Shown struck through where it differs from `paid`.
  int paid;

  bool operator==(const ShopPrice&) const = default;
};

/// The price of an offer, and its second price if it has one. Discounts round down.
std::vector<ShopPrice> shopOfferPrices(const ShopOffer& offer);
/// What buying an offer a number of times costs in its first currency, at its paid price.
long long shopOfferTotal(const ShopOffer& offer, int count);

/// How often a player has bought an offer.
struct ShopPurchaseCounts {
  int today = 0;
  int inAll = 0;
  int againstLimit = 0;  ///< As the offer's `limitType` counts them.
};

/// The purchases that the tightest of an offer's limits still allows; none if it has no limit.
std::optional<int> shopPurchasesLeft(const ShopOffer& offer, const ShopPurchaseCounts& bought);

/// The player level at which a shop type opens.
struct ShopOpening {
  int type;
  int lv;
};
KEEL_FIELDS(ShopOpening, type, lv);

inline constexpr Table<ShopOpening> Config_ShopNeedLv{"Config_ShopNeedLv", &ShopOpening::type};

/// An unknown shop type is never open.
bool shopTypeOpen(const Rows<ShopOpening>& openings, int shopType, int playerLevel);

struct ShopRefreshCost {
  int id;  ///< The count of the refresh, from 1.
  int money;
};
KEEL_FIELDS(ShopRefreshCost, id, money);

inline constexpr Table<ShopRefreshCost> Config_ShopRefreshMoney{"Config_ShopRefreshMoney", &ShopRefreshCost::id};

/// The silver that the n-th refresh costs, counted from 1; none past the last step.
std::optional<int> shopRefreshMoney(const Rows<ShopRefreshCost>& costs, int refresh);
/// The same in gold, where `steps` is Config_GameData.shopRefreshNeedGold.
std::optional<int> shopRefreshGold(std::span<const int> steps, int refresh);
/// The gold of a number of refreshes bought at once, the first of them being the `first`-th; none past the last step.
std::optional<std::int64_t> shopRefreshesGold(std::span<const int> steps, int first, int count);

}  // namespace keel::data
