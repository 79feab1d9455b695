#pragma once

// The ways in which formulas round. Forms that look alike can differ in the last place, and the server uses each
// exactly as it stands here.

#include <cmath>

namespace keel::data::skill {

/// The floor that forgives a product its error: 0.29 * 100 is 28.999999999999996, and counts as 29.
inline double mathFloor(double x) { return std::floor(x + 1e-07); }
inline double mathCeil(double x) { return std::ceil(x - 1e-07); }

/// To the nearer hundredth. A half goes upward, also below zero.
inline double round2(double x) {
  const double hundredths = x * 100;
  const double below = mathFloor(hundredths);
  const double above = mathCeil(hundredths);
  return (above - hundredths > hundredths - below ? below : above) / 100;
}

/// How a number becomes a display value.
using Display = double (*)(double);

inline double unrounded(double x) { return x; }
/// Cut to one decimal, and to two.
inline double dec1(double x) { return mathFloor(x * 10) / 10; }
inline double dec2(double x) { return mathFloor(x * 100) / 100; }

/// A fraction in per cent: as it is, whole, and with two decimals.
inline double times100(double x) { return x * 100; }
inline double pct(double x) { return mathFloor(x * 100); }
inline double pct2(double x) { return mathFloor(x * 100 * 100) / 100; }
/// As pct2, but multiplied in one step.
inline double pct2AtOnce(double x) { return mathFloor(x * 10000) / 100; }
/// As pct and pct2AtOnce, but with the plain floor: 0.57 shows as 56 and as 56.99.
inline double plainPct(double x) { return std::floor(x * 100); }
inline double plainPct2(double x) { return std::floor(x * 10000) / 100; }

}  // namespace keel::data::skill
