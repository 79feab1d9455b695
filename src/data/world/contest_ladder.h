#pragma once

// The ranked ladder in five stages, from bronze to diamond. A season picks one group of rows from each of its tables.

#include "data/table.h"
#include "data/world/row_forms.h"

namespace keel::data {

struct Hero;

struct LadderSeason {
  int id;
  // The group of rows that the season takes from each of the other contest tables, by their `teamId`.
  int stageTeamId;
  int buffTeamId;
  int npcDiffTeamId;
  int dayRankTeamId;
  int upRankTeamId;
  int scoreTeamId;
  int freeTimes;                  ///< Free challenges a day.
  std::vector<int> buyTimesGold;  ///< The price of each challenge bought in a day.
  int cdTime;                     ///< The seconds between challenges.
  std::vector<int> clearCdMoney;  ///< The price of each skipping of that wait in a day.
  int winScore;                   ///< The score of a won challenge.
  int moubaiTimes;                ///< Homages a day.
  RewardSpec moubaiReward;        ///< What one homage pays.

  /// The price of the day's nth bought challenge, counted from 1; nothing beyond the list.
  std::optional<int> challengePrice(int nth) const;
  /// The price of the day's nth skipped wait, likewise.
  std::optional<int> clearCooldownPrice(int nth) const;
};
KEEL_FIELDS(LadderSeason, id, stageTeamId, buffTeamId, npcDiffTeamId, dayRankTeamId, upRankTeamId, scoreTeamId,
            freeTimes, buyTimesGold, cdTime, clearCdMoney, winScore, moubaiTimes, moubaiReward);

inline constexpr Table<LadderSeason> Config_CompetPeriod{"Config_CompetPeriod", &LadderSeason::id};

/// A row that belongs to one stage of one group.
struct LadderRow {
  int id;
  int teamId;
  int stageId;  ///< From 1, the lowest.
};

// Stages and their rules.

/// The bonus of a band of a stage's top ranks. The battle engine gives the kinds their meaning.
struct LadderBonus {
  int firstRank;
  int lastRank;
  int kind;
  int variant;
  double value;  ///< 0.3 is 30%.
};

/// "1|1|3_1_0.3;2|2|3_1_0.25"; "" and "-1" are none.
std::vector<LadderBonus> parseLadderBonuses(std::string_view text);
/// A bonus as its badge reads it: its value as a signed share in hundredths, "+30%" for 0.3.
std::string ladderBonusText(const LadderBonus& bonus);

struct LadderStage : LadderRow {
  std::string name;
  int battleFieldId;
  int initNpcLv;     ///< The level at which its NPCs start, a key of Config_CompetHeroLv.
  int npcLv;         ///< The step by which their levels rise.
  double stageDiff;  ///< A difficulty factor, from 0.6 on the lowest stage to 1 on the highest.
  int perNum;        ///< Its head count.
  int rank;          ///< How many ranks its ladder has.
  int score;         ///< The score needed to advance; 0 on the last stage.
  Encoded<parseLadderBonuses> stageBuffer;
  std::vector<int> npcStr;  ///< The fleet to beat in order to advance, closed by -1.
  std::string talk;         ///< A line of the stage's text.

  const LadderBonus* bonusOf(int heldRank) const;
  std::vector<int> advancementFleet() const { return idsOf(npcStr); }
  bool mayAdvance(int playerScore) const { return score > 0 && playerScore >= score; }
};
KEEL_FIELDS(LadderStage, id, teamId, stageId, name, battleFieldId, initNpcLv, npcLv, stageDiff, perNum, rank, score,
            stageBuffer, npcStr, talk);

inline constexpr Table<LadderStage> Config_CompetStage{"Config_CompetStage", &LadderStage::id};

/// A season's stages, the lowest first.
std::vector<const LadderStage*> ladderStages(const Rows<LadderStage>& stages, const LadderSeason& season);
const LadderStage* ladderStage(const Rows<LadderStage>& stages, const LadderSeason& season, int stageId);

/// Who may not be fielded on a stage. -1 bars nobody.
struct LadderRule : LadderRow {
  std::vector<int> forbidJob;
  std::vector<int> forbidCountry;
  int forbidSex;
  std::vector<int> forbidHeroStr;
  std::string skillStr;  ///< Skills tied to the stage; "-1" for none.

  bool bars(const Hero& captain) const;
};
KEEL_FIELDS(LadderRule, id, teamId, stageId, forbidJob, forbidCountry, forbidSex, forbidHeroStr, skillStr);

inline constexpr Table<LadderRule> Config_CompetBuff{"Config_CompetBuff", &LadderRule::id};

const LadderRule* ladderRule(const Rows<LadderRule>& rules, const LadderSeason& season, int stageId);

// Opponents.

/// The NPCs that hold a band of a stage's ranks.
struct LadderNpcBand : LadderRow {
  int minRank;
  int maxRank;
  IntList npcIds;
  double lv;  ///< A factor of their level.
  int potential;
  int showLv;  ///< How their level is displayed.
};
KEEL_FIELDS(LadderNpcBand, id, teamId, stageId, minRank, maxRank, npcIds, lv, potential, showLv);

inline constexpr Table<LadderNpcBand> Config_CompetNpcDiff{"Config_CompetNpcDiff", &LadderNpcBand::id};

const LadderNpcBand* ladderNpcBand(const Rows<LadderNpcBand>& bands, const LadderSeason& season, int stageId, int rank);

/// Read with `npcStrengthAt`.
struct LadderNpcStrength {
  int lv;
  int strengLv;

  std::array<int, 1> tiers() const { return {strengLv}; }
};
KEEL_FIELDS(LadderNpcStrength, lv, strengLv);

inline constexpr Table<LadderNpcStrength> Config_CompetHeroLv{"Config_CompetHeroLv", &LadderNpcStrength::lv};

/// The skill levels of a captain built as an NPC at a rank and star; -1 leaves a slot without a level.
struct LadderCaptainBuild {
  int id;
  int heroId;
  int rank;
  int star;
  int skillLv1;
  int skillLv2;
  int skillLv3;
  int skillLv4;
};
KEEL_FIELDS(LadderCaptainBuild, id, heroId, rank, star, skillLv1, skillLv2, skillLv3, skillLv4);

inline constexpr Table<LadderCaptainBuild> Config_CompetHero{"Config_CompetHero", &LadderCaptainBuild::id};

const LadderCaptainBuild* ladderCaptainBuild(const Rows<LadderCaptainBuild>& builds, int heroId, int rank, int star);

// Rewards.

struct LadderScoreStep {
  int id;
  int teamId;
  int score;
  RewardSpec rewards;
};
KEEL_FIELDS(LadderScoreStep, id, teamId, score, rewards);

inline constexpr Table<LadderScoreStep> Config_CompetScoreRewards{"Config_CompetScoreRewards", &LadderScoreStep::id};

/// A season's score steps, the lowest first.
std::vector<const LadderScoreStep*> ladderScoreSteps(const Rows<LadderScoreStep>& steps, const LadderSeason& season);
std::vector<const LadderScoreStep*> ladderStepsEarned(const Rows<LadderScoreStep>& steps, const LadderSeason& season,
                                                      int score);

struct LadderDailyReward : LadderRow {
  int rank;  ///< The band's last rank; 999999 takes in every worse one.
  RewardSpec reward;
};
KEEL_FIELDS(LadderDailyReward, id, teamId, stageId, rank, reward);

inline constexpr Table<LadderDailyReward> Config_CompetDayRankRewards{"Config_CompetDayRankRewards",
                                                                      &LadderDailyReward::id};

const LadderDailyReward* ladderDailyReward(const Rows<LadderDailyReward>& bands, const LadderSeason& season,
                                           int stageId, int rank);

struct LadderClimbBand : LadderRow {
  int startRank;
  int endRank;
  int reward;  ///< For climbing into the band's ranks.
};
KEEL_FIELDS(LadderClimbBand, id, teamId, stageId, startRank, endRank, reward);

inline constexpr Table<LadderClimbBand> Config_CompetUpRankRewards{"Config_CompetUpRankRewards", &LadderClimbBand::id};

const LadderClimbBand* ladderClimbBand(const Rows<LadderClimbBand>& bands, const LadderSeason& season, int stageId,
                                       int rank);

}  // namespace keel::data
