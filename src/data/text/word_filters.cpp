/*
 * Matches typed text against lists of forbidden entries. Parsing resolves an entry's escapes and
 * lowers its letters, and the search lowers the typed text by the same helper, so the two sides
 * compare as plain substrings.
 */
#include "data/text/word_filters.h"

namespace keel::data {
namespace {

const Listed listed{&Config_ForbiddenWords, &Config_ForbiddenChatWords, &Config_ForbiddenGiftWords};

constexpr std::string_view kPunctuation = R"(!"#$%&'()*+,-./:;<=>?@[\]^_`{|}~)";

// Changes A to Z alone: the bytes of multi-byte UTF-8 characters lie above 0x7F, so Korean and
// Chinese stay intact.
std::string lowerCase(std::string text) {
  for (char& letter : text) {
    if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
  }
  return text;
}

}  // namespace

std::string parseForbiddenPattern(std::string_view pattern) {
  if (pattern.empty()) throw DataError("an empty entry would forbid every text");
  std::string matched;
  for (std::size_t at = 0; at < pattern.size(); ++at) {
    // A "%" before a letter or at the end stands for itself: "a%.b%" becomes "a.b%".
    const bool escapes =
        pattern[at] == '%' && at + 1 < pattern.size() && kPunctuation.find(pattern[at + 1]) != kPunctuation.npos;
    if (escapes) ++at;
    matched += pattern[at];
  }
  return lowerCase(std::move(matched));
}

const ForbiddenWord* findForbiddenWord(const Rows<ForbiddenWord>& list, std::string_view text) {
  const std::string typed = lowerCase(std::string(text));
  return list.first([&](const ForbiddenWord& word) { return typed.find(*word.txt) != std::string::npos; });
}

}  // namespace keel::data
