/*
 * Turns unit rows into values with their unset marks read, and moves, turns and writes the slots
 * of battle formations. A unit's gaps are filled from its type's row, or left absent for the
 * caller. The formation functions return new values and share no state, so an edit lasts only
 * where the caller stores it.
 */
#include "data/captain/npcs.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <limits>

#include "data/captain/heroes.h"

namespace keel::data {
namespace {

const Listed listed{&Config_NpcData, &Config_NpcTalk, &Config_PosArr};

// Mark is a type of its own so that a string field can be compared with a plain literal such as
// "-1".
template <class Mark, class Value>
std::optional<Value> unless(Mark unset, const Value& value) {
  if (value == unset) return std::nullopt;
  return value;
}

}  // namespace

void NpcUnit::check() const {
  requireMarks("star", star);
  requireMarks("rank", rank);
}

ResolvedNpc resolveNpc(const NpcUnit& npc, const Rows<UnitType>& types) {
  const UnitType& type = types.at(npc.jobIndex);
  // Each skill is paired with its level before the empty ones go, so a gap shifts nothing: sk1 -1
  // and sk2 7 at level 3 leave {7, 3} alone.
  std::vector<SkillAtLevel> skills{
      {npc.sk1, npc.skillLv1}, {npc.sk2, npc.skillLv2}, {npc.sk3, npc.skillLv3}, {npc.sk4, npc.skillLv4}};
  std::erase_if(skills, [](const SkillAtLevel& skill) { return skill.skillId == kNone; });
  // The marks differ by field: an atkDis of 0 is kept as a range, while an atk of 0 becomes
  // absent.
  return {
      .atkDis = unless(kNone, npc.atkDis).value_or(type.atkDis),
      .moveSpd = unless(kNone, npc.moveSpd).value_or(type.moveSpd),
      .skills = std::move(skills),
      .atk = unless(0, npc.atk),
      .def = unless(0, npc.def),
      .hp = unless(0, npc.hp),
      .skin = unless(kNone, npc.skin),
      .bossskill = unless("-1", npc.bossskill),
  };
}

// Asks the list alone, so the slot's own party counts only if it is listed.
bool DeploymentSlot::isFriendOf(int otherParty) const {
  return std::ranges::find(friendlyPartys, otherParty) != friendlyPartys.end();
}

// Worked out wide, so that a facing at the ends of its type turns as any other does.
int turnedFacing(int dir, int steps) {
  // The remainder of a negative number is negative in C++, hence the added 8: facing 1 turned by
  // -1 gives -1, then 7, then facing 8.
  return static_cast<int>(((static_cast<long long>(dir) - 1 + steps) % 8 + 8) % 8 + 1);
}

DeploymentSlot movedSlot(DeploymentSlot slot, int columns, int rows) {
  const long long column = static_cast<long long>(slot.tile[0]) + columns;
  const long long row = static_cast<long long>(slot.tile[1]) + rows;
  constexpr long long kLast = std::numeric_limits<int>::max();
  // Both coordinates pass or neither changes: tile [0, 3] moved by -1 column and 1 row stays at
  // [0, 3].
  if (column >= 0 && row >= 0 && column <= kLast && row <= kLast) {
    slot.tile = {static_cast<int>(column), static_cast<int>(row)};
  }
  return slot;
}

std::string deploymentLine(const Deployment& formation) {
  const auto side = [](const std::vector<DeploymentSlot>& slots) {
    std::vector<std::string> written;
    for (const DeploymentSlot& slot : slots) {
      // Doubled braces are how fmt writes a literal one.
      written.push_back(fmt::format(R"({{"tile": [{}, {}], "dir": {}, "party": {}, "friendlyPartys": [{}]}})",
                                    slot.tile[0], slot.tile[1], slot.dir, slot.party,
                                    fmt::join(slot.friendlyPartys, ", ")));
    }
    return fmt::format("[{}]", fmt::join(written, ", "));
  };
  return fmt::format(R"({{"id": {}, "posArr": {}, "ePosArr": {}}})", formation.id, side(formation.posArr),
                     side(formation.ePosArr));
}

std::optional<std::string_view> storyReply(int captain) {
  // Isabel, then Lorenzo, answer the ghost captain's crew, who have hailed the fleet and threatened it.
  switch (captain) {
    case 1002: return "유령 선장의 함대다! 모두 포문을 열어라!";
    case 1004: return "겁먹지 마라. 이 바다에서 물러설 곳은 없다!";
    default: return std::nullopt;
  }
}

std::string_view storyComicCaption() { return "짙은 안개 너머로 유령 선장의 함대가 모습을 드러냈다."; }

}  // namespace keel::data
