// Permanent bonuses of practice, gems, ship-type advancement and the research cabins.

#include "data/skill/formulas/families.h"

namespace keel::data::skill {
namespace {

/// The result is the defender's total with the gain added, not the gain alone.
Formula practice(Attribute attribute, Key key) {
  return [=](const Cast& c) {
    return permanent().set(key, mathFloor(c.defender.total(attribute) + c.lv * c.p(1))).notes(mathFloor(c.lv * c.p(1)));
  };
}

/// A gem's level is the amount that it gives, and runs into the hundreds of thousands.
Formula wholeMultiple(Key attribute) {
  return [=](const Cast& c) {
    const double whole = mathFloor(c.p(1) * c.lv);
    return permanent().set(attribute, whole).notes(whole);
  };
}

Formula advancement(Key attribute) {
  return permanentMultiple(attribute, [](double fraction) { return fraction * 10000 / 100; });
}

/// A cabin's four skills, whatever their level: a fraction, two flat amounts and another fraction.
void addCabin(FormulaBook& book, int firstId, Key flat, Key fraction) {
  book.add({firstId, firstId + 3},
           [=](const Cast& c) { return permanent().set(fraction, c.p(1)).notes(c.p(1) * 100); });
  book.add({firstId + 1, firstId + 2},
           [=](const Cast& c) { return permanent().set(flat, c.p(1)).notes(mathFloor(c.p(1))); });
}

}  // namespace

void addGrowthBonuses(FormulaBook& book) {
  book.add(5005, practice(Attribute::atk, Key::atk));
  book.add(5006, practice(Attribute::def, Key::def));
  book.add(5007, practice(Attribute::maxHp, Key::maxHp));

  // A fraction for the battle, shown in both parts.
  book.add({5500, 5501}, [](const Cast& c) {
    const double fraction = c.p(1) * c.lv;
    return both(state().set(Key::value, fraction).notes(pct2AtOnce(fraction)), permanent().notes(pct2AtOnce(fraction)));
  });
  book.add(5502, wholeMultiple(Key::criValue));
  book.add(5503, wholeMultiple(Key::toughValue));
  book.add(5504, wholeMultiple(Key::hitValue));
  book.add(5505, wholeMultiple(Key::dodgeValue));
  book.add(5506, permanentMultiple(Key::healExt, pct2AtOnce));
  book.add(5600, wholeMultiple(Key::atk));
  book.add(5601, wholeMultiple(Key::def));
  book.add(5602, wholeMultiple(Key::maxHp));
  book.add(5603, permanentMultiple(Key::criDmgToughRate, pct2AtOnce));

  book.add(6500, advancement(Key::atkPer));
  book.add(6501, advancement(Key::defPer));
  book.add(6502, advancement(Key::maxHpPer));
  book.add(6503, advancement(Key::hitValuePer));
  book.add(6504, advancement(Key::dodgeValuePer));
  book.add(6505, advancement(Key::criValuePer));
  book.add(6506, advancement(Key::toughValuePer));

  // Attack and defence by the fraction that the row lists for the level; nothing at level 0.
  book.add(200001, [](const Cast& c) {
    const double fraction = c.lv > 0 ? c.ofLevel() : 0;
    return permanent().set(Key::atkPer, fraction).set(Key::defPer, fraction).note(pct2AtOnce(fraction));
  });

  addCabin(book, 300000, Key::hitValue, Key::hitValuePer);
  addCabin(book, 300004, Key::dodgeValue, Key::dodgeValuePer);
  addCabin(book, 300008, Key::toughValue, Key::toughValuePer);
  addCabin(book, 300012, Key::criValue, Key::criValuePer);
}

}  // namespace keel::data::skill
