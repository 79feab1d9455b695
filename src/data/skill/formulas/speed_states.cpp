// Captain skills whose states change the attack interval.

#include "data/skill/formulas/families.h"

namespace keel::data::skill {
namespace {

/// What 10801 takes from each enemy, all given to the bearer.
State gatherFromEnemies(const Cast& c) {
  const double share = c.grown(1, 2);
  double atk = 0;
  double atkSpd = 0;
  for (const BattleUnit* member : c.owner.enemies()) {
    const Unit enemy(member, &c.sk);
    atk += mathFloor(enemy.atk() * share);
    atkSpd -= enemy.calAtkSpd(share);
  }
  return state().set(Key::atk, atk).set(Key::atkSpd, atkSpd);
}

}  // namespace

void addSpeedStates(FormulaBook& book) {
  // The attacker attacks faster.
  book.add(1042, showsGrown(pct));
  book.add(10421, [](const Cast& c) { return state().set(Key::atkSpd, -c.attacker.calAtkSpd(c.grown(1, 2))); });

  // The bearer attacks faster.
  book.add(2177, showsGrown(times100, Key::note1));
  book.add(21772, [](const Cast& c) { return state().set(Key::atkSpd, -c.owner.calAtkSpd(c.grown(1, 2))); });

  // The bonus is inverted, so it shrinks as the shown one grows. The server has it so too.
  book.add(2008, showsGrown(pct2));
  book.add(20081,
           [](const Cast& c) { return state().set(Key::atkSpd, -c.attacker.calAtkSpd(1 / (1.0 + c.grown(1, 2)))); });

  // Faster for each tenth of its hit points that the defender has lost.
  book.add(2086, showsGrown(times100));
  book.add(20861, [](const Cast& c) {
    return state().set(Key::atkSpd, -c.attacker.calAtkSpd(c.grown(1, 2) * c.defender.lostTenths()));
  });

  // Stronger and faster.
  book.add(2066, [](const Cast& c) { return state().notes(c.grown(1, 2), c.grown(3, 4) * 100); });
  book.add(20661, [](const Cast& c) {
    return state().set(Key::atk, c.grown(1, 2)).set(Key::atkSpd, -c.attacker.calAtkSpd(c.grown(3, 4)));
  });

  // Stronger, and 30% faster at every level.
  book.add(2112, showsGrown(mathFloor));
  book.add(21121, [](const Cast& c) {
    return state().set(Key::atk, c.grown(1, 2)).set(Key::atkSpd, -c.attacker.calAtkSpd(0.3));
  });

  // Weaker but faster.
  book.add(2143, [](const Cast& c) { return state().notes(mathFloor(c.grown(1, 2)), pct2AtOnce(c.grown(3, 4))); });
  book.add(21431, [](const Cast& c) {
    return state().set(Key::atk, -c.grown(1, 2)).set(Key::atkSpd, -c.owner.calAtkSpd(c.grown(3, 4)));
  });

  // Steals a share of every enemy's attack and speed: they bear the first state, the thief the second.
  book.add(1080, showsGrown(times100, Key::note1));
  book.add(10801, [](const Cast& c) {
    return state()
        .set(Key::atk, -mathFloor(c.owner.atk() * c.grown(1, 2)))
        .set(Key::atkSpd, c.owner.calAtkSpd(c.grown(1, 2)));
  });
  book.add(10802, gatherFromEnemies);
}

}  // namespace keel::data::skill
