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
  std::span<const Key> numberKeys() const { return {numbers_.keys.data(), numbers_.count}; }
  bool empty() const { return numbers_.count == 0 && others_.empty(); }

  /// Each key is set once.
  void put(Key key, double number) {
    numbers_.keys.at(numbers_.count) = key;
    numbers_.values[numbers_.count++] = number + 0.0;  // A loss of nothing is 0, not -0.
  }
  void put(Key key, std::string text);
  void put(Key key, const StageAmounts& amounts);

  void write(JsonWriter& out) const;

 private:
  /// There is room for the 23 of the mount skill, but most parts have two or three, so only those in use are copied.
  struct Numbers {
    static constexpr std::size_t kRoom = 24;

    Numbers() {}
    Numbers(const Numbers& other) noexcept { *this = other; }
    Numbers& operator=(const Numbers& other) noexcept {
      count = other.count;
      for (std::size_t i = 0; i < count; ++i) {
        keys[i] = other.keys[i];
        values[i] = other.values[i];
      }
      return *this;
    }

    std::size_t count = 0;
    std::array<Key, kRoom> keys;
    std::array<double, kRoom> values;
  };

  struct Other {
    Key key;
    std::variant<std::string, StageAmounts> value;
  };

  template <class Value>
  const Value* other(Key key) const;
  void makeRoomForOthers();

  Numbers numbers_;
  std::vector<Other> others_;
};

/// What a formula returns: one part or both. A part can be present and empty.
struct SkillEffect {
  std::optional<EffectPart> stateAttrInc;      ///< What happens in battle now, or while the state lasts.
  std::optional<EffectPart> permanentIncAttr;  ///< A lasting change of the owner's attributes.
};

}  // namespace keel::data::skill
