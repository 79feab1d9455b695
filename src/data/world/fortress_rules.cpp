/*
 * Words the fortress's rules from the values passed in, and lays out the pager dots as a window of
 * gates that slides with the one on view.
 */
#include "data/world/fortress_rules.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace keel::data {

std::string fortressRules(int openLevel, int resetsADay, const std::vector<int>& doubleDays) {
  std::string rules = "관문마다 적 선장 다섯 명이 지키며, 관문을 돌파하면 다음 관문으로 나아갑니다.\n";
  rules += "관문을 돌파하면 일반 보상을, 처음 돌파하면 첫 통과 보상도 획득합니다.\n";
  rules += "Lv" + std::to_string(openLevel) + "부터 도전할 수 있습니다.\n";
  rules += "현재 VIP 레벨에서는 하루에 " + std::to_string(resetsADay) + "번 초기화할 수 있습니다.";
  constexpr std::array<std::string_view, 7> kDays = {"월", "화", "수", "목", "금", "토", "일"};
  std::string days;
  for (const int day : doubleDays) {
    // Days outside 1 to 7 are skipped, which also keeps the index below within the array.
    if (day < 1 || day > 7) continue;
    if (!days.empty()) days += ", ";
    days += kDays[static_cast<std::size_t>(day - 1)];
  }
  if (!days.empty()) rules += "\n" + days + "요일에는 일반 보상이 2배입니다.";
  return rules;
}

std::array<FortressDot, kFortressDots> fortressDots(int gates, int onView) {
  std::array<FortressDot, kFortressDots> dots{};
  // Without a gate the upper bound of the next clamp would be -1, below its lower bound, which
  // std::clamp does not allow.
  if (gates <= 0) return dots;
  onView = std::clamp(onView, 0, gates - 1);
  // Centres the window on the gate on view, then holds it inside the ladder. With 8 gates and gate
  // 6 on view, 6 - 2 = 4 is cut to 3, so the dots stand for gates 3 to 7 and the fourth is lit.
  const int first = std::clamp(onView - kFortressDots / 2, 0, std::max(0, gates - kFortressDots));
  for (int dot = 0; dot < kFortressDots && first + dot < gates; ++dot) {
    dots[static_cast<std::size_t>(dot)] = {.shown = true, .onView = first + dot == onView};
  }
  return dots;
}

}  // namespace keel::data
