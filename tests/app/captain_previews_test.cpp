// A captain's head that opens his preview opens it on the captain that the head shows, as the head shows him.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>

#include "data/startup.h"
#include "platform/scene/widgets.h"
#include "support/catalogue.h"
#include "support/fixtures.h"
#include "support/player.h"
#include "support/taps.h"

namespace keel::app {
namespace {

using scene::Node;

constexpr std::string_view kPreviews[] = {"ui/common/HeroInfo1", "ui/common/HeroInfo"};

/// How many of a head's or a card's five stars show, each with all that holds it below the head.
int starsShown(Node& head) {
  int shown = 0;
  for (int n = 1; n <= 5; ++n) {
    Node* star = head.search("star" + std::to_string(n));
    bool visible = star != nullptr;
    for (Node* at = star; visible && at && at != &head; at = at->parent()) visible = at->visible;
    shown += visible ? 1 : 0;
  }
  return shown;
}

/// The head that a node belongs to: the nearest node at or above it that holds a captain's stars and his name.
Node* headOf(Node& node) {
  for (Node* at = &node; at; at = at->parent()) {
    if (at->search("star1") && at->search("name")) return at;
  }
  return nullptr;
}

std::string nameOn(Node& holder, std::string_view name) {
  Node* text = holder.search(std::string(name));
  const auto* words = text ? text->as<scene::TextNode>() : nullptr;
  return words ? words->text : "";
}

/// What a head shows of its captain and what the preview that its tap opens shows, on every screen where a head's tap
/// opens one, where they differ.
std::string previewsApart(data::Tables& tables, int& compared) {
  std::string apart;
  test::Player player(tables);
  Preview& preview = player.preview;
  const auto closeAll = [&] {
    while (!preview.openLayouts().empty()) preview.close(*preview.findOpen(preview.openLayouts().back()));
  };
  for (const std::string& screen : test::everyScreen()) {
    closeAll();
    std::vector<test::Place> places;
    try {
      places = test::tappablePlaces(preview.open(screen));
    } catch (const std::exception&) {
      continue;  // a screen that is not Keel's, or that the gates keep shut
    }
    for (const test::Place& place : places) {
      closeAll();
      preview.sample() = {};
      Node& root = preview.open(screen);
      Node* node = test::shownAt(root, place);
      Node* head = node ? headOf(*node) : nullptr;
      if (!head || head == &root) continue;
      const std::string headName = nameOn(*head, "name");
      const int headStars = starsShown(*head);
      if (!test::tap(*node)) continue;
      const std::string shown = player.screen();
      if (std::ranges::find(kPreviews, shown) == std::end(kPreviews)) continue;
      Node* card = player.top().search("LeftNode");
      if (!card) continue;
      const std::string cardName = nameOn(*card, "name_txt");
      const int cardStars = starsShown(*card);
      ++compared;
      if (cardName != headName || cardStars != headStars) {
        apart += fmt::format("  {} {}: the head shows {} with {} stars, the preview {} with {}\n", screen,
                             test::pathOf(place), headName, headStars, cardName, cardStars);
      }
    }
  }
  closeAll();
  return apart;
}

// Every head of every screen that opens a captain's preview shows there the captain that it shows, at its stars, with
// the tables shipped and with a fortress whose gates hold enemy captains at stars of their own.
TEST(CaptainPreviews, AHeadOpensThePreviewOfTheCaptainThatItShows) {
  int compared = 0;
  EXPECT_EQ(previewsApart(test::shippedTables(), compared), "");
  const int shipped = compared;
  test::TempFolder folder;
  folder.copyShippedData();
  folder.replace("Config_stronghold.json", "[]", R"([
  {"id": 1, "floor": 1, "name": "왕국 수비대", "desc": "첫 관문", "enemies": [{"heroId": 1001, "star": 2, "grade": 1}], "power": 12000, "chief": false, "firstReward": "1_1_100", "reward": "2_1_20000"},
  {"id": 2, "floor": 1, "name": "왕국군 선봉", "desc": "둘째 관문", "enemies": [{"heroId": 1001, "star": 4, "grade": 3}, {"heroId": 1006, "star": 5, "grade": 5}], "power": 34500, "chief": false, "firstReward": "-1", "reward": "2_1_40000"}
])");
  data::Tables tables(folder.path());
  data::startUp(tables);
  EXPECT_EQ(previewsApart(tables, compared), "");
  EXPECT_GT(compared, shipped) << "the fortress's heads are compared too";
  RecordProperty("previews", compared);
}

// The preview of a gate's enemy shows him as the gate holds him: not the player's, though the player holds one of the
// same captain, and at the gate's stars.
TEST(CaptainPreviews, AnEnemysPreviewIsNotThePlayersOwnCaptain) {
  test::TempFolder folder;
  folder.copyShippedData();
  const int own = Sample{}.captain.id;
  folder.replace(
      "Config_stronghold.json", "[]",
      fmt::format(
          R"([{{"id": 1, "floor": 1, "name": "왕국 수비대", "desc": "첫 관문", "enemies": [{{"heroId": {}, "star": 2, "grade": 1}}], "power": 12000, "chief": false, "firstReward": "-1", "reward": "2_1_20000"}}])",
          own));
  data::Tables tables(folder.path());
  data::startUp(tables);
  test::Player player(tables);
  player.preview.open("KINGDOMFORTRESS");
  player.tap("panel/Layout/firstNode/icon1/bg");
  ASSERT_EQ(player.screen(), "ui/common/HeroInfo1");
  EXPECT_EQ(player.top().at<scene::ImageNode>("panel/status").texture.name, "artText2_weihuode.png");
  EXPECT_EQ(starsShown(player.top().at("panel/LeftNode")), 2);
}

}  // namespace
}  // namespace keel::app
