#pragma once

#include "platform/scene/widgets.h"

namespace keel::app {

/// Shows a picture file, stretched to a size, in an image that its template leaves empty.
inline void showPicture(scene::ImageNode& slot, const char* file, scene::Size size) {
  slot.texture = {file, scene::Texture::Source::File};
  slot.capInsets = scene::Rect{};
  slot.size = size;
  slot.visible = true;
}

}  // namespace keel::app
