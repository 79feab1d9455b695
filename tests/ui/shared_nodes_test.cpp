// The groups that the layouts ask to load, and the taps of the small nodes that many screens nest.

#include <iterator>
#include <set>
#include <sstream>

#include "layout/catalogue.h"
#include "platform/scene/touch.h"
#include "support/fixtures.h"

namespace keel::layout {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

std::set<std::string> groupsOf(std::string_view path) {
  const auto groups = layouts().at(path).getRes();
  return {groups.begin(), groups.end()};
}

// A frame with no "_" is its own group, however odd the word, and a word that one frame uses is still listed.
TEST(TextureGroups, AreTheWordsOfTheFramesAsWritten) {
  EXPECT_THAT(layouts().at("ui/faction/JunFu").getRes(),
              UnorderedElementsAre("btn", "artText", "common2", "common", "faction", "artText3", "icon", "heroui"));
  EXPECT_TRUE(groupsOf("ui/activity/LuckyBag").contains("artTextruyi01.png"));
  EXPECT_TRUE(groupsOf("ui/kuafuzhan/KuaFuRankNode").contains("paiming1.png"));
  EXPECT_TRUE(groupsOf("ui/kuafuzhan/SanGuoRank").contains("kafu"));
  EXPECT_EQ(groupsOf("ui/common/Icon"), (std::set<std::string>{"artText2", "common2", "common"}));

  std::set<std::string> words;
  for (const std::string& path : layouts().paths()) {
    for (const std::string& word : layouts().at(path).getRes()) words.insert(word);
  }
  // Most used first.
  std::istringstream known(
      "common common2 artText heroui artText2 worldMapUI home activity artText3 icons faction battle palace playerSys "
      "business kuafuzhan instanceMapUI kuafu shop worldWar PlayerInfo boss heroHead2 huanggong worldMap "
      "caochuanjiejian huangcheng login nvwangbaoku loading season qijinqichu atrText3 extraAward shejian xianshi "
      "KingdomFortress Qublichouse inn wangling worldMapMini btn icon kafu readybat artTextruyi01.png paiming1.png");
  const std::set<std::string> listed{std::istream_iterator<std::string>(known), {}};
  EXPECT_EQ(listed.size(), 47U);
  EXPECT_EQ(words, listed);
}

// Frames are found by their names exactly as the sheets hold them, odd as some are.
TEST(TextureGroups, OddFrameNamesStandAsWritten) {
  std::set<std::string> names;
  for (const std::string& path : layouts().paths()) {
    walk(layouts().at(path).description(), [&](const Description& node) {
      for (const scene::Texture& texture : node.textures()) names.insert(texture.name);
    });
  }
  for (const char* odd :
       {"artText2__captain_probability.png", "common__zuojiantou1.png", "artText2_worldWar_gjText.png.png",
        "artText_paoshang.png.png", "artText_ shezhivip.png", "artText_gonghui gaiming.png", "home_zhengzhan 01.png",
        "heroui_tab _cw_di.png", "faction_treasure1 .png", "artText_cw_zhanli (2).png", "boss_×.png",
        "common2_zhongguojie,.png", "atrText3_dengdai.png", "btn_select_all.png", "icon_zhenzhan_gangkou31.png",
        "kafu_paihangdi.png"}) {
    EXPECT_TRUE(names.contains(odd)) << odd;
  }
}

// What a layout nests, and the sprites it draws from sheets, bring their own groups.
TEST(TextureGroups, LeaveOutNestedLayoutsAndSprites) {
  EXPECT_THAT(layouts().at("ui/common/ItemIcon1").getRes(), IsEmpty());
  EXPECT_THAT(layouts().groupsOfTree("ui/common/ItemIcon1"), ElementsAre("battle", "common", "common2"));
  EXPECT_THAT(layouts().at("ui/common/CharHeadNode3").getRes(), ElementsAre("common"));
  for (int port = 1; port <= 80; ++port) {
    EXPECT_THAT(layouts().at(numbered("ui/worldMap/NodeCloud", port)).getRes(), IsEmpty()) << port;
  }
}

/// Art in which no picture is found, so that everything keeps its recorded size.
struct NoArt : scene::Metrics {
  std::optional<Size> pictureSize(const scene::Texture&) const override { return std::nullopt; }
  Size textSize(const scene::TextRecord&) const override { return {40, 20}; }
};

std::string touchedAt(scene::Node& root, Vec2 point) {
  const scene::Node* touched = scene::touchedNode(root, point, NoArt{});
  return touched ? touched->name : "";
}

void showAll(scene::Node& node) {
  node.visible = true;
  for (const auto& child : node.children()) showAll(*child);
}

// Marks and pictures lie over the tap target of a slot, a card or an icon button, and let the tap through to it.
TEST(SharedNodes, ATapReachesTheOneTargetUnderTheMarks) {
  const struct {
    const char* path;
    std::vector<Vec2> points;
    const char* target;
  } cases[] = {
      {"ui/common/Icon", {{0, 0}, {-30, 30}, {33, -27}, {30, 30}}, "bg"},
      {"ui/common/IconHero", {{0, 0}, {5, 40}, {-60, 54}, {0, -60}}, "bg"},
      {"ui/common/HeroHeadSimple2", {{0, 0}, {30, 40}, {0, -67}}, ""},
      {"ui/common/IconButton", {{60, 25}}, "Button"},
      {"ui/common/IconButton2", {{72, 28}}, "Button"},
      {"ui/common/IconButton3", {{95, 28}}, "Button"},
  };
  for (const auto& it : cases) {
    const auto root = layouts().create(it.path);
    showAll(*root);
    for (const Vec2 point : it.points) {
      EXPECT_EQ(touchedAt(*root, point), it.target) << it.path << " at " << point.x << ", " << point.y;
    }
  }
}

TEST(SharedNodes, AFreshSlotShowsItsFrameAndSelectionAndNoMark) {
  const auto slot = layouts().create("ui/common/Icon");
  std::vector<std::string> shown;
  for (const auto& child : slot->children()) {
    if (child->visible) shown.push_back(child->name);
  }
  EXPECT_THAT(shown, ElementsAre("bg", "qualityBg", "icon", "quality", "itemNum", "name1", "selected"));
}

}  // namespace
}  // namespace keel::layout
