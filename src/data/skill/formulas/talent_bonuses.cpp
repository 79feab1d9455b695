// Talents that give a permanent bonus.

#include "data/config/game_data.h"
#include "data/skill/formulas/families.h"

namespace keel::data::skill {
namespace {

const GameData& gameData(const Cast& c) { return c.surroundings.tables.load(Config_GameData); }

using Condition = std::function<bool(const Cast&)>;

/// The battle that the owner fights in, if it is on screen.
const BattleContext* shownBattle(const Cast& c) {
  return c.surroundings.scene.isBattleScene() ? c.owner.battle() : nullptr;
}

bool againstComputer(const Cast& c) {
  const BattleContext* battle = shownBattle(c);
  return battle && !gameData(c).isPvpBattle(battle->batType());
}

/// Holds whichever scene is shown.
bool againstPlayer(const Cast& c) {
  const BattleContext* battle = c.owner.battle();
  return battle && gameData(c).isPvpBattle(battle->batType());
}

Condition inGuildWar(int party) {
  return [=](const Cast& c) {
    const BattleContext* battle = shownBattle(c);
    return battle && battle->batType() == kGuildWarBattle && c.owner.party() == party;
  };
}

Condition ofShipType(int job) {
  return [=](const Cast& c) { return c.defender.job() == job; };
}

/// The share is shown whether or not it applies.
Permanent share(const Cast& c, Key key, double base, Display rounding) {
  return permanent().set(key, rounding(base * c.lv * c.p(1))).notes(c.lv * c.p(1) * 100);
}

/// Shares of the defender's grown attack, defence, maximum HP and morale, under as many ids in a row.
void addGrownShares(FormulaBook& book, int firstId, int lastId, const Condition& applies) {
  struct Member {
    Attribute base;
    Key key;
    Display rounding;
  };
  constexpr std::array kMembers{
      Member{Attribute::atk, Key::atk, unrounded}, Member{Attribute::def, Key::def, unrounded},
      Member{Attribute::maxHp, Key::maxHp, mathFloor}, Member{Attribute::morale, Key::morale, unrounded}};
  for (int id = firstId; id <= lastId; ++id) {
    book.add(id, [applies, member = kMembers.at(static_cast<std::size_t>(id - firstId))](const Cast& c) {
      return share(c, member.key, applies(c) ? c.defender.grow(member.base) : 0, member.rounding);
    });
  }
}

}  // namespace

void addTalentBonuses(FormulaBook& book) {
  book.add(4000, permanentMultiple(Key::atk, mathFloor));
  book.add(4001, permanentMultiple(Key::def, mathFloor));
  book.add(4002, permanentMultiple(Key::maxHp, mathFloor));
  book.add(4017, permanentMultiple(Key::morale, unrounded));
  book.add(4046, permanentMultiple(Key::criValue, unrounded));
  book.add(4047, permanentMultiple(Key::toughValue, unrounded));
  book.add(4048, permanentMultiple(Key::hitValue, unrounded));
  book.add(4049, permanentMultiple(Key::dodgeValue, unrounded));
  book.add(4050, permanentMultiple(Key::moveSpd, unrounded));

  // Longer states; the parameter is in per cent.
  book.add(4008, [](const Cast& c) {
    return permanent().set(Key::stateTimeExtend, c.lv * c.p(1) / 100).notes(c.lv * c.p(1));
  });
  // Shorter restraints; the parameter is a fraction.
  book.add(4009, [](const Cast& c) {
    return permanent().set(Key::restrainSkTimeExtend, -c.lv * c.p(1)).notes(c.lv * c.p(1) * 100);
  });

  addGrownShares(book, 4011, 4013, againstComputer);
  addGrownShares(book, 4014, 4016, againstPlayer);
  addGrownShares(book, 4018, 4021, ofShipType(Const_Job::PIKEMAN));
  addGrownShares(book, 4022, 4025, ofShipType(Const_Job::CAVALRYMAN));
  addGrownShares(book, 4026, 4029, ofShipType(Const_Job::CHARIOT));
  addGrownShares(book, 4031, 4034, ofShipType(Const_Job::ARCHER));
  addGrownShares(book, 4035, 4038, ofShipType(Const_Job::COUNSELLOR));
  addGrownShares(book, 4039, 4041, inGuildWar(1));
  addGrownShares(book, 4042, 4044, inGuildWar(2));

  // Shares for any ship. That of morale counts a full bar as well.
  book.add(4030, [](const Cast& c) { return share(c, Key::maxHp, c.defender.grow(Attribute::maxHp), mathFloor); });
  book.add(4045, [](const Cast& c) {
    const double base = c.defender.present() ? c.defender.grow(Attribute::morale) + gameData(c).battle.maxMoral : 0;
    return share(c, Key::morale, base, mathFloor);
  });
}

}  // namespace keel::data::skill
