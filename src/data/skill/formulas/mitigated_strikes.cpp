// Hits of the attack as the target's defence mitigates it: the standard main skill and its variants.

#include "data/skill/formulas/families.h"

namespace keel::data::skill {
namespace {

double hit(const Cast& c) { return -(c.mitigated() * c.p(1) + c.grown(2, 3)); }

State mitigatedStrike(const Cast& c) { return strikeNotes(c, c.attacker).set(Key::value, hit(c)); }

/// The seconds between the cast and the hit, for the skills that wind up.
constexpr double kWindUp = 0.8;

void addStrikesWithStates(FormulaBook& book) {
  // A strike that also weakens the target's attack for ten seconds.
  book.add(1006, [](const Cast& c) {
    return mitigatedStrike(c).set(Key::skillDis, 1).set(Key::time, 10).set(Key::note3, dec2(c.grown(4, 5)));
  });
  book.add(10061, [](const Cast& c) { return state().set(Key::atk, -c.grown(4, 5)); });

  // A strike whose state carries the hit again, with a second amount that scales with attack.
  book.add(1010, [](const Cast& c) {
    return strikeNotes(c, c.attacker).set(Key::value1, hit(c)).set(Key::note3, mathFloor(c.p(4) + c.p(5) * c.lv));
  });
  book.add(10101, [](const Cast& c) {
    return state().set(Key::value1, hit(c)).set(Key::value2, c.attacker.atk() * c.p(4) + c.grown(5, 6));
  });

  // A charge: the state speeds its bearer up and carries the hit.
  book.add(1021, mitigatedStrike);
  book.add(10211, [](const Cast& c) { return state().set(Key::moveSpd, 150).set(Key::value, hit(c)); });

  // A strike whose state goes on hurting, unmitigated.
  book.add(1022, [](const Cast& c) {
    return mitigatedStrike(c)
        .set(Key::note3, pct(c.p(4) * c.attacker.inteFactor()))
        .set(Key::note4, mathFloor(c.grown(5, 6) * c.attacker.inteFactor()));
  });
  book.add(10221, [](const Cast& c) { return state().set(Key::value, -(c.attacker.atk() * c.p(4) + c.grown(5, 6))); });

  // A strike that lowers attack and defence alike.
  book.add(1032, [](const Cast& c) { return mitigatedStrike(c).set(Key::note3, c.grown(4, 5)); });
  book.add(10321, [](const Cast& c) { return state().set(Key::atk, -c.grown(4, 5)).set(Key::def, -c.grown(4, 5)); });

  // A slow strike that raises defence.
  book.add(1040, [](const Cast& c) {
    return mitigatedStrike(c).set(Key::delayTime, kWindUp).set(Key::note3, mathFloor(c.grown(4, 5)));
  });
  book.add(10401, [](const Cast& c) { return state().set(Key::def, c.grown(4, 5)); });

  // A strike that raises the critical rating.
  book.add(1051, [](const Cast& c) { return mitigatedStrike(c).set(Key::note3, mathFloor(c.grown(4, 5))); });
  book.add(10511, [](const Cast& c) { return state().set(Key::criValue, c.grown(4, 5)); });
}

}  // namespace

void addMitigatedStrikes(FormulaBook& book) {
  // The strike and nothing else.
  book.add({1001, 1003, 1004, 1005, 1007, 1009, 1012, 1016, 1017, 1018, 1019,
            1023, 1029, 1030, 1036, 1038, 1043, 1047, 1049, 1800, 1801, 1802},
           mitigatedStrike);
  addStrikesWithStates(book);

  // A strike that lasts three seconds.
  book.add(1014, [](const Cast& c) { return mitigatedStrike(c).set(Key::time, 3); });
  // A strike together with an ordinary attack's hit.
  book.add(1028, [](const Cast& c) { return mitigatedStrike(c).set(Key::valueNor, -c.mitigated()); });
  // A strike with a second amount that depends on the level alone.
  book.add(1033, [](const Cast& c) {
    return strikeNotes(c, c.attacker)
        .set(Key::value1, hit(c))
        .set(Key::value2, c.grown(4, 5))
        .set(Key::note3, mathFloor(c.grown(4, 5)));
  });
  // A slow strike that can sink the target outright.
  book.add(1041, [](const Cast& c) {
    return mitigatedStrike(c).set(Key::delayTime, kWindUp).set(Key::directDamage, -9999999);
  });
  // A slow strike that hits 15% harder for each stack.
  book.add(1048, [](const Cast& c) {
    const double base = hit(c);
    return strikeNotes(c, c.attacker).set(Key::value, base + base * 0.15 * c.sk.count).set(Key::delayTime, kWindUp);
  });
  // A strike that is the same at every level and shows nothing.
  book.add(1900, [](const Cast& c) { return state().set(Key::value, -(c.mitigated() * c.p(1) + c.p(2))); });

  // The size of a strike, shown with the defender's intelligence.
  book.add(2059, [](const Cast& c) { return strikeNotes(c, c.defender, pct2).set(Key::value, -hit(c)); });
  // A strike with a fixed chance.
  book.add(2132, [](const Cast& c) {
    const double factor = c.attacker.inteFactor();
    return state()
        .set(Key::rate, c.p(1))
        .set(Key::value, -(c.mitigated() * c.p(2) + c.grown(3, 4)))
        .notes(pct2AtOnce(c.p(1)), pct2AtOnce(c.p(2) * factor), mathFloor(c.grown(3, 4) * factor));
  });
}

}  // namespace keel::data::skill
