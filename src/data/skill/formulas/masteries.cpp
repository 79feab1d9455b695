// The battle skills of the ship-type masteries, and the bonuses of their levels. 5108 and 5109 have no formula.

#include "data/skill/formulas/families.h"

namespace keel::data::skill {
namespace {

double share(const Cast& c, int parameter = 1) { return c.lv * c.p(parameter); }

/// The whole part of a share of one of the owner's attributes.
double wholeShare(const Cast& c, double attribute, int parameter = 1) {
  return mathFloor(attribute * share(c, parameter));
}

State showsShare(const Cast& c) { return state().notes(pct(share(c))); }
State showsTwoShares(const Cast& c) { return state().notes(pct(share(c, 1)), pct(share(c, 2))); }

void addBattleSkills(FormulaBook& book) {
  // Fractions that the battle engine applies. The state of 5105 takes its share of the bearer's defence.
  book.add({5104, 5118}, battleMultiple(Key::rate, pct));
  book.add({5105, 5106, 5114, 5116}, battleMultiple(Key::per, pct));
  book.add(51051, [](const Cast& c) { return state().set(Key::def, -share(c) * c.owner.def()); });
  book.add(5110, battleMultiple(Key::healExt, pct));

  // Heals a share of the maximum HP.
  book.add(5101, [](const Cast& c) { return showsShare(c).set(Key::addhp, wholeShare(c, c.owner.maxHp())); });

  // Maximum HP for each friend, and defence for each enemy.
  book.add(5102, [](const Cast& c) {
    const double friends = countOf(c.owner.friends({.flag1 = false, .flag2 = false}));
    const double enemies = countOf(c.owner.enemies());
    return showsTwoShares(c)
        .set(Key::maxHp, mathFloor(c.owner.maxHp() * share(c, 1) * friends))
        .set(Key::def, c.owner.def() * share(c, 2) * enemies);
  });

  // A chance, shown rounded up, of a fraction of damage.
  book.add(5103, [](const Cast& c) {
    return state()
        .set(Key::rate, share(c, 1))
        .set(Key::damage, share(c, 2))
        .notes(mathCeil(share(c, 1) * 100), pct(share(c, 2)));
  });

  // A share more of the critical rating.
  book.add(5107, [](const Cast& c) { return showsShare(c).set(Key::criValue, wholeShare(c, c.owner.criValue())); });

  // Two fractions and a chance.
  book.add(5112, [](const Cast& c) {
    return state()
        .set(Key::hurtrate, share(c, 1))
        .set(Key::damageper, share(c, 2))
        .set(Key::rate, share(c, 3))
        .notes(pct(share(c, 1)), pct(share(c, 2)), pct(share(c, 3)));
  });

  // Better healing, and a heal by a share of the attack.
  book.add(5113, [](const Cast& c) {
    return showsTwoShares(c).set(Key::healExt, share(c, 1)).set(Key::addhp, wholeShare(c, c.owner.atk(), 2));
  });

  // A share, and longer control effects.
  book.add(5115, [](const Cast& c) {
    return state()
        .set(Key::per, share(c, 1))
        .set(Key::controlTimeExtend, share(c, 2))
        .notes(pct(share(c, 1)), share(c, 2));
  });

  // A share more of defence and of toughness.
  book.add(5117, showsShare);
  book.add(51171, [](const Cast& c) {
    return state()
        .set(Key::def, wholeShare(c, c.owner.def()))
        .set(Key::toughValue, wholeShare(c, c.owner.toughValue()));
  });

  // Hits by a share of the owner's defence (given as a positive size), attack and maximum HP.
  book.add(5111, [](const Cast& c) { return showsShare(c).set(Key::damage, wholeShare(c, c.owner.def())); });
  book.add(5119, [](const Cast& c) { return showsShare(c).set(Key::damage, -wholeShare(c, c.owner.atk())); });
  book.add(5120, [](const Cast& c) { return showsShare(c).set(Key::damage, -wholeShare(c, c.owner.maxHp())); });
}

void addLevelBonuses(FormulaBook& book) {
  book.add(5121, permanentMultiple(Key::criDmgToughRate, pct));
  book.add(5122, permanentMultiple(Key::atk, mathFloor));
  book.add(5123, permanentMultiple(Key::def, mathFloor));
  book.add(5124, permanentMultiple(Key::maxHp, mathFloor));
  book.add(5125, permanentMultiple(Key::criValue, mathFloor));
  book.add(5126, permanentMultiple(Key::toughValue, mathFloor));
  book.add(5127, permanentMultiple(Key::hitValue, mathFloor));
  book.add(5128, permanentMultiple(Key::dodgeValue, mathFloor));
}

}  // namespace

void addMasteries(FormulaBook& book) {
  addBattleSkills(book);
  addLevelBonuses(book);
}

}  // namespace keel::data::skill
