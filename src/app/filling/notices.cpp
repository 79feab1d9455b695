/*
 * Shows notices that pass touches through: toasts that rise and close by themselves, and a strip
 * that runs announcements one after another. Both kinds of toast share one opener, which compares
 * the new toast with one already open, to replace it or stand clear of it. The strip's text and
 * queue live in a node of its own; announcing finds the open strip or opens one, then enqueues.
 * Such a strip closes once its queue is empty, while one filled with hints refills instead.
 */
#include "app/filling/notices.h"

#include <algorithm>
#include <deque>

#include "app/filling/markup.h"
#include "app/filling/rewards.h"
#include "data/config/game_data.h"
#include "data/saturated.h"
#include "data/text/placeholders.h"

namespace keel::app {

using namespace scene;

namespace {

constexpr std::string_view kStrip = "ui/common/horseLamp";
constexpr double kToastSeconds = 2;
constexpr double kToastRise = 30;  ///< Points a second.

/// Opens a notice with its origin at a height above the middle of the screen.
Node& openNotice(Preview& preview, std::string_view layout, double height, const Wire::Code& fill) {
  // One layer above the message box's, so that a notice can show over an open box.
  const int zOrder = data::saturatedSum(preview.tables().load(data::Config_GameData).lZorder.messageBox, 1);
  return preview.open(layout, zOrder, Preview::Touches::PassThrough, fill,
                      [height](Preview&, Node& root) { root.position.y = height; });
}

/// What a notice shows: its texts and pictures, in drawing order.
void collectLook(const Node& node, std::vector<std::string>& look) {
  if (const auto* text = node.as<TextNode>()) look.push_back(text->text);
  if (const auto* image = node.as<ImageNode>()) look.push_back(image->texture.name);
  for (const auto& child : node.children()) collectLook(*child, look);
}

// Places and sizes do not count, so a toast that has already risen still matches its repeat.
bool showsTheSame(const Node& one, const Node& other) {
  std::vector<std::string> first;
  std::vector<std::string> second;
  collectLook(one, first);
  collectLook(other, second);
  return first == second;
}

/// A toast that repeats the last one renews it. Toasts that arrive together stand one under another and rise
/// together, so that each is read; one that comes once the last has risen clear of its place takes that place.
Node& openToast(Preview& preview, std::string_view layout, double height, const Wire::Code& fill) {
  constexpr double kToastGap = 4;
  // Looked up before the new toast opens, so that the search cannot find the new one.
  Node* earlier = preview.findOpen(layout);
  Node& toast = openNotice(preview, layout, height, fill);
  if (earlier && showsTheSame(*earlier, toast)) {
    preview.close(*earlier);
  } else if (earlier) {
    // For a toast 40 high the step is 44. At a height of 100, an earlier toast at 110 puts the new
    // one at 66; one at 150 would allow 106, so the new one stays at 100.
    const double step = toast.bounds(preview.canvas()).height + kToastGap;
    toast.position.y = std::min(height, earlier->position.y - step);
  }
  // Toasts rise at one speed, so the gap between them holds; each climbs about 60 points before it
  // closes.
  preview.everyFrame(toast, [&toast](double seconds) { toast.position.y += kToastRise * seconds; });
  preview.after(toast, kToastSeconds, [&preview, &toast] { preview.close(toast); });
  return toast;
}

struct Announcement {
  std::vector<data::MarkupRun> runs;
  int priority;
  // The time of the whole crossing, so a longer text runs faster.
  int seconds;
};

/// The content of the strip: its text, and the announcements that wait for it. The first of them is running.
class Ticker final : public Node {
 public:
  static constexpr std::string_view kPath = "clip/ticker";

  static Ticker& addTo(Node& strip, const Metrics& metrics) {
    auto& band = strip.at<PanelNode>("clip");
    // Hides the text where it lies outside the band, as it enters and leaves.
    band.clipping = true;
    return static_cast<Ticker&>(band.add(std::make_unique<Ticker>(*band.size, metrics)));
  }

  Ticker(Size band, const Metrics& metrics) : Node({.name = "ticker", .size = band}), metrics_(metrics) {
    add(std::make_unique<ImageNode>(NodeRecord{.name = "back", .size = band},
                                    ImageRecord{{"needLoad/black.jpg", Texture::Source::File}, Rect{}}));
    // Anchored at its left end, which `advance` relies on to place the text's start.
    add(std::make_unique<TextNode>(NodeRecord{.name = "line", .position = {0, band.height / 2}, .anchor = {0, 0.5}}));
  }

  bool idle() const { return queue_.empty(); }

  void enqueue(Announcement announcement) {
    const auto yields = [&](const Announcement& other) { return other.priority < announcement.priority; };
    // The running announcement is never displaced, and equal priorities keep their order of
    // arrival: with 1 running and 3, 2 waiting, a new 3 goes between those two.
    const auto place = std::find_if(queue_.begin() + (idle() ? 0 : 1), queue_.end(), yields);
    queue_.insert(place, std::move(announcement));
    // A size of one means that the queue was empty, so the newcomer starts at once.
    if (queue_.size() == 1) begin();
  }

  bool advance(double seconds) override {
    if (idle()) return false;
    elapsed_ += seconds;
    // Also keeps the division below from a zero time: an announcement of 0 seconds goes straight
    // to the other branch.
    if (elapsed_ < queue_.front().seconds) {
      auto& line = at<TextNode>("line");
      // The way takes the text from just past the right edge to just past the left. With a band of
      // 400, a text of 200 and 10 seconds, it is 600: the text starts at 400, stands at 100 after
      // 5 seconds and nears -200 at the end.
      const double way = size->width + line.extent(metrics_).width;
      line.position.x = size->width - way * elapsed_ / queue_.front().seconds;
    } else {
      queue_.pop_front();
      begin();
    }
    return true;
  }

 private:
  // Resets the clock and the line for whatever now heads the queue; with nothing left, the line
  // stays blank.
  void begin() {
    elapsed_ = 0;
    auto& line = at<TextNode>("line");
    line.setText("");
    line.position.x = size->width;
    if (!idle()) setRuns(line, queue_.front().runs);
  }

  // Held by reference, so it must outlive the ticker.
  const Metrics& metrics_;
  std::deque<Announcement> queue_;
  double elapsed_ = 0;
};

Node& openStrip(Preview& preview) {
  // It runs under the status bar, clear of the portrait.
  return openNotice(preview, kStrip, 235, [](Preview& owner, Node& strip) {
    Ticker& ticker = Ticker::addTo(strip, owner.canvas());
    // The strip opens with an empty queue, so `announce` must enqueue before the next frame finds
    // it idle.
    owner.everyFrame(strip, [&owner, &ticker](double) {
      if (ticker.idle()) owner.close(ticker);
    });
  });
}

}  // namespace

Node& showToast(Preview& preview, std::string_view line) {
  return openToast(preview, "ui/common/FloatMessage", 100,
                   [&](Preview&, Node& root) { fillToast(preview, root, line); });
}

Node& showGain(Preview& preview, const data::Reward& gain) {
  return openToast(preview, "ui/common/FloatItem", -20, [&](Preview&, Node& root) { fillGain(preview, root, gain); });
}

void fillToast(Preview& preview, Node& toast, std::string_view line) {
  constexpr double kMargins = 60;
  auto& text = toast.at<TextNode>("TxtMsg");
  text.setText(line);
  double& width = toast.at("ImgBg").size->width;
  // The background only ever widens: a text 300 wide needs at least 360, and a short one keeps the
  // layout's width.
  width = std::max(width, text.extent(preview.canvas()).width + kMargins);
}

void fillGain(Preview& preview, Node& toast, const data::Reward& gain) {
  toast.at<ImageNode>("Image_Item").texture = {lookOfReward(preview.tables(), gain).picture};
  toast.at<TextNode>("Text_Num").setText(data::withSign(gain.count));
}

void announce(Preview& preview, const data::NoticeTemplate& notice, const std::vector<std::string>& values,
              std::string_view grade) {
  Announcement announcement{data::noticeLine(notice, values, grade), notice.priority, notice.showTime};
  Node* strip = preview.findOpen(kStrip);
  // An open strip takes the announcement into its own queue, so no second strip opens beside it.
  dynamic_cast<Ticker&>((strip ? *strip : openStrip(preview)).at(Ticker::kPath)).enqueue(std::move(announcement));
}

void fillStripWithHints(Preview& preview, Node& strip) {
  Ticker& ticker = Ticker::addTo(strip, preview.canvas());
  const auto refill = [&ticker, &hints = preview.tables().load(data::Config_Tips)](double) {
    // Waits until the last hint has run. The first row enqueued then starts at once whatever its
    // priority; the rest line up behind it by theirs.
    if (!ticker.idle()) return;
    for (const data::NoticeTemplate& hint : hints)
      ticker.enqueue({data::noticeLine(hint), hint.priority, hint.showTime});
  };
  refill(0);
  // Needs the refill before it, as an idle ticker does not move.
  ticker.advance(2);  // so that a still picture shows the first hint
  preview.everyFrame(strip, refill);
}

}  // namespace keel::app
