#pragma once

#include <vector>

#include "layout/element.h"

namespace keel::ui {

/// The clouds that hide a port of the world map until it is opened.
struct CloudBank {
  enum class Frame {
    Large,
    Small,
  };

  struct Cloud {
    Frame frame;
    layout::Vec2 position;
    layout::Vec2 scale;
    layout::Vec2 skew = {};  ///< In degrees, which may run far past a full turn.
  };

  int port;
  int centreTag;  ///< The clouds' tags run on from it.
  std::vector<Cloud> clouds;
};

/// The banks of all 80 ports, in the order of their tags.
const std::vector<CloudBank>& cloudBanks();

}  // namespace keel::ui
