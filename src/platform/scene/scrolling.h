#pragma once

// The kinds of node whose content is dragged along one axis.

#include "platform/scene/widgets.h"

namespace keel::scene {

class Scroller : public Node {
 public:
  using Node::Node;

  /// How far the content has moved from its start, the top or the left, and how far it can.
  double offset() const { return offset_; }
  double range() const;
  void scrollTo(double distance);
  virtual Direction axis() const = 0;

  /// The finger has moved by this much in the node's own space; then it is lifted.
  void drag(Vec2 by);
  void release();

  Vec2 childOrigin() const override;
  bool advance(double seconds) override;

 protected:
  Size view() const { return size.value_or(Size{}); }
  double viewLength() const { return axis() == Direction::Vertical ? view().height : view().width; }
  bool occupiesItsBox() const override { return true; }

  virtual double contentLength() const = 0;
  virtual bool bounces() const = 0;
  /// The offset at which the content comes to rest when let go here.
  virtual double restingOffset() const;
  virtual void letGo() {}

 private:
  double offset_ = 0;
  bool held_ = false;
};

class ScrollNode final : public Widget<Kind::Scroll, ScrollRecord, Scroller> {
 public:
  using Widget::Widget;
  Direction axis() const override { return direction; }
  bool clips() const override { return clipping; }
  Vec2 childOrigin() const override;

 private:
  double contentLength() const override {
    return direction == Direction::Vertical ? innerSize.height : innerSize.width;
  }
  bool bounces() const override { return bounce; }
};

class ListNode final : public Widget<Kind::List, ListRecord, Scroller> {
 public:
  using Widget::Widget;
  Direction axis() const override { return direction; }
  bool clips() const override { return clipping; }

  /// Stacks a row after the others, by its recorded size.
  Node& addRow(std::unique_ptr<Node> row);
  void clearRows();

 private:
  double contentLength() const override { return stacked_; }
  bool bounces() const override { return bounce; }

  double stacked_ = 0;
};

/// Shows one page at a time, and turns them by sideways swipes.
class PageNode final : public Widget<Kind::Page, PageRecord, Scroller> {
 public:
  using Widget::Widget;
  Direction axis() const override { return Direction::Horizontal; }
  bool clips() const override { return true; }

  Node& addPage(std::unique_ptr<Node> page);
  int currentPage() const { return current_; }
  /// Slides to a page, counted from 0, or to the nearest that there is.
  void turnTo(int page);

 private:
  double contentLength() const override { return view().width * static_cast<double>(children().size()); }
  bool bounces() const override { return true; }
  double restingOffset() const override { return view().width * current_; }
  void letGo() override;

  int current_ = 0;
};

}  // namespace keel::scene
