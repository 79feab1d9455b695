#pragma once

// The shapes that the screens of the guild and of its war share.

#include "ui/shapes.h"

namespace keel::ui {

/// The words that stand in a list while it has no rows.
Element emptyListNote(std::string_view name, std::string_view words, int fontSize = 24);
/// The icon of the guild's funds, 32×31.
Element guildFundIcon(std::string_view name);

}  // namespace keel::ui
