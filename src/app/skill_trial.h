#pragma once

// In place of the battle engine: just enough of a battle to try a formula on a few made-up units.

#include <map>
#include <random>

#include "data/skill/book.h"

namespace keel::app {

/// A unit as the command line describes it. What it does not name is 0.
struct UnitSheet {
  std::map<data::skill::Attribute, double> attributes;
  int id = 0;
  int npcId = 0;
  int job = 0;
  int country = 0;
  int party = 0;
  int skillLv = 0;  ///< Its level of any skill.
};

/// Reads "atk=1000,inte=100,job=2"; anything malformed throws DataError.
UnitSheet parseUnitSheet(std::string_view text);
/// Writes a unit as `parseUnitSheet` reads it: its attributes, then what of its id, ship type, camp, side and skill
/// level is not 0.
std::string sheetText(const UnitSheet& sheet);

struct TrialSetup {
  std::optional<UnitSheet> attacker;
  std::optional<UnitSheet> defender;
  std::optional<UnitSheet> owner;
  std::optional<UnitSheet> adder;
  std::optional<double> count;    ///< Every counter of the instance.
  std::optional<int> battleType;  ///< With one, the units are in a battle and it is on screen.
};

/// Four units in a battle, with every attribute that a formula reads.
TrialSetup sampleBattle();

/// A living unit whose grown and total values are its current ones.
class TrialUnit : public data::skill::BattleUnit {
 public:
  using Attribute = data::skill::Attribute;
  using SkillInstance = data::skill::SkillInstance;

  TrialUnit(const UnitSheet& sheet, const data::skill::BattleContext* battle);
  virtual ~TrialUnit() = default;

  double getAttribValue(Attribute attribute, const SkillInstance*) const override { return valueOf(attribute); }
  double getGrowAttribValue(Attribute attribute, const SkillInstance*) const override { return valueOf(attribute); }
  double getTotalAttribValue(Attribute attribute, const SkillInstance*) const override { return valueOf(attribute); }
  int getSkillLv(int) const override { return sheet_.skillLv; }
  double getMorale() const override { return valueOf(Attribute::morale); }
  int id() const override { return sheet_.id; }
  int npcId() const override { return sheet_.npcId; }
  int job() const override { return sheet_.job; }
  int country() const override { return sheet_.country; }
  int party() const override { return sheet_.party; }
  bool isAlive() const override { return true; }
  const data::skill::BattleContext* sceneContext() const override { return battle_; }

 private:
  double valueOf(Attribute attribute) const;

  UnitSheet sheet_;
  const data::skill::BattleContext* battle_;
};

/// Runs formulas on the units of a set-up. A search finds all of the same, or of the other, party, whatever its flags.
class SkillTrial final : data::skill::BattleContext, data::skill::CurrentScene, data::skill::BattleRandom {
 public:
  /// Loads the skill rows and the book, if they are not loaded yet.
  SkillTrial(data::Tables& tables, const TrialSetup& setup);
  SkillTrial(const SkillTrial&) = delete;
  SkillTrial& operator=(const SkillTrial&) = delete;

  const data::skill::FormulaBook& book() const { return book_; }
  data::Tables& tables() const { return tables_; }
  data::skill::SkillEffect evaluate(int id, int level);
  /// The same, by another book: one over rows that differ from the tables', as a designer's edit would make them.
  data::skill::SkillEffect evaluate(const data::skill::FormulaBook& book, int id, int level);

 private:
  using Group = data::skill::Group;
  using BattleUnit = data::skill::BattleUnit;

  int batType() const override { return battleType_.value_or(0); }
  Group findFriendGroup(const BattleUnit& unit, const data::skill::FriendSearch&) const override;
  Group findEnemyGroup(const BattleUnit& unit) const override;
  bool isBattleScene() const override { return battleType_.has_value(); }
  bool isHit(double chance) override { return std::bernoulli_distribution(chance)(dice_); }

  const BattleUnit* enlist(const std::optional<UnitSheet>& sheet);
  Group search(int party, bool friendly) const;

  data::Tables& tables_;
  const data::skill::FormulaBook& book_;
  std::optional<int> battleType_;
  std::vector<std::unique_ptr<TrialUnit>> units_;
  mutable std::vector<const BattleUnit*> found_;
  const BattleUnit* attacker_;
  const BattleUnit* defender_;
  data::skill::SkillInstance instance_;
  std::minstd_rand dice_{std::random_device()()};
};

}  // namespace keel::app
