// The skills of mounts. What their stages give is among the stage bonuses.

#include "data/skill/formulas/families.h"
#include "data/skill/mount_effects.h"

namespace keel::data::skill {
namespace {

void addLevelledSkills(FormulaBook& book) {
  // A chance that is a multiple of a growing factor.
  book.add(8000, [](const Cast& c) {
    return state().set(Key::rate, c.p(1) * c.grown(2, 3)).notes(c.p(1) * c.grown(2, 3) * 100);
  });

  // A fixed chance of a state, whose fraction has grown once already at level 1.
  book.add(8001, [](const Cast& c) {
    return state().set(Key::rate, c.p(1)).notes(c.p(1) * 10000 / 100, (c.p(2) + c.p(3) * c.lv) * 100);
  });
  book.add(80011, [](const Cast& c) { return state().set(Key::value, c.p(2) + c.p(3) * c.lv); });

  // A fixed chance of a growing fraction.
  book.add(8002, [](const Cast& c) {
    return state()
        .set(Key::rate, c.p(1))
        .set(Key::value, c.grown(2, 3))
        .notes(c.p(1) * 10000 / 100, c.grown(2, 3) * 100);
  });

  // A growing chance.
  book.add(8003, [](const Cast& c) { return state().set(Key::rate, c.grown(1, 2)).notes(c.grown(1, 2) * 100); });
  book.add(80031, marker);
}

/// All twelve effects are shown, and those of the battle given, at every level. The permanent ones open level by level.
SkillEffect twelveEffects(const Cast& c) {
  const MountEffects m = mountEffectsOf(c.row());
  const auto from = [&](int level, double effect) { return c.lv >= level ? effect : 0; };
  return both(state()
                  .set(Key::meleeExt, m.meleeExt)
                  .set(Key::rangerExt, m.rangerExt)
                  .set(Key::shieldRate, m.shieldRate)
                  .set(Key::shieldValue, m.shieldValue)
                  .set(Key::immunityRate, m.immunityRate)
                  .set(Key::imyCtrlRate, m.imyCtrlRate)
                  .set(Key::attackExtRate, m.attackExtRate)
                  .set(Key::decreaseMoraleRate, m.decreaseMoraleRate)
                  .set(Key::decreaseMoraleValue, m.decreaseMoraleValue)
                  .notes(m.meleeExt * 100, m.rangerExt * 100, m.maxHpShare * 100, m.healExt * 100, m.shieldRate * 100,
                         m.shieldValue * 100, m.immunityRate * 100, m.imyCtrlRate * 100, m.attackExtRate * 100,
                         m.decreaseMoraleRate * 100, m.decreaseMoraleValue * 100, m.moraleIncSpdPer * 100,
                         m.criDmgToughRate * 100, m.atkPer * 100),
              permanent()
                  .set(Key::maxHp, mathFloor(c.defender.total(Attribute::maxHp) * from(3, m.maxHpShare)))
                  .set(Key::healExt, from(4, m.healExt))
                  .set(Key::moraleIncSpdPer, c.defender.present() ? from(10, m.moraleIncSpdPer) : 0)
                  .set(Key::criDmgToughRate, from(11, m.criDmgToughRate))
                  .set(Key::atkPer, from(12, m.atkPer)));
}

/// A special mount's lasting bonus: attack and defence from one parameter, maximum HP from the next.
Permanent bonus(const Cast& c, int first = 2) {
  return permanent().set(Key::atk, c.p(first)).set(Key::def, c.p(first)).set(Key::maxHp, c.p(first + 1));
}

/// A special mount shows the same values in both parts.
template <class... Shown>
SkillEffect showing(State&& inBattle, Permanent&& lasting, Shown... shown) {
  return both(std::move(inBattle).notes(shown...), std::move(lasting).notes(shown...));
}

/// A percentage and the bonus, cut or as it is; and two percentages and the bonus.
SkillEffect showingCut(const Cast& c, Permanent&& lasting) {
  return showing(state(), std::move(lasting), pct2AtOnce(c.p(1)), dec2(c.p(2)), mathFloor(c.p(3)));
}
SkillEffect showingOne(const Cast& c, State&& inBattle, Permanent&& lasting) {
  return showing(std::move(inBattle), std::move(lasting), pct2AtOnce(c.p(1)), c.p(2), c.p(3));
}
SkillEffect showingTwo(const Cast& c, State&& inBattle) {
  return showing(std::move(inBattle), bonus(c, 3), pct2AtOnce(c.p(1)), pct2AtOnce(c.p(2)), c.p(3), c.p(4));
}

/// Attack and speed for each ship of one type near the defender.
State formation(const Cast& c) {
  const double near = countOfJob(c.defender.friends({.range = 3}), Const_Job::CAVALRYMAN);
  return state().set(Key::atk, near * c.p(1) * c.defender.atk()).set(Key::atkSpd, -c.defender.calAtkSpd(c.p(1) * near));
}

void addSpecialMounts(FormulaBook& book) {
  // With a chance, and with stronger critical hits.
  book.add({8202, 8917}, [](const Cast& c) { return showingCut(c, bonus(c).set(Key::rate, c.p(1))); });
  book.add(8502, [](const Cast& c) { return showingCut(c, bonus(c).set(Key::criDmgRate, c.p(1))); });

  // With values that are only shown.
  book.add(8302, [](const Cast& c) {
    return showing(state(), bonus(c), mathFloor(c.p(1)), dec2(c.p(2)), mathFloor(c.p(3)));
  });
  book.add(8702, [](const Cast& c) { return showingTwo(c, state()); });

  // The critical rating and toughness in place of the usual bonus.
  book.add(8402, [](const Cast& c) {
    return showing(state(), permanent().set(Key::criValue, c.p(2)).set(Key::toughValue, c.p(3)), pct2AtOnce(c.p(1)),
                   dec2(c.p(2)), dec2(c.p(3)));
  });

  // One amount for all three attributes, and a share more of attack.
  book.add(8602, [](const Cast& c) {
    return showing(
        state(),
        permanent().set(Key::atk, c.p(2)).set(Key::def, c.p(2)).set(Key::maxHp, c.p(2)).set(Key::atkPer, c.p(1)),
        pct2AtOnce(c.p(1)), mathFloor(c.p(2)));
  });

  // Faster attacks for good. Without an attacker the interval is taken to be one second.
  book.add(8802, [](const Cast& c) {
    const double cut = c.attacker.present() ? c.attacker.calAtkSpd(c.p(1)) : round2(c.p(1) / (1 + c.p(1)));
    return showingOne(c, state(), bonus(c).set(Key::atkSpd, -cut));
  });

  book.add(8901, [](const Cast& c) { return showingOne(c, formation(c), bonus(c)); });
  // A chance, given in both parts.
  book.add(8903, [](const Cast& c) {
    return showingOne(c, state().set(Key::rate, c.p(1)), bonus(c).set(Key::rate, c.p(1)));
  });
  // Softens the critical hits taken.
  book.add(8905, [](const Cast& c) { return showingOne(c, state(), bonus(c).set(Key::criDmgToughRate, c.p(1))); });
  // A share in battle.
  book.add({8909, 8915}, [](const Cast& c) { return showingOne(c, state().set(Key::per, c.p(1)), bonus(c)); });

  // An amount that the state adds to intelligence.
  book.add(8907,
           [](const Cast& c) { return showing(state().set(Key::value, c.p(1)), bonus(c), c.p(1), c.p(2), c.p(3)); });
  book.add(89071, [](const Cast& c) { return state().set(Key::inte, c.p(1)).notes(c.p(1), c.p(2), c.p(3)); });

  // A chance of a state of faster attacks.
  book.add(8911, [](const Cast& c) { return showingTwo(c, state().set(Key::rate, c.p(1))); });
  book.add(89111, [](const Cast& c) {
    return state()
        .set(Key::atkSpd, -c.owner.calAtkSpd(c.p(2)))
        .notes(pct2AtOnce(c.p(1)), pct2AtOnce(c.p(2)), c.p(3), c.p(4));
  });

  // A state of slower attacks.
  book.add(8913, [](const Cast& c) { return showingOne(c, state(), bonus(c)); });
  book.add(89131, [](const Cast& c) {
    return state().set(Key::atkSpd, c.owner.calAtkSpd(c.p(1))).notes(pct2AtOnce(c.p(1)), c.p(2), c.p(3));
  });
}

}  // namespace

void addMounts(FormulaBook& book) {
  addLevelledSkills(book);
  book.add(kMountSkill, twelveEffects);
  // The shield of the fifth effect, whose own row holds its chance and its size.
  book.add(81015, [](const Cast& c) { return state().set(Key::value, c.p(2)).notes(c.p(1) * 100, c.p(2) * 100); });
  addSpecialMounts(book);
}

}  // namespace keel::data::skill
