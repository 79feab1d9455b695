// A list or scroll area clips what it holds and scrolls one way only: a text in it that runs past its sides across
// that way is drawn in part, and no drag shows the rest. Such a text gives way or wraps inside its place, at the sample
// state and at its edges, on every screen, behind its tabs and on the screens that its buttons open.

#include <map>
#include <set>

#include "support/areas.h"
#include "support/catalogue.h"
#include "support/player.h"
#include "support/walk.h"

namespace keel::app {
namespace {

class Survey : public test::ScreenWalk {
 public:
  explicit Survey(test::State state) : sample_(test::stateOf(state)) {}

  void of(const std::string& screen) {
    preview.sample() = sample_;
    walk(screen);
  }

  /// The texts past their areas, each with the first road that met it.
  std::map<std::string, std::string> past;

 private:
  void look(scene::Node& root, const std::string& road) override {
    for (const std::string& text : test::textsPastTheirAreas(root, canvas)) past.try_emplace(text, road);
  }

  Sample sample_;
};

TEST(TextsInAreas, NoTextRunsPastTheSidesOfTheListThatHoldsIt) {
  for (const test::State state : test::kStates) {
    Survey survey(state);
    for (const std::string& screen : test::everyScreen()) {
      try {
        survey.of(screen);
      } catch (const std::exception& error) {
        ADD_FAILURE() << screen << " at " << test::nameOf(state) << ": " << error.what();
      }
    }
    std::string found;
    for (const auto& [text, road] : survey.past) found += "  " + road + ": " + text + "\n";
    EXPECT_EQ(found, "") << "at " << test::nameOf(state);
  }
}

// The check sees a text cut at a side of its list, and not one that runs on along the way the list scrolls, nor one
// that a list inside it holds and scrolls into view.
TEST(TextsInAreas, FindsATextCutAtASideOfItsList) {
  platform::Canvas canvas;
  scene::Node root;
  const auto area = [](const char* name, scene::Direction direction, double x, double y) {
    scene::ScrollRecord scrolls;
    scrolls.direction = direction;
    return std::make_unique<scene::ScrollNode>(
        scene::NodeRecord{.name = name, .position = {x, y}, .size = scene::Size{200, 100}}, scrolls);
  };
  const auto text = [](const char* name, double x, double y, const char* words) {
    return std::make_unique<scene::TextNode>(scene::NodeRecord{.name = name, .position = {x, y}},
                                             scene::TextRecord{.text = words, .fontSize = 20});
  };
  scene::Node& down = root.add(area("down", scene::Direction::Vertical, 0, 0));
  down.add(text("cut", 150, 50, "2147483646~2147483647"));
  down.add(text("below", 10, -400, "reached by a drag"));
  scene::Node& across = down.add(area("across", scene::Direction::Horizontal, 0, 0));
  across.add(text("later", 180, 10, "reached by a drag across"));
  EXPECT_EQ(test::textsPastTheirAreas(root, canvas),
            (std::vector<std::string>{"cut in down: \"2147483646~2147483647\""}));
}

}  // namespace
}  // namespace keel::app
