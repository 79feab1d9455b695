/*
 * Parses units written as text into sheets, and evaluates skill formulas against a made-up fight
 * between them. A trial turns each sheet of its setup into a unit it owns, and hands the formula
 * pointers to these units and itself as the source of battle data and group searches. The units
 * and counters stay fixed after construction, while each evaluation overwrites the skill id and
 * level. Both group searches share one result list.
 */
#include "app/skill_trial.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "data/encoded.h"
#include "data/text/utf8.h"

namespace keel::app {
namespace {

using data::skill::Attribute;
using data::skill::permenetAttribTab;

// Looked up before the attributes when parsing, and holding whole numbers only.
const std::map<std::string_view, int UnitSheet::*> kTraits{
    {"id", &UnitSheet::id},           {"npcId", &UnitSheet::npcId}, {"job", &UnitSheet::job},
    {"country", &UnitSheet::country}, {"party", &UnitSheet::party}, {"skillLv", &UnitSheet::skillLv}};

const data::skill::FormulaBook& loadBook(data::Tables& tables) {
  tables.load(data::Config_HeroSkill);
  return tables.load(data::Config_SkillUpgrade);
}

}  // namespace

// Empty text leaves the sheet as constructed. With "atk=2400,party=1", `atk` goes into the
// attribute map and `party` into its int member.
UnitSheet parseUnitSheet(std::string_view text) {
  UnitSheet sheet;
  if (text.empty()) return sheet;
  // A value given twice would be taken at its last, whichever was meant.
  std::set<std::string_view> given;
  for (const std::string_view entry : data::split(text, ',')) {
    const auto sides = data::splitExactly(entry, '=', 2, "name=number");
    const std::string_view name = sides[0];
    if (!given.insert(name).second) throw data::DataError(fmt::format("{}: given twice", data::brief(name)));
    if (const auto trait = kTraits.find(name); trait != kTraits.end()) {
      sheet.*trait->second = data::parseInt(sides[1]);
      continue;
    }
    const double value = data::parseNumber(sides[1]);
    // The game has further attributes, such as `force`, that no formula reads.
    if (const std::optional<Attribute> attribute = data::skill::attributeNamed(name)) {
      sheet.attributes[*attribute] = value;
    } else if (std::ranges::find(permenetAttribTab, name) == permenetAttribTab.end()) {
      data::refuseText(name, "an attribute");
    }
  }
  return sheet;
}

// A trait of 0 is left out, whereas an attribute stored as 0 is still written.
std::string sheetText(const UnitSheet& sheet) {
  std::string text;
  const auto add = [&text](std::string_view name, auto value) {
    text += fmt::format("{}{}={}", text.empty() ? "" : ",", name, value);
  };
  for (const auto& [attribute, value] : sheet.attributes) add(data::skill::nameOf(attribute), value);
  for (const auto& [name, trait] : kTraits) {
    if (sheet.*trait != 0) add(name, sheet.*trait);
  }
  return text;
}

TrialSetup sampleBattle() {
  const UnitSheet friendly = parseUnitSheet(
      "atk=2400,def=1100,maxHp=30000,hp=17000,inte=120,cmd=90,atkSpd=1.5,moveSpd=100,moraleIncSpd=20,hitValue=80,"
      "criValue=60,toughValue=50,dodgeValue=40,morale=400,job=5,country=2,party=1,skillLv=30");
  // Only the party differs, so a search from any of the four units finds two friends and two
  // enemies.
  UnitSheet hostile = friendly;
  hostile.party = 2;
  return {friendly, hostile, friendly, hostile, 2, data::skill::kGuildWarBattle};
}

TrialUnit::TrialUnit(const UnitSheet& sheet, const data::skill::BattleContext* battle)
    : sheet_(sheet), battle_(battle) {}

double TrialUnit::valueOf(Attribute attribute) const {
  const auto found = sheet_.attributes.find(attribute);
  return found == sheet_.attributes.end() ? 0 : found->second;
}

// Members are initialised in the order of their declaration, so `battleType_` and `units_`, which
// `enlist` uses, must be declared before the units made here.
SkillTrial::SkillTrial(data::Tables& tables, const TrialSetup& setup)
    : tables_(tables),
      book_(loadBook(tables)),
      battleType_(setup.battleType),
      attacker_(enlist(setup.attacker)),
      defender_(enlist(setup.defender)),
      instance_{.me = enlist(setup.owner), .adder = enlist(setup.adder)} {
  if (setup.count) {
    instance_.count = instance_.damage = instance_.shuCount = instance_.bellCount = instance_.getCount = *setup.count;
  }
  // A search finds each unit at most once, so this capacity is enough for every search.
  found_.reserve(units_.size());
}

data::skill::SkillEffect SkillTrial::evaluate(int id, int level) { return evaluate(book_, id, level); }

// Taking the book as an argument lets a caller try altered rows on the same units.
data::skill::SkillEffect SkillTrial::evaluate(const data::skill::FormulaBook& book, int id, int level) {
  instance_.id = id;
  instance_.lv = level;
  return book.evaluate(instance_, attacker_, defender_, {tables_, *this, *this});
}

// Each unit has its own allocation, so the pointer returned stays valid as `units_` grows. An
// absent sheet gives null.
const data::skill::BattleUnit* SkillTrial::enlist(const std::optional<UnitSheet>& sheet) {
  if (!sheet) return nullptr;
  const BattleContext* battle = battleType_ ? this : nullptr;
  return units_.emplace_back(std::make_unique<TrialUnit>(*sheet, battle)).get();
}

// The search's criteria are ignored, and the unit itself is among its friends.
data::skill::Group SkillTrial::findFriendGroup(const BattleUnit& unit, const data::skill::FriendSearch&) const {
  return search(unit.party(), true);
}

data::skill::Group SkillTrial::findEnemyGroup(const BattleUnit& unit) const { return search(unit.party(), false); }

data::skill::Group SkillTrial::search(int party, bool friendly) const {
  found_.clear();
  for (const auto& unit : units_) {
    if ((unit->party() == party) == friendly) found_.push_back(unit.get());
  }
  return found_;
}

}  // namespace keel::app
