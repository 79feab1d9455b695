/*
 * Holds the rules of the season's rewards: the shop's chests, the guild and personal rewards, and
 * the captains and materials that its pages show. A guild claim runs from the member's post to a
 * column, and from the place and column to fixed reward tables. Progress and claimed flags come in
 * as arguments and nothing is stored, so the caller must pass current values. Places, columns and
 * chests count from 1 and are checked before they index an array.
 */
#include "data/economy/season.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/config/game_data.h"

namespace keel::data {
namespace {

const Listed listed{&Config_seasonTask};

}  // namespace

void SeasonTask::check() const {
  if (reward->size() > kSeasonTaskRewards) {
    throw DataError(
        fmt::format("reward: {} rewards, of which a task's row has slots for {}", reward->size(), kSeasonTaskRewards));
  }
}

double seasonDrawBarPercent(int draws) {
  // Draws are held to 0 to 30, so 15 gives 50 and 45 gives 100. Multiplying by 100.0 first keeps
  // the division from being an integer one.
  return std::clamp(draws, 0, kSeasonLastChestDraws) * 100.0 / kSeasonLastChestDraws;
}

std::vector<Reward> seasonDrawChestReward(int chest) {
  // The count is cast to int so that the comparison stays signed. Chest 1 is index 0 of the array.
  if (chest < 1 || chest > static_cast<int>(kSeasonDrawChests)) return {};
  return {{RewardType::Item, kSeasonDrawChestItems[static_cast<std::size_t>(chest - 1)], 1}};
}

bool seasonDrawChestOpens(int chest, int draws, bool opened) {
  // The range test has to come before the array is read; an unknown chest never opens.
  if (chest < 1 || chest > static_cast<int>(kSeasonDrawChests) || opened) return false;
  return draws >= kSeasonDrawChestCounts[static_cast<std::size_t>(chest - 1)];
}

std::string seasonCardChoiceHint(int choicesLeft) {
  if (choicesLeft <= 0) return "선택할 수 있는 선장 보상이 없습니다";
  return fmt::format("선장 한 명을 골라 확인을 누르세요 (남은 선택 {}회)", choicesLeft);
}

SeasonDrawPrices seasonDrawPrices(const GameData& game) { return {game.oneTimesNeedGold, game.tenTimesNeedGold}; }

// Free draws and card choices depend on both place and column, the chest item on the place alone
// and the number of chests on the column alone. Second place in column 3 gives 4 free draws, 1
// card choice and 1 chest 60042.
std::optional<SeasonGuildReward> seasonGuildReward(int place, int postColumn) {
  if (place < 1 || place > kSeasonPlaces || postColumn < 1 || postColumn > kSeasonPostColumns) return std::nullopt;
  // By place, then by column: the master's, the vice-master's, the members'.
  constexpr int kFreeDraws[kSeasonPlaces][kSeasonPostColumns] = {{10, 8, 5}, {8, 6, 4}, {6, 4, 3}};
  constexpr int kCardChoices[kSeasonPlaces][kSeasonPostColumns] = {{3, 2, 1}, {2, 1, 1}, {1, 1, 1}};
  constexpr int kChests[kSeasonPostColumns] = {3, 2, 1};
  const auto p = static_cast<std::size_t>(place - 1);
  const auto c = static_cast<std::size_t>(postColumn - 1);
  return SeasonGuildReward{kFreeDraws[p][c], kCardChoices[p][c], kSeasonPlaceChests[p], kChests[c]};
}

int seasonPersonalDraws(std::int64_t admiralsSurpassed) {
  if (admiralsSurpassed <= 0) return 0;
  // 99 surpassed give 0, 250 give 2 and 5000 give 10. The cap is applied in 64 bits, so the
  // narrowing to int cannot lose anything.
  return static_cast<int>(std::min<std::int64_t>(admiralsSurpassed / kSeasonAdmiralsPerDraw, kSeasonMostPersonalDraws));
}

bool seasonPersonalClaimable(std::int64_t admiralsSurpassed, bool claimed) {
  return !claimed && seasonPersonalDraws(admiralsSurpassed) > 0;
}

std::optional<SeasonGuildReward> seasonGuildClaim(const GameData& game, bool inGuild, int place, int post,
                                                  bool claimed) {
  if (!inGuild || claimed) return std::nullopt;
  // The post always maps to a column from 1 to 3, so here only a place outside 1 to 3 can still
  // give none.
  return seasonGuildReward(place, seasonPostColumn(game, post));
}

std::string seasonAwardRules() {
  return fmt::format(
      "시즌 동안 초월한 제독 {}명마다 {} 1회를 받으며, 최대 {}회까지 받을 수 있습니다.\n"
      "시즌이 끝나면 길드 순위 1~{}등의 길드원은 직위에 따라 {}, {}, 재료 보물상자 보상을 받습니다.",
      kSeasonAdmiralsPerDraw, kSeasonFreeDrawsWords, kSeasonMostPersonalDraws, kSeasonPlaces, kSeasonFreeDrawsWords,
      kSeasonCardChoicesWords);
}

int seasonPostColumn(const GameData& game, int post) {
  const GameData::Guild::Posts& posts = game.faction.position;
  if (post == posts.FACTION_MASTER) return 1;
  if (post == posts.FACTION_VICE_MASSES) return 2;
  return 3;
}

std::vector<const Item*> seasonChestContents(const Rows<Item>& items, const Item& chest, std::size_t count) {
  std::vector<const Item*> contents;
  for (const Item& item : items) {
    // Tested before adding, so a count of 0 gives an empty list.
    if (contents.size() == count) break;
    if (item.type == ItemKind::Material && item.type2 == 1 && item.quality == chest.quality) contents.push_back(&item);
  }
  return contents;
}

std::vector<const Hero*> seasonPreviewCaptains(const Rows<Hero>& captains, std::size_t count) {
  std::vector<const Hero*> shown;
  for (const Hero& captain : captains) {
    if (captain.isShow == 1) shown.push_back(&captain);
  }
  // Drops the oldest from the front: of 10 shown captains and a count of 4, the last 4 remain.
  // Without the size test, a short list would make the erase range end before its start.
  if (shown.size() > count) shown.erase(shown.begin(), shown.end() - static_cast<std::ptrdiff_t>(count));
  return shown;
}

std::vector<const Hero*> seasonFeaturedCaptains(const Rows<Hero>& captains) {
  return seasonPreviewCaptains(captains, kSeasonFeaturedCaptains);
}

}  // namespace keel::data
