#pragma once

#include <vector>

#include "platform/art/assets.h"
#include "platform/canvas/artist.h"
#include "platform/canvas/typesetter.h"
#include "platform/scene/node.h"

namespace keel::platform {

/// Draws node trees, and measures their pictures and texts.
class Canvas final : public scene::Metrics {
 public:
  /// Draws the art in a folder; without one it sketches. A canvas that draws side by side with others keeps that share
  /// of the pictures that one alone would keep.
  explicit Canvas(const std::optional<std::string>& assetFolder = std::nullopt, int sideBySide = 1);

  /// Adds a sheet's frames to those that can be drawn. A sketch needs none.
  void loadSheet(const std::string& path);
  /// Lets go of the sheets loaded, so that the frames drawn next are only those of the sheets loaded after.
  void forgetSheets();

  std::optional<scene::Size> pictureSize(const scene::Texture& texture) const override;
  scene::Size textSize(const scene::TextRecord& text) const override;

  /// Fills a surface with the part of a tree that lies in `view`.
  void draw(const scene::Node& root, const scene::Rect& view, cairo_surface_t* target) const;
  Surface render(const scene::Node& root, const scene::Rect& view, double scale = 1) const;

  Typesetter& typesetter() const { return *typesetter_; }

 private:
  void drawTree(cairo_t* cairo, const scene::Node& node, double inheritedOpacity) const;
  void drawOwn(cairo_t* cairo, const scene::Node& node, const scene::Rect& box, Paint tint) const;

  /// While set, a drawing only lists the pictures that it would draw.
  mutable std::vector<scene::Texture>* listed_ = nullptr;
  std::unique_ptr<Assets> assets_;
  std::unique_ptr<Typesetter> typesetter_;
  std::unique_ptr<Artist> artist_;
};

}  // namespace keel::platform
