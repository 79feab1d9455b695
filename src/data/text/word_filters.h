#pragma once

// What a player may not type.

#include "data/encoded.h"
#include "data/table.h"

namespace keel::data {

/// The text that an entry matches, in lower case. "%" before a punctuation character stands for that character, and
/// every other character for itself.
std::string parseForbiddenPattern(std::string_view pattern);

struct ForbiddenWord {
  int id;
  Encoded<parseForbiddenPattern> txt;
};
KEEL_FIELDS(ForbiddenWord, id, txt);

/// For names and other free texts.
inline constexpr Table<ForbiddenWord> Config_ForbiddenWords{"Config_ForbiddenWords", &ForbiddenWord::id};
inline constexpr Table<ForbiddenWord> Config_ForbiddenChatWords{"Config_ForbiddenChatWords", &ForbiddenWord::id};
/// For coupon codes.
inline constexpr Table<ForbiddenWord> Config_ForbiddenGiftWords{"Config_ForbiddenGiftWords", &ForbiddenWord::id};

/// The first entry that occurs anywhere in a text, even inside a word; null if the text passes.
/// Letter case is ignored, so that "GM" cannot pose as the operator either.
const ForbiddenWord* findForbiddenWord(const Rows<ForbiddenWord>& list, std::string_view text);

}  // namespace keel::data
