/*
 * Turns the note values of an effect into texts and puts them into a skill's description. One
 * scanner, fillPlaces, both fills the places and counts them, so the choice between the long and
 * the short text agrees with what is then filled.
 */
#include "data/skill/description.h"

#include "data/text/placeholders.h"

namespace keel::data::skill {
namespace {

std::vector<std::string> notesOf(const std::optional<EffectPart>& part) {
  std::vector<std::string> notes;
  // Relies on the note keys following one another in the enum. A key that is not set is skipped,
  // so later values move up.
  for (Key key = Key::note; part && key <= Key::note14; key = after(key, 1)) {
    if (const std::optional<double> number = part->number(key)) notes.push_back(numberText(*number));
    if (const std::string* text = part->text(key)) notes.push_back(*text);
  }
  return notes;
}

/// Unlike the game's other texts, a description has no "%d". A "+" before a place gives way to a value's own sign:
/// "공격 +%s" of a negative value reads "공격 -5", never "공격 +-5".
template <class NextValue>
std::string fillPlaces(std::string_view text, NextValue nextValue) {
  std::string filled;
  while (!text.empty()) {
    const bool isPlace = text.starts_with("%s");
    const std::string_view piece = isPlace ? std::string_view(nextValue()) : text.substr(0, 1);
    if (isPlace && piece.starts_with('-') && filled.ends_with('+')) filled.pop_back();
    filled += piece;
    // Of "%%" one sign is copied and both are removed, so "50%%" gives "50%" and "%%s" is no
    // place.
    text.remove_prefix(isPlace || text.starts_with("%%") ? 2 : 1);
  }
  return filled;
}

}  // namespace

std::vector<std::string> displayValues(const SkillEffect& effect) {
  std::vector<std::string> notes = notesOf(effect.stateAttrInc);
  return notes.empty() ? notesOf(effect.permanentIncAttr) : notes;
}

std::size_t placesIn(std::string_view description) {
  std::size_t places = 0;
  fillPlaces(description, [&] {
    ++places;
    return std::string_view();
  });
  return places;
}

std::string describe(const HeroSkill& row, const SkillEffect& effect) {
  const std::vector<std::string> values = displayValues(effect);
  // With two values, a `desc` of three places gives way to `desc2`; one of two places stays.
  const bool shortForm = !row.desc2.empty() && placesIn(row.desc) > values.size();
  auto next = values.begin();
  return fillPlaces(shortForm ? row.desc2 : row.desc,
                    [&] { return next == values.end() ? std::string_view("0") : std::string_view(*next++); });
}

}  // namespace keel::data::skill
