#pragma once

#include <set>
#include <utility>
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
  /// of the pictures that one alone would keep; with `sharing`, a canvas of the same folder, it shares that one's
  /// sheets as read.
  explicit Canvas(const std::optional<std::string>& assetFolder = std::nullopt, int sideBySide = 1,
                  const Canvas* sharing = nullptr);

  /// Adds a sheet's frames to those that can be drawn. A sketch needs none.
  void loadSheet(const std::string& path);
  /// The same for every sheet (".pnl") of a list, each named once: the sheets that a list of resources names, found
  /// as its table loads, since the preload list, which every screen loads first, may name thousands of files. The
  /// tables stay as they are while a canvas draws from them, so a list that loaded whole is not gone over again in one
  /// showing, however many screens load it.
  void loadSheets(const std::vector<std::string>& sheets);
  /// The entries of lists that loading sheets has gone over, and the sheets looked for in the art folder, since the
  /// canvas was made.
  std::size_t entriesGoneOver() const { return assets_ ? assets_->entriesGoneOver() : 0; }
  std::size_t sheetsLookedFor() const { return assets_ ? assets_->sheetsLookedFor() : 0; }
  /// The bytes of the art's pictures that are decoded and kept; none while it sketches, for a sketch decodes none.
  std::size_t pictureBytes() const { return assets_ ? assets_->keptBytes() : 0; }
  /// Lets go of the sheets loaded, so that the frames drawn next are only those of the sheets loaded after.
  void forgetSheets();

  std::optional<scene::Size> pictureSize(const scene::Texture& texture) const override;
  scene::Size textSize(const scene::TextRecord& text) const override;
  /// The size of a text's lines wrapped within a width, as a text of that fixed width draws them.
  scene::Size wrappedSize(const scene::TextRecord& text, double width) const;
  /// The lines themselves.
  std::vector<std::string> wrappedLines(const scene::TextRecord& text, double width) const;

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
  std::set<std::pair<const void*, std::size_t>> listsLoaded_;  ///< By their place and length.
  std::unique_ptr<Typesetter> typesetter_;
  std::unique_ptr<Artist> artist_;
};

}  // namespace keel::platform
