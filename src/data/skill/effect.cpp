/*
 * Lookup and JSON output for the named values of an effect. Numbers lie in fixed arrays, texts and
 * stage amounts in a vector, and each lookup is a linear search through one of the two.
 */
#include "data/skill/effect.h"

namespace keel::data::skill {

std::optional<double> EffectPart::number(Key key) const {
  // Slots from `count` on are uninitialised, so the search must stop there.
  for (std::size_t i = 0; i < numbers_.count; ++i) {
    if (numbers_.keys[i] == key) return numbers_.values[i];
  }
  return std::nullopt;
}

template <class Value>
const Value* EffectPart::other(Key key) const {
  for (const Other& entry : others_) {
    // Null also when the key holds the other kind of value.
    if (entry.key == key) return std::get_if<Value>(&entry.value);
  }
  return nullptr;
}

const std::string* EffectPart::text(Key key) const { return other<std::string>(key); }

const StageAmounts* EffectPart::amounts(Key key) const { return other<StageAmounts>(key); }

void EffectPart::put(Key key, std::string text) {
  makeRoomForOthers();
  others_.push_back({key, std::move(text)});
}

void EffectPart::put(Key key, const StageAmounts& amounts) {
  makeRoomForOthers();
  others_.push_back({key, amounts});
}

void EffectPart::makeRoomForOthers() {
  // A part with texts or amounts mostly has a few, so they share one allocation.
  constexpr std::size_t kUsual = 4;
  if (others_.empty()) others_.reserve(kUsual);
}

void EffectPart::write(JsonWriter& out) const {
  out.beginRecord();
  // Numbers come before texts and amounts, whatever the order of setting between them; within each
  // group that order is kept.
  for (std::size_t i = 0; i < numbers_.count; ++i) out.key(nameOf(numbers_.keys[i])).number(numbers_.values[i]);
  for (const auto& [key, value] : others_) {
    out.key(nameOf(key));
    if (const auto* stage = std::get_if<StageAmounts>(&value)) {
      out.beginRecord();
      // Amounts carry no keys: position i belongs to kStageAttributes[i].
      for (std::size_t i = 0; i < stage->size(); ++i) out.key(nameOf(kStageAttributes[i])).number((*stage)[i]);
      out.endRecord();
    } else {
      out.text(std::get<std::string>(value));
    }
  }
  out.endRecord();
}

}  // namespace keel::data::skill
