// Talents that deal damage or heal, mostly by a share of the owner's attack. The three factors are multiplied in
// different orders, which can decide the whole part.

#include "data/skill/formulas/families.h"

namespace keel::data::skill {
namespace {

double shownShare(const Cast& c, int parameter) { return c.lv * c.p(parameter) * 100; }

/// The whole part of the share, with the attack as its last factor and as its first.
double shareTimesAttack(const Cast& c) { return std::floor(c.lv * c.p(1) * c.owner.atk()); }
double attackTimesShare(const Cast& c, int parameter = 1) { return std::floor(c.owner.atk() * c.lv * c.p(parameter)); }

/// Damage that keeps its fraction.
double exactHit(const Cast& c, int parameter) { return -c.lv * c.owner.atk() * c.p(parameter); }

void addWholeHits(FormulaBook& book) {
  // A hit, and in 4124 a heal.
  book.add({4112, 4113},
           [](const Cast& c) { return state().set(Key::value, -shareTimesAttack(c)).notes(shownShare(c, 1)); });
  book.add(4124, [](const Cast& c) { return state().set(Key::value, shareTimesAttack(c)).notes(shownShare(c, 1)); });
  book.add(4121, [](const Cast& c) { return state().set(Key::damage, -shareTimesAttack(c)).notes(shownShare(c, 1)); });
  book.add(4105,
           [](const Cast& c) { return state().set(Key::damage, -attackTimesShare(c)).notes(plainPct(c.lv * c.p(1))); });
  book.add({4129, 4130},
           [](const Cast& c) { return state().set(Key::damage, -attackTimesShare(c)).notes(shownShare(c, 1)); });

  // Makes its bearer unsinkable, with the applier's attack and one attack a second.
  book.add(41291, [](const Cast& c) {
    return state()
        .set(Key::maxHp, 9999999)
        .set(Key::atk, -c.owner.atk() + c.adder.atk())
        .set(Key::atkSpd, -c.owner.atkSpd() + 1)
        .set(Key::per, c.lv * c.p(1));
  });

  // A hit, and defence that is the whole part of a fraction: 0 until that reaches 100%. The server has it so too.
  book.add(4085, [](const Cast& c) {
    return state()
        .set(Key::dmgValue, -attackTimesShare(c, 2))
        .notes(plainPct2(c.lv * c.p(1)), plainPct2(c.lv * c.p(2)));
  });
  book.add(40851, [](const Cast& c) { return state().set(Key::def, std::floor(c.lv * c.p(1))); });

  // A hit and a fraction; the state goes on hurting by a flat amount.
  book.add(4092, [](const Cast& c) {
    return state()
        .set(Key::damage, -attackTimesShare(c))
        .set(Key::Per, c.lv * c.p(2))
        .notes(shownShare(c, 1), shownShare(c, 2), c.lv * c.p(3));
  });
  book.add(40921, [](const Cast& c) { return state().set(Key::damage, -std::floor(c.lv * c.p(3))); });

  // A hit and a chance.
  book.add(4095, [](const Cast& c) {
    return state()
        .set(Key::damage, -attackTimesShare(c))
        .set(Key::rate, c.lv * c.p(2))
        .notes(plainPct2(c.lv * c.p(1)), plainPct2(c.lv * c.p(2)));
  });

  // A hit with a flat part, and a time in seconds.
  book.add(4097, [](const Cast& c) {
    return state()
        .set(Key::time, c.lv * c.p(1))
        .set(Key::value, -std::floor(c.lv * (c.owner.anonymously().atk() * c.p(2) + c.p(3))))
        .notes(c.lv * c.p(1), shownShare(c, 2), c.lv * c.p(3));
  });
}

State chanceOfExactHit(const Cast& c) { return state().set(Key::rate, c.lv * c.p(1)).set(Key::damage, exactHit(c, 2)); }

void addExactHits(FormulaBook& book) {
  // A share of the attacker's maximum HP.
  book.add(4055, [](const Cast& c) {
    return state().set(Key::value, -c.lv * c.p(1) * c.attacker.maxHp()).note(shownShare(c, 1));
  });

  // A fraction, and a chance of a hit.
  book.add(4301, [](const Cast& c) {
    return state()
        .set(Key::value, c.lv * c.p(1))
        .set(Key::rate, c.lv * c.p(2))
        .set(Key::damage, exactHit(c, 3))
        .notes(plainPct(c.lv * c.p(1)), plainPct(c.lv * c.p(2)), plainPct(c.lv * c.p(3)));
  });

  // A chance of a hit. 4302 shows its share; 4303 shows the damage itself, which its state repeats.
  book.add(4302,
           [](const Cast& c) { return chanceOfExactHit(c).notes(plainPct(c.lv * c.p(1)), plainPct(c.lv * c.p(2))); });
  book.add(4303,
           [](const Cast& c) { return chanceOfExactHit(c).notes(plainPct(c.lv * c.p(1)), attackTimesShare(c, 2)); });
  book.add(43031, [](const Cast& c) { return state().set(Key::damage, exactHit(c, 2)); });
}

}  // namespace

void addTalentStrikes(FormulaBook& book) {
  addWholeHits(book);
  addExactHits(book);
}

}  // namespace keel::data::skill
