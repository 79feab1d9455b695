// Second skills that trigger by chance. The first two parameters give the chance; for most of them it stops growing at
// level 100, and the effect grows instead. Command raises only the chance that is shown.

#include "data/skill/formulas/families.h"

namespace keel::data::skill {
namespace {

double cappedChance(const Cast& c) { return c.capped(1, 2); }
double risingChance(const Cast& c) { return c.grown(1, 2); }

/// Whose command and intelligence raise what a skill shows.
using Who = const Unit Cast::*;
constexpr Who kAttacker = &Cast::attacker;
constexpr Who kDefender = &Cast::defender;

/// The hit that a chance strike gains at level 101.
double lateHit(const Cast& c) { return -(c.mitigated() * c.p(3) + c.p(4)) * c.boost(5); }

/// Only a chance up to level 100; from then on a mitigated hit as well.
struct ChanceStrike {
  double (*rate)(const Cast&) = cappedChance;
  double (*shownRate)(const Cast&) = cappedChance;
  Who commander = kAttacker;
  Who caster = kAttacker;
  bool hundredFirst = false;  ///< The shown share is multiplied by 100 first, not last.

  State operator()(const Cast& c) const {
    const double shown = pct2(shownRate(c) * (c.*commander).cmdFactor());
    if (!c.above100()) return state().set(Key::rate, rate(c)).note(shown);
    const double factor = (c.*caster).inteFactor();
    const double share =
        hundredFirst ? mathFloor(100 * c.p(3) * c.boost(5) * factor) : pct(c.p(3) * c.boost(5) * factor);
    return state()
        .set(Key::rate, rate(c))
        .set(Key::value, lateHit(c))
        .notes(shown, share, mathFloor(c.p(4) * c.boost(5) * factor));
  }
};

void addChanceStrikes(FormulaBook& book) {
  book.add({2001, 2061, 2124, 2131}, ChanceStrike{});
  book.add({2006, 2009}, ChanceStrike{.hundredFirst = true});
  book.add({2019, 2078}, ChanceStrike{.commander = kDefender});
  book.add(2028, ChanceStrike{.commander = kDefender, .caster = kDefender});
  // Chances that keep rising above level 100: in battle, on screen, or both.
  book.add(2038, ChanceStrike{.rate = risingChance});
  book.add(2045, ChanceStrike{.shownRate = risingChance});
  book.add({2013, 2056}, ChanceStrike{.rate = risingChance, .shownRate = risingChance});
  book.add({20131, 20611, 20781, 21241, 21311}, marker);
}

/// A share of `base` and a flat part, the whole boosted above level 100.
double amount(const Cast& c, double base) { return (base * c.p(3) + c.grown(4, 5)) * c.boost(6); }

/// The chance, and as display values the chance and the two parts of `amount`, each raised by its own unit.
State chanceWithParts(const Cast& c, const Unit& forChance, const Unit& forShare, const Unit& forFlat,
                      Display share = pct) {
  return state()
      .set(Key::rate, cappedChance(c))
      .notes(pct2(cappedChance(c) * forChance.cmdFactor()), share(c.p(3) * c.boost(6) * forShare.inteFactor()),
             mathFloor(c.grown(4, 5) * c.boost(6) * forFlat.inteFactor()));
}

State counter(const Cast& c, Display share = pct) {
  return chanceWithParts(c, c.defender, c.defender, c.defender, share);
}

void addChanceHits(FormulaBook& book) {
  // A hit that the state deals, unmitigated.
  book.add(2005, [](const Cast& c) { return chanceWithParts(c, c.attacker, c.attacker, c.attacker); });
  book.add(20051, [](const Cast& c) { return state().set(Key::value, -amount(c, c.attacker.atk())); });

  // The size of a mitigated hit. Above level 100 one unit raises all that is shown, and it differs between the two.
  const auto mitigatedSize = [](Who above100) {
    return [=](const Cast& c) {
      const Unit& late = c.*above100;
      return (c.above100() ? chanceWithParts(c, late, late, late)
                           : chanceWithParts(c, c.defender, c.defender, c.attacker))
          .set(Key::value, amount(c, c.mitigated()));
    };
  };
  book.add(2041, mitigatedSize(kDefender));
  book.add(2043, mitigatedSize(kAttacker));

  // Counter-attacks: given as a size, as a loss, and as a loss that carries `skillDis`.
  book.add({2070, 2075}, [](const Cast& c) { return counter(c).set(Key::value, amount(c, c.mitigated())); });
  book.add(2060, [](const Cast& c) { return counter(c, pct2).set(Key::value, -amount(c, c.mitigated())); });
  book.add({2077, 2090},
           [](const Cast& c) { return counter(c).set(Key::value, -amount(c, c.mitigated())).set(Key::skillDis, 1); });
  // The last of these with the defence subtracted instead.
  book.add(2102,
           [](const Cast& c) { return counter(c).set(Key::value, -amount(c, c.atkOverDef())).set(Key::skillDis, 1); });
}

/// The chance, and as display values `shownRate` and the whole of an amount, raised by `factor`.
State chanceWithTotal(const Cast& c, double shownRate, double total, double factor) {
  return state().set(Key::rate, cappedChance(c)).notes(shownRate, mathFloor(total * factor));
}

/// The same for a skill that gives the amount itself.
State chanceOfAmount(const Cast& c, double shownRate, double base, double factor) {
  const double total = amount(c, base);
  return chanceWithTotal(c, shownRate, total, factor).set(Key::value, total);
}

double shownForDefender(const Cast& c) { return pct2(cappedChance(c) * c.defender.cmdFactor()); }

void addChanceAmounts(FormulaBook& book) {
  // Heals through its state. Whose intelligence is shown changes at level 101.
  book.add(2040, [](const Cast& c) {
    return chanceWithTotal(c, pct2(cappedChance(c) * c.attacker.cmdFactor()), amount(c, c.attacker.atk()),
                           (c.above100() ? c.attacker : c.defender).inteFactor());
  });
  book.add(20402, [](const Cast& c) { return state().set(Key::value, amount(c, c.attacker.atk())); });

  // Drains: the skill gives what its state takes.
  book.add(2051, [](const Cast& c) {
    return chanceOfAmount(c, pct(cappedChance(c) * c.attacker.cmdFactor()), c.attacker.atk(), c.attacker.inteFactor());
  });
  book.add(20511, [](const Cast& c) {
    return state().set(Key::rate, cappedChance(c)).set(Key::value, -amount(c, c.attacker.atk()));
  });

  // An amount of the defender's defence, shown without intelligence.
  book.add(2068, [](const Cast& c) { return chanceOfAmount(c, shownForDefender(c), c.defender.def(), 1); });
  // An amount of the attacker's attack, whose shown chance keeps rising.
  book.add(2072, [](const Cast& c) {
    return chanceOfAmount(c, pct2(risingChance(c) * c.defender.cmdFactor()), c.attacker.atk(), c.defender.inteFactor());
  });
  // An amount of the defender's attack.
  book.add(2085, [](const Cast& c) {
    return chanceOfAmount(c, shownForDefender(c), c.defender.atk(), c.defender.inteFactor());
  });

  // An amount of the attacker's attack, which the state repeats without the boost.
  book.add(2115, [](const Cast& c) {
    return chanceOfAmount(c, shownForDefender(c), c.attacker.atk(), c.defender.inteFactor());
  });
  book.add(21151, [](const Cast& c) { return state().set(Key::value, c.attacker.atk() * c.p(3) + c.grown(4, 5)); });

  // Heals through its state, by one rule at every level.
  book.add(2083, [](const Cast& c) {
    return state()
        .set(Key::rate, risingChance(c))
        .notes(pct2(risingChance(c) * c.defender.cmdFactor()), mathFloor(c.defender.def() * c.p(3) + c.grown(4, 5)));
  });
  book.add(20831, [](const Cast& c) { return state().set(Key::value, c.defender.def() * c.p(3) + c.grown(4, 5)); });

  // Hurts through its state.
  book.add(2087, [](const Cast& c) {
    return chanceWithTotal(c, shownForDefender(c), amount(c, c.attacker.atk()), c.attacker.inteFactor());
  });
  book.add(20871, [](const Cast& c) { return state().set(Key::value, -amount(c, c.attacker.atk())); });
}

/// The strength of a state that is fixed up to level 100 and then follows p3 and p4.
double strength(const Cast& c, double upTo100) { return c.above100() ? c.from100(3, 4) : upTo100; }

/// A chance that keeps rising but is shown as at level 100. Above that level the strength is shown too.
State chanceOfStrength(const Cast& c, Display form, Key onlyNote = Key::note) {
  if (!c.above100()) return state().set(Key::rate, risingChance(c)).set(onlyNote, shownForDefender(c));
  return state().set(Key::rate, risingChance(c)).notes(shownForDefender(c), form(c.from100(3, 4)));
}

void addChanceStates(FormulaBook& book) {
  // A fraction that stops at level 100; from then on the state heals as well.
  const auto lateHeal = [](const Cast& c) { return (c.defender.def() * c.p(3) + c.p(4)) * c.boost(5); };
  book.add(2004, [=](const Cast& c) -> State {
    const double fraction = c.capped(1, 2);
    if (!c.above100()) return state().set(Key::percent, fraction).note(100 * fraction);
    return state().set(Key::percent, fraction).notes(100 * fraction, mathFloor(lateHeal(c) * c.defender.inteFactor()));
  });
  book.add(20041, [=](const Cast& c) { return c.above100() ? state().set(Key::value, lateHeal(c)) : state(); });

  // Lowers the target's defence.
  book.add(2015, [](const Cast& c) {
    return state()
        .set(Key::rate, cappedChance(c))
        .notes(pct2AtOnce(cappedChance(c) * c.attacker.cmdFactor()), c.grown(3, 4) * c.boost(5));
  });
  book.add(20151, [](const Cast& c) { return state().set(Key::def, -c.grown(3, 4) * c.boost(5)); });

  // Raises attack.
  book.add(2046, [](const Cast& c) {
    return state()
        .set(Key::rate, cappedChance(c))
        .notes(pct2(cappedChance(c) * c.attacker.cmdFactor()), mathFloor(c.grown(3, 4) * c.boost(5)));
  });
  book.add(20461, [](const Cast& c) { return state().set(Key::atk, c.grown(3, 4) * c.boost(5)); });

  // 2034 slows the attacks and the movement of anyone but whoever applied it; 2073 quickens attacks.
  book.add({2034, 2073}, [](const Cast& c) { return chanceOfStrength(c, pct); });
  book.add(20341, [](const Cast& c) {
    const double slowing = c.defender.is(c.adder) ? 0 : strength(c, 0.15);
    return state().set(Key::atkSpd, c.attacker.calAtkSpd(slowing)).set(Key::moveSpd, -(c.defender.moveSpd() * slowing));
  });
  book.add(20731, [](const Cast& c) { return state().set(Key::atkSpd, -c.attacker.calAtkSpd(strength(c, 0.25))); });

  // Takes 150, and above level 100 what the parameters say.
  book.add(2057, [](const Cast& c) { return chanceOfStrength(c, mathFloor).set(Key::value, -strength(c, 150)); });

  // Raises defence; the state carries a chance of its own.
  book.add(2104, [](const Cast& c) {
    const double gain = c.grown(1, 2) * c.boost(5);
    return state().set(Key::def, gain).notes(gain, pct2AtOnce(c.capped(3, 4) * c.defender.cmdFactor()));
  });
  book.add(21041, [](const Cast& c) { return state().set(Key::rate, c.capped(3, 4)); });

  // A state of defence that counts the levels above 100.
  book.add(2105, [](const Cast& c) { return chanceOfStrength(c, mathFloor, Key::note1); });
  book.add(21052, [](const Cast& c) { return state().set(Key::def, c.from100(3, 4)); });
}

/// These skills take the owner's intelligence for their shown chance, at the weight that command has elsewhere.
double shownByIntelligence(const Cast& c, double chance) { return pct2AtOnce(chance * (1 + c.owner.inte() * 0.0035)); }

State chanceOfOwner(const Cast& c) {
  return state().set(Key::rate, risingChance(c)).notes(pct2AtOnce(risingChance(c) * c.owner.cmdFactor()));
}

void addOwnersChances(FormulaBook& book) {
  // A state that takes defence, counting the levels above 100.
  book.add(2128, [](const Cast& c) -> State {
    const double shown = shownByIntelligence(c, risingChance(c));
    if (!c.above100()) return state().set(Key::rate, risingChance(c)).notes(shown);
    return state().set(Key::rate, risingChance(c)).notes(shown, mathFloor(c.from100(3, 4)));
  });
  book.add(21281, [](const Cast& c) { return state().set(Key::def, -c.from100(3, 4)); });

  // A chance strike that gives its chance as `per`.
  book.add(2141, [](const Cast& c) -> State {
    const double shown = shownByIntelligence(c, cappedChance(c));
    if (!c.above100()) return state().set(Key::per, cappedChance(c)).notes(shown);
    const double factor = c.owner.inteFactor();
    return state()
        .set(Key::per, cappedChance(c))
        .set(Key::value, lateHit(c))
        .notes(shown, pct(c.p(3) * c.boost(5) * factor), mathFloor(c.p(4) * c.boost(5) * factor));
  });

  // Chances and nothing else.
  book.add(2142, [](const Cast& c) {
    return state().set(Key::per, risingChance(c)).notes(shownByIntelligence(c, risingChance(c)));
  });
  book.add(2194, chanceOfOwner);

  // A chance of a state that has a fixed chance of its own.
  book.add(2149, [](const Cast& c) { return chanceOfOwner(c).set(Key::note2, pct2(c.p(3))); });
  book.add(21492, [](const Cast& c) { return state().set(Key::rate, c.p(3)); });
}

}  // namespace

void addChanceSkills(FormulaBook& book) {
  addChanceStrikes(book);
  addChanceHits(book);
  addChanceAmounts(book);
  addChanceStates(book);
  addOwnersChances(book);
}

}  // namespace keel::data::skill
