#pragma once

// The player's talent tree, and the prices of a captain's talent steps.

#include <map>

#include "data/encoded.h"
#include "data/table.h"

namespace keel::data {

/// What one level of a talent adds to its effect.
struct TalentAmount {
  int mode;  ///< 1 or 2.
  double perLevel;
};

struct TalentPrerequisite {
  int talentId;
  int lv;
};

/// "2_50"
TalentAmount parseTalentAmount(std::string_view text);
/// "3_10"
TalentPrerequisite parseTalentPrerequisite(std::string_view text);

struct PlayerTalent {
  int id;
  std::string name;
  std::string note;  ///< One line on its effect.
  std::string desc;  ///< Its grade label.
  int iconId;
  int type;  ///< The code of the effect that it feeds.
  Encoded<parseTalentAmount> data;
  int maxLv;
  int upNeedPoint;  ///< The talent points that a level costs.
  int needPlayerLv;
  int needPushPoint;  ///< The points that must be spent in the tree already.
  Encoded<parseList<parseTalentPrerequisite>> needTalents;
  int rank;
  int showType;
};
KEEL_FIELDS(PlayerTalent, id, name, note, desc, iconId, type, data, maxLv, upNeedPoint, needPlayerLv, needPushPoint,
            needTalents, rank, showType);

inline constexpr Table<PlayerTalent> Config_Talent{"Config_Talent", &PlayerTalent::id};

/// How far a player has come in the tree.
struct TalentTreeState {
  int playerLv = 1;
  int freePoints = 0;
  int spentPoints = 0;
  std::map<int, int> levels;  ///< By talent id; one that is absent is at level 0.
};

bool canRaiseTalent(const PlayerTalent& talent, const TalentTreeState& tree);

/// The type of the talents that shorten the wait for the tavern's free general draw.
inline constexpr int kGeneralDrawWaitTalent = 16;

/// The wait for the tavern's free general draw, in minutes, under the player's talent levels (by talent key; one absent
/// is at level 0): each talent of that type held takes its amount once a level, a share of the constant wait in percent
/// in mode 2 and minutes in mode 1, rounded down to whole minutes; the wait goes no lower than 0. A level past the
/// talent's last counts as its last.
int generalDrawWait(const Rows<PlayerTalent>& talents, const std::map<int, int>& levels, int constantMinutes);

/// The type of the talents that raise the silver that trade routes earn.
inline constexpr int kSilverIncomeTalent = 7;

/// What the player's talents of one type add to an income, in percent, under the player's talent levels (by talent
/// key; one absent is at level 0): each such talent in mode 2 adds its amount once a level, a level past its last
/// counting as its last. A talent in mode 1 adds a flat amount, which is no share of an income, and so adds nothing
/// here.
double talentIncomePercent(const Rows<PlayerTalent>& talents, const std::map<int, int>& levels, int type);

/// The price of one of a captain's 99 talent steps.
struct TalentStepCost {
  int lv;  ///< The step.
  int costSilver;
  int costSoul;  ///< The captain's own fragments.
};
KEEL_FIELDS(TalentStepCost, lv, costSilver, costSoul);

inline constexpr Table<TalentStepCost> Config_TalentCost{"Config_TalentCost", &TalentStepCost::lv};

/// A placeholder that start-up does not load: no talent effect is tabulated.
struct TalentEffects {
  std::vector<int> talent;
};
KEEL_FIELDS(TalentEffects, talent);

inline constexpr Document<TalentEffects> Config_TalentEffect{"Config_TalentEffect"};

}  // namespace keel::data
