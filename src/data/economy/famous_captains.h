#pragma once

// The famous captains whose fragments are on sale. The running period and what was bought are the server's.

#include <array>
#include "data/reward.h"
#include "data/table.h"

namespace keel::data {

/// The tabs of the famous-captain screen.
enum class FamousCaptainTab : int { Attack = 1, Defence = 2, Support = 3, Healing = 4 };
constexpr std::array<FamousCaptainTab, 4> membersOf(FamousCaptainTab) {
  return {FamousCaptainTab::Attack, FamousCaptainTab::Defence, FamousCaptainTab::Support, FamousCaptainTab::Healing};
}

struct FamousCaptainOffer {
  int id;
  int heroId;
  FamousCaptainTab label;
  int periodId;
  int goldOneTimes;     ///< The gold price of one purchase.
  int goldTenTimes;     ///< The gold price of ten.
  int exploitTenTimes;  ///< The merit price of ten; merit buys only in tens.
  int goldOneRate;      ///< A percentage that goes with one gold purchase. It leaves the listed price as it is.
  int goldTenRate;      ///< The same for ten.
  int maxNum;           ///< The whole quantity on offer.
};
KEEL_FIELDS(FamousCaptainOffer, id, heroId, label, periodId, goldOneTimes, goldTenTimes, exploitTenTimes, goldOneRate,
            goldTenRate, maxNum);

inline constexpr Table<FamousCaptainOffer> Config_Mingjiang{"Config_Mingjiang", &FamousCaptainOffer::id};

std::vector<const FamousCaptainOffer*> famousCaptainOffers(const Rows<FamousCaptainOffer>& offers, int period,
                                                           FamousCaptainTab tab);

/// The three buttons of an offer.
enum class FamousCaptainPurchase { OneForGold, TenForGold, TenForMerit };

inline constexpr int kFamousCaptainMeritPurchasesADay = 2;

/// In gold or in merit, as the purchase says.
int famousCaptainPrice(const FamousCaptainOffer& offer, FamousCaptainPurchase purchase);
int famousCaptainQuantityLeft(const FamousCaptainOffer& offer, int bought);
/// How much of the quantity on offer a purchase takes: one, or ten.
int famousCaptainPurchaseSize(FamousCaptainPurchase purchase);
/// The captain's fragments that a purchase brings. The offer's row names no count of its own, so each one of the
/// quantity that it takes brings one fragment: one, or ten.
int famousCaptainFragmentsBrought(FamousCaptainPurchase purchase);
/// Whether the quantity left and the day's merit allowance permit a purchase.
bool famousCaptainPurchaseAllowed(const FamousCaptainOffer& offer, FamousCaptainPurchase purchase, int bought,
                                  int meritPurchasesToday);

/// A count step of one of three types. No screen reads these.
struct FamousHouseStep {
  int id;
  int type;
  int times;  ///< Ascends within a type.
  int rate;
  RewardSpec reward;
};
KEEL_FIELDS(FamousHouseStep, id, type, times, rate, reward);

inline constexpr Table<FamousHouseStep> Config_Mingjia{"Config_Mingjia", &FamousHouseStep::id};

/// The rate of one of the mysterious merchant's three offer types.
struct MysteriousMerchantRate {
  int id;
  int type;
  int rate;
};
KEEL_FIELDS(MysteriousMerchantRate, id, type, rate);

inline constexpr Table<MysteriousMerchantRate> Config_Mingmen{"Config_Mingmen", &MysteriousMerchantRate::id};

}  // namespace keel::data
