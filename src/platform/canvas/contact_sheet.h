#pragma once

#include "platform/canvas/typesetter.h"

namespace keel::platform {

/// Several pictures on one, small and captioned, for looking many screens over.
class ContactSheet {
 public:
  static constexpr int kColumns = 3;
  static constexpr int kCapacity = 9;

  /// A sheet with room for `count` pictures, at most kCapacity.
  ContactSheet(Typesetter& typesetter, int count);

  void add(cairo_surface_t* picture, std::string_view caption);
  cairo_surface_t* surface() const { return surface_.get(); }

 private:
  Typesetter& typesetter_;
  Surface surface_;
  int added_ = 0;
};

}  // namespace keel::platform
