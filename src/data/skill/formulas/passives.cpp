// The captains' passive skills, and the bonuses of their breakthrough stages.

#include "data/skill/formulas/families.h"

namespace keel::data::skill {
namespace {

/// The bonus is the whole part of the fraction, so it is 0 until that reaches 100%. The server has it so too.
Formula guildTechnology(Key attribute, Display form) {
  return [=](const Cast& c) { return permanent().set(attribute, mathFloor(c.lv * c.p(1))).notes(form(c.lv * c.p(1))); };
}

void addSingleBonuses(FormulaBook& book) {
  book.add({3001, 3008, 3011, 3013, 3015, 3022, 3023}, permanentGrown(Key::atk, mathFloor));
  book.add(3003, permanentGrown(Key::atk, mathFloor, Key::note));
  book.add({3009, 3018, 3024, 3025}, permanentGrown(Key::def, mathFloor));
  book.add(3026, permanentGrown(Key::def, dec1));
  book.add({3007, 3016, 3021, 3027}, permanentGrown(Key::maxHp, mathFloor));
  book.add(3034, permanentGrown(Key::maxHp, unrounded));
  book.add(3004, permanentGrown(Key::moveSpd, mathFloor, Key::note));
  book.add(3005, permanentGrown(Key::dodgeValue, dec1, Key::note));
  book.add(3029, permanentGrown(Key::dodgeValue, dec1));
  book.add(3006, permanentGrown(Key::criValue, dec1, Key::note));
  book.add({3014, 3017, 3020}, permanentGrown(Key::criValue, dec1));
  book.add({3010, 3012}, permanentGrown(Key::criDmgRate, pct2));
  book.add(3019, permanentGrown(Key::toughValue, dec1));
  book.add(3028, permanentGrown(Key::moraleIncSpd, dec1));

  book.add(3030, guildTechnology(Key::atkPer, pct2));
  book.add(3031, guildTechnology(Key::defPer, pct2));
  book.add(3032, guildTechnology(Key::maxHpPer, pct));

  // A gain of morale that takes no parameter.
  book.add(3033,
           [](const Cast& c) { return permanent().set(Key::moraleIncSpd, 100 + (c.lv - 1)).notes(100 + (c.lv - 1)); });
}

void addTrades(FormulaBook& book) {
  // Attack and morale at the cost of defence.
  book.add(3002, [](const Cast& c) {
    return permanent()
        .set(Key::atk, c.grown(1, 2))
        .set(Key::def, -c.grown(3, 4))
        .set(Key::moraleIncSpd, c.grown(5, 6))
        .notes(c.grown(1, 2), mathFloor(c.grown(3, 4)), mathFloor(c.grown(5, 6)));
  });
  // Critical hits at the cost of accuracy.
  book.add(3035, [](const Cast& c) {
    return permanent()
        .set(Key::hitValue, -c.grown(1, 2))
        .set(Key::criValue, c.grown(3, 4))
        .set(Key::criDmgRate, c.grown(5, 6))
        .notes(dec2(c.grown(1, 2)), dec2(c.grown(3, 4)), dec2(c.grown(5, 6)));
  });
}

void addBreakthroughs(FormulaBook& book) {
  book.add(4500, permanentMultiple(Key::morale, unrounded));
  book.add(4501, permanentMultiple(Key::moraleIncSpd, mathFloor));
  book.add(4507, permanentMultiple(Key::controlTimeExtend, unrounded));
  book.add(4508, permanentMultiple(Key::atkPer, pct));
  book.add(4509, permanentMultiple(Key::defPer, pct));
  book.add(4510, permanentMultiple(Key::maxHpPer, pct));

  // Better healing.
  book.add({4504, 4511}, [](const Cast& c) {
    return permanent().set(Key::healExt, c.p(1) * c.lv).note(mathFloor(c.p(1) * 100 * c.lv));
  });
  // A share that acts in battle.
  book.add(4506, battleMultiple(Key::per, pct2, Key::note));

  // Percentages that are only shown.
  book.add({4502, 4503}, [](const Cast& c) { return permanent().note(c.p(1) * c.lv * 100); });
  book.add(4505, [](const Cast& c) { return state().note(mathFloor(c.p(1) * 100 * c.lv)); });
}

}  // namespace

void addPassives(FormulaBook& book) {
  addSingleBonuses(book);
  addTrades(book);
  addBreakthroughs(book);
}

}  // namespace keel::data::skill
