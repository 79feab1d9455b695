/*
 * Shared builders for skill formulas: most take a key or a display form and return a closure,
 * which computes its values from the level and parameters of the Cast it is later given.
 */
#include "data/skill/formulas/families.h"

namespace keel::data::skill {

State marker(const Cast&) { return state(); }

// The factor goes in before rounding: 10.5 grown at factor 2 shows 21, not 20.
State strikeNotes(const Cast& c, const Unit& unit, Display share) {
  const double factor = unit.inteFactor();
  return state().notes(share(c.p(1) * factor), mathFloor(c.grown(2, 3) * factor));
}

Formula showsGrown(Display form, Key note) {
  return [=](const Cast& c) { return state().set(note, form(c.grown(1, 2))); };
}

Formula showsMultiple(Display form, Key note) {
  return [=](const Cast& c) { return state().set(note, form(c.lv * c.p(1))); };
}

Formula battleMultiple(Key key, Display form, Key note) {
  // Only the note passes through `form`; at level 7 with p1 0.5, `key` gets 3.5 unrounded.
  return [=](const Cast& c) { return state().set(key, c.lv * c.p(1)).set(note, form(c.lv * c.p(1))); };
}

Formula permanentMultiple(Key attribute, Display form) {
  return [=](const Cast& c) { return permanent().set(attribute, c.lv * c.p(1)).notes(form(c.lv * c.p(1))); };
}

Formula permanentGrown(Key attribute, Display form, Key note) {
  return [=](const Cast& c) { return permanent().set(attribute, c.grown(1, 2)).set(note, form(c.grown(1, 2))); };
}

double countOfJob(Group group, int job) {
  // An empty group counts as 0.
  return static_cast<double>(std::ranges::count(group, job, &BattleUnit::job));
}

}  // namespace keel::data::skill
