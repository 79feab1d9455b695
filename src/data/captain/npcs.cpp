#include "data/captain/npcs.h"

namespace keel::data {
namespace {

const Listed listed{&Config_NpcData, &Config_NpcTalk, &Config_PosArr};

template <class Mark, class Value>
std::optional<Value> unless(Mark unset, const Value& value) {
  if (value == unset) return std::nullopt;
  return value;
}

}  // namespace

ResolvedNpc resolveNpc(const NpcUnit& npc, const Rows<UnitType>& types) {
  const UnitType& type = types.at(npc.jobIndex);
  std::vector<SkillAtLevel> skills{
      {npc.sk1, npc.skillLv1}, {npc.sk2, npc.skillLv2}, {npc.sk3, npc.skillLv3}, {npc.sk4, npc.skillLv4}};
  std::erase_if(skills, [](const SkillAtLevel& skill) { return skill.skillId == kNone; });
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

bool DeploymentSlot::isFriendOf(int otherParty) const {
  return std::ranges::find(friendlyPartys, otherParty) != friendlyPartys.end();
}

}  // namespace keel::data
