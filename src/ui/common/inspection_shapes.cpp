/*
 * Builds the shared parts of a section page and the lines of attributes on it. Back and strip hang
 * from the page's upper left corner, while title and glow come already centred near its middle, so
 * a page is just the four of them listed together. Attribute lines work from one place, the
 * icon's, and derive the caption's and the value's places from it.
 */
#include "ui/common/inspection_shapes.h"

namespace keel::ui {
namespace {

constexpr double kPageWidth = 690;
// The icon is 35 wide and centred on the place, so it reaches 17.5 to the right and the caption
// starts 2.5 after it.
constexpr double kIconRoom = 20;

}  // namespace

Element sectionBack(std::string_view name, double height) {
  return plate(name, "common_new_diban_02.png", kPageWidth, height).nineSlice(17, 17, 20, 20).anchor(0, 1);
}

Element sectionStrip(std::string_view name) {
  return plate(name, "common_tiaomumingzidi.png", kPageWidth, 36).nineSlice(13, 11, 14, 14).anchor(0, 1);
}

Element sectionGlow(std::string_view name) { return image(name, "common_tiaomuguang.png").size(504, 26).at(346, -32); }

Element sectionTitle(std::string_view name, std::string_view word, double width, double height) {
  return image(name, "artText3_" + std::string(word) + ".png").size(width, height).at(346, -17);
}

// The back and the strip have fixed names here. A page that uses `Image_titleBack` for something
// else has to list its parts itself.
Element sectionPage(double height, const Element& title, std::string_view glowName) {
  return node({sectionBack("Image_frameBack", height), sectionStrip("Image_titleBack"), title, sectionGlow(glowName)});
}

Element sectionHeading(std::string_view name, std::string_view words) { return label(name, words, 24).anchorLeft(); }

Element sectionValue(std::string_view name, std::string_view sample) { return plainValue(name, sample); }

Element AttributeLine::icon(std::string_view name) const { return image(name, attribute.icon).size(35, 35).at(place); }

Element AttributeLine::caption(std::string_view name) const {
  return plainCaption(name, attribute.caption).at(place.x + kIconRoom, place.y);
}

// For an attack line at 46 the value starts at 46 + 20 + 50 = 116. A critical line has a caption
// room of 86 and puts it at 152.
Element AttributeLine::value(const Element& number) const {
  return number.at(place.x + kIconRoom + attribute.captionRoom, place.y);
}

Element AttributeLine::whole(std::string_view iconName, std::string_view captionName, const Element& number) const {
  return group({icon(iconName), caption(captionName), value(number)});
}

Element attributeLine(const ShownAttribute& attribute, std::string_view key, const Element& number, Vec2 place) {
  return AttributeLine{attribute, place}.whole("Image_" + std::string(key), "Text_" + std::string(key), number);
}

Element bonusLine(std::string_view key, std::string_view caption, Vec2 place, double captionRoom) {
  return group({
      plainCaption("Text_" + std::string(key), caption).at(place),
      sectionValue(key).at(place.x + captionRoom, place.y),
  });
}

}  // namespace keel::ui
