#pragma once

// The item slot and the reward popups, filled from rewards.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "app/filling/captains.h"
#include "app/preview.h"
#include "app/sample.h"
#include "data/reward.h"

namespace keel::app {

using Rewards = std::span<const data::Reward>;

/// How a reward is shown. An item or a captain without a row has its picture, but no words.
struct RewardLook {
  std::string picture;
  std::string name;
  std::string description;
  int quality = 1;
  bool fragment = false;
};

RewardLook lookOfReward(data::Tables& tables, const data::Reward& reward);

/// Fills an instance of "ui/common/Icon".
void fillSlot(Preview& preview, scene::Node& slot, const data::Reward& reward);
/// Shows a quality on a frame and its backing, those of an item slot or of anything framed as one:
/// "common2_icon<N>.png" over the picture and "common_quality_<N>.png" under it.
void showQuality(scene::ImageNode& frame, scene::ImageNode& backing, int quality);
/// How the admiral's experience shows where it is paid beside other rewards. No reward type and no table picture
/// stand for it, so it takes the art of the word experience that the battle result sets beside the admiral's
/// experience bar, narrowed to the slot's square, and the language table's word for experience.
RewardLook lookOfAdmiralExperience(data::Tables& tables);
/// Fills an instance of "ui/common/Icon" with an amount of the admiral's experience.
void fillAdmiralExperienceSlot(Preview& preview, scene::Node& slot, std::int64_t amount);
/// Fills an instance of "ui/common/Icon" with something that no reward type stands for, in a look of its own.
void fillSlotWith(scene::Node& slot, const RewardLook& look, std::int64_t count);
/// Fills an instance of "ui/common/Icon" with the activity points that a daily quest pays. Nor do they have a reward
/// type or a table picture: the slot wears the art of the words activity points that the quest screen's points bar
/// shows, narrowed to the slot's square.
void fillActivityPointsSlot(scene::Node& slot, std::int64_t points);
/// Fills an instance of "ui/common/Icon" with an amount of the player's merit, which has no reward type either: the
/// slot wears the merit picture that the guild's screens set beside the player's merit, and the word that they label
/// it with.
void fillMeritSlot(scene::Node& slot, std::int64_t merit);
/// What a claim pays: rewards of the reward types and, after them, the admiral's experience and the activity points,
/// which have none. Each amount above zero takes a slot of its own, in that order, wherever the payment shows: on the
/// row that offers it and in the popup that its claim opens.
struct Payment {
  std::vector<data::Reward> rewards;
  std::int64_t admiralExperience = 0;
  std::int64_t activityPoints = 0;
};
/// How many slots a payment takes.
std::size_t slotsOf(const Payment& paid);
/// Fills an instance of "ui/common/Icon" with a payment's slot, counted from 0.
void fillSlot(Preview& preview, scene::Node& slot, const Payment& paid, std::size_t index);
/// How much of a reward's kind the sample player holds; none for a kind that the sample does not count.
std::optional<std::int64_t> heldCount(const Sample& sample, const data::Reward& reward);

/// Opens the captain's preview window (`ui/common/HeroInfo1`) on a captain of the captains' table, held or not. A
/// captain of another side (a gate's enemy) shows as that side holds him, at his own stars and grade, and not as owned.
void openCaptainPreview(Preview& preview, int captain, std::optional<HeldAs> foreign = std::nullopt);
/// A filled slot tells what it holds when tapped, as the reward popup's do: a captain's opens his preview window, any
/// other the item box.
void explainOnTap(Preview& preview, scene::Node& slot, const data::Reward& reward);

/// Fills "ui/common/ItemInfo" or "ui/common/ItemInfoSimple", with the count that the player holds.
void fillItemInfo(Preview& preview, scene::Node& box, const data::Reward& reward);

/// Opens the full reward popup over any screen, under the connecting overlay and the message box. Its slots stand in
/// the rewards' order, and a tap on one tells what it holds.
scene::Node& showRewards(Preview& preview, Rewards rewards);
/// The same on a payment. The slots of the experience and the activity points tell nothing more on a tap: no table
/// describes them.
scene::Node& showPayment(Preview& preview, const Payment& paid);

/// Opens the small reward popup on the rewards, in the same order; a tap anywhere on it closes it.
scene::Node& showFewRewards(Preview& preview, Rewards rewards);

void fillRewardPopup(Preview& preview, scene::Node& popup, Rewards rewards);
void fillPaymentPopup(Preview& preview, scene::Node& popup, const Payment& paid);
/// Lays named slots out in a node's box, in centred rows that scroll if there are too many.
void fillRewardArea(Preview& preview, scene::Node& area, Rewards rewards);
void fillPaymentArea(Preview& preview, scene::Node& area, const Payment& paid);
/// Names the chest on "ui/common/RewardBox" and lays what it holds in its frame under the name, scrolling where the
/// contents run past it; a box filled again shows only its new contents.
void fillChestBox(Preview& preview, scene::Node& box, std::string_view name, Rewards contents);
/// Fills the popup's two rows of five and hides the slots left over. More than five in a row throw DataError, which
/// names the first reward without a place: "first-clear reward 6 of 7: the popup has places for 5".
void fillFirstClearPopup(Preview& preview, scene::Node& popup, Rewards firstClear, Rewards regular);
/// Fills the three slots of "ui/common/LevelUp", as far as there are gifts; more than three throw, as above.
void fillLevelUpGifts(Preview& preview, scene::Node& popup, Rewards gifts);
/// Shows the new level on "ui/common/LevelUp" and, in its three rows, the next features to open from that level on:
/// one that opens at the level itself says so, the others name their level in the group's own words. A tip moves
/// right of a long title. Rows left over are hidden.
void fillLevelUpFeatures(Preview& preview, scene::Node& popup, int level);

}  // namespace keel::app
