/*
 * Builds the pictures that the war screens share, fixing their art and size so that callers only
 * name, place and scale them.
 */
#include "ui/kuafuzhan/cross_server_shapes.h"

namespace keel::ui {

std::string ExpeditionCamp::nameLike(std::string_view first) const {
  std::string name(first);
  // Counting starts at 1, so camp 1 keeps the plain name and camp 3 gets `_Copy` twice.
  for (int copy = 1; copy < number; ++copy) name += "_Copy";
  return name;
}

Element ExpeditionCamp::flagImage(std::string_view name) const { return image(name, flag).size(93, 105); }

Element ExpeditionCamp::crownImage(std::string_view name) const { return image(name, crown).size(43, 44); }

Element FleetStance::icon(std::string_view name) const { return image(name, iconFrame).size(44, 44); }

Element expeditionBand(std::string_view name) { return image(name, "common_biaotilan.png").size(457, 35); }

Element contestedCity(std::string_view name) { return image(name, "worldMap_21.png").size(172, 115); }

Element steadyCloseButton() { return closeButton().pressed("common_guanbiup.png"); }

}  // namespace keel::ui
