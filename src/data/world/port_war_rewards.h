#pragma once

// What the war over the ports pays: for each fight, for the day's kills, for the kill ranking and for each port held.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "data/config/items.h"
#include "data/world/ports.h"

namespace keel::data {

enum class PortWarEnemy { Player, Npc };

/// What one fight pays.
struct PortFightReward {
  int exp;
  int silver;
  int fund;     ///< Guild fund.
  int exploit;  ///< Merit.
  int brave;
  int equipment;  ///< A group of Config_CityKillEquipDrop; -1 for none.

  bool operator==(const PortFightReward&) const = default;
};

/// The rewards of a fight at a level: `gen` against a player's fleet, `npc` against a garrison or a raider.
struct PortKillReward {
  int lv;
  int genExp, genFailExp, genSilver, genFund, genExploit, genBrave, genEquipment;
  int npcExp, npcFailExp, npcSilver, npcFund, npcExploit, npcBrave, npcEquipment;

  /// The outcome decides only the experience.
  PortFightReward against(PortWarEnemy enemy, bool won) const;
};
KEEL_FIELDS(PortKillReward, lv, genExp, genFailExp, genSilver, genFund, genExploit, genBrave, genEquipment, npcExp,
            npcFailExp, npcSilver, npcFund, npcExploit, npcBrave, npcEquipment);

inline constexpr Table<PortKillReward> Config_CityKillOneArmyReward{"Config_CityKillOneArmyReward",
                                                                    &PortKillReward::lv};

/// The equipment materials that a kill can drop. DropGroups reads it as it does Config_Drop.
inline constexpr Table<Drop> Config_CityKillEquipDrop{"Config_CityKillEquipDrop", &Drop::id};

/// A step of the port assault page. The steps are claimed in order and start again each day.
struct DailyKillStep {
  int id;
  int needKillNum;
  RewardSpec item;
  int dropId;

  bool isReached(int killsToday) const { return killsToday >= needKillNum; }
};
KEEL_FIELDS(DailyKillStep, id, needKillNum, item, dropId);

inline constexpr Table<DailyKillStep> Config_CityCumuReward{"Config_CityCumuReward", &DailyKillStep::id};

/// The step after the last one claimed today (0 for none yet); null when all are claimed.
const DailyKillStep* nextDailyKillStep(const Rows<DailyKillStep>& steps, int lastClaimed);

struct PortKillBand {
  int id;     ///< Its first rank.
  int maxId;  ///< Its last rank.
  RewardSpec acqItem;
  int dropId;
};
KEEL_FIELDS(PortKillBand, id, maxId, acqItem, dropId);

inline constexpr Table<PortKillBand> Config_CityRankReward{"Config_CityRankReward", &PortKillBand::id};

/// Null for a rank past the last band, which earns nothing.
const PortKillBand* portKillBand(const Rows<PortKillBand>& bands, int rank);

/// What a kill ranking writes for the player's own place: its number, or "순위권에 들지 못함" for a player whom the
/// ranking does not list.
std::string ownKillRankText(std::optional<int> rank);

/// What one held port brings.
struct PortIncome {
  int id;       ///< The port class.
  int silver;   ///< To the members, every hour.
  int exploit;  ///< Merit, likewise.
  int fund;     ///< To the guild, at 18:00.
  int dropId;
};
KEEL_FIELDS(PortIncome, id, silver, exploit, fund, dropId);

inline constexpr Table<PortIncome> Config_CityReward{"Config_CityReward", &PortIncome::id};

/// Null for the special port, which brings nothing.
const PortIncome* portIncome(const Rows<PortIncome>& incomes, PortClass portClass);
/// The guild fund that the ports with these ids bring together at 18:00.
std::int64_t dailyGuildFund(Tables& tables, std::span<const int> heldPorts);
/// What the ports with these ids pay their guild's members together in an hour: silver and merit.
struct HourlyPortIncome {
  std::int64_t silver = 0;
  std::int64_t merit = 0;
};
HourlyPortIncome hourlyPortIncome(Tables& tables, std::span<const int> heldPorts);
/// How a held port's card reads the time over which its income has been accumulating, after its "누적:": whole hours,
/// as the ports pay by the hour ("1시간"); "0시간" once it is collected.
std::string accruedIncomeTime(int hours);

/// A coming port battle's row. Its title names the great sea battle over the port attacked, by the battle's own name
/// ("낭트 대해전"). Its three reward slots hold what that port brings once held, by its class (`portIncome`): the plain
/// picture the guild fund, which goes to the guild, and the two item slots the silver and the merit of an hour; the
/// special port, which brings nothing, leaves them empty.
std::string portBattleTitle(std::string_view port, std::string_view battle);
/// The word before the battle's time: a war declared today is fought the same day, within the battle's hours.
inline constexpr std::string_view kPortBattleDay = "오늘";

}  // namespace keel::data
