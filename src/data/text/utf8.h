#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace keel::data {

/// Whether the bytes are well-formed UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
bool isUtf8(std::string_view text);

/// A text as an error message shows it: control characters, backslashes and bytes that are not UTF-8 are escaped
/// ("\n", "\u0000", "\\", "\xff"), so that the message is never cut short or broken across lines.
std::string shown(std::string_view text);
/// A value as an error message quotes it: shown, and cut after its first 64 characters with "…", so that a long
/// value cannot fill the message.
std::string brief(std::string_view text);

/// The number of characters in a UTF-8 text.
std::size_t characterCount(std::string_view text);

}  // namespace keel::data
