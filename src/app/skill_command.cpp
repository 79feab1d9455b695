#include "app/skill_command.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <ostream>

#include "data/skill/description.h"

namespace keel::app {
namespace {

using data::skill::SkillEffect;

/// Beyond the start of every formula's last band.
constexpr int kHighLevel = 200;

/// The first number of the effect that is not finite.
std::optional<data::skill::Key> notFinite(const SkillEffect& effect) {
  for (const auto* part : {&effect.stateAttrInc, &effect.permanentIncAttr}) {
    if (!*part) continue;
    for (const data::skill::Key key : (*part)->numberKeys()) {
      if (!std::isfinite(*(*part)->number(key))) return key;
    }
  }
  return std::nullopt;
}

/// A number of a skill's row that a formula may read, by the field that holds it.
struct RowNumber {
  int row;
  std::string_view field;
  double* value;
};

std::vector<RowNumber> numbersOf(data::HeroSkill& row) {
  std::vector<RowNumber> numbers;
  for (data::SkillParam& param : row.params) {
    if (auto* number = std::get_if<double>(&param)) numbers.push_back({row.id, "params", number});
  }
  for (double& number : row.params2) numbers.push_back({row.id, "params2", &number});
  for (double& number : row.skillPower) numbers.push_back({row.id, "skillPower", &number});
  numbers.push_back({row.id, "cd", &row.cd});
  return numbers;
}

/// The fields of the skill's rows, its own and the one whose parameters it works on, that make its effect not finite:
/// each alone, with every other number of the rows at a plain value, still does, where with all of them at it the
/// effect is finite.
/// None where the units, or another table, make it so.
std::vector<RowNumber> fieldsThatOverflow(SkillTrial& trial, int id, int level) {
  data::Rows<data::HeroSkill> rows = trial.book().skills();
  std::optional<double> weight;
  try {
    weight = trial.book().defenceWeight();
  } catch (const data::DataError&) {
  }
  const data::skill::FormulaBook book(rows, weight);
  std::vector<RowNumber> numbers;
  for (const int rowId : {id, trial.book().paramsRowOf(id)}) {
    data::HeroSkill* row = rows.find(rowId);
    if (!row || (!numbers.empty() && numbers.front().row == rowId)) continue;
    for (const RowNumber& number : numbersOf(*row)) numbers.push_back(number);
  }
  std::vector<double> stored;
  for (const RowNumber& number : numbers) stored.push_back(*number.value);
  // The other numbers stand at a plain value, one at which the formula comes out finite: 1, or where it divides by
  // one less, a half.
  double plain = 1;
  const auto finiteWith = [&](std::optional<std::size_t> kept) {
    for (std::size_t n = 0; n < numbers.size(); ++n) *numbers[n].value = kept == n ? stored[n] : plain;
    try {
      return !notFinite(trial.evaluate(book, id, level));
    } catch (const data::DataError&) {
      return false;
    }
  };
  std::vector<RowNumber> found;
  if (!finiteWith(std::nullopt)) {
    plain = 0.5;
    if (!finiteWith(std::nullopt)) return found;
  }
  for (std::size_t n = 0; n < numbers.size(); ++n) {
    const bool named = std::ranges::any_of(
        found, [&](const RowNumber& other) { return other.row == numbers[n].row && other.field == numbers[n].field; });
    if (!named && !finiteWith(n)) found.push_back(numbers[n]);
  }
  return found;
}

/// Parameters can make a formula divide by zero, as a speed bonus of -1 does, or overflow, as one near a double's
/// largest does: the fault names the fields that make it so, where the skill's rows do.
SkillEffect finiteEffect(SkillTrial& trial, int id, int level) {
  SkillEffect effect = trial.evaluate(id, level);
  const std::optional<data::skill::Key> key = notFinite(effect);
  if (!key) return effect;
  const std::string what = fmt::format("skill {}: {} is not finite at level {}", id, nameOf(*key), level);
  const std::vector<RowNumber> fields = fieldsThatOverflow(trial, id, level);
  if (fields.empty()) throw data::DataError(what);
  std::string named;
  for (const RowNumber& field : fields) {
    named += fmt::format("{}{}: row {}: {}", named.empty() ? "" : "; ", trial.tables().fileOf(data::Config_HeroSkill),
                         field.row, field.field);
  }
  throw data::DataError(fmt::format("{}: {}", named, what));
}

void tryFormula(SkillTrial& trial, int id) {
  for (const int level : {0, 1, kHighLevel}) finiteEffect(trial, id, level);
  const std::size_t places = data::skill::placesIn(trial.book().skills().at(id).desc);
  const std::size_t values = displayValues(trial.evaluate(id, kHighLevel)).size();
  if (places > values) {
    throw data::DataError(fmt::format("skill {}: desc has {} places, but the formula shows {}", id, places, values));
  }
}

}  // namespace

void skillCommand(const Options& options, int id, int level, const TrialSetup& setup, std::ostream& out) {
  data::Tables tables(options.dataFolder, options.edition);
  SkillTrial trial(tables, setup);
  const SkillEffect effect = finiteEffect(trial, id, level);

  data::JsonWriter json(1);
  json.beginRecord();
  if (effect.stateAttrInc) effect.stateAttrInc->write(json.key("stateAttrInc"));
  if (effect.permanentIncAttr) effect.permanentIncAttr->write(json.key("permanentIncAttr"));
  if (const data::HeroSkill* row = trial.book().skills().find(id)) json.key("description").text(describe(*row, effect));
  json.endRecord();
  out << json.str() << '\n';
}

void skillListCommand(const Options& options, std::ostream& out) {
  data::Tables tables(options.dataFolder, options.edition);
  tables.load(data::Config_HeroSkill);
  data::JsonWriter json;
  tables.write(data::Config_SkillUpgrade, json);
  out << json.str() << '\n';
}

std::vector<std::string> formulaFaults(data::Tables& tables) {
  SkillTrial onScreen(tables, {});
  SkillTrial inBattle(tables, sampleBattle());
  std::vector<std::string> faults;
  for (const int id : onScreen.book().ids()) {
    try {
      tryFormula(onScreen, id);
      tryFormula(inBattle, id);
    } catch (const data::DataError& error) {
      faults.emplace_back(error.what());
    }
  }
  return faults;
}

}  // namespace keel::app
