// What equipment gives: its items, their strengthening and rank, and the resonance of all eight parts.

#include "data/skill/formulas/families.h"

namespace keel::data::skill {
namespace {

/// Growth in bands of levels, each with a parameter of its own. The band after the last of `widths` has no end.
double banded(const Cast& c, std::span<const int> widths) {
  double total = 0;
  double levelsLeft = c.lv;
  int band = 1;
  for (const int width : widths) {
    if (levelsLeft <= width) break;
    total += c.p(band++) * width;
    levelsLeft -= width;
  }
  return total + levelsLeft * c.p(band);
}

/// Level 0 lies in no band, and gives neither the attribute nor a display value.
Formula bandedBonus(Key attribute, std::vector<int> widths) {
  return [attribute, widths = std::move(widths)](const Cast& c) -> Permanent {
    if (c.lv <= 0) return permanent();
    const double bonus = banded(c, widths);
    return permanent().set(attribute, bonus).note(bonus);
  };
}

Formula strengthening(Key attribute) { return bandedBonus(attribute, {50, 50, 50}); }

/// By how many per cent a part's rank raises the item worn there.
double rankUpPercent(const Cast& c) { return banded(c, std::array{5, 5, 5, 5, 5}); }

/// The flat bonus of a rank, for a part with one attribute and for one with two.
Formula rankBonus(Key attribute) {
  return [=](const Cast& c) {
    const double bonus = c.p(1) * c.p(3) * c.lv;
    return permanent().set(attribute, bonus).notes(bonus);
  };
}

Formula rankBonus(Key first, Key second) {
  return [=](const Cast& c) {
    const double one = c.p(1) * c.p(4) * c.lv;
    const double other = c.p(2) * c.p(4) * c.lv;
    return permanent().set(first, one).set(second, other).notes(one, other);
  };
}

/// Ten grades of one kind of item, eight ids apart. Each gives its parameters, raised by the wearer's rank-up skill.
void addItems(FormulaBook& book, int firstId, int rankUpSkill, Key first, std::optional<Key> second = std::nullopt) {
  for (int grade = 0; grade < 10; ++grade) {
    book.add(firstId + 8 * grade, [=](const Cast& c) -> Permanent {
      const SkillInstance rankUp{.id = rankUpSkill, .lv = c.attacker.skillLv(rankUpSkill)};
      const double factor = 1 + rankUpPercent(c.of(rankUp)) / 100;
      if (!second) return permanent().set(first, c.p(1) * factor);
      return permanent().set(first, c.p(1) * factor).set(*second, c.p(2) * factor);
    });
  }
}

}  // namespace

void addEquipment(FormulaBook& book) {
  book.add({9101, 9103}, strengthening(Key::def));
  book.add({9102, 9104, 9107}, strengthening(Key::atk));
  book.add({9105, 9106, 9108}, strengthening(Key::maxHp));

  // The display value is a hundred times the percentage.
  book.add({9201, 9202, 9203, 9204, 9205, 9206, 9207, 9208}, [](const Cast& c) {
    const double percent = rankUpPercent(c);
    return permanent().set(Key::per, percent / 100).note(percent * 10000 / 100);
  });

  book.add(9601, rankBonus(Key::def, Key::maxHp));
  book.add(9602, rankBonus(Key::atk, Key::hitValue));
  book.add(9603, rankBonus(Key::def));
  book.add(9604, rankBonus(Key::atk, Key::toughValue));
  book.add(9605, rankBonus(Key::atk, Key::criValue));
  book.add(9606, rankBonus(Key::maxHp));
  book.add(9607, rankBonus(Key::atk));
  book.add(9608, rankBonus(Key::maxHp, Key::dodgeValue));

  // The resonance of strengthening, of rank and of refining.
  book.add(9301, bandedBonus(Key::def, {10}));
  book.add(9401, bandedBonus(Key::atk, {3}));
  book.add(9501, bandedBonus(Key::maxHp, {3, 4}));
  // Their extra skills, two of which are only shown.
  book.add({9000, 9001}, [](const Cast& c) { return permanent().note(c.p(1) * c.lv * 100); });
  book.add(9002, permanentMultiple(Key::morale, unrounded));

  // Two kinds go by 9206 and none by 9204. The server has it so too.
  addItems(book, 100001, 9201, Key::def, Key::maxHp);
  addItems(book, 100002, 9203, Key::def);
  addItems(book, 100003, 9205, Key::atk, Key::criValue);
  addItems(book, 100004, 9208, Key::maxHp, Key::dodgeValue);
  addItems(book, 100005, 9206, Key::maxHp);
  addItems(book, 100006, 9206, Key::atk, Key::hitValue);
  addItems(book, 100007, 9202, Key::atk, Key::toughValue);
  addItems(book, 100008, 9207, Key::atk);
}

}  // namespace keel::data::skill
