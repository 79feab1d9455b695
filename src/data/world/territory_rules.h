#pragma once

// The help that the guild's territory screens, its war declaration list and the trade routes open with their help
// marks. No table words it: it is worded here from the values that the tables give.

#include <string>
#include <string_view>

#include "data/world/guild.h"
#include "data/world/port_war_rewards.h"

namespace keel::data {

/// The territory screen's help, a line each: the ports of each class, from the largest, that the guild's level lets it
/// hold, that a higher level holds more, and what a port of each class brings (`Config_CityReward`): the guild fund at
/// 18:00, and its members' silver and merit every hour. A class with no income row is left out of the last two.
std::string territoryRules(const GuildLevel& level, const Rows<PortIncome>& incomes);

/// The territory status popup's help: what a held port of each class pays every hour, that the income waits on the
/// ports until it is collected, all at once, and that a port held can be given up, with what it yields.
std::string heldPortsRules(const Rows<PortIncome>& incomes);
/// The heading under which that help stands.
inline constexpr std::string_view kHeldPortsHeading = "영지 수익 설명";

/// The guild camp's help: a unit is one captain held, whom any member dispatches to the camp and withdraws from it;
/// the camp holds every captain that the player holds.
std::string campRules();
/// The heading under which that help stands.
inline constexpr std::string_view kCampHeading = "부대 설명";

/// The specialties popup's help: each held port yields the items of its treasure, shown under its name, which go into
/// its guild's treasure boxes, and which the guild loses with the port.
std::string specialtiesRules();
/// The heading under which that help stands.
inline constexpr std::string_view kSpecialtiesHeading = "특산품 설명";

/// The war declaration list's help: the slots that the guild's level gives, where a war is declared and what it
/// costs, when it is fought (the great sea battle's hours, as "08:00 ~ 23:00") and that a slot is free again once its
/// contest ends.
std::string declarationRules(const GuildLevel& level, std::string_view battleHours);

/// The trade routes' help: that captains sent on a route earn its silver every hour, each a share by his level against
/// the route's recommended one (`routeIncomePercent`), that the income gathers for at most `kTradeIncomeHoursKept`
/// hours and is collected at once, the sources of its bonus, and the fisheries' food.
std::string tradeRouteRules();

}  // namespace keel::data
