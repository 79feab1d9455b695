/*
 * Reads the mount skill's packed parameter text and hands it out as named numbers. The three
 * public functions all go through `fieldsOf`, which takes the first parameter either as text,
 * parsed again on each call, or as the fields that `unpackMountEffects` has stored there. Text is
 * first read in place by `readFields`; what that cannot read goes to `splitFields`, and `refuse`
 * adds the row's id to its error.
 */
#include "data/skill/mount_effects.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <variant>

#include "data/encoded.h"

namespace keel::data::skill {
namespace {

using Pair = std::array<double, 2>;

constexpr std::size_t kFieldCount = 12;

bool isPairField(std::size_t index) { return index == 4 || index == 8; }

PackedSkillFields splitFields(std::string_view text) {
  PackedSkillFields fields;
  // The number of fields stored so far is also the index of the next one.
  for (const std::string_view field : splitExactly(text, ',', kFieldCount, "twelve fields")) {
    if (isPairField(fields.size())) {
      const auto halves = splitExactly(field, '_', 2, "rate_amount");
      fields.emplace_back(Pair{parseNumber(halves[0]), parseNumber(halves[1])});
    } else {
      fields.emplace_back(parseNumber(field));
    }
  }
  return fields;
}

bool isWellFormed(const PackedSkillFields& fields) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (std::holds_alternative<Pair>(fields[i]) != isPairField(i)) return false;
  }
  return fields.size() == kFieldCount;
}

[[noreturn]] void refuse(const HeroSkill& row, std::string_view problem) {
  throw DataError(fmt::format("{}: skill {}: params: {}", Config_HeroSkill.name(), row.id, problem));
}

/// The twelve fields, as a formula reads them on every call: with no heap memory.
using Fields = std::array<std::variant<double, Pair>, kFieldCount>;

/// The fields of a well-formed text, read in place; a text that is not well formed is refused as `splitFields` says.
Fields readFields(std::string_view text) {
  Fields fields;
  std::size_t start = 0;
  bool wellFormed = true;
  for (std::size_t i = 0; i < kFieldCount && wellFormed; ++i) {
    // The last field takes all the rest, so a thirteenth would leave a comma in it and fail the
    // test below.
    const std::size_t end = i + 1 < kFieldCount ? text.find(',', start) : text.size();
    if (end == std::string_view::npos || start > text.size()) {
      wellFormed = false;
      break;
    }
    const std::string_view field = text.substr(start, end - start);
    try {
      const std::size_t cut = field.find('_');
      if (isPairField(i) && cut != std::string_view::npos && field.find('_', cut + 1) == std::string_view::npos) {
        fields[i] = Pair{parseNumber(field.substr(0, cut)), parseNumber(field.substr(cut + 1))};
      } else if (!isPairField(i) && field.find(',') == std::string_view::npos) {
        fields[i] = parseNumber(field);
      } else {
        wellFormed = false;
      }
    } catch (const DataError&) {
      // The error stops here, because `splitFields` reads the text again below and words the
      // complaint.
      wellFormed = false;
    }
    start = end + 1;
  }
  if (wellFormed) return fields;
  // Says what is wrong, or reads what the form allows beyond the plain one.
  const PackedSkillFields split = splitFields(text);
  std::ranges::copy(split, fields.begin());
  return fields;
}

/// The row's fields: those of its text as stored, read afresh, or those that it has been unpacked into.
Fields fieldsOf(const HeroSkill& row) {
  if (const auto* text = row.params.empty() ? nullptr : std::get_if<std::string>(&row.params.front())) {
    try {
      return readFields(*text);
    } catch (const DataError& error) {
      refuse(row, error.what());
    }
  }
  const auto* packed = row.params.empty() ? nullptr : std::get_if<PackedSkillFields>(&row.params.front());
  // Checked before the copy: the array has room for twelve entries, and `mountEffectsOf` expects
  // the pairs at fixed places.
  if (!packed || !isWellFormed(*packed)) refuse(row, "the first entry must hold the twelve effects of a mount");
  Fields fields;
  std::ranges::copy(*packed, fields.begin());
  return fields;
}

}  // namespace

void checkMountEffects(const HeroSkill& row) { fieldsOf(row); }

void unpackMountEffects(HeroSkill& row) {
  if (const auto* text = row.params.empty() ? nullptr : std::get_if<std::string>(&row.params.front())) {
    try {
      // `splitFields` has returned before the assignment starts, so a text that it refuses stays
      // in the row.
      row.params.front() = splitFields(*text);
    } catch (const DataError& error) {
      refuse(row, error.what());
    }
  }
  // Also refuses a row that held neither a text nor well-formed fields.
  fieldsOf(row);
}

MountEffects mountEffectsOf(const HeroSkill& row) {
  const Fields fields = fieldsOf(row);
  // Counts from 1, so `number(6)` reads `fields[5]`. For 5 or 9 it would throw, since those hold
  // pairs.
  const auto number = [&](std::size_t field) { return std::get<double>(fields[field - 1]); };
  const Pair& shield = std::get<Pair>(fields[4]);
  const Pair& moraleCut = std::get<Pair>(fields[8]);
  // Filled by position, so the order must follow the members of `MountEffects`; the text 0.2_0.08
  // as fifth field gives a `shieldRate` of 0.2 and a `shieldValue` of 0.08.
  return {number(1), number(2), number(3),    number(4),    shield[0],  shield[1],  number(6),
          number(7), number(8), moraleCut[0], moraleCut[1], number(10), number(11), number(12)};
}

}  // namespace keel::data::skill
