/*
 * Supplies the parts that guild popups share, placed from the popup's own measurements, and a
 * helper for names with repeated suffixes.
 */
#include "ui/palace/guild_shapes.h"

namespace keel::ui {

Element GuildPopup::glowSprite() const {
  return sprite("common_biaotilan", "#common_dibanlight.png").size(578, 156).at(glowPlace());
}

Element GuildPopup::title(std::string_view words, std::string_view name) const {
  return creamLabel(name, words, 24).at(titlePlace());
}

Element GuildPopup::titleArt(std::string_view name, std::string_view frame, double artWidth, double artHeight) const {
  return image(name, frame).size(artWidth, artHeight).at(titlePlace());
}

Element GuildPopup::close() const { return latchingCloseButton().at(closePlace()); }

// Measured down from the top edge, so the mark keeps its distance from it in a popup of any
// height.
Element GuildPopup::help() const { return helpMark("wenhao").size(33, 37).at(42, height - titleDrop); }

// Repeating "_0" twice after "Image_1" gives "Image_1_0_0". With zero or fewer repeats the stem
// comes back unchanged.
std::string suffixed(std::string_view stem, std::string_view suffix, int times) {
  std::string name(stem);
  for (int n = 0; n < times; ++n) name += suffix;
  return name;
}

}  // namespace keel::ui
