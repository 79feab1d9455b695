#pragma once

// What is recorded of each kind of node. A layout's description holds these, and a node starts as a copy of them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/geometry.h"
#include "platform/scene/style.h"

namespace keel::scene {

/// The font of every text.
inline constexpr std::string_view kFontFile = "simhei.ttf";

/// A picture by name; an empty name is none.
struct Texture {
  enum class Source { File = 0, Frame = 1 };

  std::string name;
  Source source = Source::Frame;

  bool operator==(const Texture&) const = default;
  explicit operator bool() const { return !name.empty(); }
  /// The group whose sheet holds a frame: its name up to the first "_", or all of it.
  std::string_view group() const { return std::string_view(name).substr(0, name.find('_')); }
};

struct NodeRecord {
  std::string name;
  std::optional<int> tag;  ///< An authoring id; it may repeat, and nothing is found by it.
  bool visible = true;
  bool touch = false;
  bool cascadeOpacity = false;  ///< The opacity also fades everything below the node.
  std::uint8_t opacity = 255;
  Colour colour;  ///< Tints the node's own drawing; a text's colour.
  Vec2 skew;      ///< Degrees clockwise; equal values are a rotation.
  Vec2 position;  ///< From the lower-left corner of the parent's box.
  Vec2 scale{1, 1};
  Vec2 anchor;               ///< The point that sits at the position, as fractions of the node's size.
  std::optional<Size> size;  ///< As recorded. Node::extent is the size that it has on screen.
};

struct ContainerRecord {};

struct ImageRecord {
  Texture texture;
  /// Makes it a nine-slice image: the centre that stretches, in pixels from the texture's top-left corner.
  std::optional<Rect> capInsets;
};

struct SpriteRecord {
  Texture texture;
};

/// A stretch of a text in a colour of its own, in bytes.
struct ColourRun {
  std::size_t begin;
  std::size_t end;
  Colour colour;
};

struct TextRecord {
  std::string text;
  std::vector<ColourRun> runs;
  int fontSize = 20;
  std::optional<Shadow> shadow;
  bool fixedBox = false;  ///< It wraps inside the recorded size instead of taking its own.
  HAlign hAlign = HAlign::Left;
  VAlign vAlign = VAlign::Top;
};

struct ButtonRecord {
  Texture normal;
  Texture pressed;
  Texture disabled;
  std::optional<Rect> capInsets;
  std::string title;
  int titleSize = 24;
  Colour titleColour{65, 65, 70};
  std::optional<Shadow> titleShadow;
};

struct PanelRecord {
  bool clipping = false;
};

struct ProgressBarRecord {
  Texture texture;
  bool nineSlice = false;
  bool fromRight = false;
  double percent = 100;
};

struct ScrollingRecord {
  bool clipping = true;
  bool bounce = false;
  Direction direction = Direction::Vertical;
  std::uint8_t backgroundOpacity = 102;  ///< Stored only: no list or scroll area has a background.
};

struct ListRecord : ScrollingRecord {
  double gap = 0;
  std::optional<Gravity> gravity;  ///< Without it rows sit at the left, or at the top.
};

struct ScrollRecord : ScrollingRecord {
  Size innerSize;                        ///< It never acts as smaller than the view.
  std::optional<Rect> backgroundInsets;  ///< Stored only.
};

struct CheckBoxRecord {
  bool selected = false;
  Texture background;
  Texture selectedBackground;
  Texture cross;
  Texture disabledBackground;
  Texture disabledCross;
};

struct SliderRecord {
  double percent = 100;
  Texture bar;
  Texture progress;
  Texture ball;  ///< The same picture normal, pressed and disabled.
};

struct PageRecord {};

struct NestedRecord {
  std::string layout;
};

struct EffectRecord {
  int effectId = 0;
};

}  // namespace keel::scene
