#include "platform/scene/widgets.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

namespace keel::scene {
namespace {

double share(double percent) { return std::clamp(percent, 0.0, 100.0) / 100; }

bool beginsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

/// The lengths of the characters of well-formed UTF-8, as the tables' reader takes it (no overlong forms, no halves
/// of UTF-16 pairs, nothing past U+10FFFF); empty where any byte is not part of such a character.
std::optional<std::vector<std::size_t>> characterLengths(std::string_view text) {
  std::vector<std::size_t> lengths;
  for (std::size_t at = 0; at < text.size();) {
    const auto byte = [&](std::size_t n) { return static_cast<unsigned char>(text[at + n]); };
    const unsigned lead = byte(0);
    const std::size_t length = lead < 0x80   ? 1
                               : lead < 0xC2 ? 0
                               : lead < 0xE0 ? 2
                               : lead < 0xF0 ? 3
                               : lead < 0xF5 ? 4
                                             : 0;
    if (length == 0 || at + length > text.size()) return std::nullopt;
    for (std::size_t n = 1; n < length; ++n) {
      if (beginsCharacter(text[at + n])) return std::nullopt;
    }
    // The second byte's range is narrowed after these leads.
    if ((lead == 0xE0 && byte(1) < 0xA0) || (lead == 0xED && byte(1) > 0x9F) || (lead == 0xF0 && byte(1) < 0x90) ||
        (lead == 0xF4 && byte(1) > 0x8F)) {
      return std::nullopt;
    }
    lengths.push_back(length);
    at += length;
  }
  return lengths;
}

}  // namespace

Size ImageNode::extent(const Metrics& metrics) const {
  return capInsets ? Node::extent(metrics) : extentOf(texture, metrics);
}

Size TextNode::extent(const Metrics& metrics) const {
  return fixedBox ? Node::extent(metrics) : metrics.textSize(*this);
}

void TextNode::setText(std::string_view replacement) {
  text = replacement;
  runs.clear();
}

void TextNode::append(std::string_view more, std::optional<Colour> runColour) {
  if (runColour) runs.push_back({text.size(), text.size() + more.size(), *runColour});
  text += more;
}

Size ButtonNode::extent(const Metrics& metrics) const {
  return capInsets ? Node::extent(metrics) : extentOf(normal, metrics);
}

const Texture& ButtonNode::face() const {
  // A tab on show is disabled; without a disabled frame it keeps its pressed one.
  if (!enabled) return disabled ? disabled : lit && pressed ? pressed : normal;
  if ((down || lit) && pressed) return pressed;
  // A tab without a pressed frame is shown current by its disabled one.
  return lit && disabled ? disabled : normal;
}

Size ProgressBarNode::extent(const Metrics& metrics) const {
  return nineSlice ? Node::extent(metrics) : extentOf(texture, metrics);
}

Rect ProgressBarNode::filled(const Metrics& metrics) const {
  const Size whole = extent(metrics);
  const double width = whole.width * share(percent);
  return {fromRight ? whole.width - width : 0, 0, width, whole.height};
}

const Texture& CheckBoxNode::box() const {
  if (!enabled && disabledBackground) return disabledBackground;
  return selected && selectedBackground ? selectedBackground : background;
}

Texture CheckBoxNode::tick() const {
  if (!selected) return {};
  return !enabled && disabledCross ? disabledCross : cross;
}

Rect SliderNode::filled(const Metrics& metrics) const {
  const Size whole = extent(metrics);
  return {0, 0, whole.width * share(percent), whole.height};
}

Rect SliderNode::ballBox(const Metrics& metrics) const {
  constexpr Size kUsualBall{28, 28};
  const Size own = metrics.pictureSize(ball).value_or(kUsualBall);
  const Rect fill = filled(metrics);
  return {fill.width - own.width / 2, (fill.height - own.height) / 2, own.width, own.height};
}

void SliderNode::slideTo(double x, const Metrics& metrics) {
  if (const double width = extent(metrics).width; width > 0) percent = std::clamp(100 * x / width, 0.0, 100.0);
}

bool TextField::type(std::string_view typed) {
  const auto characters = characterLengths(typed);
  if (!characters) return false;
  std::size_t held = length();
  for (std::size_t at = 0; const std::size_t character : *characters) {
    if (held++ >= maxLength) break;
    text.append(typed.substr(at, character));
    at += character;
  }
  return true;
}

void TextField::eraseLast() {
  if (text.empty()) return;
  // The last character where the text ends in a whole one, else the last byte alone: a stray byte that a game handed
  // the field counts as one, as `length` counts it, and takes no character before it along.
  std::size_t from = text.size() - 1;
  while (from > 0 && text.size() - from < 4 && !beginsCharacter(text[from])) --from;
  const auto last = characterLengths(std::string_view(text).substr(from));
  text.erase(last && last->size() == 1 ? from : text.size() - 1);
}

std::size_t TextField::length() const {
  const auto characters = characterLengths(text);
  return characters ? characters->size() : text.size();
}

std::string TextField::shown() const {
  if (!masked) return text;
  std::string dots;
  for (std::size_t i = length(); i > 0; --i) dots += "•";
  return dots;
}

}  // namespace keel::scene
