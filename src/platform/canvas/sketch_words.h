#pragma once

#include <optional>
#include <string_view>

namespace keel::platform {

/// What a word picture says, for the sketch to write in place of the picture's name, whose words are mostly pinyin and
/// read as no word of the game: the titles and headings of popups, pages and boxes, the captions of buttons and tabs,
/// and the labels, stamps and marks beside values, in the words that the game's own texts give the same title, action
/// or thing. Empty for a picture whose words are not written down here: the sketch then shows its name.
std::optional<std::string_view> sketchWordsOf(std::string_view picture);

/// Whether a word picture is the plain frame of a label that also comes lit: its twin ending in "02" says the same
/// words. A tab shows its plain label while another tab is on show, and the sketch draws it dimmer than the lit one.
bool isPlainOfALitPair(std::string_view picture);

}  // namespace keel::platform
