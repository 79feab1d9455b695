#pragma once

// The guild constellation event: each constellation sets one task, whose points reach its eight stages and a ranking.

#include "data/reward.h"
#include "data/table.h"

namespace keel::data {

struct Constellation {
  int id;
  std::string name;
  int type;          ///< The kind of task: 1 spend food, 2 defeat fleets, 3 buy, 4 spend silver, 5 gain fragments.
  std::string desc;  ///< The task as shown.
  IntList score;     ///< The parameters by which the server scores the task.
  std::string pic;   ///< A word that names the constellation's picture.
};
KEEL_FIELDS(Constellation, id, name, type, desc, score, pic);

inline constexpr Table<Constellation> Config_FactionStar{"Config_FactionStar", &Constellation::id};

struct ConstellationStage {
  int id;
  int starId;  ///< Its constellation.
  int level;
  int needScore;
  RewardSpec acqItems;
};
KEEL_FIELDS(ConstellationStage, id, starId, level, needScore, acqItems);

/// The stages of a constellation: the stars of its page, a level each.
inline constexpr int kConstellationStages = 8;

/// Refuses a stage whose level has no star on the page, 1 to 8: it would be counted and paid unseen.
void checkConstellationStages(Rows<ConstellationStage>& stages, Tables&);
inline constexpr Table<ConstellationStage> Config_FactionStarReward{"Config_FactionStarReward", &ConstellationStage::id,
                                                                    checkConstellationStages};

/// A constellation's stages, the first stage first.
std::vector<const ConstellationStage*> constellationStages(const Rows<ConstellationStage>& stages, int starId);
/// The highest stage that the points reach; null below the first.
const ConstellationStage* constellationStageReached(const Rows<ConstellationStage>& stages, int starId, int points);
/// The stage that can be claimed now, if any: the one after the last level claimed (0 for none yet), once reached.
const ConstellationStage* claimableConstellationStage(const Rows<ConstellationStage>& stages, int starId, int points,
                                                      int lastClaimed);

struct ConstellationBand {
  int id;            ///< Its first rank.
  int maxId;         ///< Its last rank; 9999999 for no upper end.
  std::string rank;  ///< The label, shown with its blanks.
  RewardSpec reward;
};
KEEL_FIELDS(ConstellationBand, id, maxId, rank, reward);

inline constexpr Table<ConstellationBand> Config_FactionStarRank{"Config_FactionStarRank", &ConstellationBand::id};

const ConstellationBand* constellationBand(const Rows<ConstellationBand>& bands, int rank);

/// A band's label as its chest is named, without the colon and blanks that end it: "1위" of "1위:", "2위" of "2위: ".
std::string constellationBandName(const ConstellationBand& band);

/// What a band pays beside its silver, which its cell shows by its picture and count: its first part that is not
/// silver, or null.
const Reward* constellationBandItem(const ConstellationBand& band);
/// A band's silver, which its cell counts beside the coin, or null.
const Reward* constellationBandSilver(const ConstellationBand& band);
/// The item that the rules line names: what the first band pays beside its silver, or null.
const Reward* constellationRankItem(const Rows<ConstellationBand>& bands);

/// The ranking popup's rules line for the bands past the first `shownCells`, which its reward cells leave out: from
/// which rank they run, and the ranges of their item (`constellationRankItem`, named `itemName`) and silver, each
/// read by its type and id wherever it stands in a band: "11위 이하 구간 보상: 선장 경험치 5000~2000개, 은화
/// 310000~100000". A part is said only where every band left out pays it; empty where no band is left out or none
/// of them pays either.
std::string constellationRulesText(const Rows<ConstellationBand>& bands, int shownCells, std::string_view itemName);

}  // namespace keel::data
