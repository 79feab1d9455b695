/*
 * Builds the help texts of the guild and trade-route screens as numbered Korean lines, filling in
 * caps, incomes, hours and shares from the rows and constants given. The two texts that quote port
 * incomes share one helper, which lists the port classes in a fixed order. Each function returns a
 * finished string, its lines parted by line breaks with none after the last.
 */
#include "data/world/territory_rules.h"

#include <fmt/format.h>

#include <array>

namespace keel::data {
namespace {

struct ClassWords {
  PortClass portClass;
  std::string_view name;
};

// From the largest down, as the territory screen lists them.
constexpr std::array<ClassWords, 3> kClasses = {{
    {PortClass::Large, "대형 항구"},
    {PortClass::Medium, "중형 항구"},
    {PortClass::Small, "소형 항구"},
}};

/// "대형 항구 300, 중형 항구 200": a value of each class that has an income row, from the largest.
template <class Value>
std::string byClass(const Rows<PortIncome>& incomes, Value value) {
  // The comma goes in before every part but the first one written, so a skipped class leaves no
  // stray separator. With rows only for large ports at 300 and small ones at 100, the line reads
  // "대형 항구 300, 소형 항구 100".
  std::string line;
  for (const ClassWords& words : kClasses) {
    const PortIncome* income = portIncome(incomes, words.portClass);
    if (!income) continue;
    if (!line.empty()) line += ", ";
    line += fmt::format("{} {}", words.name, value(*income));
  }
  return line;
}

}  // namespace

std::string territoryRules(const GuildLevel& level, const Rows<PortIncome>& incomes) {
  std::string caps;
  for (const ClassWords& words : kClasses) {
    if (!caps.empty()) caps += ", ";
    // A class for which the level gives no cap is shown as 0, so this line names all three
    // classes, whereas byClass drops a class that has no row.
    caps += fmt::format("{} {}개", words.name, level.portCap(words.portClass).value_or(0));
  }
  std::string rules = fmt::format("1.길드 레벨 {}에서는 {}까지 점령할 수 있습니다.\n", level.lv, caps);
  rules += "2.길드 레벨이 높을수록 점령할 수 있는 항구가 많아지며, 길드 레벨은 길드 내무에서 올립니다.\n";
  const std::string funds = byClass(incomes, [](const PortIncome& it) { return it.fund; });
  // An empty list means that no class has an income row, and the sentence is then left out whole,
  // since it would end in a colon with nothing after it.
  if (!funds.empty()) rules += fmt::format("3.점령한 항구는 매일 18시에 길드 자금을 보냅니다: {}.\n", funds);
  rules += "4.점령한 항구는 매시간 길드원에게 은화와 공훈을 줍니다. 영지 상황에서 항구마다 확인하고 수령합니다.";
  return rules;
}

std::string heldPortsRules(const Rows<PortIncome>& incomes) {
  std::string rules = "1.점령한 항구는 매시간 크기에 따라 은화와 공훈을 줍니다";
  // The value here is a ready-made string with silver and merit together, while territoryRules
  // passes a plain fund; byClass takes either, as it only formats what the callable returns.
  const std::string pays =
      byClass(incomes, [](const PortIncome& it) { return fmt::format("은화 {}, 공훈 {}", it.silver, it.exploit); });
  // The sentence begun above is still open: it closes with a full stop when there is nothing to
  // list, or else runs on into the list.
  rules += pays.empty() ? ".\n" : fmt::format(": {}.\n", pays);
  rules += "2.수익은 수령할 때까지 항구에 쌓이며, 일괄 수령으로 모든 항구의 수익을 한 번에 받습니다.\n";
  rules += "3.항구 카드를 누르거나 항구 취소로 점령한 항구를 포기할 수 있으며, 포기한 항구의 특산품도 함께 잃습니다.";
  return rules;
}

std::string specialtiesRules() {
  return "1.점령한 항구마다 특산품이 있으며, 특산품 아래에는 그 항구의 이름과 길드 깃발이 표시됩니다.\n"
         "2.특산품은 길드의 보물상자에 담기며, 큰 항구일수록 높은 등급의 보물상자가 만들어집니다.\n"
         "3.항구를 잃거나 포기하면 그 항구의 특산품도 더 이상 얻을 수 없습니다.";
}

std::string campRules() {
  return "1.부대 하나는 보유한 선장 한 명입니다. 「부대파견」을 누르면 아직 파견하지 않은 선장이 한 명씩 길드 부대로 "
         "파견됩니다.\n"
         "2.파견한 부대의 카드에는 선장의 이름, 레벨과 전투력이 표시되며, 「철회」를 누르면 부대를 불러들입니다.\n"
         "3.길드원이라면 누구나 부대를 파견하고 철회할 수 있습니다.";
}

std::string declarationRules(const GuildLevel& level, std::string_view battleHours) {
  std::string rules =
      fmt::format("1.길드 레벨 {}에서는 선전포고 칸 {}개를 쓸 수 있습니다.\n", level.lv, level.declareWar);
  rules += "2.대해전 지도에서 길드 항구와 이웃한 항구를 골라 선전 포고하며, 길드 자금이 소모됩니다.\n";
  rules += fmt::format("3.선전 포고한 항구의 쟁탈회는 당일 대해전 시간({})에 열립니다.\n", battleHours);
  rules += "4.쟁탈회가 끝나면 그 칸은 다시 비어 새로 선전 포고할 수 있습니다.";
  return rules;
}

std::string tradeRouteRules() {
  std::string rules = "1.무역 항로에 선장을 파견하면 매시간 은화 수익을 얻습니다.\n";
  // The share and the hours come from the constants declared beside routeIncomePercent, so a
  // change there reaches this text too.
  rules += fmt::format("2.선장은 항로의 추천 레벨에 이르면 수익의 {}%를 벌며, 낮으면 레벨에 비례하여 적게 법니다.\n",
                       kRouteShareEach);
  rules += fmt::format("3.수익은 최대 {}시간까지 누적되며, 일괄 수령으로 모든 항로의 수익을 한 번에 받습니다.\n",
                       kTradeIncomeHoursKept);
  rules += "4.길드 작위와 특성 은상이 무역 은화 수익을 높입니다.\n";
  rules += "5.어업 가공장은 매시간 식빵을 생산합니다.";
  return rules;
}

}  // namespace keel::data
