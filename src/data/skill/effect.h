#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "data/json_writer.h"
#include "data/skill/names.h"

namespace keel::data::skill {

/// The attributes that a stage of a mount or of the war goddess raises, in the order shown.
inline constexpr std::array kStageAttributes{Key::atk,      Key::def,      Key::maxHp,      Key::toughValue,
                                             Key::criValue, Key::hitValue, Key::dodgeValue, Key::criDmgRate};

/// An amount for each of kStageAttributes.
using StageAmounts = std::array<double, kStageAttributes.size()>;

/// Named values. A key that was not set is absent, which is not the same as 0. Numbers take no heap memory.
class EffectPart {
 public:
  std::optional<double> number(Key key) const;
  const std::string* text(Key key) const;
  const StageAmounts* amounts(Key key) const;

  /// The keys that hold numbers, in the order in which they were set.
  std::span<const Key> numberKeys() const { return {keys_.data(), count_}; }
  bool empty() const { return count_ == 0 && others_.empty(); }

  /// Each key is set once.
  void put(Key key, double number);
  void put(Key key, std::string text);
  void put(Key key, const StageAmounts& amounts);

  void write(JsonWriter& out) const;

 private:
  /// The mount skill, with 23, has the most.
  static constexpr std::size_t kMaxNumbers = 24;

  struct Other {
    Key key;
    std::variant<std::string, StageAmounts> value;
  };

  template <class Value>
  const Value* other(Key key) const;

  std::size_t count_ = 0;
  std::array<Key, kMaxNumbers> keys_{};
  std::array<double, kMaxNumbers> numbers_{};
  std::vector<Other> others_;
};

/// What a formula returns: one part or both. A part can be present and empty.
struct SkillEffect {
  std::optional<EffectPart> stateAttrInc;      ///< What happens in battle now, or while the state lasts.
  std::optional<EffectPart> permanentIncAttr;  ///< A lasting change of the owner's attributes.
};

}  // namespace keel::data::skill
