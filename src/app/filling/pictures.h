#pragma once

#include "platform/scene/widgets.h"

namespace keel::app {

/// Picture files lie in folders, all but the captains' full figures. Any other name is a frame's.
inline scene::Texture textureNamed(std::string_view picture) {
  const bool isFile = picture.find('/') != std::string_view::npos || picture.starts_with("heroBody");
  return {std::string(picture), isFile ? scene::Texture::Source::File : scene::Texture::Source::Frame};
}

/// Shows a picture, stretched to a size, in an image that its template leaves empty.
inline void showPicture(scene::ImageNode& slot, std::string_view picture, scene::Size size) {
  slot.texture = textureNamed(picture);
  slot.capInsets = scene::Rect{};
  slot.size = size;
  slot.visible = true;
}

}  // namespace keel::app
