#include "data/text/utf8.h"

#include <fmt/core.h>

#include <algorithm>

namespace keel::data {
namespace {

bool continues(unsigned char byte) { return (byte & 0xC0) == 0x80; }

/// The length of the well-formed character that begins at `at`; 0 if none does.
std::ptrdiff_t characterAt(const unsigned char* at, const unsigned char* end) {
  const unsigned lead = *at;
  if (lead < 0x80) return 1;
  if (lead >= 0xE0 && lead < 0xF0) {
    if (end - at < 3 || !continues(at[1]) || !continues(at[2])) return 0;
    if ((lead == 0xE0 && at[1] < 0xA0) || (lead == 0xED && at[1] > 0x9F)) return 0;
    return 3;
  }
  if (lead >= 0xC2 && lead < 0xE0) return end - at < 2 || !continues(at[1]) ? 0 : 2;
  if (lead >= 0xF0 && lead < 0xF5) {
    if (end - at < 4 || !std::all_of(at + 1, at + 4, continues)) return 0;
    if ((lead == 0xF0 && at[1] < 0x90) || (lead == 0xF4 && at[1] > 0x8F)) return 0;
    return 4;
  }
  return 0;
}

}  // namespace

bool isUtf8(std::string_view text) {
  // Every text of every table passes here, so the loop is spelt out rather than taking a character at a time through
  // characterAt. Korean and Chinese are mostly characters of three bytes whose lead is E1 to ED: such a character is
  // checked with one look at its two last bytes together. ED narrows its second byte to 80 to 9F, the first bit below
  // the two that mark a continuation; above it stand the halves of UTF-16 pairs.
  const auto* at = reinterpret_cast<const unsigned char*>(text.data());
  const auto* const end = at + text.size();
  if (at == end) return true;
  do {
    const unsigned lead = *at;
    if (lead < 0x80) {
      ++at;
    } else if (lead - 0xE1 < 0x0D && end - at >= 3) {
      const unsigned last = at[1] | static_cast<unsigned>(at[2]) << 8;
      if ((last & (lead == 0xED ? 0xC0E0 : 0xC0C0)) != 0x8080) return false;
      at += 3;
    } else {
      const std::ptrdiff_t length = characterAt(at, end);
      if (length == 0) return false;
      at += length;
    }
  } while (at != end);
  return true;
}

std::string shown(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  const auto* at = reinterpret_cast<const unsigned char*>(text.data());
  const auto* const end = at + text.size();
  while (at != end) {
    const std::ptrdiff_t length = characterAt(at, end);
    const unsigned byte = *at;
    if (length == 0) {
      out += fmt::format("\\x{:02x}", byte);
    } else if (byte == '\\') {
      out += "\\\\";
    } else if (byte == '\n') {
      out += "\\n";
    } else if (byte == '\t') {
      out += "\\t";
    } else if (byte == '\r') {
      out += "\\r";
    } else if (byte < 0x20 || byte == 0x7F) {
      out += fmt::format("\\u{:04x}", byte);
    } else if (byte == 0xC2 && at[1] < 0xA0) {  // the second set of control characters
      out += fmt::format("\\u{:04x}", at[1]);
    } else {
      out.append(reinterpret_cast<const char*>(at), static_cast<std::size_t>(length));
    }
    at += length == 0 ? 1 : length;
  }
  return out;
}

std::string brief(std::string_view text) {
  constexpr std::size_t kMostCharacters = 64;
  const auto* const begin = reinterpret_cast<const unsigned char*>(text.data());
  const auto* const end = begin + text.size();
  const auto* at = begin;
  for (std::size_t count = 0; at != end && count < kMostCharacters; ++count) {
    const std::ptrdiff_t length = characterAt(at, end);
    at += length == 0 ? 1 : length;
  }
  if (at == end) return shown(text);
  return shown(text.substr(0, static_cast<std::size_t>(at - begin))) + "…";
}

std::size_t characterCount(std::string_view text) {
  return text.size() - static_cast<std::size_t>(std::ranges::count_if(text, continues));
}

}  // namespace keel::data
