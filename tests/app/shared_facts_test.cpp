// A fact that two screens show is filled one way on both: the ways of obtaining a captain's fragments, and the head
// that the player wears.

#include "data/captain/heroes.h"
#include "data/startup.h"
#include "support/player.h"

namespace keel::app {
namespace {

using scene::Node;

/// What each source row stands for, told by the nodes that its layout has: a row with a list of places is the ports',
/// another the inn's or the shop's by its words.
std::vector<std::string> sourcesOf(Node& holder, const char* listName, const char* wordsName) {
  std::vector<std::string> kinds;
  for (const auto& row : holder.children()) {
    if (row->find(listName)) {
      kinds.emplace_back("ports");
    } else if (Node* words = row->find(wordsName)) {
      const std::string& text = words->as<scene::TextNode>()->text;
      kinds.emplace_back(text.find("원정") != std::string::npos   ? "shop"
                         : text.find("여관") != std::string::npos ? "inn"
                                                                  : text);
    }
  }
  return kinds;
}

// The sources popup and the previews' sources topic list the same ways, in the order of the captain's row: a captain
// whose fragments come from the expedition shop alone shows the shop alone in both.
TEST(SharedFacts, BothSourceListsFollowTheCaptainsRow) {
  const struct {
    std::vector<int> codes;
    std::vector<std::string> kinds;
  } cases[] = {
      {{1, 2, 3}, {"inn", "ports", "shop"}},
      {{3}, {"shop"}},
      {{2, 1}, {"ports", "inn"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kinds.front());
    data::Tables tables{test::dataFolder()};
    data::startUp(tables);
    test::Player player{tables};
    tables.edit(data::Config_Hero).at(player.preview.sample().viewedCaptain().id).SoulAcquire = c.codes;
    Node& popup = player.preview.open("GETHEROSOUL");
    // The popup's rows name their way in their titles, the previews' wider rows in their descriptions.
    EXPECT_EQ(sourcesOf(popup.at("panel/back/rows"), "ListView", "title"), c.kinds);
    Node& preview = player.preview.open("HEROINFO");
    Node& panel = *preview.search("RightNode");
    EXPECT_EQ(sourcesOf(panel.at("Image_1044/sources"), "ListView_1", "info"), c.kinds);
    // Leaving the topic and coming back lists them again, and only them.
    player.tap(panel.at("Button_1"));
    EXPECT_FALSE(panel.at("Image_1044/sources").visible);
    player.tap(panel.at("Button_2"));
    EXPECT_TRUE(panel.at("Image_1044/sources").visible);
    EXPECT_EQ(sourcesOf(panel.at("Image_1044/sources"), "ListView_1", "info"), c.kinds);
  }
}

using SharedFactsOnScreens = test::Playing;

// The portrait applied in the profile is the one that the status bars wear, the bar open under the profile included.
TEST_F(SharedFactsOnScreens, TheStatusBarsWearThePortraitAppliedInTheProfile) {
  preview.open("MAINUI");
  Node& profile = preview.open("PLAYERINFOUI");
  tap(profile.at("panel/HeadPic_Button"));
  tap(top().search("head_2")->find("cell")->at("Image_Bg"));
  tap(top().at("panel/Button_Confirm"));
  const std::string worn =
      preview.findOpen("ui/PlayerInfo/PlayerInfoUI")->at<scene::ImageNode>("panel/PlayerImage").texture.name;
  EXPECT_EQ(worn, "heroHead2_1001.png");
  Node* main = preview.findOpen(preview.layoutOf("MAINUI"));
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->at<scene::ImageNode>("status/node_top/Image_HeadIcon").texture.name, worn);
  EXPECT_EQ(preview.open("HUANGCHENGMAIN").at<scene::ImageNode>("node_top/Image_HeadIcon").texture.name, worn);
}

}  // namespace
}  // namespace keel::app
