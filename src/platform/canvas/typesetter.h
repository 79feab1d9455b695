#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/canvas/paint.h"
#include "platform/scene/records.h"

namespace keel::platform {

/// Sets and draws texts, keeping those that it has set.
class Typesetter {
 public:
  /// Without a font file, Noto Sans CJK stands in. With `keepLegible`, a colour too like its ground is shifted.
  Typesetter(const std::optional<std::string>& fontFile, bool keepLegible);
  ~Typesetter();

  /// The size of a text's lines, wrapped within a width where one is given.
  scene::Size measure(const scene::TextRecord& text, std::optional<double> width = std::nullopt);
  /// The lines into which a text wraps within a width, as drawn.
  std::vector<std::string> lines(const scene::TextRecord& text, double width);
  /// Whether its fonts have a glyph for every character of a text. Without, a text is drawn as empty boxes.
  bool covers(std::string_view text);
  /// Draws a text within a box of the present space, whose y runs upwards.
  void draw(cairo_t* cairo, const scene::TextRecord& text, const scene::Rect& box, Paint ink);
  /// Draws a few words in the middle of a box.
  void drawCentred(cairo_t* cairo, std::string_view words, int fontSize, const scene::Rect& box, Paint ink,
                   std::optional<scene::Shadow> shadow = std::nullopt);

 private:
  struct Fonts;
  struct Block;

  Block& set(const scene::TextRecord& text, std::optional<double> width, bool coloured);

  std::unique_ptr<Fonts> fonts_;
  std::map<std::string, std::unique_ptr<Block>> blocks_;
  bool keepLegible_;
};

}  // namespace keel::platform
