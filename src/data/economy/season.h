#pragma once

// The season. The player's progress on its tasks, its draws and its rankings are the server's.

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/captain/heroes.h"
#include "data/config/items.h"
#include "data/reward.h"
#include "data/table.h"

namespace keel::data {

struct GameData;

/// How long a season runs: four weeks, from the day that it opens. The explanation page's banner counts down what is
/// left of it, in days and hours.
inline constexpr std::chrono::seconds kSeasonLength = std::chrono::days{28};

/// A task of the season, a row of its task page: what it asks, what it pays and the item that its "오픈" slot shows.
/// How far the player has come on it, and whether its reward is claimed, are the server's.
struct SeasonTask {
  int id;              ///< The page lists the tasks in the order of their keys.
  std::string title;   ///< The title line.
  std::string target;  ///< The goal, which the row writes after "목표: ".
  RewardSpec reward;   ///< At most three rewards, one a slot.
  int itemId;          ///< The item of the "오픈" slot, a row of Config_Item; 0 for none, and the slot stays empty.

  void check() const;
};
KEEL_FIELDS(SeasonTask, id, title, target, reward, itemId);

inline constexpr Table<SeasonTask> Config_seasonTask{"Config_seasonTask", &SeasonTask::id};

/// The reward slots of a task's row.
inline constexpr std::size_t kSeasonTaskRewards = 3;

/// The draws that earn the last chest of the season's shop.
inline constexpr int kSeasonLastChestDraws = 30;

/// How far the shop's bar is filled after a number of draws in the season.
double seasonDrawBarPercent(int draws);

/// The shop's four chests, which the season's draws open: the draws that each needs, as its label reads, and what it
/// holds, one material chest of the items table each, from the elementary to the special, for the shop's reward table
/// ships without rows.
inline constexpr std::size_t kSeasonDrawChests = 4;
inline constexpr std::array<int, kSeasonDrawChests> kSeasonDrawChestCounts = {5, 10, 20, kSeasonLastChestDraws};
inline constexpr std::array<int, kSeasonDrawChests> kSeasonDrawChestItems = {60040, 60041, 60042, 60043};
/// What chest `chest` (1 to 4) pays; nothing past the four.
std::vector<Reward> seasonDrawChestReward(int chest);
/// A chest opens once, when the season's draws reach its count.
bool seasonDrawChestOpens(int chest, int draws, bool opened);

/// The hint of the captain choice panel: the choices left, or that none is.
std::string seasonCardChoiceHint(int choicesLeft);

/// The gold that the season shop's single and ten draws cost. Its draw tables ship without rows, so the tavern's gold
/// draws' prices stand for them.
struct SeasonDrawPrices {
  int single;
  int ten;
};
SeasonDrawPrices seasonDrawPrices(const GameData& game);

/// The season's notes, under the explanation page's heading: what the page's sections give.
inline constexpr std::string_view kSeasonNotes =
    "시즌이 끝나면 길드 순위와 직위에 따라 아래 보상 내용의 보상을 받습니다. 시즌 동안 상점에서 뽑기를 할수록 누적 "
    "보상 상자를 열 수 있습니다.";

/// The season's guild rewards, which its reward table ships without rows to give: what a guild's place in the season's
/// ranking, 1 to 3, pays each of its members by the column of the member's post: 1 the master's, 2 the vice-master's,
/// 3 the members', which is that of every post below them. Free single draws and season card choices are spent in the
/// season's shop; the chest is one of the material chests of the items table, the best for the first place.
struct SeasonGuildReward {
  int freeDraws;
  int cardChoices;
  int chest;  ///< An item of Config_Item.
  int chests;
};
inline constexpr int kSeasonPlaces = 3;
inline constexpr int kSeasonPostColumns = 3;
/// The material chests that the places pay, the first place's first: the special, the advanced and the intermediate.
inline constexpr std::array<int, kSeasonPlaces> kSeasonPlaceChests = {60043, 60042, 60041};
/// What a place pays a column's members; none past the three places or the three columns.
std::optional<SeasonGuildReward> seasonGuildReward(int place, int postColumn);
/// The column whose rewards a guild post takes: 1 the master's, 2 the vice-master's, 3 that of every post below them.
int seasonPostColumn(const GameData& game, int post);
/// The words under the first two rewards' slots, as the reward table names them; the chest is named by its item.
inline constexpr std::string_view kSeasonFreeDrawsWords = "무료 뽑기횟수";
inline constexpr std::string_view kSeasonCardChoicesWords = "시즌 카드 선택";

/// The personal season reward: free single draws of the season's shop, one for every hundred admirals that the player
/// has surpassed in the season, up to ten; none short of the first hundred.
inline constexpr int kSeasonAdmiralsPerDraw = 100;
inline constexpr int kSeasonMostPersonalDraws = 10;
int seasonPersonalDraws(std::int64_t admiralsSurpassed);
/// The personal reward can be claimed once a season, while it pays a draw.
bool seasonPersonalClaimable(std::int64_t admiralsSurpassed, bool claimed);
/// What a member's guild reward pays for the guild's place and the member's post: none for a player in no guild, or
/// once it is claimed.
std::optional<SeasonGuildReward> seasonGuildClaim(const GameData& game, bool inGuild, int place, int post,
                                                  bool claimed);
/// The awards page's explanation: how the personal reward is given, then the guild rewards.
std::string seasonAwardRules();

/// What a material chest is shown to hold: the materials (of the material kind, sub-kind 1) of the chest's own
/// quality, the first `count` of them in key order.
std::vector<const Item*> seasonChestContents(const Rows<Item>& items, const Item& chest, std::size_t count = 4);

/// The captains that the season's preview brings: the newest captains of the tables, the last `count` of those that
/// the tables show (`isShow` 1), in key order.
std::vector<const Hero*> seasonPreviewCaptains(const Rows<Hero>& captains, std::size_t count = 4);

/// The captains that the season's draw features on the shop's three cards, for its shop tables ship without rows: the
/// newest three of the season's preview captains, in key order.
std::vector<const Hero*> seasonFeaturedCaptains(const Rows<Hero>& captains);
inline constexpr std::size_t kSeasonFeaturedCaptains = 3;

}  // namespace keel::data
