/*
 * Maps each skill and state id to a formula and runs it on the row that holds its parameters. The
 * constructor has the families register their formulas through add, then binds every entry to its
 * row. evaluate finds the formula, binds the rows again if they have moved, and hands formula and
 * row together in a Cast. The table's load fetches the defence weight and checks the mount skill's
 * row first, then makes a book that keeps pointing at the loaded rows.
 */
#include "data/skill/book.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/config/constants.h"
#include "data/skill/formulas/families.h"
#include "data/skill/mount_effects.h"

namespace keel::data::skill {
namespace {

const Listed listed{&Config_SkillUpgrade};

// The states whose formulas read rows of their own.
constexpr int kStatesOnOwnRows[] = {10521, 10522, 81015};

// A missing row and a value of another type both give nullopt. The book still loads, and
// defenceWeight() throws once a formula asks for the weight.
std::optional<double> defenceWeightIn(const Rows<Constant>& constants) {
  const std::optional<ConstantValue> weight = constantValue(constants, kDefenceWeightConstant);
  if (!weight || !std::holds_alternative<double>(*weight)) return std::nullopt;
  return std::get<double>(*weight);
}

}  // namespace

FormulaBook::FormulaBook(const Rows<HeroSkill>& skills, std::optional<double> defenceWeight,
                         std::string constantsSource)
    : skills_(&skills), defenceWeight_(defenceWeight), constantsSource_(std::move(constantsSource)) {
  for (const auto addFamily : kFamilies) addFamily(*this);
  // Must come after all families have registered, since paramsRowOf recognises a state by finding
  // formulas for both its id and its skill's.
  findRows();
  followed_.rowsAt = skills.empty() ? nullptr : &*skills.begin();
  followed_.rowCount = skills.size();
}

void FormulaBook::followRows() const {
  const HeroSkill* at = skills_->empty() ? nullptr : &*skills_->begin();
  const std::size_t count = skills_->size();
  // A row put in or taken out moves those after it, and one assigned anew lies elsewhere; patched in place, it stays.
  const auto followed = [&] {
    return followed_.rowsAt.load(std::memory_order_acquire) == at &&
           followed_.rowCount.load(std::memory_order_acquire) == count;
  };
  if (followed()) return;
  const std::scoped_lock lock(followed_.finding);
  // Another thread may have bound the rows while this one waited for the lock.
  if (followed()) return;
  findRows();
  // Both stores come after findRows, so a thread that passes the check without the lock also sees
  // the new row pointers.
  followed_.rowCount.store(count, std::memory_order_release);
  followed_.rowsAt.store(at, std::memory_order_release);
}

void FormulaBook::findRows() const {
  for (auto& [id, entry] : formulas_) entry.row = skills_->find(paramsRowOf(id));
}

bool FormulaBook::isState(int id) const {
  const int k = id % 10;
  return (k == 1 || k == 2 || k == 3 || k == 5) && formulas_.contains(id / 10) && formulas_.contains(id);
}

int FormulaBook::paramsRowOf(int id) const {
  // 70151 ends in 1 and 7015 has a formula too, so it reads row 7015; 10521 stays on row 10521.
  if (!isState(id) || std::ranges::find(kStatesOnOwnRows, id) != std::end(kStatesOnOwnRows)) return id;
  return id / 10;
}

void FormulaBook::add(int id, Formula formula) {
  // The row stays null until findRows runs. emplace keeps an existing entry, so a duplicate id
  // throws instead of being dropped unnoticed.
  if (!formulas_.emplace(id, Entry{std::move(formula), nullptr}).second) {
    throw std::logic_error(fmt::format("skill {} has two formulas", id));
  }
}

void FormulaBook::add(std::initializer_list<int> ids, const Formula& formula) {
  for (const int id : ids) add(id, formula);
}

std::vector<int> FormulaBook::ids() const {
  std::vector<int> ids;
  for (const auto& [id, entry] : formulas_) ids.push_back(id);
  // The map has no fixed order; sorting keeps the written list stable.
  std::ranges::sort(ids);
  return ids;
}

SkillEffect FormulaBook::evaluate(const SkillInstance& sk, const BattleUnit* attacker, const BattleUnit* defender,
                                  const Surroundings& surroundings) const {
  const auto found = formulas_.find(sk.id);
  if (found == formulas_.end()) throw DataError(fmt::format("skill {} has no formula", sk.id));
  // This changes row pointers inside the entries, not the map's structure, so `found` stays valid.
  followRows();
  return found->second.formula(Cast(*this, sk, found->second.row, attacker, defender, surroundings));
}

bool FormulaBook::checkIsActiveSkill(int id) const {
  // Looks in the rows themselves, so an id without a formula can be active too.
  const HeroSkill* row = skills_->find(id);
  return row && row->type == 0;
}

double FormulaBook::defenceWeight() const {
  if (!defenceWeight_) {
    throw DataError(fmt::format("{}: row {} holds no number, and the formulas weigh a defender's defence by it",
                                constantsSource_, kDefenceWeightConstant));
  }
  return *defenceWeight_;
}

double calAtkSpd(const BattleUnit& owner, const SkillInstance& sk, double percent) {
  return Unit(&owner, &sk).calAtkSpd(percent);
}

std::shared_ptr<void> FormulaBookTable::load(Tables& tables) const {
  const std::optional<double> defenceWeight = defenceWeightIn(tables.load(Config_ConstantDefine));
  Rows<HeroSkill>& skills = tables.edit(Config_HeroSkill);
  try {
    // Read, not rewritten: threads that share a started registry go on reading the row as it is stored.
    checkMountEffects(skills.at(kMountSkill, "its params hold the effects of mounts"));
  } catch (const DataError& error) {
    // Puts the file's name before the message.
    throw DataError(fmt::format("{}: {}", tables.fileOf(Config_HeroSkill), error.what()));
  }
  return std::make_shared<FormulaBook>(skills, defenceWeight, tables.fileOf(Config_ConstantDefine));
}

FormulaBook FormulaBookTable::parse(std::string_view, std::string_view source) const {
  throw DataError(fmt::format("{}: {} is not read from a file", source, name()));
}

void FormulaBookTable::write(const void* loaded, JsonWriter& out) const {
  writeJson(static_cast<const FormulaBook*>(loaded)->ids(), out);
}

}  // namespace keel::data::skill
