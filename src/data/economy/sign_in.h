#pragma once

// The rewards for showing up. The game server records the sign-ins and the claims.

#include <optional>

#include "data/reward_rows.h"
#include "data/table.h"

namespace keel::data {

/// A day of the thirty-day sign-in.
struct SignInDay {
  int id;
  RewardType type;
  int itemId;
  int num;
  int vipLv;    ///< The VIP level from which the reward is multiplied; 0 on a day without a multiplier.
  int vTimes;   ///< The multiplier.
  int twVipLv;  ///< Takes the place of `vipLv` in the "zh-tw" edition.
};
KEEL_FIELDS(SignInDay, id, type, itemId, num, vipLv, vTimes, twVipLv);

/// The days of the sign-in's board, and of the luxury sign-in's: a cell each.
inline constexpr int kSignInBoardDays = 30;

/// Refuses a day that has no cell on its board, 1 to 30: it would be counted, and signed or paid, unseen.
template <class Day>
void checkSignInBoardDays(Rows<Day>& days, Tables&);

inline constexpr Table<SignInDay> Config_LoginDayReward{"Config_LoginDayReward", &SignInDay::id,
                                                        checkSignInBoardDays<SignInDay>};
/// The days of the board that can be signed, in a row from the first: a day signs only with a row of its own, so the
/// first day without one ends the run. All thirty where the table holds every day.
int signableSignInDays(const Rows<SignInDay>& days);

/// The VIP level that a day's ribbon names in an edition; none on a day without a multiplier.
std::optional<int> signInVipLevel(const SignInDay& day, const Edition& edition);
/// What a day pays a player of a VIP level.
Reward signInReward(const SignInDay& day, int vipLevel, const Edition& edition);
/// What the multiplier adds to a day's reward: its count times one less than the multiplier.
std::int64_t signInExtraCount(const SignInDay& day);

/// A day of the luxury sign-in, which counts only the days with a recharge.
struct LuxurySignInDay {
  int id;
  RewardType type;
  int itemId;
  int itemNum;
  int needMoney;  ///< The gold to recharge on the day.
};
KEEL_FIELDS(LuxurySignInDay, id, type, itemId, itemNum, needMoney);

inline constexpr Table<LuxurySignInDay> Config_LuxurySign{"Config_LuxurySign", &LuxurySignInDay::id,
                                                          checkSignInBoardDays<LuxurySignInDay>};

/// What a luxury day pays; none until the day's recharge is enough to make it count.
std::optional<Reward> luxurySignInReward(const LuxurySignInDay& day, std::int64_t goldRechargedToday);

/// The luxury days run in rounds of the table's days, while their count runs on to the cumulative gifts past them: the
/// day of the round that a count of days stands at, 0 before the first and the round's last on each multiple of it.
int luxuryDayOfRound(const Rows<LuxurySignInDay>& days, int counted);

/// Keyed by the number of days signed in; a count without a row pays nothing extra.
inline constexpr Table<OneTimeGift> Config_ExtraLoginDayReward{"Config_ExtraLoginDayReward", &OneTimeGift::id};
/// Keyed likewise by the number of luxury days.
inline constexpr Table<OneTimeGift> Config_ExtraLuxurySign{"Config_ExtraLuxurySign", &OneTimeGift::id};
/// The gifts of the newcomer guidance.
inline constexpr Table<OneTimeGift> Config_NewbieItem{"Config_NewbieItem", &OneTimeGift::id};

/// The gifts that a count of days has earned so far.
std::vector<const OneTimeGift*> signInGiftsReached(const Rows<OneTimeGift>& gifts, int days);

/// One of a new player's first seven login days.
struct SevenLoginDay {
  int id;
  RewardSpec reward;
  RewardSpec twreward;  ///< The "zh-tw" edition copies it over `reward` at start-up.
};
KEEL_FIELDS(SevenLoginDay, id, reward, twreward);

inline constexpr Table<SevenLoginDay> Config_SevenLogin{"Config_SevenLogin", &SevenLoginDay::id};

/// The seven days of the gift for those who played in the test period.
inline constexpr Table<NumberedReward> Config_SevenLoTest{"Config_SevenLoTest", &NumberedReward::id};

}  // namespace keel::data
