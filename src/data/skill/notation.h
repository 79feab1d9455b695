#pragma once

// The terms in which formulas are written. The game's server computes the same numbers, so the order of the operations
// is part of a formula: `atk * lv * p` is not `atk * (lv * p)`. Do not regroup or "simplify" one.

#include <algorithm>
#include <utility>

#include "data/skill/book.h"
#include "data/skill/rounding.h"

namespace keel::data::skill {

/// A parameter grown with the level. As a factor it is one number, but in a sum it is added term by term, which can
/// differ in the last place: `x + grown` is `(x + base) + gain`.
struct Grown {
  Grown(double atLevel1, double gained) : base(atLevel1), gain(gained) {}
  Grown(int) = delete;  // Keeps `test ? grown : 0` from compiling as a whole number.

  double base;
  double gain;

  operator double() const { return base + gain; }
  friend double operator+(double x, Grown grown) { return x + grown.base + grown.gain; }
};

/// A unit as a formula sees it. An absent one reads as all zeros, and one outside a battle has no friends or enemies.
class Unit {
 public:
  Unit(const BattleUnit* unit, const SkillInstance* asker) : unit_(unit), asker_(asker) {}

  bool present() const { return unit_ != nullptr; }
  /// An absent unit is nobody, so two absent ones are not the same.
  bool is(const Unit& other) const { return present() && unit_ == other.unit_; }
  /// The same unit, asked without telling it which skill asks.
  Unit anonymously() const { return {unit_, nullptr}; }

  double current(Attribute attribute) const { return unit_ ? unit_->getAttribValue(attribute, asker_) : 0; }
  double grow(Attribute attribute) const { return unit_ ? unit_->getGrowAttribValue(attribute, asker_) : 0; }
  double total(Attribute attribute) const { return unit_ ? unit_->getTotalAttribValue(attribute, asker_) : 0; }

  double atk() const { return current(Attribute::atk); }
  double def() const { return current(Attribute::def); }
  double maxHp() const { return current(Attribute::maxHp); }
  double hp() const { return current(Attribute::hp); }
  double inte() const { return current(Attribute::inte); }
  double cmd() const { return current(Attribute::cmd); }
  double atkSpd() const { return current(Attribute::atkSpd); }
  double moveSpd() const { return current(Attribute::moveSpd); }
  double moraleIncSpd() const { return current(Attribute::moraleIncSpd); }
  double hitValue() const { return current(Attribute::hitValue); }
  double criValue() const { return current(Attribute::criValue); }
  double toughValue() const { return current(Attribute::toughValue); }
  double dodgeValue() const { return current(Attribute::dodgeValue); }

  double morale() const { return unit_ ? unit_->getMorale() : 0; }
  int skillLv(int skillId) const { return unit_ ? unit_->getSkillLv(skillId) : 0; }
  int npcId() const { return unit_ ? unit_->npcId() : 0; }
  int job() const { return unit_ ? unit_->job() : 0; }
  int country() const { return unit_ ? unit_->country() : 0; }
  int party() const { return unit_ ? unit_->party() : 0; }

  const BattleContext* battle() const { return unit_ ? unit_->sceneContext() : nullptr; }
  Group friends(const FriendSearch& search) const;
  Group enemies() const;

  /// What intelligence makes of a shown amount, and command of a shown chance.
  double inteFactor() const { return 1 + inte() * 0.007; }
  double cmdFactor() const { return 1 + cmd() * 0.0035; }

  /// The whole tenths of its maximum HP that the unit has lost, and that it still holds; 0 if it has no maximum.
  double lostTenths() const { return tenths(maxHp() - hp()); }
  double heldTenths() const { return tenths(hp()); }

  /// The seconds that attacking faster by that fraction takes off the attack interval.
  double calAtkSpd(double percent) const { return round2(atkSpd() * percent / (1 + percent)); }

 private:
  double tenths(double hitPoints) const;

  const BattleUnit* unit_;
  const SkillInstance* asker_;
};

/// One evaluation of a formula: the level, the parameters and the units.
class Cast {
 public:
  Cast(const FormulaBook& book, const SkillInstance& instance, const HeroSkill* row, const BattleUnit* acting,
       const BattleUnit* target, const Surroundings& around)
      : sk(instance),
        lv(instance.lv),
        attacker(acting, &instance),
        defender(target, &instance),
        owner(instance.me, &instance),
        adder(instance.adder, &instance),
        surroundings(around),
        book_(book),
        row_(row) {}

  const SkillInstance& sk;
  const double lv;
  const Unit attacker;
  const Unit defender;
  const Unit owner;
  const Unit adder;
  const Surroundings& surroundings;

  /// The cast of another skill, without units.
  Cast of(const SkillInstance& other) const {
    return {book_, other, book_.skills().find(book_.paramsRowOf(other.id)), nullptr, nullptr, surroundings};
  }

  const HeroSkill& row() const {
    if (!row_) refuseMissingRow();
    return *row_;
  }
  /// The n-th parameter, counted from 1.
  double p(int n) const { return getParams(row(), n); }
  /// From a list with one parameter for each level; the last stands for every level that the list lacks.
  double ofLevel() const;

  /// Parameter a at level 1, growing by parameter b with each further level.
  Grown grown(int a, int b) const { return {p(a), (lv - 1) * p(b)}; }

  /// Many skills change their rule from level 101 on.
  bool above100() const { return lv > 100; }
  /// As `grown`, but it stops growing at level 100.
  double capped(int a, int b) const { return p(a) + (std::min(lv, 100.0) - 1) * p(b); }
  /// Parameter a at level 100, changing by parameter b with each level from there.
  double from100(int a, int b) const { return p(a) + (lv - 100) * p(b); }
  /// A factor that is 1 up to level 100, and then grows by parameter n with each level.
  double boost(int n) const { return above100() ? 1 + (lv - 100) * p(n) : 1; }

  /// The attacker's attack, mitigated by the defender's defence; 0 where both are 0.
  double mitigated() const;
  /// The attacker's attack less the defender's defence; never negative.
  double atkOverDef() const { return getAtkSubDefValue(attacker.atk(), defender.def()); }

 private:
  [[noreturn]] void refuseMissingRow() const;

  const FormulaBook& book_;
  const HeroSkill* row_;
};

/// One part of an effect while a formula fills it in.
template <std::optional<EffectPart> SkillEffect::*Part>
class PartBuilder {
 public:
  PartBuilder() {}  // Not defaulted, or `{}` would clear all the room for numbers.

  template <class Value>
  PartBuilder&& set(Key key, Value value) && {
    part_.put(key, std::move(value));
    return std::move(*this);
  }

  /// The only display value.
  PartBuilder&& note(double shown) && { return std::move(*this).set(Key::note, shown); }

  /// Numbered display values, from `note1` on.
  template <class... Shown>
  PartBuilder&& notes(Shown... shown) && {
    int number = 0;
    (part_.put(after(Key::note, ++number), shown), ...);
    return std::move(*this);
  }

  EffectPart&& part() && { return std::move(part_); }

  operator SkillEffect() && {
    SkillEffect effect;
    (effect.*Part).emplace(std::move(part_));
    return effect;
  }

 private:
  EffectPart part_;
};

using State = PartBuilder<&SkillEffect::stateAttrInc>;
using Permanent = PartBuilder<&SkillEffect::permanentIncAttr>;

inline State state() { return {}; }
inline Permanent permanent() { return {}; }
inline SkillEffect both(State&& inBattle, Permanent&& lasting) {
  return {std::move(inBattle).part(), std::move(lasting).part()};
}

}  // namespace keel::data::skill
