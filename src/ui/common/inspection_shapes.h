#pragma once

// What the section pages of the captain inspection view are made of. A page is 690 wide and hangs from its origin, its
// upper left corner, so every y on it is negative.

#include "ui/shapes.h"

namespace keel::ui {

/// Where a page's lines begin.
inline constexpr double kSectionMargin = 35;

/// A section's back, whose height is the section's.
Element sectionBack(std::string_view name, double height);
Element sectionStrip(std::string_view name);
/// The light under a section's title.
Element sectionGlow(std::string_view name);
/// The word picture "artText3_<word>.png" in the middle of the strip.
Element sectionTitle(std::string_view name, std::string_view word, double width, double height = 27);
/// A page's root with its back, strip, title and glow. Its content is added as further children.
Element sectionPage(double height, const Element& title, std::string_view glowName);

/// A large white line, anchored at its left.
Element sectionHeading(std::string_view name, std::string_view words);
/// A `plainValue` that holds a sample.
Element sectionValue(std::string_view name, std::string_view sample = "1234567");

/// How an attribute is introduced.
struct ShownAttribute {
  std::string_view caption;
  std::string_view icon;
  double captionRoom = 50;
};

namespace shown {
inline constexpr ShownAttribute kAttack{"공격:", "artText2_czxl_shuxing_gong.png"};
inline constexpr ShownAttribute kDefence{"방어:", "artText2_czxl_shuxing_fang.png"};
inline constexpr ShownAttribute kHp{"HP:", "artText2_czxl_shuxing_xue.png"};
inline constexpr ShownAttribute kCost{"소모:", "artText2_czxl_shuxing_hao.png"};
inline constexpr ShownAttribute kHit{"명중:", "artText2_czxl_shuxing_zhong.png"};
inline constexpr ShownAttribute kDodge{"회피:", "artText3_czxl_shuxing_shan.png"};
inline constexpr ShownAttribute kToughness{"근성: ", "artText2_czxl_shuxing_ren.png"};
// Only their icons tell these two apart.
inline constexpr ShownAttribute kCritical{"크리티컬:", "artText2_czxl_shuxing_bao.png", 86};
inline constexpr ShownAttribute kCriticalDamage{"크리티컬:", "artText3_czxl_shuxing_shang.png", 86};
}  // namespace shown

/// An attribute's icon at a place, with its caption and its value to the right.
struct AttributeLine {
  ShownAttribute attribute;
  Vec2 place;

  Element icon(std::string_view name) const;
  Element caption(std::string_view name) const;
  Element value(const Element& number) const;
  /// All three, in that order.
  Element whole(std::string_view iconName, std::string_view captionName, const Element& number) const;
};

/// A whole line whose icon and caption are named `Image_<key>` and `Text_<key>`.
Element attributeLine(const ShownAttribute& attribute, std::string_view key, const Element& number, Vec2 place);
/// A line without an icon: the caption `Text_<key>` from a place, and the value `<key>` a little way after it.
Element bonusLine(std::string_view key, std::string_view caption, Vec2 place, double captionRoom = 60);

}  // namespace keel::ui
