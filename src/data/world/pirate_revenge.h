#pragma once

// A timed run of seven stages, fought one after another. The enemies and the cards are the server's.

#include "data/table.h"
#include "data/text/language.h"
#include "data/world/row_forms.h"

namespace keel::data {

struct RevengeStage {
  int id;
  int battleId;  ///< The battle scene.
  std::string logic;
  std::string name;
  std::string desc;
  int teamId;
};
KEEL_FIELDS(RevengeStage, id, battleId, logic, name, desc, teamId);

inline constexpr Table<RevengeStage> Config_QijinInst{"Config_QijinInst", &RevengeStage::id};

/// Read with `npcStrengthAt`.
struct RevengeStrength {
  int lv;
  int strength;

  std::array<int, 1> tiers() const { return {strength}; }
};
KEEL_FIELDS(RevengeStrength, lv, strength);

inline constexpr Table<RevengeStrength> Config_QijinHeroStrength{"Config_QijinHeroStrength", &RevengeStrength::lv};

struct RevengeFlipPrice {
  int num;    ///< The flips already made.
  int money;  ///< Gold.
};
KEEL_FIELDS(RevengeFlipPrice, num, money);

inline constexpr Table<RevengeFlipPrice> Config_QijinRefreshMoney{"Config_QijinRefreshMoney", &RevengeFlipPrice::num};

struct RevengeRunPrice {
  int times;  ///< The number of the purchase, from 1.
  int money;  ///< Gold.
};
KEEL_FIELDS(RevengeRunPrice, times, money);

inline constexpr Table<RevengeRunPrice> Config_QijinBuyMoney{"Config_QijinBuyMoney", &RevengeRunPrice::times};

/// The gold for turning a stage's cards over once more; nothing when the flips are used up.
std::optional<int> revengeFlipPrice(const Rows<RevengeFlipPrice>& prices, int flipsMade);

/// The gold for another run; nothing when the purchases are used up.
std::optional<int> revengeRunPrice(const Rows<RevengeRunPrice>& prices, int runsBought);

/// "x3배", beside the item of a card.
std::string revengeMultiplierText(const TextTable& texts, double multiplier);

}  // namespace keel::data
