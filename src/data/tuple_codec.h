#pragma once

#include "data/codec.h"

namespace keel::data {

/// The codec of a struct that is stored as the list of its members, such as ["atk", 30]. CodecOf derives from it.
template <class T, auto... Members>
class TupleCodec : public CodecFor<Token::List> {
  static constexpr std::size_t kLength = sizeof...(Members);

  std::string expected() const override { return "a list"; }
  Slot entry(void* value, std::size_t index) const override {
    if (index >= kLength) detail::refuseLength(kLength);
    return std::array{slotOf(detail::as<T>(value).*Members)...}[index];
  }
  void close(void*, const Progress& progress) const override {
    if (progress.count != kLength) detail::refuseLength(kLength);
  }
  void write(const void* value, JsonWriter& out) const override {
    out.beginList();
    (writeJson(detail::as<T>(value).*Members, out), ...);
    out.endList();
  }

 protected:
  ~TupleCodec() = default;
};

}  // namespace keel::data
