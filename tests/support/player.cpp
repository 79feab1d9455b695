#include "support/player.h"

#include <algorithm>
#include <map>

#include <fmt/core.h>

#include "data/captain/hero_growth.h"
#include "data/captain/heroes.h"
#include "data/captain/training.h"
#include "platform/scene/widgets.h"

namespace keel::test {

using namespace scene;

Vec2 Player::pointOf(const Node& node, Vec2 share) const {
  const Size size = node.extent(canvas);
  return node.toWorld(canvas)(Vec2{share.x * size.width, share.y * size.height});
}

void Player::tapAt(Vec2 point) {
  preview.press(point);
  preview.release(point);
}

void Player::tap(const Node& node, Vec2 share) {
  preview.settle();
  tapAt(pointOf(node, share));
}

void Player::hold(std::string_view path, double seconds) {
  preview.settle();
  const Vec2 point = pointOf(top().at(path));
  constexpr double kFrame = 1.0 / 60;
  preview.press(point);
  for (double held = 0; held < seconds; held += kFrame) preview.advance(kFrame);
  preview.release(point);
}

void Player::enter(std::string_view field, std::string_view words) {
  tap(field);
  preview.type(words);
}

std::string Player::nextScreen() {
  const std::string before = screen();
  for (int step = 0; step < 50 && screen() == before; ++step) preview.advance(0.1);
  return screen();
}

namespace {

std::string textOf(Node& node) {
  if (const auto* button = node.as<ButtonNode>()) return button->title;
  if (const auto* field = node.as<scene::TextField>()) return field->text;
  return node.at<TextNode>("").text;
}

bool isShown(const Node& node) {
  for (const Node* step = &node; step; step = step->parent()) {
    if (!step->visible) return false;
  }
  return true;
}

/// The first thing that a screen as it stands shows otherwise than the same screen built afresh: a node's kind, name,
/// visibility, text, picture, bar or tick, or the count of its children. How far an area is scrolled may differ; the
/// tabs and other choices tapped on it are made again on the one built afresh.
std::string differenceBetween(Node& standing, Node& fresh, const std::string& path = "") {
  const auto differ = [&](const std::string& what, const auto& was, const auto& is) {
    return fmt::format("{}: {} {} where afresh {}", path.empty() ? "the root" : path, what, was, is);
  };
  if (standing.kind() != fresh.kind() || standing.name != fresh.name) {
    return differ("is", standing.name, fresh.name);
  }
  if (standing.visible != fresh.visible) return differ("shows", standing.visible, fresh.visible);
  if (const auto* text = standing.as<TextNode>(); text && text->text != fresh.as<TextNode>()->text) {
    return differ("reads", text->text, fresh.as<TextNode>()->text);
  }
  if (const auto* button = standing.as<ButtonNode>()) {
    const auto& other = *fresh.as<ButtonNode>();
    if (button->title != other.title) return differ("is titled", button->title, other.title);
    if (button->normal.name != other.normal.name) return differ("wears", button->normal.name, other.normal.name);
    if (button->enabled != other.enabled) return differ("is enabled", button->enabled, other.enabled);
  }
  if (const auto* image = standing.as<ImageNode>();
      image && image->texture.name != fresh.as<ImageNode>()->texture.name) {
    return differ("shows the picture", image->texture.name, fresh.as<ImageNode>()->texture.name);
  }
  if (const auto* bar = standing.as<ProgressBarNode>(); bar && bar->percent != fresh.as<ProgressBarNode>()->percent) {
    return differ("fills", bar->percent, fresh.as<ProgressBarNode>()->percent);
  }
  if (const auto* box = standing.as<CheckBoxNode>(); box && box->selected != fresh.as<CheckBoxNode>()->selected) {
    return differ("is ticked", box->selected, fresh.as<CheckBoxNode>()->selected);
  }
  if (standing.children().size() != fresh.children().size()) {
    return differ("has children:", standing.children().size(), fresh.children().size());
  }
  for (std::size_t at = 0; at < standing.children().size(); ++at) {
    Node& child = *standing.children()[at];
    std::string difference =
        differenceBetween(child, *fresh.children()[at], path.empty() ? child.name : path + "/" + child.name);
    if (!difference.empty()) return difference;
  }
  return "";
}

/// Every open screen that follows the state shows what it would show opened afresh on the state as it now stands, once
/// an action has changed the state.
void expectFollowed(app::Preview& preview) {
  for (const std::string& layout : preview.openLayouts()) {
    Node* root = preview.findOpen(layout);
    if (!root || !preview.follows(*root)) continue;
    const std::unique_ptr<Node> fresh = preview.builtAfresh(*root);
    EXPECT_EQ(differenceBetween(*root, *fresh), "") << layout << " stands apart from the same screen opened afresh";
  }
}

/// What a screen shows, a node at a time: its place, and its kind, whether it shows, its text or title, its picture,
/// whether it is enabled or lit, its bar and its tick.
using Look = std::vector<std::pair<std::string, std::string>>;

void lookOf(const Node& node, const std::string& path, Look& look) {
  std::string line = fmt::format("({}) {}", static_cast<int>(node.kind()), node.visible ? "shows" : "is hidden");
  if (const auto* text = node.as<TextNode>()) line += fmt::format(", reads \"{}\"", text->text);
  if (const auto* button = node.as<ButtonNode>()) {
    line += fmt::format(", is titled \"{}\", wears {}, {}{}", button->title, button->normal.name,
                        button->enabled ? "enabled" : "disabled", button->lit ? ", lit" : "");
  }
  if (const auto* image = node.as<ImageNode>()) line += ", shows the picture " + image->texture.name;
  if (const auto* bar = node.as<ProgressBarNode>()) line += fmt::format(", fills {}", bar->percent);
  if (const auto* box = node.as<CheckBoxNode>()) line += box->selected ? ", ticked" : ", not ticked";
  look.emplace_back(path.empty() ? "the root" : path, line);
  for (const auto& child : node.children()) lookOf(*child, path.empty() ? child->name : path + "/" + child->name, look);
}

Look lookOf(const Node& root) {
  Look look;
  lookOf(root, "", look);
  return look;
}

/// Every open screen that follows the state, filled again on the state as it stands, shows what it showed before, and
/// the filling changes nothing else: no state, and no screen or message opened. What a tap set on a screen alone is
/// kept in the state or in the screen's view, and a filling replays no tap that does something of its own.
void expectRefillKeepsView(app::Preview& preview) {
  std::vector<std::pair<std::string, Look>> before;
  for (const std::string& layout : preview.openLayouts()) {
    Node* root = preview.findOpen(layout);
    if (root && preview.follows(*root)) before.emplace_back(layout, lookOf(*root));
  }
  if (before.empty()) return;
  const app::Sample state = preview.sample();
  const std::vector<std::string> open = preview.openLayouts();
  preview.follow();
  EXPECT_EQ(preview.openLayouts(), open) << "filling the screens again opened or closed one";
  EXPECT_TRUE(preview.sample() == state) << "filling the screens again changed the state";
  for (const auto& [layout, was] : before) {
    Node* root = preview.findOpen(layout);
    if (!root) continue;
    const Look now = lookOf(*root);
    if (now.size() != was.size()) {
      ADD_FAILURE() << layout << " filled again on the same state has " << now.size() << " nodes where it had "
                    << was.size();
      continue;
    }
    for (std::size_t at = 0; at < now.size(); ++at) {
      if (now[at] == was[at]) continue;
      ADD_FAILURE() << layout << " filled again on the same state differs at " << was[at].first << ": it "
                    << was[at].second << ", and now " << now[at].first << " " << now[at].second;
    }
  }
}

}  // namespace

std::string looksOf(const Node& root) {
  std::string text;
  for (const auto& [path, line] : lookOf(root)) text += path + ": " + line + "\n";
  return text;
}

std::string lostOnRefill(app::Preview& preview) {
  std::vector<std::pair<std::string, Look>> before;
  for (const std::string& layout : preview.openLayouts()) {
    Node* root = preview.findOpen(layout);
    if (root && preview.follows(*root)) before.emplace_back(layout, lookOf(*root));
  }
  const std::vector<std::string> open = preview.openLayouts();
  preview.follow();
  if (preview.openLayouts() != open) return "filling the screens again opened or closed one";
  std::string lost;
  for (const auto& [layout, was] : before) {
    Node* root = preview.findOpen(layout);
    if (!root) continue;
    const Look now = lookOf(*root);
    if (now.size() != was.size()) {
      lost += fmt::format("{}: {} nodes where it had {}; ", layout, now.size(), was.size());
      continue;
    }
    for (std::size_t at = 0; at < now.size(); ++at) {
      if (now[at] == was[at]) continue;
      lost += fmt::format("{}: at {} it {}, and now {}; ", layout, was[at].first, was[at].second, now[at].second);
      break;
    }
  }
  return lost;
}

namespace {

void playCases(Player& player, const std::vector<TapCase>& cases, bool apart) {
  app::Preview& preview = player.preview;
  const app::Sample before = preview.sample();
  for (const TapCase& played : cases) {
    std::string trace = played.screen;
    for (const std::string& path : played.taps) trace += ", " + path;
    SCOPED_TRACE(trace);
    for (const std::string& layout : preview.openLayouts()) {
      if (Node* root = preview.findOpen(layout)) preview.close(*root);
    }
    preview.advance(0);
    if (apart) preview.sample() = before;
    try {
      preview.open(played.screen);
      for (const std::string& path : played.taps) {
        const app::Sample state = preview.sample();
        player.tap(path);
        // What a tap changes on a screen alone, such as a count or a mark, the screen keeps until the state changes.
        if (!(preview.sample() == state)) expectFollowed(preview);
        expectRefillKeepsView(preview);
      }
      const std::string expected = played.opens.empty() ? preview.layoutOf(played.screen) : played.opens;
      ASSERT_EQ(player.screen(), expected);
      if (played.node.empty()) continue;
      Node& node = player.top().at(played.node);
      if (played.text) {
        EXPECT_EQ(textOf(node), *played.text) << played.node;
      }
      if (played.shown) {
        EXPECT_EQ(isShown(node), *played.shown) << played.node;
      }
      if (played.rows) {
        EXPECT_EQ(node.children().size(), *played.rows) << played.node;
      }
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what();
    }
  }
}

}  // namespace

void play(Player& player, const std::vector<TapCase>& cases) { playCases(player, cases, false); }

void playApart(Player& player, const std::vector<TapCase>& cases) { playCases(player, cases, true); }

bool holdTrainingMaterials(app::Preview& preview) {
  data::Tables& tables = preview.tables();
  app::Sample& sample = preview.sample();
  const data::Hero* captain = tables.load(data::Config_Hero).find(sample.viewedCaptain().id);
  const data::HeroRank* rank = tables.load(data::Config_HeroQuality).find(sample.viewedCaptain().rank);
  const data::TrainingSet* set =
      captain && rank ? data::trainingSetOf(tables.load(data::Config_HeroEquPolicy), *rank, captain->job) : nullptr;
  if (!set) return false;
  for (const data::TrainingSlot& training : data::slotsOf(*set))
    sample.items[training.material.itemId] += training.material.count;
  return true;
}

}  // namespace keel::test
