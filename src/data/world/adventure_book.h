#pragma once

// Events bound to one captain each, whose challenges, exchanges, login days and tasks all pay that captain's fragments.

#include <array>
#include <concepts>

#include "data/table.h"
#include "data/world/row_forms.h"

namespace keel::data {

struct Hero;

struct AdventureBook {
  int id;
  std::string name;
  int needLv;

  bool isOpenAt(int playerLv) const { return playerLv >= needLv; }
};
KEEL_FIELDS(AdventureBook, id, name, needLv);

inline constexpr Table<AdventureBook> Config_Shenjiang{"Config_Shenjiang", &AdventureBook::id};

/// What the rows on a book's four pages have in common.
struct AdventureEntry {
  int id;
  int teamId;  ///< The book.
  RewardSpec rewards;
};

/// A book's rows of one of the four tables, in key order.
template <std::derived_from<AdventureEntry> Entry>
std::vector<const Entry*> entriesOfBook(const Rows<Entry>& entries, int bookId) {
  return entries.where(&AdventureEntry::teamId, bookId);
}

struct AdventureChallenge : AdventureEntry {
  int instId;  ///< The stage fought, a key of Config_InstanceData.
  std::string desc;
  std::vector<int> country;  ///< The camps admitted.

  bool admits(int camp) const { return listHolds(country, camp); }
};
KEEL_FIELDS(AdventureChallenge, id, teamId, instId, desc, rewards, country);

inline constexpr Table<AdventureChallenge> Config_ShenjiangChallenge{"Config_ShenjiangChallenge",
                                                                     &AdventureChallenge::id};

struct AdventureExchange : AdventureEntry {
  RewardSpec needItems;  ///< What the player gives.
  int times;             ///< How often it may be made.

  int timesLeft(int made) const { return std::max(0, times - made); }
  /// Whether one more can be made by a player who owns these amounts.
  bool canBeMade(int made, const std::vector<Reward>& owned) const;
};
KEEL_FIELDS(AdventureExchange, id, teamId, needItems, rewards, times);

inline constexpr Table<AdventureExchange> Config_ShenjiangExchange{"Config_ShenjiangExchange", &AdventureExchange::id};

/// The captain that a book is built around: the one whose fragments its exchanges make, by the first exchange of the
/// book, in key order, that makes a captain's; none where none does.
const Hero* captainOfBook(const Rows<AdventureExchange>& exchanges, const Rows<Hero>& captains, int bookId);

struct AdventureLoginDay : AdventureEntry {
  int day;
};
KEEL_FIELDS(AdventureLoginDay, id, teamId, day, rewards);

inline constexpr Table<AdventureLoginDay> Config_ShenjiangLogin{"Config_ShenjiangLogin", &AdventureLoginDay::id};

/// What a task counts.
enum class AdventureTaskType : int { PortWarKills = 1, MopUps = 2, FiftyDraws = 3, GoldRecharged = 4, GoldSpent = 5 };
constexpr std::array<AdventureTaskType, 5> membersOf(AdventureTaskType) {
  return {AdventureTaskType::PortWarKills, AdventureTaskType::MopUps, AdventureTaskType::FiftyDraws,
          AdventureTaskType::GoldRecharged, AdventureTaskType::GoldSpent};
}

struct AdventureTask : AdventureEntry {
  AdventureTaskType type;
  int condition;  ///< The count or amount to reach.
  std::string desc;
  std::string switch_;  ///< The navigation key of the screen that it leads to; "-1" for none.

  bool isComplete(std::int64_t counted) const { return counted >= condition; }
};
KEEL_FIELDS(AdventureTask, id, teamId, type, condition, desc, switch_, rewards);

inline constexpr Table<AdventureTask> Config_ShenjiangMission{"Config_ShenjiangMission", &AdventureTask::id};

}  // namespace keel::data
