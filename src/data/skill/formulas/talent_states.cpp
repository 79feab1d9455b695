// Talents that change attributes in battle. Most only show their values and act through one or two states.

#include "data/config/game_data.h"
#include "data/skill/formulas/families.h"

namespace keel::data::skill {
namespace {

/// The whole part of the share `lv * p` of an attribute. The attribute is multiplied by the level first.
double wholeShare(const Cast& c, double attribute, int parameter) {
  return std::floor(attribute * c.lv * c.p(parameter));
}

State showsTwoPercentages(const Cast& c) { return state().notes(c.lv * c.p(1) * 100, c.lv * c.p(2) * 100); }

void addFlatStates(FormulaBook& book) {
  // Attack and defence.
  book.add(4057, showsMultiple(unrounded));
  book.add(40571, [](const Cast& c) { return state().set(Key::atk, c.p(1) * c.lv).set(Key::def, c.p(1) * c.lv); });

  // Attack for a time, which is given in milliseconds.
  book.add(4059, [](const Cast& c) {
    return state().set(Key::time, c.lv * c.p(1) * 1000).notes(c.lv * c.p(1), c.lv * c.p(2));
  });
  book.add(40591, [](const Cast& c) { return state().set(Key::atk, c.lv * c.p(2)); });

  // Intelligence.
  book.add(4065, showsMultiple(unrounded));
  book.add(40651, [](const Cast& c) { return state().set(Key::inte, c.lv * c.p(1)); });

  // Morale at the cost of a share of the attacker's maximum HP.
  book.add(4067, [](const Cast& c) { return state().notes(c.lv * c.p(1) * 100, c.lv * c.p(2)); });
  book.add(40671, [](const Cast& c) {
    return state().set(Key::value, -c.lv * c.p(1) * c.attacker.maxHp()).set(Key::moraleIncSpd, c.lv * c.p(2));
  });

  // Attack at the cost of defence.
  book.add(4074, [](const Cast& c) { return state().notes(c.lv * c.p(1), c.lv * c.p(2)); });
  book.add(40741, [](const Cast& c) { return state().set(Key::def, -c.lv * c.p(1)).set(Key::atk, c.lv * c.p(2)); });

  // The critical rating.
  book.add(4076, showsMultiple(mathFloor));
  book.add(40761, battleMultiple(Key::criValue, mathFloor, Key::note));

  // The gain of morale, in whole numbers.
  book.add(4096, [](const Cast& c) { return state().notes(std::floor(c.lv * c.p(1))); });
  book.add(40961, [](const Cast& c) { return state().set(Key::moraleIncSpd, std::floor(c.lv * c.p(1))); });

  // One state gains the morale that the other loses.
  book.add(4098, [](const Cast& c) { return state().notes(c.p(1) * c.lv, c.p(1) * c.lv); });
  book.add(40981, [](const Cast& c) { return state().set(Key::moraleIncSpd, c.p(1) * c.lv); });
  book.add(40982, [](const Cast& c) { return state().set(Key::moraleIncSpd, -c.p(1) * c.lv); });
}

void addShareStates(FormulaBook& book) {
  // Attack and defence.
  book.add(4078, showsMultiple(pct2));
  book.add(40781, [](const Cast& c) {
    const double share = c.lv * c.p(1);
    return state().set(Key::atk, c.owner.atk() * share).set(Key::def, c.owner.def() * share).note(share);
  });

  // Heals a share of the bearer's maximum HP.
  book.add(4081, showsMultiple(times100, Key::note1));
  book.add(40811, [](const Cast& c) {
    return state().set(Key::addhp, c.lv * c.p(1) * c.owner.maxHp()).notes(c.lv * c.p(1) * 100);
  });

  // Maximum HP, for the captains of one country.
  book.add(4083, [](const Cast& c) {
    const bool native = c.owner.country() == c.surroundings.tables.load(Config_GameData).country.WU;
    return state().set(Key::maxHp, native ? mathFloor(c.owner.maxHp() * c.lv * c.p(1)) : 0).notes(c.lv * c.p(1) * 100);
  });

  // The gain of morale, and better healing.
  book.add(4084, [](const Cast& c) {
    return showsTwoPercentages(c)
        .set(Key::moraleIncSpd, c.owner.moraleIncSpd() * c.lv * c.p(1))
        .set(Key::healExt, c.lv * c.p(2));
  });

  // Attack; 4087 has a second state with a flat gain of morale.
  book.add({4120, 4127}, showsMultiple(times100, Key::note1));
  book.add(4087, [](const Cast& c) { return state().notes(plainPct2(c.lv * c.p(1)), c.lv * c.p(2)); });
  book.add({40871, 41202, 41271}, [](const Cast& c) { return state().set(Key::atk, wholeShare(c, c.owner.atk(), 1)); });
  book.add(40872, [](const Cast& c) { return state().set(Key::moraleIncSpd, c.lv * c.p(2)); });

  // Maximum HP, only for a bearer that applied the state itself.
  book.add(4093, showsMultiple(times100, Key::note1));
  book.add(40931, [](const Cast& c) {
    return state().set(Key::maxHp, c.owner.is(c.adder) ? wholeShare(c, c.owner.maxHp(), 1) : 0);
  });

  // Attack and defence, in whole numbers.
  book.add(4111, showsMultiple(times100, Key::note1));
  book.add(41111, [](const Cast& c) {
    return state().set(Key::atk, wholeShare(c, c.owner.atk(), 1)).set(Key::def, wholeShare(c, c.owner.def(), 1));
  });

  // A chance of maximum HP, attack and defence.
  book.add(4117, [](const Cast& c) {
    return state().set(Key::rate, c.lv * c.p(1)).notes(plainPct2(c.lv * c.p(1)), plainPct2(c.lv * c.p(2)));
  });
  book.add(41172, [](const Cast& c) {
    return state()
        .set(Key::maxHp, wholeShare(c, c.owner.maxHp(), 2))
        .set(Key::atk, wholeShare(c, c.owner.atk(), 2))
        .set(Key::def, wholeShare(c, c.owner.def(), 2));
  });

  // Toughness, with a fixed share of one half.
  book.add(4300, [](const Cast& c) {
    return state().set(Key::per, 0.5).set(Key::value, c.lv * c.p(1)).notes(plainPct(c.lv * c.p(1)));
  });
  book.add(43001, [](const Cast& c) {
    return state().set(Key::toughValue, std::floor(c.owner.toughValue() * (c.lv * c.p(1))));
  });
}

void addTempoStates(FormulaBook& book) {
  // Faster attacks. The talents show a multiple of the level, but the states take the parameter as it is.
  book.add(4062, showsMultiple(times100));
  book.add(40621, [](const Cast& c) { return state().set(Key::atkSpd, -c.attacker.calAtkSpd(c.p(1))); });
  book.add(4068, [](const Cast& c) { return state().notes(c.p(1) * c.lv, c.p(2) * c.lv * 100); });
  book.add(40681, [](const Cast& c) {
    return state()
        .set(Key::atk, c.lv * c.p(1))
        .set(Key::def, c.lv * c.p(1))
        .set(Key::atkSpd, -c.attacker.calAtkSpd(c.p(2)));
  });

  // Stronger and faster, as often as the engine has counted.
  book.add(4089, showsMultiple(plainPct2, Key::note1));
  book.add(40891, [](const Cast& c) {
    return state()
        .set(Key::atk, std::floor(c.owner.atk() * c.lv * c.p(1) * c.sk.getCount))
        .set(Key::atkSpd, -c.owner.calAtkSpd(c.lv * c.p(1) * c.sk.getCount));
  });

  // A chance to slow the target's attacks and its gain of morale.
  book.add(4125, [](const Cast& c) { return showsTwoPercentages(c).set(Key::rate, c.lv * c.p(1)); });
  book.add(41251, [](const Cast& c) {
    const double share = c.lv * c.p(2);
    return state()
        .set(Key::moraleIncSpd, -std::floor(c.owner.moraleIncSpd() * share))
        .set(Key::atkSpd, c.owner.calAtkSpd(share));
  });

  // One state makes its bearer weaker and slower, the other stronger and faster.
  book.add(4128, showsTwoPercentages);
  book.add(41281, [](const Cast& c) {
    const double share = c.lv * c.p(1);
    return state().set(Key::atk, -std::floor(share * c.owner.atk())).set(Key::atkSpd, c.owner.calAtkSpd(share));
  });
  book.add(41282, [](const Cast& c) {
    const double share = c.lv * c.p(2);
    return state().set(Key::atk, std::floor(share * c.owner.atk())).set(Key::atkSpd, -c.owner.calAtkSpd(share));
  });
}

void addFleetStates(FormulaBook& book) {
  // Faster attacks for each friend, whatever the level.
  book.add(4058, showsMultiple(times100));
  book.add(40581, [](const Cast& c) {
    return state().set(Key::atkSpd, -c.attacker.calAtkSpd(c.p(1) * countOf(c.owner.friends({.flag1 = false}))));
  });

  // A share of attack for each friend of one ship type.
  book.add(4104, showsMultiple(times100, Key::note1));
  book.add(41041, [](const Cast& c) {
    const double peers =
        countOfJob(c.owner.friends({.flag1 = true, .flag2 = false, .flag3 = true}), Const_Job::COUNSELLOR);
    return state().set(Key::atk, std::floor(peers * c.lv * c.p(1) * c.owner.atk()));
  });

  // Attack and morale for each friend, cut to whole numbers before they are multiplied.
  book.add(4116, [](const Cast& c) {
    const double friends = countOf(c.owner.friends({.flag1 = false, .flag2 = true, .flag3 = true}));
    return state()
        .set(Key::atk, wholeShare(c, c.owner.atk(), 1) * friends)
        .set(Key::moraleIncSpd, std::floor(c.lv * c.p(2)) * friends)
        .notes(plainPct2(c.lv * c.p(1)), std::floor(c.lv * c.p(2)));
  });

  // Morale, while one particular captain lives in the fleet.
  book.add(4119, [](const Cast& c) {
    constexpr int kPartner = 2031;
    const bool together =
        std::ranges::any_of(c.owner.friends({.flag1 = false, .flag2 = false}),
                            [](const BattleUnit* unit) { return unit->id() == kPartner && unit->isAlive(); });
    return state().set(Key::moraleIncSpd, together ? c.lv * c.p(1) : 0).notes(std::floor(c.lv * c.p(1)));
  });
}

}  // namespace

void addTalentStates(FormulaBook& book) {
  addFlatStates(book);
  addShareStates(book);
  addTempoStates(book);
  addFleetStates(book);
}

}  // namespace keel::data::skill
