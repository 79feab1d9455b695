// Skills that summon a unit, and those that strengthen one.

#include "data/skill/formulas/families.h"

namespace keel::data::skill {
namespace {

// NPC ids.
constexpr int kEscort = 5001;
constexpr int kDecoy = 5002;
constexpr int kGuard = 5003;
constexpr int kDouble = 5012;

/// The multiplier of a summoned unit's statistics.
double factorOf(const Cast& c, int parameter) { return 1 + c.attacker.atk() * c.p(parameter); }

double statistic(const Cast& c, int parameter, double factor) { return mathFloor(c.p(parameter) * c.lv * factor); }

Formula summon(int npcId) {
  return [=](const Cast& c) {
    const double factor = factorOf(c, 4);
    return state()
        .set(Key::summonedId, npcId)
        .set(Key::factor, factor)
        .notes(statistic(c, 1, factor), statistic(c, 2, factor), statistic(c, 3, factor));
  };
}

State summonTwins(const Cast& c) {
  const double first = factorOf(c, 4);
  const double second = factorOf(c, 8);
  return state()
      .set(Key::summonedId1, kFirstTwin)
      .set(Key::summonedId2, kSecondTwin)
      .set(Key::factor1, first)
      .set(Key::factor2, second)
      .notes(statistic(c, 1, first), statistic(c, 2, first), statistic(c, 3, first), statistic(c, 5, second),
             statistic(c, 6, second), statistic(c, 7, second));
}

/// The state of a twin has the parameter of its factor first in its own row.
Formula twin(int npcId) {
  return [=](const Cast& c) { return state().set(Key::summonedId, npcId).set(Key::factor, factorOf(c, 1)); };
}

/// A bonus that counts only when the summoned unit itself is the owner.
State summonedBonus(const Cast& c, int npcId, Key attribute) {
  const double bonus = c.grown(1, 2);
  return state()
      .set(Key::summonedId, npcId)
      .set(attribute, c.owner.npcId() == npcId ? bonus : 0)
      .notes(mathFloor(bonus));
}

State summonDouble(const Cast& c) { return state().set(Key::npcId, kDouble).set(Key::Per, c.grown(1, 2)); }

}  // namespace

void addSummons(FormulaBook& book) {
  // One unit, whose three statistics grow with the level and the caster's attack.
  book.add(1046, summon(kEscort));
  book.add(1050, summon(kGuard));
  book.add(2095, summon(kDecoy));
  book.add({10461, 10501}, marker);

  // Two units, each with four parameters of its own.
  book.add(1052, summonTwins);
  book.add(10521, twin(kFirstTwin));
  book.add(10522, twin(kSecondTwin));

  // Defence for each stack, in a skill that concerns the decoy.
  book.add(2096, [](const Cast& c) { return state().set(Key::summonedId, kDecoy).note(pct2(c.grown(1, 2))); });
  book.add(20961, [](const Cast& c) {
    return state().set(Key::summonedId, kDecoy).set(Key::def, c.grown(1, 2) * c.sk.count);
  });

  // Maximum HP for the guard, and a chance.
  book.add(2120, [](const Cast& c) {
    return summonedBonus(c, kGuard, Key::maxHp)
        .set(Key::rate, c.grown(3, 4))
        .set(Key::note2, pct2(c.grown(3, 4) * c.defender.cmdFactor()));
  });
  // Attack for the first twin, and a chance.
  book.add(2125, [](const Cast& c) {
    return summonedBonus(c, kFirstTwin, Key::atk)
        .set(Key::rate, c.grown(3, 4))
        .set(Key::note2, pct(c.grown(3, 4) * c.attacker.cmdFactor()));
  });
  // Defence for the second twin.
  book.add(2126, [](const Cast& c) { return summonedBonus(c, kSecondTwin, Key::def); });
  book.add({21201, 21251, 21261}, marker);

  // A double, whose state brings its attack, defence and maximum HP to those of the summoner.
  book.add(2176, [](const Cast& c) { return summonDouble(c).notes(c.grown(1, 2) * 100); });
  book.add(21761, [](const Cast& c) {
    return summonDouble(c)
        .set(Key::atk, c.adder.atk() - c.owner.atk())
        .set(Key::def, c.adder.def() - c.owner.def())
        .set(Key::maxHp, c.adder.maxHp() - c.owner.maxHp());
  });
}

}  // namespace keel::data::skill
