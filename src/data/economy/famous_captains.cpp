/*
 * Lists a period's captain offers by tab and works out the price, size and permission of a
 * purchase. Permission rests on the quantity left and the size of the purchase, with a daily cap
 * on top for merit. What was bought comes in from the caller, and nothing is recorded here.
 */
#include "data/economy/famous_captains.h"

#include "data/saturated.h"

namespace keel::data {
namespace {

const Listed listed{&Config_Mingjiang, &Config_Mingjia, &Config_Mingmen};

}  // namespace

std::vector<const FamousCaptainOffer*> famousCaptainOffers(const Rows<FamousCaptainOffer>& offers, int period,
                                                           FamousCaptainTab tab) {
  return offers.where([&](const FamousCaptainOffer& offer) { return offer.periodId == period && offer.label == tab; });
}

int famousCaptainPrice(const FamousCaptainOffer& offer, FamousCaptainPurchase purchase) {
  if (purchase == FamousCaptainPurchase::OneForGold) return offer.goldOneTimes;
  return purchase == FamousCaptainPurchase::TenForGold ? offer.goldTenTimes : offer.exploitTenTimes;
}

int famousCaptainQuantityLeft(const FamousCaptainOffer& offer, int bought) {
  // Buying more than maxNum leaves 0, not a negative quantity.
  return std::max(0, saturatedDifference(offer.maxNum, bought));
}

int famousCaptainPurchaseSize(FamousCaptainPurchase purchase) {
  return purchase == FamousCaptainPurchase::OneForGold ? 1 : 10;
}

int famousCaptainFragmentsBrought(FamousCaptainPurchase purchase) { return famousCaptainPurchaseSize(purchase); }

bool famousCaptainPurchaseAllowed(const FamousCaptainOffer& offer, FamousCaptainPurchase purchase, int bought,
                                  int meritPurchasesToday) {
  // The cap counts purchases, not fragments: after two merit purchases of ten the third is
  // refused, while gold purchases go on.
  if (purchase == FamousCaptainPurchase::TenForMerit && meritPurchasesToday >= kFamousCaptainMeritPurchasesADay) {
    return false;
  }
  // A purchase is never cut down to what is left: with 9 left, both purchases of ten are refused
  // and the single one is allowed. Whether the player can pay is not part of the answer.
  return famousCaptainQuantityLeft(offer, bought) >= famousCaptainPurchaseSize(purchase);
}

}  // namespace keel::data
