#pragma once

// The kinds of node that do not scroll.

#include "platform/scene/node.h"

namespace keel::scene {

/// A node of one kind: the common record and the kind's own, both open to change.
template <Kind OwnKind, class Record, class Base = Node>
class Widget : public Base, public Record {
 public:
  static constexpr Kind kKind = OwnKind;
  using Own = Record;

  explicit Widget(const NodeRecord& common = {}, const Record& own = {}) : Base(common, OwnKind), Record(own) {}
};

class ImageNode final : public Widget<Kind::Image, ImageRecord> {
 public:
  using Widget::Widget;
  Size extent(const Metrics& metrics) const override;

 private:
  bool occupiesItsBox() const override { return static_cast<bool>(texture); }
};

class SpriteNode final : public Widget<Kind::Sprite, SpriteRecord> {
 public:
  using Widget::Widget;
  Size extent(const Metrics& metrics) const override { return extentOf(texture, metrics); }

 private:
  bool occupiesItsBox() const override { return static_cast<bool>(texture); }
};

class TextNode final : public Widget<Kind::Text, TextRecord> {
 public:
  using Widget::Widget;
  Size extent(const Metrics& metrics) const override;

  /// Replaces the text and its coloured runs.
  void setText(std::string_view replacement);
  /// Adds to the text, in a colour of its own or in the node's.
  void append(std::string_view more, std::optional<Colour> runColour = std::nullopt);

 private:
  bool occupiesItsBox() const override { return !text.empty(); }
};

class ButtonNode final : public Widget<Kind::Button, ButtonRecord> {
 public:
  using Widget::Widget;
  Size extent(const Metrics& metrics) const override;

  /// The picture of its present state.
  const Texture& face() const;

  bool enabled = true;
  bool down = false;  ///< A finger is on it.
  bool lit = false;   ///< It keeps its pressed face, or without one its disabled face, as the current tab does.

 private:
  bool occupiesItsBox() const override { return normal || !title.empty(); }
};

class PanelNode final : public Widget<Kind::Panel, PanelRecord> {
 public:
  using Widget::Widget;
  bool clips() const override { return clipping; }
};

class ProgressBarNode final : public Widget<Kind::ProgressBar, ProgressBarRecord> {
 public:
  using Widget::Widget;
  Size extent(const Metrics& metrics) const override;

  /// The part of its box that is filled.
  Rect filled(const Metrics& metrics) const;

 private:
  bool occupiesItsBox() const override { return true; }
};

class CheckBoxNode final : public Widget<Kind::CheckBox, CheckBoxRecord> {
 public:
  using Widget::Widget;
  Size extent(const Metrics& metrics) const override { return extentOf(background, metrics); }

  /// The box in its present state, and the tick over it, which is none while it is not selected.
  const Texture& box() const;
  Texture tick() const;

  bool enabled = true;

 private:
  bool occupiesItsBox() const override { return true; }
};

class SliderNode final : public Widget<Kind::Slider, SliderRecord> {
 public:
  using Widget::Widget;
  Size extent(const Metrics& metrics) const override { return extentOf(bar, metrics); }

  /// The part of its box up to the ball, and the ball's own box.
  Rect filled(const Metrics& metrics) const;
  Rect ballBox(const Metrics& metrics) const;
  /// Moves the ball to an x of its box.
  void slideTo(double x, const Metrics& metrics);

 private:
  bool occupiesItsBox() const override { return true; }
};

/// The root of a layout that another one nests.
using NestedLayout = Widget<Kind::Nested, NestedRecord>;

/// An animated effect. Here it is only placed; playing it is the game's business.
class SkillAni final : public Widget<Kind::Effect, EffectRecord> {
 public:
  using Widget::Widget;

 private:
  bool occupiesItsBox() const override { return true; }
};

struct TextFieldRecord {
  std::string text;
  std::string prompt;  ///< Shown while it is empty.
  int fontSize = 22;
  bool masked = false;
  std::size_t maxLength = 64;  ///< In characters.
  bool wraps = false;          ///< Several lines, wrapped inside its box from the top, as a mail's body.
  bool centred = false;        ///< One line in the middle of its box, as a name centred on its frame.
};

/// A line of text entry. No layout holds one: the game lays them over the layouts' input frames.
class TextField final : public Widget<Kind::TextField, TextFieldRecord> {
 public:
  using Widget::Widget;

  /// Adds typed UTF-8, a character at a time as far as there is room. Bytes that are not well-formed UTF-8 are
  /// refused whole, as the tables' reader refuses them: nothing of them is added, and it says false.
  bool type(std::string_view typed);
  void eraseLast();
  std::size_t length() const;
  /// The text as it may be shown: a dot for each character if it is masked.
  std::string shown() const;

  bool focused = false;

 private:
  bool occupiesItsBox() const override { return true; }
};

struct CurveRecord {
  std::vector<Vec2> points;  ///< In the node's own coordinates, joined in their order.
  double width = 2;          ///< Of the line, in points.
};

/// A line through points, in the node's colour, as a chart draws its series. No layout holds one.
class CurveNode final : public Widget<Kind::Curve, CurveRecord> {
 public:
  using Widget::Widget;
};

}  // namespace keel::scene
