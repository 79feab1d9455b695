/*
 * Decides what a sign-in day pays, how far the board can be signed and where a luxury count stands
 * in its round. `signInReward` takes its VIP threshold from `signInVipLevel`, so the edition's
 * choice of column is made in one place. The board check throws on a bad row, while the other
 * functions answer with a value or an empty optional.
 */
#include "data/economy/sign_in.h"

#include <fmt/core.h>

#include "data/bands.h"

namespace keel::data {
namespace {

const Listed listed{&Config_LoginDayReward, &Config_ExtraLoginDayReward, &Config_LuxurySign, &Config_ExtraLuxurySign,
                    &Config_SevenLogin,     &Config_SevenLoTest,         &Config_NewbieItem};

}  // namespace

std::optional<int> signInVipLevel(const SignInDay& day, const Edition& edition) {
  const int level = edition.language == "zh-tw" ? day.twVipLv : day.vipLv;
  if (level <= 0) return std::nullopt;
  return level;
}

Reward signInReward(const SignInDay& day, int vipLevel, const Edition& edition) {
  const std::optional<int> needed = signInVipLevel(day, edition);
  // Without a threshold the multiplier is 1, whatever `vTimes` holds.
  const std::int64_t multiplier = needed && vipLevel >= *needed ? day.vTimes : 1;
  return {day.type, day.itemId, day.num * multiplier};
}

template <class Day>
void checkSignInBoardDays(Rows<Day>& days, Tables&) {
  for (const Day& day : days) {
    if (day.id < 1 || day.id > kSignInBoardDays) {
      throw DataError(fmt::format("row {}: id: day {} has no cell on the board of {} days", days.keyOf(day), day.id,
                                  kSignInBoardDays));
    }
  }
}
// The template's body is in this source file while the header's tables take its address, so both
// instantiations must be made here for the program to link.
template void checkSignInBoardDays(Rows<SignInDay>&, Tables&);
template void checkSignInBoardDays(Rows<LuxurySignInDay>&, Tables&);

int signableSignInDays(const Rows<SignInDay>& days) {
  int signable = 0;
  while (signable < kSignInBoardDays && days.contains(signable + 1)) ++signable;
  // Stops at the first gap: with days 1 to 11 and 13 present, the answer is 11.
  return signable;
}

std::int64_t signInExtraCount(const SignInDay& day) { return std::int64_t{day.num} * (std::int64_t{day.vTimes} - 1); }

std::optional<Reward> luxurySignInReward(const LuxurySignInDay& day, std::int64_t goldRechargedToday) {
  if (goldRechargedToday < day.needMoney) return std::nullopt;
  return Reward{day.type, day.itemId, day.itemNum};
}

int luxuryDayOfRound(const Rows<LuxurySignInDay>& days, int counted) {
  const int round = static_cast<int>(days.size());
  // An empty table would otherwise make the remainder below divide by zero.
  if (counted <= 0 || round == 0) return 0;
  // Shifting to a count from 0 and back keeps a round's last day from becoming 0: with 30 days, 30
  // gives 30 and 31 gives 1.
  return (counted - 1) % round + 1;
}

std::vector<const OneTimeGift*> signInGiftsReached(const Rows<OneTimeGift>& gifts, int days) {
  return tiersReached(gifts, &OneTimeGift::id, days);
}

}  // namespace keel::data
