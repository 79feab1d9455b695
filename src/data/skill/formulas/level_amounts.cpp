// Captain skills whose amounts, shares and durations depend on the level alone.

#include "data/skill/formulas/families.h"

namespace keel::data::skill {
namespace {

/// `grown(1, 2)` under a key, and its display value.
Formula grownAs(Key key, Display form, Key note = Key::note) {
  return [=](const Cast& c) { return state().set(key, c.grown(1, 2)).set(note, form(c.grown(1, 2))); };
}

/// A time that shortens with the level, without a lower bound.
Formula fallingAs(Key key) {
  return [=](const Cast& c) {
    const double left = c.p(1) - (c.lv - 1) * c.p(2);
    return state().set(key, left).notes(left);
  };
}

void addAmounts(FormulaBook& book) {
  // An amount, a share and a cost, the same in the skill and in its state.
  book.add({1056, 10561}, [](const Cast& c) {
    const double amount = mathFloor(c.grown(1, 2));
    return state()
        .set(Key::value, amount)
        .set(Key::per, c.p(3))
        .set(Key::cost, c.p(4))
        .notes(amount, pct2AtOnce(c.p(3)), c.p(4));
  });

  // Gains that differ in how they are shown; the state of 2047 repeats it.
  book.add(2024, grownAs(Key::value, dec1));
  book.add(2067, grownAs(Key::value, dec2));
  book.add(2047, grownAs(Key::value, mathFloor));
  book.add(20471, [](const Cast& c) { return state().set(Key::value, c.grown(1, 2)); });

  // A loss, which its state repeats.
  book.add(2049, [](const Cast& c) { return state().set(Key::value, -c.grown(1, 2)).note(c.grown(1, 2)); });
  book.add(20491, [](const Cast& c) { return state().set(Key::value, -c.grown(1, 2)); });

  // A fraction and a whole amount.
  book.add(2133, [](const Cast& c) {
    const double whole = mathFloor(c.grown(3, 4));
    return state().set(Key::value1, c.grown(1, 2)).set(Key::value2, whole).notes(pct2AtOnce(c.grown(1, 2)), whole);
  });
}

void addShares(FormulaBook& book) {
  // Shares that differ in their key and in how they are shown.
  book.add(2091, grownAs(Key::per, pct2));
  book.add(2139, grownAs(Key::per, pct2AtOnce, Key::note1));
  book.add({2207, 2209}, grownAs(Key::per, times100, Key::note1));
  book.add(2189, grownAs(Key::Per, times100, Key::note1));

  // A chance that command does not raise.
  book.add(2195, grownAs(Key::rate, pct2AtOnce, Key::note1));

  // A fixed chance of a state that carries a fraction.
  book.add(2122, [](const Cast& c) { return state().set(Key::rate, c.p(1)).notes(c.p(1) * 100, c.grown(2, 3) * 100); });
  book.add(21221, [](const Cast& c) { return state().set(Key::value, c.grown(2, 3)); });

  // A chance and a fraction, both repeated by the state.
  const auto chanceOfFraction = [](const Cast& c) {
    return state().set(Key::rate, c.grown(1, 2)).set(Key::value, c.grown(3, 4));
  };
  book.add(2136, [=](const Cast& c) { return chanceOfFraction(c).notes(c.grown(1, 2) * 100, c.grown(3, 4) * 100); });
  book.add(21361, chanceOfFraction);
}

void addTimes(FormulaBook& book) {
  // A duration of whole seconds, given in milliseconds.
  book.add(1045,
           [](const Cast& c) { return state().set(Key::time, mathFloor(c.grown(1, 2)) * 1000).note(c.grown(1, 2)); });

  // Durations in seconds. The state of 2103 takes 15% of the target's defence.
  book.add({2101, 2103}, grownAs(Key::time, dec2));
  book.add(21011, marker);
  book.add(21031, [](const Cast& c) { return state().set(Key::def, -c.defender.def() * 0.15); });
  book.add(2193, grownAs(Key::time, unrounded, Key::note1));

  // Time off a cooldown, none at level 1.
  book.add(2117,
           [](const Cast& c) { return state().set(Key::cold, (c.lv - 1) * c.p(1)).note(dec2((c.lv - 1) * c.p(1))); });

  // Waits that shorten with the level.
  book.add(2144, fallingAs(Key::cd));
  book.add(2151, fallingAs(Key::value));
}

}  // namespace

void addLevelAmounts(FormulaBook& book) {
  addAmounts(book);
  addShares(book);
  addTimes(book);
}

}  // namespace keel::data::skill
