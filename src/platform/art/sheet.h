#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/scene/geometry.h"

namespace keel::platform {

/// A ".pnl" file: {"image": "common.png", "frames": {"common_red.png": [x, y, width, height], ...}}
struct Sheet {
  std::string image;                          ///< Relative to the sheet's own folder.
  std::map<std::string, scene::Rect> frames;  ///< In pixels from the image's top-left corner.
};

/// A name from a sheet or a layout as a message shows it, with its control characters escaped.
std::string shownName(std::string_view name);

/// Throws ArtError, naming `source`, if the sheet is damaged.
Sheet parseSheet(std::string_view json, std::string_view source);

}  // namespace keel::platform
