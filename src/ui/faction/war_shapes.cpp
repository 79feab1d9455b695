/*
 * Keeps the look of an empty list's note and of the fund icon in one place.
 */
#include "ui/faction/war_shapes.h"

namespace keel::ui {

Element emptyListNote(std::string_view name, std::string_view words, int fontSize) {
  return label(name, words, fontSize).colour(kTaupe);
}

Element guildFundIcon(std::string_view name) { return image(name, "common_zijin.png").size(32, 31); }

}  // namespace keel::ui
