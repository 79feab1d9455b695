#include "data/text/utf8.h"

#include <algorithm>

namespace keel::data {
namespace {

bool continues(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

bool isUtf8(std::string_view text) {
  const auto* at = reinterpret_cast<const unsigned char*>(text.data());
  const auto* const end = at + text.size();
  while (at != end) {
    const unsigned lead = *at;
    if (lead < 0x80) {
      ++at;
    } else if (lead >= 0xE0 && lead < 0xF0) {
      if (end - at < 3 || !continues(at[1]) || !continues(at[2])) return false;
      if ((lead == 0xE0 && at[1] < 0xA0) || (lead == 0xED && at[1] > 0x9F)) return false;
      at += 3;
    } else if (lead >= 0xC2 && lead < 0xE0) {
      if (end - at < 2 || !continues(at[1])) return false;
      at += 2;
    } else if (lead >= 0xF0 && lead < 0xF5) {
      if (end - at < 4 || !std::all_of(at + 1, at + 4, continues)) return false;
      if ((lead == 0xF0 && at[1] < 0x90) || (lead == 0xF4 && at[1] > 0x8F)) return false;
      at += 4;
    } else {
      return false;
    }
  }
  return true;
}

std::size_t characterCount(std::string_view text) {
  return text.size() - static_cast<std::size_t>(std::ranges::count_if(text, continues));
}

}  // namespace keel::data
