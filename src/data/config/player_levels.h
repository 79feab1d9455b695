#pragma once

#include <string>

#include "data/reward.h"
#include "data/table.h"

namespace keel::data {

struct PlayerLevel {
  int lv;
  int exp;  ///< The experience needed to rise to this level from the one below.
  int baseAcqExp;
  int barn;              ///< How much food can be stored.
  int buyCopper;         ///< The silver that one purchase at the bank brings.
  int buyFood;           ///< The food that one purchase at the bank brings.
  int artisanDropId;     ///< The drop group of the smithy that sells training materials.
  RewardSpec rewardStr;  ///< The reward for reaching this level.
};
KEEL_FIELDS(PlayerLevel, lv, exp, baseAcqExp, barn, buyCopper, buyFood, artisanDropId, rewardStr);

inline constexpr Table<PlayerLevel> Config_PlayerExp{"Config_PlayerExp", &PlayerLevel::lv};

/// The experience rate of a band of player levels.
struct ExpRateBand {
  int id;
  int minLv;
  int maxLv;
  int rate;
};
KEEL_FIELDS(ExpRateBand, id, minLv, maxLv, rate);

inline constexpr Table<ExpRateBand> Config_ExpAddRate{"Config_ExpAddRate", &ExpRateBand::id};

const ExpRateBand* expRateBand(const Rows<ExpRateBand>& bands, int playerLv);

/// How the world bonus's bands pay, in the profile page's words, a band at a time in key order, each by how far the
/// world level stands above the player's: "월드 레벨이 나의 레벨보다 1~5 높으면 20%, 6~10 높으면 40%의 추가 경험치를
/// 받습니다." A band of one level reads that level alone. Empty where the table has no band.
std::string worldBonusLine(const Rows<ExpRateBand>& bands);

}  // namespace keel::data
