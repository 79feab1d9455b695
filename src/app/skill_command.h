#pragma once

// `keel skill`, and what `keel check` asks of the formulas.

#include "app/commands.h"
#include "app/skill_trial.h"

namespace keel::app {

/// Prints a formula's effect and the skill's filled description. A number that is not finite is an error.
void skillCommand(const Options& options, int id, int level, const TrialSetup& setup, std::ostream& out);
/// Prints the ids that have a formula.
void skillListCommand(const Options& options, std::ostream& out);

/// Runs every formula with and without units, at levels that reach all its parameters. A fault is an error, a number
/// that is not finite, or a description with more places than the formula ever fills.
std::vector<std::string> formulaFaults(data::Tables& tables);

}  // namespace keel::app
