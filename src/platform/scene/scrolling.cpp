/*
 * Keeps one offset per scroller, which childOrigin turns into a shift of its children. A drag
 * moves the offset and marks it held, and advance springs it back to its rest only after release
 * has cleared that mark. Rows and pages are laid out along the same axis, and their total length
 * bounds the offset.
 */
#include "platform/scene/scrolling.h"

#include <algorithm>
#include <cmath>

namespace keel::scene {

double Scroller::range() const { return std::max(0.0, contentLength() - viewLength()); }

void Scroller::scrollTo(double distance) { offset_ = std::clamp(distance, 0.0, range()); }

void Scroller::drag(Vec2 by) {
  held_ = true;
  // The y axis points up, so a finger moving up or left takes the content further from its start.
  const double step = axis() == Direction::Vertical ? by.y : -by.x;
  if (!bounces()) return scrollTo(offset_ + step);
  const bool pastAnEnd = offset_ + step < 0 || offset_ + step > range();
  offset_ += pastAnEnd ? step / 2 : step;
}

void Scroller::release() {
  held_ = false;
  letGo();
}

Vec2 Scroller::childOrigin() const { return axis() == Direction::Vertical ? Vec2{0, offset_} : Vec2{-offset_, 0}; }

bool Scroller::advance(double seconds) {
  const double rest = restingOffset();
  const bool springs = !held_ && offset_ != rest;
  if (springs) {
    constexpr double kStiffness = 14;
    // The decay follows elapsed time, not the number of calls: 20 past the rest, 0.1 seconds leave
    // about 4.9.
    const double left = (offset_ - rest) * std::exp(-kStiffness * seconds);
    offset_ = std::abs(left) < 0.5 ? rest : rest + left;
  }
  return Node::advance(seconds) || springs;
}

double Scroller::restingOffset() const { return std::clamp(offset_, 0.0, range()); }

Vec2 ScrollNode::childOrigin() const {
  // The top of the inner area is shown first.
  return Scroller::childOrigin() + Vec2{0, std::min(0.0, view().height - innerSize.height)};
}

Node& ListNode::addRow(std::unique_ptr<Node> row) {
  const Size own = row->size.value_or(Size{});
  const Size spare{view().width - own.width, view().height - own.height};
  const double start = children().empty() ? 0 : stacked_ + gap;
  row->anchor = {};
  if (direction == Direction::Vertical) {
    // Measured from the bottom: in a view 100 high with a gap of 5, rows 30 high land at 70, then
    // at 35.
    row->position = {gravity == Gravity::CentreHorizontal ? spare.width / 2 : 0, spare.height - start};
    stacked_ = start + own.height;
  } else {
    row->position = {start, gravity == Gravity::CentreVertical ? spare.height / 2 : spare.height};
    stacked_ = start + own.width;
  }
  return add(std::move(row));
}

void ListNode::clearRows() {
  while (!children().empty()) children().back()->detach();
  stacked_ = 0;
  scrollTo(0);
}

Node& PageNode::addPage(std::unique_ptr<Node> page) {
  page->anchor = {};
  page->position = {contentLength(), 0};
  return add(std::move(page));
}

// Without pages the inner min gives -1 and the outer max still 0. Only the resting offset changes
// here; advance does the sliding.
void PageNode::turnTo(int page) { current_ = std::max(0, std::min(page, static_cast<int>(children().size()) - 1)); }

void PageNode::letGo() {
  // Measured from the current page's place, so one release turns at most one page.
  const double swipe = offset() - restingOffset();
  if (std::abs(swipe) > view().width / 6) turnTo(current_ + (swipe > 0 ? 1 : -1));
}

}  // namespace keel::scene
