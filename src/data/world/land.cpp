/*
 * Turns the text parameters and level rows of the home port's land into typed settings, prices and
 * draws. One table of parameter names drives both the check of a single row and the reading of the
 * whole set, so the two accept the same forms. Chance lists are refused at parsing unless they add
 * up to 1, and the later draws of a food multiplier or an item use lists read that way.
 */
#include "data/world/land.h"

#include <cmath>

#include "data/bands.h"
#include "data/chances.h"
#include "data/lookups.h"
#include "data/saturated.h"

namespace keel::data {
namespace {

const Listed listed{&Config_LandInfo, &Config_LandLv};

template <class Chance, auto ParseValue>
Chance parseChance(std::string_view text) {
  constexpr std::string_view kForm = Chance::kForm;
  const auto parts = splitExactly(text, '_', 2, kForm);
  Chance chance{};
  // A failure in either half is reported again with the whole entry and its expected form, rather
  // than with the fragment alone.
  try {
    chance = {ParseValue(parts[0]), parseNumber(parts[1])};
  } catch (const DataError&) {
    refuseText(text, kForm);
  }
  if (chance.probability < 0) refuseText(text, kForm);
  return chance;
}

template <class Chance, auto ParseValue>
std::vector<Chance> parseChances(std::string_view text) {
  const auto chances = parseList<parseChance<Chance, ParseValue>>(text);
  double total = 0;
  for (const Chance& chance : chances) total += chance.probability;
  // The tolerance absorbs the rounding of decimal fractions such as 0.4 + 0.3 + 0.3. Written as a
  // negated "less than", the test also refuses a NaN total, and a list without entries fails
  // because its total is 0.
  if (!(std::abs(total - 1) < 1e-9)) refuseText(text, "a list of chances that add up to 1");
  return chances;
}

// A constructor cannot be a template argument, so this function stands in for it in `readInto`.
ChanceList parseChanceList(std::string_view text) { return ChanceList(text); }

// Each instantiation has the same signature whatever the member's type, which lets one table hold
// them all as plain function pointers.
template <auto Member, auto Parse>
void readInto(LandSettings& settings, std::string_view data) {
  settings.*Member = Parse(data);
}

struct ParameterForm {
  std::string_view name;
  void (*read)(LandSettings&, std::string_view);
};

// A name listed here is required: `landSettings` throws when no row carries it.
constexpr ParameterForm kParameterForms[] = {
    {"openLandNeedLv", readInto<&LandSettings::openLandNeedLv, parseInt>},
    {"openNeedMoney", readInto<&LandSettings::openNeedMoney, parseList<parseInt>>},
    {"timePoint", readInto<&LandSettings::timePoint, parseList<parseInt>>},
    {"forciblyLandMoney", readInto<&LandSettings::forciblyLandMoney, parseList<parseInt>>},
    {"perCulLandFoodRate", readInto<&LandSettings::perCulLandFoodRate, parseChanceList>},
    {"maxAcqItemNum", readInto<&LandSettings::maxAcqItemNum, parseInt>},
};

}  // namespace

std::vector<ValueChance> parseValueChances(std::string_view text) {
  return parseChances<ValueChance, parseNumber>(text);
}

std::vector<ItemChance> parseItemChances(std::string_view text) { return parseChances<ItemChance, parseInt>(text); }

double drawValue(const ChanceList& list, double roll) {
  const ValueChance* drawn = drawFromGroup(list, &ValueChance::probability, roll);
  // Without a drawn entry the multiplier is 0, so a cultivation then gives no food.
  return drawn ? drawn->value : 0;
}

void LandParameter::check() const {
  // The values are parsed into a throwaway object, only to see whether they throw. A row whose
  // name is not in the table passes with its data unread.
  LandSettings trial;
  try {
    for (const ParameterForm& form : kParameterForms) {
      if (form.name == name) form.read(trial, data);
    }
  } catch (const DataError& error) {
    throw DataError(std::string("data: ") + error.what());
  }
}

const LandParameter* findLandParameter(const Rows<LandParameter>& parameters, std::string_view name) {
  return parameters.first(&LandParameter::name, name);
}

LandSettings landSettings(const Rows<LandParameter>& parameters) {
  LandSettings settings;
  for (const ParameterForm& form : kParameterForms) {
    const LandParameter* parameter = findLandParameter(parameters, form.name);
    if (!parameter) throw DataError("Config_LandInfo has no parameter " + std::string(form.name));
    form.read(settings, parameter->data);
  }
  return settings;
}

std::optional<int> LandSettings::plotCost(int plot) const { return nthEntry(openNeedMoney, plot); }

std::optional<int> LandSettings::levyCost(int nth) const { return nthEntry(forciblyLandMoney, nth); }

bool LandSettings::isHarvestHour(int hour) const { return listHolds(timePoint, hour); }

int LandLevel::cultivationFood(const LandSettings& settings, double roll) const {
  // A base of 1000 with a drawn multiplier of 1.5 gives 1500.
  return saturatedRound<int>(perFood * drawValue(settings.perCulLandFoodRate, roll));
}

// Picks only which item, with 0 for none drawn; `timeAcqItemRate` is not consulted, so the caller
// has to decide first whether the harvest yields one.
int LandLevel::harvestItem(double roll) const {
  const ItemChance* drawn = drawFromGroup(timeAcqItemStr, &ItemChance::probability, roll);
  return drawn ? drawn->itemId : 0;
}

const LandLevel* landLevelAt(const Rows<LandLevel>& levels, int exp) { return gatedRow(levels, &LandLevel::exp, exp); }

}  // namespace keel::data
