#pragma once

// Sums, differences and products of amounts that stop at the limits of their type instead of wrapping: a purse that a
// reward would take past the largest amount of its type stays at that amount, and a price times a count at the limit
// is the limit. So also an amount computed with a factor of a table, which may be as large as a double holds.

#include <cmath>
#include <concepts>
#include <limits>
#include <optional>

namespace keel::data {

namespace detail {

template <std::integral T>
constexpr T clampedTo(bool upwards) {
  return upwards ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

}  // namespace detail

/// `base + amount` in `base`'s type, held at its limits.
template <std::integral T, std::integral U>
constexpr T saturatedSum(T base, U amount) {
  T sum{};
  if (__builtin_add_overflow(base, amount, &sum)) return detail::clampedTo<T>(amount > 0);
  return sum;
}

/// `base - amount` in `base`'s type, held at its limits.
template <std::integral T, std::integral U>
constexpr T saturatedDifference(T base, U amount) {
  T difference{};
  if (__builtin_sub_overflow(base, amount, &difference)) return detail::clampedTo<T>(amount < 0);
  return difference;
}

/// `first * second` in `first`'s type, held at its limits.
template <std::integral T, std::integral U>
constexpr T saturatedProduct(T first, U second) {
  T product{};
  if (__builtin_mul_overflow(first, second, &product)) return detail::clampedTo<T>((first < 0) == (second < 0));
  return product;
}

/// The nearest whole number to a computed amount, halves away from zero, held at the limits of `T`. What is not a
/// number, such as an infinite factor times 0, is no amount: 0.
template <std::integral T>
T saturatedRound(double number) {
  if (std::isnan(number)) return 0;
  const double rounded = std::round(number);
  // The largest value is one less than a power of two, which a double may not hold; the power it holds exactly, and so
  // does the least value of a signed type, its negative.
  constexpr double kPast = [] {
    double power = 1;
    for (int bit = 0; bit < std::numeric_limits<T>::digits; ++bit) power *= 2;
    return power;
  }();
  if (rounded >= kPast) return std::numeric_limits<T>::max();
  if (rounded <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
  return static_cast<T>(rounded);
}

/// Adds to a purse or count in place.
template <std::integral T, std::integral U>
constexpr T& addTo(T& total, U amount) {
  return total = saturatedSum(total, amount);
}

/// Takes from a purse or count in place.
template <std::integral T, std::integral U>
constexpr T& takeFrom(T& total, U amount) {
  return total = saturatedDifference(total, amount);
}

/// The number after a level or id, none after the largest of its type: the last level there can be has no next.
template <std::integral T>
constexpr std::optional<T> following(T number) {
  if (number == std::numeric_limits<T>::max()) return std::nullopt;
  return number + 1;
}

/// The number before a level or id, none before the least of its type.
template <std::integral T>
constexpr std::optional<T> preceding(T number) {
  if (number == std::numeric_limits<T>::min()) return std::nullopt;
  return number - 1;
}

}  // namespace keel::data
