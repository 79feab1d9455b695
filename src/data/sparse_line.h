#pragma once

#include "data/codec.h"

namespace keel::data {

/// The places 1 to N of a grid's row or column, most of them empty. It is stored as a record of the filled places by
/// their numbers, and found by indexing.
template <class T, std::size_t N>
class SparseLine {
 public:
  /// The value at a place, or null.
  const T* find(int place) const { return has(place) && places_[indexOf(place)] ? &*places_[indexOf(place)] : nullptr; }

 private:
  friend class CodecOf<SparseLine>;

  static bool has(int place) { return place >= 1 && place <= static_cast<int>(N); }
  static std::size_t indexOf(int place) { return static_cast<std::size_t>(place - 1); }

  std::array<std::optional<T>, N> places_{};
};

template <class T, std::size_t N>
class CodecOf<SparseLine<T, N>> final : public CodecFor<Token::Record> {
  using Value = SparseLine<T, N>;
  std::string expected() const override { return "a record"; }
  Slot member(void* value, std::string_view name, Progress&) const override {
    const int number = detail::numberKey(name);
    if (!Value::has(number)) detail::refuseRange(number);
    std::optional<T>& place = detail::as<Value>(value).places_[Value::indexOf(number)];
    if (place) throw DataError("repeated key");
    return slotOf(place.emplace());
  }
  void write(const void* value, JsonWriter& out) const override {
    out.beginRecord();
    for (int number = 1; Value::has(number); ++number) {
      if (const T* entry = detail::as<Value>(value).find(number)) writeJson(*entry, out.key(std::to_string(number)));
    }
    out.endRecord();
  }
};

}  // namespace keel::data
