/*
 * Decides whether an exchange can be made and which captain a book is about, both by reading
 * reward lists entry by entry.
 */
#include "data/world/adventure_book.h"

#include "data/captain/heroes.h"
#include "data/saturated.h"

namespace keel::data {
namespace {

const Listed listed{&Config_Shenjiang, &Config_ShenjiangChallenge, &Config_ShenjiangExchange, &Config_ShenjiangLogin,
                    &Config_ShenjiangMission};

/// How much of one resource or item a list holds.
std::int64_t amountIn(const std::vector<Reward>& list, const Reward& kind) {
  std::int64_t amount = 0;
  for (const Reward& entry : list) {
    if (entry.type == kind.type && entry.id == kind.id) addTo(amount, entry.count);
  }
  return amount;
}

}  // namespace

bool AdventureExchange::canBeMade(int made, const std::vector<Reward>& owned) const {
  // Both sides are summed, so a cost split into 3 and 4 of one item needs 7 owned; checked singly,
  // each entry would pass with 5.
  const auto isCovered = [&](const Reward& cost) { return amountIn(owned, cost) >= amountIn(*needItems, cost); };
  return timesLeft(made) > 0 && std::ranges::all_of(*needItems, isCovered);
}

const Hero* captainOfBook(const Rows<AdventureExchange>& exchanges, const Rows<Hero>& captains, int bookId) {
  for (const AdventureExchange* exchange : entriesOfBook(exchanges, bookId)) {
    for (const Reward& made : *exchange->rewards) {
      // Ids are comparable only within a type; another type's id could equal a needSoul by chance.
      if (made.type != RewardType::Item) continue;
      for (const Hero& captain : captains) {
        if (captain.needSoul == made.id) return &captain;
      }
    }
  }
  return nullptr;
}

}  // namespace keel::data
