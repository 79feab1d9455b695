#pragma once

// The three ways in which a shown text takes values. Each fills in one pass, so a value is never searched for
// placeholders itself. Too few values throw DataError; values left over are ignored, and so does a text that would grow
// past kMostFilledBytes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace keel::data {

/// The most that a text may come to once filled or rewritten: what a table file may hold, so that a text repeating a
/// placeholder cannot make a long value take memory without bound.
inline constexpr std::size_t kMostFilledBytes = std::size_t{4} << 20;

/// Numbers below this in size are written in plain digits: every whole number that a field of 64 bits holds.
inline constexpr double kPlainNumbersBelow = 0x1p63;

/// A number as texts show it, whatever the locale: a whole number in all its digits, a fraction to 14 significant
/// digits, both in plain digits. One as large as kPlainNumbersBelow, infinity among them, is held at the end of a
/// 64-bit whole number as `saturatedRound` holds it; one smaller than its inverse is 0, and so is what is not a number.
std::string numberText(double number);

/// A computed amount or share rounded to `places` decimal places (0 to 6), halves away from zero, as a screen writes
/// it: a value past what a whole-number field of 64 bits holds, infinity among them, is held at that field's end as
/// `saturatedRound` holds it ("9223372036854775807", never "inf" or an exponent), and what is not a number is 0.
std::string roundedText(double number, int places);
/// A share as a percentage rounded to `places` decimal places, held as `roundedText` holds it: 0.125 is "12.5%".
std::string percentText(double share, int places);

/// A bonus or a gain as it is written: a number already in words, with a "+" before it unless it is below zero and has
/// its own sign, so that a negative amount of a table reads "-5" and not "+-5".
std::string withSign(std::string written);
/// The same of a whole number.
std::string withSign(std::int64_t number);

/// Fills "%s" and "%d" in order; "%%" is one percent sign. "%d" takes a number and drops its fraction. A "+" just
/// before either gives way to a value with its own sign: "+%s" of "-5" is "-5".
std::string fillPositional(std::string_view text, const std::vector<std::string>& values);

/// Replaces every bare word "param". A "%" is an ordinary character here.
std::string fillParam(std::string_view text, std::string_view value);

/// Fills a dialog's text: "%param2" takes the second value, and "%param" without a number the first.
std::string fillDialog(std::string_view text, const std::vector<std::string>& values);

/// Replaces every occurrence of a word.
std::string replaceAll(std::string_view text, std::string_view word, std::string_view replacement);

}  // namespace keel::data
