#pragma once

// The treasure house and the treasure grid. The explores and the player's count are the server's.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/config/game_data.h"
#include "data/config/items.h"
#include "data/economy/count_ladders.h"
#include "data/text/language.h"

namespace keel::data {

/// What the treasure house holds while the server has this row in force. A `...DropId` is a group of Config_Drop.
struct TreasureHouseDraw {
  int id;
  int oneDropId;
  int twoDropId;
  int threeDropId;
  int genDropId;
  int ancTreaOneDropTeamId;  ///< The drop team of a single explore.
  int tenDropTeamId;         ///< The drop team of a tenfold explore.
  int progressId;            ///< Its ladder in Config_AncTreaProReward.
};
KEEL_FIELDS(TreasureHouseDraw, id, oneDropId, twoDropId, threeDropId, genDropId, ancTreaOneDropTeamId, tenDropTeamId,
            progressId);

inline constexpr Table<TreasureHouseDraw> Config_AncTrea{"Config_AncTrea", &TreasureHouseDraw::id};
/// The progress rewards by the number of explores; see `countLadder` and `countStepsReached`.
inline constexpr Table<GroupedCountStep> Config_AncTreaProReward{"Config_AncTreaProReward", &GroupedCountStep::id};

/// The line over a progress reward that says how many explores it takes.
std::string treasureHouseConditionText(const TextTable& texts, int explores);

/// What an explore can find while this row is in force, which the right column lists under "탐색 시 획득": the things
/// of its four drop groups, `oneDropId`, `twoDropId`, `threeDropId` and `genDropId` in turn, each group in key order,
/// each thing once, at the least that it comes in. Which of them an explore finds is the server's draw.
std::vector<Reward> treasureHouseFinds(const TreasureHouseDraw& draw, const Rows<Drop>& drops);

/// The gold that an explore of the house costs: as much as the tavern's gold draws, one explore `oneTimesNeedGold` and
/// ten explores `tenTimesNeedGold`, so that the house's ten explores save what the tavern's ten draws save.
int treasureHouseExplorePrice(const GameData& constants, bool tenfold);

/// The explores that fill the house's luck gauge from empty.
inline constexpr int kLuckGaugeExplores = 50;

/// How full the luck gauge stands, in percent, after a period's explores: each explore fills a fiftieth of it, the
/// explore that fills it finds a rare reward for certain, and it stands full until the next explore, which begins it
/// again. So it is empty before the first explore and full after the fiftieth, the hundredth and so on.
int treasureHouseLuck(int explores);

/// The rules behind the house's info mark, worked out from its ladder of count rewards.
std::string treasureHouseRules(std::span<const GroupedCountStep* const> ladder);

/// One thing that a cell of the treasure grid can yield. It is written like a reward, but is none.
struct TreasureYield {
  int kind;       ///< 1 to 4.
  int parameter;  ///< The row's tier for kinds 1 and 2; -1 for the others.
  int weight;

  bool operator==(const TreasureYield&) const = default;
};

/// "3_-1_1000"
TreasureYield parseTreasureYield(std::string_view text);
/// The weights of a list add up to 10000.
using TreasureYields = Encoded<parseList<parseTreasureYield>>;

struct TreasureGrid {
  int id;
  int gridNum;             ///< The number of cells.
  TreasureYields genDrop;  ///< Of an ordinary cell.
  TreasureYields smallBoxDrop;
  TreasureYields bigBoxDrop;
};
KEEL_FIELDS(TreasureGrid, id, gridNum, genDrop, smallBoxDrop, bigBoxDrop);

inline constexpr Table<TreasureGrid> Config_Treasure{"Config_Treasure", &TreasureGrid::id};

/// The chance of each yield, in the list's order.
std::vector<double> treasureYieldChances(const TreasureYields& yields);
/// The yield that a roll from [0, 1) draws; null if none has any weight.
const TreasureYield* drawTreasureYield(const TreasureYields& yields, double roll);
std::optional<int> treasureGridTier(const TreasureGrid& grid);

}  // namespace keel::data
