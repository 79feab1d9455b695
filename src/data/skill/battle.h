#pragma once

// What the game hands to the formula book. Formulas neither keep nor change any of it.

#include <optional>
#include <span>

#include "data/skill/names.h"

namespace keel::data::skill {

class BattleContext;
class BattleUnit;

/// The ship types, as a unit's `job` gives them.
struct Const_Job {
  enum : int { CHARIOT = 1, ARCHER, COUNSELLOR, PIKEMAN, CAVALRYMAN };
};

/// One cast skill, or one state that a skill put on a unit. Its parameters are those of its skill's Config_HeroSkill
/// row, for a state too (FormulaBook::paramsRowOf).
struct SkillInstance {
  int id;
  int lv;                             ///< 0 and up. A state has the level of the skill that applied it.
  const BattleUnit* me = nullptr;     ///< Who has the skill, or bears the state.
  const BattleUnit* adder = nullptr;  ///< Who applied the state.

  // Counters that the battle engine keeps. One that it does not keep stays at its default.
  double count = 0;      ///< The stacks of a stacking state.
  double damage = 0;     ///< The damage that the owner has just received.
  double shuCount = 1;   ///< Multiplies the bonus of 40902.
  double bellCount = 1;  ///< Each bell after the first strengthens 21301.
  double getCount = 0;   ///< Multiplies the bonus of 40891.
};

/// A ship, an NPC or a summoned unit. Units are compared by address.
class BattleUnit {
 public:
  /// The current value; 0 for an attribute that the unit lacks. `sk` is the instance that asks, and may be null.
  virtual double getAttribValue(Attribute attribute, const SkillInstance* sk) const = 0;
  /// The base of the talents' percentage bonuses.
  virtual double getGrowAttribValue(Attribute attribute, const SkillInstance* sk) const = 0;
  /// The base of the practice and mount bonuses.
  virtual double getTotalAttribValue(Attribute attribute, const SkillInstance* sk) const = 0;
  /// 0 if the unit lacks the skill.
  virtual int getSkillLv(int skillId) const = 0;
  /// From 0 to 1000.
  virtual double getMorale() const = 0;

  virtual int id() const = 0;  ///< The captain.
  virtual int npcId() const = 0;
  virtual int job() const = 0;
  virtual int country() const = 0;
  virtual int party() const = 0;  ///< The side in the battle, 1 or 2.
  virtual bool isAlive() const = 0;
  /// The battle in which the unit fights; null outside one.
  virtual const BattleContext* sceneContext() const = 0;

 protected:
  ~BattleUnit() = default;
};

/// The result of a search. It need stay valid only until the next search, so a battle can reuse one buffer.
using Group = std::span<const BattleUnit* const>;

/// Which friends a formula asks for. The battle engine gives the range and the flags their meaning.
struct FriendSearch {
  std::optional<int> range;
  std::optional<bool> flag1;
  std::optional<bool> flag2;
  std::optional<bool> flag3;

  bool operator==(const FriendSearch&) const = default;
};

/// The `batType` of the guild war.
inline constexpr int kGuildWarBattle = 5;

/// One running battle.
class BattleContext {
 public:
  /// One of Config_GameData.batType.
  virtual int batType() const = 0;
  virtual Group findFriendGroup(const BattleUnit& unit, const FriendSearch& search) const = 0;
  virtual Group findEnemyGroup(const BattleUnit& unit) const = 0;

 protected:
  ~BattleContext() = default;
};

class BattleRandom {
 public:
  /// True with that chance.
  virtual bool isHit(double chance) = 0;

 protected:
  ~BattleRandom() = default;
};

class CurrentScene {
 public:
  /// Whether the battle scene is the one shown.
  virtual bool isBattleScene() const = 0;

 protected:
  ~CurrentScene() = default;
};

}  // namespace keel::data::skill
