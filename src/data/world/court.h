#pragma once

// The royal court, held by the guild that wins the royal city. It has five offices; office 1 is the king.

#include <array>
#include <optional>
#include <string>

#include "data/config/items.h"
#include "data/reward.h"
#include "data/table.h"

namespace keel::data {

struct CourtTitle {
  int job;
  std::string title;
};
KEEL_FIELDS(CourtTitle, job, title);

inline constexpr Table<CourtTitle> Config_PalaceTitle{"Config_PalaceTitle", &CourtTitle::job};

struct CourtSalary {
  int job;
  RewardSpec rewards;  ///< Granted daily.
};
KEEL_FIELDS(CourtSalary, job, rewards);

inline constexpr Table<CourtSalary> Config_PalaceBaiguan{"Config_PalaceBaiguan", &CourtSalary::job};

/// The court's settings, all in row 1.
struct CourtSettings {
  int id;
  RewardSpec emperorRewards;   ///< The king's reward.
  int visitEmperorDropId;      ///< The drop group of an audience with the king.
  int visitMaxNum;             ///< The most audiences counted.
  std::vector<int> yufuMoney;  ///< The rising amounts of the royal treasury.
};
KEEL_FIELDS(CourtSettings, id, emperorRewards, visitEmperorDropId, visitMaxNum, yufuMoney);

inline constexpr Table<CourtSettings> Config_PalacePeriod{"Config_PalacePeriod", &CourtSettings::id};

struct CourtLevel {
  int lv;
  int exp;
  int money;
};
KEEL_FIELDS(CourtLevel, lv, exp, money);

inline constexpr Table<CourtLevel> Config_PalaceExpMoney{"Config_PalaceExpMoney", &CourtLevel::lv};

/// The experience of a level by the rule that the table follows: it rises by one and a half a level up to level 7,
/// and from there by one and a half every two levels, rounded up.
int courtLevelExp(int lv);

/// One of the royal treasury's goods: a pack of a rare captain's fragments, priced in the royal coin, that may be
/// bought a number of times until the goods are reset.
struct TreasuryGoods {
  int itemId;
  int count;        ///< Fragments in a pack.
  long long price;  ///< Royal coins a pack.
  int limit;        ///< Packs that may be bought until the next reset.
  bool operator==(const TreasuryGoods&) const = default;
};

/// The treasury's cells, two rows of four.
inline constexpr int kTreasuryCells = 8;

/// The goods on offer after a number of the day's resets. The treasury sells the fragments of the rare captains (those
/// of quality 5 and above), ten a pack, at 400 coins a step of quality, rarer ones fewer times: 7 less the quality, at
/// least once. The day begins with the first eight by id, and each reset brings the next eight, round again past the
/// last; with fewer than eight, each shows once.
std::vector<TreasuryGoods> treasuryGoods(const Rows<Item>& items, int resets);

/// What the grant popup shows to the holder of an office.
struct CourtGrant {
  std::string title;
  std::vector<Reward> rewards;
};

/// Nothing for an admiral without an office.
std::optional<CourtGrant> courtGrantOf(Tables& tables, int job);

/// The rebel guilds that the king may name in a day. His order's confirmation counts those left of them, "확인 2/2"
/// before the day's first; none left, it names none. No table holds the number: it is the client's own.
inline constexpr int kRebelNamingsPerDay = 2;

/// How long a rebel guild stays named once the king names it: a day. No table holds it: it is the client's own.
inline constexpr int kRebelDesignationHours = 24;

/// The time left of a designation made some seconds ago, "21:30:00", down to "00:00:00" once it is over.
std::string rebelDesignationLeft(std::int64_t secondsSinceNamed);

/// The seats from which the royal city contest is watched, from the box: the VIP box, then the three stands, "일반석",
/// "고급석" and "특별석". A seat further up pays more experience while the contest runs, and a stand further up has
/// fewer places; the box is let by VIP level, not by places. No table holds them: they are the client's own.
struct SpectatorSeat {
  int rateTenths;  ///< The experience while watching, in tenths of the ordinary rate: 12 is 1.2 times.
  int places;      ///< The places of a stand; 0 for the box, which is not counted.
};
inline constexpr std::array<SpectatorSeat, 4> kSpectatorSeats = {{{20, 0}, {12, 20}, {15, 15}, {18, 10}}};

/// A seat's experience line, "1.2배 경험치", "2.0배 경험치".
std::string spectatorRateText(int seat);

/// A stand's count, places taken over places, "6/20": the others seated there and the player, if seated there.
std::string standCountText(int stand, int others, bool seated);

/// Whether a stand has a place for the player that pays more than the seat watched from (none: nothing), which its red
/// dot marks: a better seat to move to.
bool standWorthTaking(int stand, int others, std::optional<int> watched);

}  // namespace keel::data
