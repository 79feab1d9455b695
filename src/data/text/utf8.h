#pragma once

#include <cstddef>
#include <string_view>

namespace keel::data {

/// Whether the bytes are well-formed UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
bool isUtf8(std::string_view text);

/// The number of characters in a UTF-8 text.
std::size_t characterCount(std::string_view text);

}  // namespace keel::data
