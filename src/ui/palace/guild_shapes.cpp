#include "ui/palace/guild_shapes.h"

namespace keel::ui {
namespace {

// From a popup's top edge.
constexpr double kTitleDrop = 32;
constexpr double kGlowDrop = 88;

}  // namespace

Element GuildPopup::body() const { return popupPanel("common_bg_5.png", width, height); }

Element GuildPopup::glow(std::string_view name) const { return titleGlow(name).at(middle(), height - kGlowDrop); }

Element GuildPopup::glowSprite() const {
  return sprite("common_biaotilan", "#common_dibanlight.png").size(578, 156).at(middle(), height - kGlowDrop);
}

Element GuildPopup::title(std::string_view words, std::string_view name) const {
  return guildValue(name, words, 24).at(middle(), height - kTitleDrop);
}

Element GuildPopup::titleArt(std::string_view name, std::string_view frame, double artWidth, double artHeight) const {
  return image(name, frame).size(artWidth, artHeight).at(middle(), height - kTitleDrop);
}

Element GuildPopup::close() const { return warCloseButton().at(width - 52, height - kTitleDrop); }

Element GuildPopup::helpMark() const { return guildHelpMark().size(33, 37).at(42, height - kTitleDrop); }

Element guildArtButton(std::string_view name, const Element& word) {
  return button(name, "common__kongjian1.png").allStates().size(180, 66).children({word.at(90, 33)});
}

std::string suffixed(std::string_view stem, std::string_view suffix, int times) {
  std::string name(stem);
  for (int n = 0; n < times; ++n) name += suffix;
  return name;
}

}  // namespace keel::ui
