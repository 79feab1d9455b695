#include "app/skill_command.h"

#include <fmt/core.h>

#include <cmath>
#include <ostream>

#include "data/skill/description.h"

namespace keel::app {
namespace {

using data::skill::EffectPart;
using data::skill::SkillEffect;

/// Beyond the start of every formula's last band.
constexpr int kHighLevel = 200;

void requireFinite(const std::optional<EffectPart>& part, int id, int level) {
  if (!part) return;
  for (const data::skill::Key key : part->numberKeys()) {
    if (std::isfinite(*part->number(key))) continue;
    throw data::DataError(fmt::format("skill {}: {} is not finite at level {}", id, nameOf(key), level));
  }
}

/// Parameters can make a formula divide by zero, as a speed bonus of -1 does.
SkillEffect finiteEffect(SkillTrial& trial, int id, int level) {
  SkillEffect effect = trial.evaluate(id, level);
  requireFinite(effect.stateAttrInc, id, level);
  requireFinite(effect.permanentIncAttr, id, level);
  return effect;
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
