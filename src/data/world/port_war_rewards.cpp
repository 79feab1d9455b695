/*
 * Answers what the port war pays: it picks rows for kills, ranks and port classes, and adds up the
 * income of held ports. Both totals go from port id to the port's row, then through `portIncome`
 * by its class. The remaining functions only build display texts.
 */
#include "data/world/port_war_rewards.h"

#include <algorithm>

#include "data/bands.h"
#include "data/saturated.h"

namespace keel::data {
namespace {

const Listed listed{&Config_CityKillOneArmyReward, &Config_CityKillEquipDrop, &Config_CityCumuReward,
                    &Config_CityRankReward, &Config_CityReward};

}  // namespace

PortFightReward PortKillReward::against(PortWarEnemy enemy, bool won) const {
  if (enemy == PortWarEnemy::Npc) {
    // The values fill `PortFightReward` by position and are all `int`, so a change in that
    // struct's field order would mix up rewards here without a compile error.
    return {won ? npcExp : npcFailExp, npcSilver, npcFund, npcExploit, npcBrave, npcEquipment};
  }
  return {won ? genExp : genFailExp, genSilver, genFund, genExploit, genBrave, genEquipment};
}

const DailyKillStep* nextDailyKillStep(const Rows<DailyKillStep>& steps, int lastClaimed) {
  // Compares rather than looking up `lastClaimed + 1`, so gaps between ids do no harm, but it
  // relies on the rows coming in id order.
  return steps.first([&](const DailyKillStep& step) { return step.id > lastClaimed; });
}

const PortKillBand* portKillBand(const Rows<PortKillBand>& bands, int rank) {
  return bandOf(bands, &PortKillBand::id, &PortKillBand::maxId, rank);
}

std::string ownKillRankText(std::optional<int> rank) {
  return rank ? std::to_string(*rank) : std::string("순위권에 들지 못함");
}

const PortIncome* portIncome(const Rows<PortIncome>& incomes, PortClass portClass) {
  return incomes.find(static_cast<int>(portClass));
}

std::int64_t dailyGuildFund(Tables& tables, std::span<const int> heldPorts) {
  const auto& ports = tables.load(Config_City);
  const auto& incomes = tables.load(Config_CityReward);
  std::int64_t fund = 0;
  for (const int id : heldPorts) {
    const City* port = ports.find(id);
    // An unknown id, or a class without an income row, adds nothing. An id listed twice is paid
    // twice.
    if (const PortIncome* income = port ? portIncome(incomes, port->cityType) : nullptr) addTo(fund, income->fund);
  }
  return fund;
}

HourlyPortIncome hourlyPortIncome(Tables& tables, std::span<const int> heldPorts) {
  const auto& ports = tables.load(Config_City);
  const auto& incomes = tables.load(Config_CityReward);
  HourlyPortIncome hourly;
  for (const int id : heldPorts) {
    const City* port = ports.find(id);
    if (const PortIncome* income = port ? portIncome(incomes, port->cityType) : nullptr) {
      // Silver and merit come from the same row, so a port adds both or neither.
      addTo(hourly.silver, income->silver);
      addTo(hourly.merit, income->exploit);
    }
  }
  return hourly;
}

std::string accruedIncomeTime(int hours) { return std::to_string(std::max(0, hours)) + "시간"; }

std::string portBattleTitle(std::string_view port, std::string_view battle) {
  std::string title(port);
  // The space goes in only between two non-empty parts, so a lone port or battle name gets no
  // stray blank.
  if (!title.empty() && !battle.empty()) title += ' ';
  title += battle;
  return title;
}

}  // namespace keel::data
