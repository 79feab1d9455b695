#pragma once

// The families of formulas, one a file, and the shapes that several of them share.
//
// A state that skill X applies has the id X * 10 + k and stands after its skill. It reads its own row's parameters.

#include "data/skill/notation.h"

namespace keel::data::skill {

using Formula = FormulaBook::Formula;

/// The NPC ids of the two units that 1052 summons together.
inline constexpr int kFirstTwin = 5008;
inline constexpr int kSecondTwin = 5009;

void addMitigatedStrikes(FormulaBook& book);
void addPiercingStrikes(FormulaBook& book);
void addScaledAmounts(FormulaBook& book);
void addLevelAmounts(FormulaBook& book);
void addChanceSkills(FormulaBook& book);
void addAttributeStates(FormulaBook& book);
void addSpeedStates(FormulaBook& book);
void addSummons(FormulaBook& book);
void addPassives(FormulaBook& book);
void addTalentBonuses(FormulaBook& book);
void addTalentShares(FormulaBook& book);
void addTalentStates(FormulaBook& book);
void addTalentStrikes(FormulaBook& book);
void addDefenceModifiers(FormulaBook& book);
void addMasteries(FormulaBook& book);
void addGrowthBonuses(FormulaBook& book);
void addStageBonuses(FormulaBook& book);
void addEquipment(FormulaBook& book);
void addArtifacts(FormulaBook& book);
void addBonds(FormulaBook& book);
void addMounts(FormulaBook& book);

inline constexpr std::array kFamilies{addMitigatedStrikes,
                                      addPiercingStrikes,
                                      addScaledAmounts,
                                      addLevelAmounts,
                                      addChanceSkills,
                                      addAttributeStates,
                                      addSpeedStates,
                                      addSummons,
                                      addPassives,
                                      addTalentBonuses,
                                      addTalentShares,
                                      addTalentStates,
                                      addTalentStrikes,
                                      addDefenceModifiers,
                                      addMasteries,
                                      addGrowthBonuses,
                                      addStageBonuses,
                                      addEquipment,
                                      addArtifacts,
                                      addBonds,
                                      addMounts};

/// A state that only marks its bearer: the battle engine knows what it means.
State marker(const Cast& c);

/// What a hit of `base * p1 + grown(2, 3)` shows: its share and its flat part, both raised by a unit's intelligence.
State strikeNotes(const Cast& c, const Unit& unit, Display share = pct);

/// A skill that only shows `grown(1, 2)`, and leaves the rest to its state.
Formula showsGrown(Display form, Key note = Key::note);
/// A talent that only shows `lv * p1`.
Formula showsMultiple(Display form, Key note = Key::note);

/// `lv * p1` in battle, and its display value.
Formula battleMultiple(Key key, Display form, Key note = Key::note1);
/// `lv * p1` as a permanent bonus, and its display value.
Formula permanentMultiple(Key attribute, Display form);
/// `grown(1, 2)` as a permanent bonus, and its display value.
Formula permanentGrown(Key attribute, Display form, Key note = Key::note1);

/// How many units a group has, and how many of them are of one ship type.
inline double countOf(Group group) { return static_cast<double>(group.size()); }
double countOfJob(Group group, int job);

}  // namespace keel::data::skill
