#pragma once

// Practice: three attributes that a guild member raises with silver and merit.

#include "data/table.h"

namespace keel::data {

struct Practice {
  int id;
  std::string name;
  int skillId;  ///< The formula of its bonus, computed at the practice level.

  // What one practice takes and gives.
  int needSilver;
  int needExploit;  ///< Merit points.
  int acqExp;
};
KEEL_FIELDS(Practice, id, name, skillId, needSilver, needExploit, acqExp);

inline constexpr Table<Practice> Config_Practice{"Config_Practice", &Practice::id};

struct PracticeLevel {
  int id;
  int lv;
  int exp;
  int needFactionLv;  ///< The guild level needed.
  int needPlayerLv;
  int type;
};
KEEL_FIELDS(PracticeLevel, id, lv, exp, needFactionLv, needPlayerLv, type);

inline constexpr Table<PracticeLevel> Config_PracLv{"Config_PracLv", &PracticeLevel::id};

const PracticeLevel* practiceLevel(const Rows<PracticeLevel>& levels, int lv);

}  // namespace keel::data
