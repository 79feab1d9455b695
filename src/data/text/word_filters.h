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

/// What a mail, or a guild's mass mail, says when it does not go: a word of it that the general list stops, or a box
/// left empty. No table words these: the list's own text speaks of a chat line.
inline constexpr std::string_view kMailWordRefused = "우편에 사용할 수 없는 단어가 포함되어 있습니다!";
inline constexpr std::string_view kMailLeftEmpty = "받는 사람, 제목과 내용을 모두 입력해 주세요!";
inline constexpr std::string_view kMassMailLeftEmpty = "제목과 내용을 모두 입력해 주세요!";

}  // namespace keel::data
