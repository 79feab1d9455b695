#pragma once

// What a player buys with real money. The platform's store sells it and the game server credits it.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "data/reward.h"
#include "data/table.h"

namespace keel::data {

enum class RechargeKind : int { MonthCard = 1, WeekCard = 2, TopUp = 3 };
constexpr std::array<RechargeKind, 3> membersOf(RechargeKind) {
  return {RechargeKind::MonthCard, RechargeKind::WeekCard, RechargeKind::TopUp};
}

struct RechargeProduct {
  int proId;
  std::string name;
  std::string desc;
  RechargeKind type;
  int rmb;  ///< The price in the edition's currency.
  int gold;
  int vipExp;
  int rebateGold;   ///< Gold returned with each purchase, on top of `gold`.
  int sweepBack;    ///< The gold that a card pays on each day it runs.
  int firstDouble;  ///< Whether the first purchase counts double; 0 for no.
  int chaoType;     ///< Its display class.
  int moneyType;    ///< Its money code.
  int clientShow;   ///< Its display id.
  int canBuyTimes;  ///< -1 for no limit.
  int needPlayerLv;
  int isShow;        ///< 1 if the product list shows it.
  int quality;       ///< -1 for none.
  std::string icon;  ///< "-1" for the default.
  RewardSpec items;
  RewardSpec extraItems;
  std::string data;                     ///< A further parameter; "-1" for none.
  int time;                             ///< The time limit of the offer; -1 for none.
  int actId;                            ///< The activity it belongs to; -1 for none.
  int appId;                            ///< -1 for none.
  int price;                            ///< A further price; -1 for none.
  std::string ioslv;                    ///< The iOS store's price tier: "Lv 5".
  std::string iosStr;                   ///< The iOS store's product id.
  std::string googleStr;                ///< The Google store's product id.
  std::string fbStr;                    ///< Its id in a further store; "-1" for none.
  std::optional<std::string> otherStr;  ///< Its id in a further payment channel, in parts joined by ".".

  /// `otherStr`, or "-1" for a product without one.
  std::string otherChannelId() const { return otherStr.value_or("-1"); }
};
KEEL_FIELDS(RechargeProduct, proId, name, desc, type, rmb, gold, vipExp, rebateGold, sweepBack, firstDouble, chaoType,
            moneyType, clientShow, canBuyTimes, needPlayerLv, isShow, quality, icon, items, extraItems, data, time,
            actId, appId, price, ioslv, iosStr, googleStr, fbStr, otherStr);

/// Refuses a `proId`, or a store's product id, that two rows share; products may share a price.
void refuseRepeatedProducts(Rows<RechargeProduct>& products, Tables& tables);

/// Keyed by row number; the "zh-tw" edition replaces it at start-up with a selection keyed by `proId`.
inline constexpr Table<RechargeProduct> Config_Recharge{"Config_Recharge", CountedFrom{1}, refuseRepeatedProducts};

/// The product of a `proId` in any edition, or null.
const RechargeProduct* findRechargeProduct(const Rows<RechargeProduct>& products, int proId);

/// What one purchase credits.
struct RechargeCredit {
  int gold;  ///< At once, the rebate included.
  int vipExp;
  int cardDays;   ///< 0 for a top-up.
  int dailyGold;  ///< On each of those days.

  bool operator==(const RechargeCredit&) const = default;
};

RechargeCredit rechargeCredit(const RechargeProduct& product);

/// A real-money price as the edition writes it: the amount between Config_Language's `yuan_head` and `yuan`.
std::string rechargePriceText(int amount, std::string_view currencyBefore, std::string_view currencyAfter);

/// The products to offer a player. `hiddenPrices` is Config_Sys.hideCharges, and hides every product of such a price.
std::vector<const RechargeProduct*> offeredRechargeProducts(const Rows<RechargeProduct>& products, int playerLevel,
                                                            std::span<const int> hiddenPrices);

}  // namespace keel::data
