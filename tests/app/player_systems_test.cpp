#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <set>

#include <fmt/format.h>

#include "app/wiring/shared.h"
#include "data/captain/equipment.h"
#include "data/captain/equipment_levels.h"
#include "data/captain/gems.h"
#include "data/captain/mounts.h"
#include "data/config/game_data.h"
#include "data/config/items.h"
#include "data/startup.h"
#include "platform/scene/scrolling.h"
#include "platform/scene/widgets.h"
#include "support/fixtures.h"
#include "support/player.h"

namespace keel::app {
namespace {

using PlayerSystems = test::Playing;

/// Whether a node and all that hold it are shown.
bool shown(const scene::Node& node) {
  for (const scene::Node* at = &node; at; at = at->parent()) {
    if (!at->visible) return false;
  }
  return true;
}

/// Whether a node lies within another, or is it.
bool within(const scene::Node& node, const scene::Node& holder) {
  for (const scene::Node* at = &node; at; at = at->parent()) {
    if (at == &holder) return true;
  }
  return false;
}

/// The pictures of a tree, by their textures, that are shown and drawn after a node of a group, over some of its box.
/// The group's own pictures, which it lays side by side, are not counted.
std::vector<std::string> picturesOver(scene::Node& root, const scene::Node& group, const scene::Node& under,
                                      const scene::Metrics& metrics) {
  const auto area = [&](const scene::Node& node) {
    return node.toWorld(metrics)(scene::Rect::of(node.extent(metrics)));
  };
  std::vector<std::string> over;
  bool after = false;
  scene::walk(root, [&](scene::Node& node) {
    after = after || &node == &under;
    const auto* picture = node.as<scene::ImageNode>();
    if (!after || !picture || picture->texture.name.empty() || !shown(node) || within(node, group)) return;
    if (area(node).overlaps(area(under))) over.push_back(picture->texture.name);
  });
  return over;
}

TEST_F(PlayerSystems, RefiningAndGemsShowTheirFormulasForTheSampleEquipment) {
  // The page's tabs open at their own levels, below the page's.
  preview.sample().player.level = test::shipped(data::Config_GameData).newBie.openLvs.at("equip").lv;
  test::play(
      *this,
      {
          // Refine level 12 to 13 of the helmet: a share of its own attributes, then its flat defence and HP.
          {"ui/home/PlayerSysEquip", {"Button_i3"}, "", "node3/Text_AttrName1", "정련 보너스"},
          {"ui/home/PlayerSysEquip", {"Button_i3"}, "", "node3/Text_Attr1", "29%"},
          {"ui/home/PlayerSysEquip", {"Button_i3"}, "", "node3/Text_Attr2", "32%"},
          {"ui/home/PlayerSysEquip", {"Button_i3"}, "", "node3/Text_AttrName11", "방어 보너스"},
          {"ui/home/PlayerSysEquip", {"Button_i3"}, "", "node3/Text_Attr11", "240"},
          {"ui/home/PlayerSysEquip", {"Button_i3"}, "", "node3/Text_Attr3", "3600"},
          {"ui/home/PlayerSysEquip", {"Button_i3"}, "", "node3/Text_Attr41", {}, false},
          // The armour has one flat attribute, so its last two rows stay out; the necklace's second is toughness.
          {"ui/home/PlayerSysEquip", {"Image_e3", "Button_i3"}, "", "node3/Text_AttrName2", {}, false},
          {"ui/home/PlayerSysEquip", {"Image_e4", "Button_i3"}, "", "node3/Text_AttrName2", "근성 보너스"},
          {"ui/home/PlayerSysEquip", {"Image_e4", "Button_i3"}, "", "node3/Text_Attr4", "52"},
          // The info tab shows the helmet's strengthening bonus at 18 and its flat refine bonuses at 12.
          {"ui/home/PlayerSysEquip", {}, "", "node1/Text_Attr3", "방어력 +54"},
          {"ui/home/PlayerSysEquip", {}, "", "node1/Text_Attr4", "방어력 +240"},
          {"ui/home/PlayerSysEquip", {}, "", "node1/Text_Attr5", "최대 HP +3600"},
          {"ui/home/PlayerSysEquip", {"Image_e3"}, "", "node1/Text_Attr5", {}, false},
          // Every part holds its item: no slot shows the empty slot's plus.
          {"ui/home/PlayerSysEquip", {}, "", "e3/Image_Jia", {}, false},
          {"ui/home/PlayerSysEquip", {}, "", "rightIcon1/Image_Jia", {}, false},
          // Refine level 12 is the second star of its quality: every slot and the chosen item show two stars.
          {"ui/home/PlayerSysEquip", {}, "", "e3/Image_Star2", {}, true},
          {"ui/home/PlayerSysEquip", {}, "", "e3/Image_Star3", {}, false},
          {"ui/home/PlayerSysEquip", {}, "", "p8/Image_Star5", {}, false},
          {"ui/home/PlayerSysEquip", {}, "", "rightIcon1/Image_Star3", {}, false},
          {"PLAYERSYSEQUIPGROUPEFFECT", {}, "", "panel/node5/Image_Star3", {}, false},
          {"PLAYERSYSEQUIPGROUPEFFECT", {}, "", "panel/node5/Text_Lv", {}, false},
          // The helmet's sockets hold defence gems.
          // A socket names its gem by its item, then its level and the part's kind.
          {"ui/home/PlayerSysEquip", {"Button_i5"}, "", "node5/Node_1/text_name1", "1레벨 방어력 보석"},
          {"ui/home/PlayerSysEquip", {"Button_i5"}, "", "node5/Node_1/text_name2", "1레벨 · 방어력 보석"},
          {"ui/home/PlayerSysEquip", {"Button_i5", "Image_e7"}, "", "node5/Node_1/text_name1", "1레벨 피해 보석"},
          {"ui/home/PlayerSysEquip", {"Button_i5"}, "", "node5/Node_3/text_att2", "방어력 +50"},
          {"ui/home/PlayerSysEquip", {"Button_i5"}, "", "node5/Node_2/image_add1", {}, false},
          {"ui/home/PlayerSysEquip", {"Button_i5", "node5/Node_2/Image_di"}, "", "node5/Node_LvUp", {}, true},
          // Three gems of each kind, and the first resonance.
          {"PLAYERSYSGEMSATTR", {}, "", "panel/Text_att1", "공격 +150"},
          {"PLAYERSYSGEMSATTR", {}, "", "panel/Text_att2", "방어력 +150"},
          {"PLAYERSYSGEMSATTR", {}, "", "panel/Text_gongminglv", "1"},
          {"PLAYERSYSGEMSATTR", {}, "", "panel/Text_gongming4", "크리티컬 피해 저항 +0.5%"},
      });
}

// A socketed gem rises a level with two more of its level held and the next level's silver, and is grey without.
TEST_F(PlayerSystems, ASocketedGemRisesWithTheGemsOfItsLevel) {
  Sample& sample = preview.sample();
  sample.items.erase(95011);
  scene::Node& page = preview.open("ui/home/PlayerSysEquip");
  tap(page.at("Button_i5"));
  tap(page.at("node5/Node_2/Image_di"));
  EXPECT_FALSE(page.at<scene::ButtonNode>("node5/Node_LvUp/Button_1").enabled);

  sample.items[95011] = 2;
  const std::int64_t silver = sample.player.silver;
  tap(page.at("node5/Node_2/Image_di"));
  ASSERT_TRUE(page.at<scene::ButtonNode>("node5/Node_LvUp/Button_1").enabled);
  tap(page.at("node5/Node_LvUp/Button_1"));
  EXPECT_EQ(sample.equipment.gems[0][1], 2);
  EXPECT_EQ(sample.items[95011], 0);
  EXPECT_EQ(sample.player.silver, silver - test::shipped(data::Config_Stone).at(95012).silver);
  EXPECT_EQ(test::textAt(page, "node5/Node_2/text_name1"), test::shipped(data::Config_Item).at(95012).name);
  EXPECT_EQ(test::textAt(page, "node5/Node_2/text_name2"), "2레벨 · 방어력 보석");
}

// A socket's marks follow what can be done there: the up marker on a gem that can rise now, the red dot and "장착 가능"
// on an empty socket that a gem held fits. A socket on its own is the first part's first.
TEST_F(PlayerSystems, ASocketsMarksSayWhatCanBeDoneThere) {
  Sample& sample = preview.sample();
  sample.items.erase(95011);
  scene::Node& page = preview.open("ui/home/PlayerSysEquip");
  tap(page.at("Button_i5"));
  const auto shown = [&](int socket, const char* node) {
    return page.at("node5/Node_" + std::to_string(socket) + "/" + node).visible;
  };
  for (int socket = 1; socket <= 3; ++socket) {
    EXPECT_FALSE(shown(socket, "Image_up")) << socket;
    EXPECT_FALSE(shown(socket, "Image_416")) << socket;
  }
  sample.items[95011] = 2;
  preview.follow();
  EXPECT_TRUE(shown(1, "Image_up"));
  EXPECT_FALSE(page.at<scene::ImageNode>("node5/Node_1/Image_up").texture.name.empty());
  tap(page.at("node5/Node_2/Image_di"));
  tap(page.at("node5/Node_LvUp/Button_1_Copy"));
  EXPECT_TRUE(shown(2, "Image_416"));
  EXPECT_TRUE(shown(2, "Text_kezhuangbei"));
  EXPECT_FALSE(shown(2, "Image_up"));
  EXPECT_TRUE(shown(3, "Image_up"));
  EXPECT_FALSE(shown(1, "Image_416"));

  scene::Node& alone = preview.open("ui/home/PlayerSysEquipGemstoneNode");
  EXPECT_EQ(test::textAt(alone, "text_name1"), test::shipped(data::Config_Item).at(95011).name);
  EXPECT_EQ(test::textAt(alone, "text_name2"), "1레벨 · " + test::shipped(data::Config_EquipSkills).at(1).StoneNames);
  EXPECT_FALSE(alone.at("image_add1").visible);
  EXPECT_FALSE(alone.at("Text_kezhuangbei").visible);
  EXPECT_FALSE(alone.at("Image_416").visible);
}

// The replacement offers the spare pieces that the player holds, the two daggers, each by its own name and picture;
// once they are broken down, it offers none.
TEST_F(PlayerSystems, TheReplacementOffersTheSparePiecesHeld) {
  const std::string firstRow = "panel/Image_4/list/(placed)/Node";
  test::play(*this, {
                        {"ui/home/PlayerSysEquip",
                         {"Image_e7", "node1/Button_2"},
                         "ui/home/PlayerSysEquipChange",
                         "panel/Image_4/list/(placed)",
                         {},
                         {},
                         2},
                        {"PLAYERSYSEQUIPCHANGE", {}, "", firstRow + "/Text_Name", "낡은 단검"},
                        {"PLAYERSYSEQUIPCHANGE", {}, "", firstRow + "/Text_Info", "품질 2"},
                        {"ui/home/PlayerSysEquipDecompose1", {"panel/Button_1", "panel/Button_2"}},
                        {"PLAYERSYSEQUIPCHANGE", {}, "", "panel/Image_4/list", {}, {}, 0},
                    });
}

// A candidate's row opened by itself stands for the choice's first, as the choice opened by itself shows it: the first
// spare dagger, described for the first part, whose "장착" puts it on that part and closes the row. With no spare piece
// held, the row names none and offers nothing.
TEST_F(PlayerSystems, ACandidateRowAloneIsTheChoicesFirst) {
  scene::Node& choice = preview.open("PLAYERSYSEQUIPCHANGE");
  const std::vector<scene::Node*> listed = rowsOf(choice.at("panel/Image_4/list"));
  ASSERT_FALSE(listed.empty());
  const std::string firstName = test::textAt(*listed[0], "Text_Name");
  const std::string firstBase = test::textAt(*listed[0], "Text_Attr1");
  preview.close(choice);

  scene::Node& row = preview.open("ui/home/PlayerSysEquipChangeNode");
  EXPECT_EQ(test::textAt(row, "Text_Name"), firstName);
  EXPECT_EQ(test::textAt(row, "Text_Info"), "품질 2");
  EXPECT_EQ(test::textAt(row, "Text_Attr1"), firstBase);
  EXPECT_FALSE(row.at("Text_Attr2").visible);
  const Sample before = preview.sample();
  tap(row.at("Button_1"));
  EXPECT_NE(preview.sample().equipment.worn[0], before.equipment.worn[0]);
  EXPECT_TRUE(preview.openLayouts().empty());

  preview.sample().items.clear();
  scene::Node& none = preview.open("ui/home/PlayerSysEquipChangeNode");
  for (const char* part : {"Icon", "Text_Name", "Text_Info", "Text_Attr1", "Button_1"}) {
    EXPECT_FALSE(none.at(part).visible) << part;
  }
}

// The recycle tab's rows describe their pieces as the replacement list does, for the part chosen on the page: the
// quality and the base, and no second attribute.
TEST_F(PlayerSystems, ARecycleRowDescribesItsPieceAsTheReplacementDoes) {
  preview.sample().player.level = test::shipped(data::Config_GameData).newBie.openLvs.at("equipDecompose").lv;
  const std::string page = "ui/home/PlayerSysEquip";
  scene::Node& shown = preview.open(page);
  tap(shown.at("Image_e2"));
  tap(shown.at("node1/Button_2"));
  const std::vector<scene::Node*> candidates = rowsOf(top().at("panel/Image_4/list"));
  ASSERT_FALSE(candidates.empty());
  const std::string base = test::textAt(*candidates[0], "Text_Attr1");
  ASSERT_FALSE(base.empty());
  preview.close(top());
  tap(shown.at("Button_i4"));
  const std::vector<scene::Node*> recycled = rowsOf(shown.at("node4/panel/Image_list_bg/list"));
  ASSERT_FALSE(recycled.empty());
  EXPECT_EQ(test::textAt(*recycled[0], "Text_Info"), "품질 2");
  EXPECT_EQ(test::textAt(*recycled[0], "Text_Attr1"), base);
  EXPECT_FALSE(recycled[0]->at("Text_Attr2").visible);
}

// A piece's quality and base: the flagship's own fitting is of the lowest quality of any piece, and a piece's base is
// its part's attribute by the first refine level's amount for its quality. The replacement recommends the best spare
// piece that beats the one worn, and the replace button's dot says there is one.
TEST_F(PlayerSystems, APiecesBaseComesFromItsQualityAndTheBestSpareIsRecommended) {
  const auto& amounts = test::shipped(data::Config_EquipmentRefineLv).at(1);
  scene::Node& page = preview.open("ui/home/PlayerSysEquip");
  // The helmet raises defence, the weapon attack.
  EXPECT_EQ(test::textAt(page, "node1/Text_Zhi"), "2");
  EXPECT_EQ(test::textAt(page, "node1/Text_Attr1"), "방어력 +" + std::to_string(amounts.quality2));
  EXPECT_FALSE(page.at("node1/Text_Attr2").visible);
  EXPECT_TRUE(page.at("node1/tishi").visible);
  tap(page.at("Image_e7"));
  EXPECT_EQ(test::textAt(page, "node1/Text_Attr1"), "공격력 +" + std::to_string(amounts.quality2));
  tap(page.at("node1/Button_2"));
  ASSERT_EQ(screen(), "ui/home/PlayerSysEquipChange");
  const std::vector<scene::Node*> rows = rowsOf(top().at("panel/Image_4/list"));
  ASSERT_EQ(rows.size(), 2U);
  EXPECT_EQ(test::textAt(*rows[1], "Text_Info"), "품질 3");
  EXPECT_EQ(test::textAt(*rows[1], "Text_Attr1"), "공격력 +" + std::to_string(amounts.quality3));
  EXPECT_FALSE(rows[0]->at("Text_Tuijian").visible);
  EXPECT_TRUE(rows[1]->at("Text_Tuijian").visible);
  // Worn, the sturdy dagger leaves nothing better: no row is recommended and the dot goes.
  tap(rows[1]->at("Button_1"));
  EXPECT_EQ(test::textAt(page, "node1/Text_Zhi"), "3");
  EXPECT_EQ(test::textAt(page, "node1/Text_Attr1"), "공격력 +" + std::to_string(amounts.quality3));
  EXPECT_FALSE(page.at("node1/tishi").visible);
}

// The information tab's dot calls while a spare piece is recommended for some part, the gems tab's while three equal
// gems can be merged; with nothing held neither calls.
// A part's slot calls for its own part, and the gems panel as its tab does.
TEST_F(PlayerSystems, TheEquipmentTabsDotsCallForAPieceToWearAndGemsToMerge) {
  const auto slotDots = [](scene::Node& page) {
    int shown = 0;
    for (int part = 1; part <= 8; ++part) shown += page.at("e" + std::to_string(part) + "/tishi").visible;
    return shown;
  };
  scene::Node& page = preview.open("ui/home/PlayerSysEquip");
  EXPECT_TRUE(page.at("tishi1").visible);
  EXPECT_TRUE(page.at("tishi4").visible);
  EXPECT_TRUE(page.at("node5/tishi").visible);
  EXPECT_GT(slotDots(page), 0);
  preview.sample().items.clear();
  scene::Node& bare = preview.open("ui/home/PlayerSysEquip");
  EXPECT_FALSE(bare.at("tishi1").visible);
  EXPECT_FALSE(bare.at("tishi4").visible);
  EXPECT_FALSE(bare.at("node5/tishi").visible);
  EXPECT_EQ(slotDots(bare), 0);
}

// A gem taken out leaves its socket empty with a gem held that it can take: the socket's dot calls, and so do the gem
// tab's and the gem panel's, which call for whatever waits on the gem tab.
TEST_F(PlayerSystems, AnEmptiedSocketsDotIsTheGemTabsToo) {
  preview.sample().items.clear();
  scene::Node& page = preview.open("ui/home/PlayerSysEquip");
  ASSERT_FALSE(page.at("tishi4").visible);
  tap(page.at("Button_i5"));
  tap(page.at("node5/Node_2/Image_di"));
  tap(page.at("node5/Node_LvUp/Button_1_Copy"));
  ASSERT_TRUE(page.at("node5/Node_2/Image_416").visible);
  EXPECT_TRUE(page.at("node5/tishi").visible);
  EXPECT_TRUE(preview.open("ui/home/PlayerSysEquip").at("tishi4").visible);
}

/// The items whose pictures the rows or cells of a list show, each once.
std::set<int> itemsShownIn(scene::Node& list) {
  std::set<int> items;
  const std::function<void(const scene::Node&)> look = [&](const scene::Node& node) {
    if (!node.visible) return;
    if (const auto* image = node.as<scene::ImageNode>()) {
      int item = 0;
      if (std::sscanf(image->texture.name.c_str(), "icons_item%d.png", &item) == 1) items.insert(item);
    }
    for (const auto& child : node.children()) look(*child);
  };
  for (const scene::Node* row : rowsOf(list)) look(*row);
  return items;
}

// At the end, where every item is held many times over, the lists of spare pieces and of gems to merge show every
// kind held, not only the first kind's many pieces; and the replacement recommends the best piece of all those held.
TEST(EveryKindHeld, IsListedAndWeighedAtTheEnd) {
  test::Player player(test::State::end);
  std::set<int> equipment;
  int bestQuality = 0;
  for (const data::Item& item : test::shipped(data::Config_Item)) {
    if (item.type != data::ItemKind::Equipment) continue;
    equipment.insert(item.id);
    bestQuality = std::max(bestQuality, item.quality);
  }
  std::set<int> gems;
  for (const data::Gem& gem : test::shipped(data::Config_Stone)) gems.insert(gem.id);
  ASSERT_GT(equipment.size(), 2U);
  EXPECT_EQ(itemsShownIn(player.preview.open("ui/home/PlayerSysEquipDecompose1").at("panel/Image_list_bg/list")),
            equipment);
  scene::Node& choice = player.preview.open("PLAYERSYSEQUIPCHANGE");
  EXPECT_EQ(itemsShownIn(choice.at("panel/Image_4/list")), equipment);
  EXPECT_EQ(itemsShownIn(player.preview.open("PLAYERSYSGEMSYNTHESIS").at("panel/ScrollView")), gems);

  scene::Node& page = player.preview.open("ui/home/PlayerSysEquip");
  EXPECT_TRUE(page.at("node1/tishi").visible);
  EXPECT_TRUE(page.at("e1/tishi").visible);
  EXPECT_TRUE(page.at("tishi1").visible);
  player.tap(page.at("node1/Button_2"));
  ASSERT_EQ(player.screen(), "ui/home/PlayerSysEquipChange");
  std::set<std::string> recommended;
  for (scene::Node* row : rowsOf(player.top().at("panel/Image_4/list"))) {
    if (row->at("Text_Tuijian").visible) recommended.insert(test::textAt(*row, "Text_Info"));
  }
  EXPECT_EQ(recommended, std::set<std::string>{"품질 " + std::to_string(bestQuality)});
}

// The instance map's practice button calls while the equipment page does, and not while the player's systems or the
// equipment are shut to the player's level.
TEST(PracticeDot, CallsWhileTheEquipmentPageDoes) {
  const auto dot = [](test::Player& player) {
    return player.preview.open("FUBENMAP").at("Button_practice/tishi").visible;
  };
  test::Player open(test::tablesWithEveryFeatureOpen());
  EXPECT_TRUE(dot(open));
  open.preview.sample().items.clear();
  EXPECT_FALSE(dot(open));
  test::Player shut;
  EXPECT_FALSE(dot(shut));
}

// "장비 해제" empties the chosen part's slot, here and on the resonance; "장착" puts the row's piece on it, out of
// those held, and a spare piece that gives way goes back to them.
TEST_F(PlayerSystems, APieceIsTakenOffAndASparePutOn) {
  const std::string page = "ui/home/PlayerSysEquip";
  const std::string firstRow = "panel/Image_4/list/(placed)/Node";
  const Sample::Equipment& equipment = preview.sample().equipment;
  test::play(*this, {
                        {page, {"Image_e7", "node1/Button_1"}, "", "e7/Image_Jia", {}, true},
                        {page, {}, "", "e7/Image_Star1", {}, false},
                        {page, {}, "", "e1/Image_Jia", {}, false},
                        {page, {"Image_e7"}, "", "node1/Text_Zhi", {}, false},
                        {page, {"Image_e7"}, "", "rightIcon1/Image_Jia", {}, true},
                        {"PLAYERSYSEQUIPGROUPEFFECT", {}, "", "panel/node7/Image_Jia", {}, true},
                        {page, {"Image_e7", "node1/Button_2", firstRow + "/Button_1"}, "", "e7/Image_Jia", {}, false},
                        {page, {}, "", "e7/icon", {}, {}, 1},
                        {page, {"Image_e7"}, "", "node1/Text_Zhi", "2"},
                        // The name bar names the piece put on, not the part; the other parts keep their own pieces.
                        {page, {"Image_e7"}, "", "Text_EquipName", "낡은 단검"},
                        {page, {"Image_e1"}, "", "Text_EquipName", "투구"},
                        {"PLAYERSYSEQUIPCHANGE", {}, "", "panel/Image_4/list/(placed)", {}, {}, 1},
                        // The sturdy dagger left still beats the old one worn.
                        {"PLAYERSYSEQUIPCHANGE", {}, "", firstRow + "/Text_Tuijian", {}, true},
                        {"ui/home/PlayerSysEquipDecompose1",
                         {},
                         "",
                         "panel/Image_list_bg/list/(placed)/Node/Text_Name",
                         "튼튼한 단검"},
                    });
  EXPECT_EQ(equipment.worn[6], 50011);
  EXPECT_FALSE(preview.sample().items.contains(50011));
  // The sturdy dagger in its place sends the old one back; taken off, the sturdy one goes back too.
  test::play(*this, {
                        {page, {"Image_e7", "node1/Button_2", firstRow + "/Button_1"}, "", "node1/Text_Zhi", "3"},
                        {"PLAYERSYSEQUIPCHANGE", {}, "", firstRow + "/Text_Name", "낡은 단검"},
                        {page, {"Image_e7"}, "", "Text_EquipName", "튼튼한 단검"},
                        {page, {"Image_e7", "node1/Button_1"}, "", "e7/icon", {}, {}, 0},
                        {page, {"Image_e7"}, "", "Text_EquipName", "무기"},
                        {"PLAYERSYSEQUIPCHANGE", {}, "", "panel/Image_4/list/(placed)", {}, {}, 2},
                    });
  EXPECT_EQ(equipment.worn[6], Sample::Equipment::kNoPiece);
}

// A piece chosen for breaking down shows in its slot with its quality; the rows show no level or stars of their own.
TEST_F(PlayerSystems, ARecycleSlotShowsThePieceChosen) {
  const std::string tab = "ui/home/PlayerSysEquipDecompose1";
  const std::string firstRow = "panel/Image_list_bg/list/(placed)/Node";
  test::play(*this,
             {
                 {tab, {}, "", firstRow + "/Icon/slot/Text_Lv", {}, false},
                 {tab, {}, "", firstRow + "/Icon/slot/Image_Star1", {}, false},
                 {"PLAYERSYSEQUIPCHANGE", {}, "", "panel/Image_4/list/(placed)/Node/Icon/slot/Image_Star1", {}, false},
                 {tab, {firstRow + "/Image_1"}, "", "panel/Image_Equip1/piece/icon", {}, true},
                 {tab, {"panel/Button_1"}, "", "panel/Image_Equip2/piece/icon", {}, true},
             });
  scene::Node& recycle = preview.open(tab);
  tap(recycle.at(firstRow + "/Image_1"));
  EXPECT_EQ(recycle.at<scene::ImageNode>("panel/Image_Equip1/Image_e5_bg_light").texture.name, "common_quality_2.png");
  EXPECT_EQ(recycle.at<scene::ImageNode>("panel/Image_Equip1").texture.name, "common2_icon2.png");
  EXPECT_EQ(recycle.at<scene::ImageNode>("panel/Image_Equip1/piece/icon").texture.name, "icons_item50011.png");
  tap(recycle.at(firstRow + "/Image_1"));
  EXPECT_EQ(recycle.at("panel/Image_Equip1").find("piece"), nullptr);
  EXPECT_EQ(recycle.at<scene::ImageNode>("panel/Image_Equip1/Image_e5_bg_light").texture.name, "common_quality_1.png");

  // Two breakdowns in a row each take the piece chosen.
  tap(recycle.at(firstRow + "/Image_1"));
  tap(recycle.at("panel/Button_2"));
  // Filled again, the list holds the one piece left.
  const std::vector<scene::Node*> rows = rowsOf(recycle.at("panel/Image_list_bg/list"));
  ASSERT_EQ(rows.size(), 1U);
  tap(rows[0]->at("Image_1"));
  EXPECT_EQ(recycle.at<scene::ImageNode>("panel/Image_Equip1/piece/icon").texture.name, "icons_item50012.png");
  tap(recycle.at("panel/Button_2"));
  EXPECT_FALSE(preview.sample().items.contains(50012));
}

// Of two like pieces, the one broken down takes its choice with it: the one left, which looks the same and comes up
// into its place, is not chosen.
TEST_F(PlayerSystems, TheLikePieceLeftAfterABreakdownIsNotChosen) {
  preview.sample().items[50011] = 2;
  preview.sample().items.erase(50012);
  scene::Node& recycle = preview.open("ui/home/PlayerSysEquipDecompose1");
  tap(rowsOf(recycle.at("panel/Image_list_bg/list")).at(0)->at("Image_1"));
  tap(recycle.at("panel/Button_2"));
  const std::vector<scene::Node*> rows = rowsOf(recycle.at("panel/Image_list_bg/list"));
  ASSERT_EQ(rows.size(), 1U);
  EXPECT_FALSE(rows[0]->at("Image_Gou").visible);
  EXPECT_TRUE(recycle.at("panel/Image_Equip1/Image_add").visible);
}

// A refine raises the chosen part, the helmet, and no other.
TEST_F(PlayerSystems, ARefineSpendsItsMaterialAndRaisesTheChosenPartALevel) {
  // The page's tabs open at their own levels, below the page's.
  preview.sample().player.level = test::shipped(data::Config_GameData).newBie.openLvs.at("equip").lv;
  const auto step =
      data::refineStep(preview.tables().load(data::Config_EquipLevelRankUp), preview.sample().equipment.refining[0]);
  ASSERT_TRUE(step && step->material);
  const int material = step->material->id;
  // With 30 of the 85 stones needed, the refine does nothing but say so.
  test::play(*this, {{"ui/home/PlayerSysEquip",
                      {"Button_i3", "node3/Button_1"},
                      "ui/common/FloatMessage",
                      "TxtMsg",
                      "장비 정련석이 부족합니다."},
                     {"ui/home/PlayerSysEquip", {"Button_i3"}, "", "node3/Text_Cost", "30/85"},
                     {"ui/home/PlayerSysEquip", {"Button_i3"}, "", "node3/Text_Attr11", "240"}});
  EXPECT_EQ(preview.sample().equipment.refining[0], 12);

  preview.sample().items[material] = step->material->count;
  // From level 12 to 13: the flat defence of 240 becomes 260, on the tab and on the info tab, and the third star
  // lights on the helmet alone; the armour stays at 12, as its caption on the resonance says.
  test::play(*this, {
                        {"ui/home/PlayerSysEquip", {"Button_i3", "node3/Button_1"}, "", "node3/Text_Attr11", "260"},
                        {"ui/home/PlayerSysEquip", {}, "", "node1/Text_Attr4", "방어력 +260"},
                        {"ui/home/PlayerSysEquip", {}, "", "e1/Image_Star3", {}, true},
                        {"ui/home/PlayerSysEquip", {}, "", "e3/Image_Star3", {}, false},
                        {"ui/home/PlayerSysEquip", {"Image_e3", "Button_i3"}, "", "node3/Image_Star3", {}, false},
                        {"PLAYERSYSEQUIPGROUPEFFECT", {"panel/Button_2"}, "", "panel/Text_s1", "정련 13"},
                        {"PLAYERSYSEQUIPGROUPEFFECT", {"panel/Button_2"}, "", "panel/Text_s3", "정련 12"},
                        {"ui/home/PlayerSysEquipInfoNode3", {}, "", "Text_Attr11", "260"},
                    });
  EXPECT_EQ(preview.sample().equipment.refining,
            (std::array<int, data::kEquipmentParts>{13, 12, 12, 12, 12, 12, 12, 12}));
  EXPECT_EQ(preview.sample().items.at(material), 0);
}

// Inside the frame, a refine shows its new level on the page around the tab too; at the top of the track the tab
// shows the grade reached and no step after it.
TEST_F(PlayerSystems, ARefineInTheFrameShowsOnTheWholePage) {
  Sample& sample = preview.sample();
  sample.player.level = 100;
  sample.items[30067] = 1000000;
  scene::Node& frame = preview.open("PLAYERSYS");
  ASSERT_EQ(rowsOf(frame.at("panel/Node_Pos")).size(), 1U);
  // Each refine fills the frame again: its page is looked up afresh after it.
  const auto page = [&]() -> scene::Node& { return *rowsOf(frame.at("panel/Node_Pos"))[0]; };
  tap(page().at("Button_i3"));
  tap(page().at("node3/Button_1"));
  ASSERT_EQ(sample.equipment.refining[0], 13);
  for (const char* star : {"e1/Image_Star3", "p1/Image_Star3", "rightIcon1/Image_Star3"}) {
    EXPECT_TRUE(page().at(star).visible) << star;
  }
  EXPECT_FALSE(page().at("p8/Image_Star3").visible);
  EXPECT_EQ(test::textAt(page(), "node1/Text_Attr4"), "방어력 +260");

  while (sample.equipment.refining[0] < 45) tap(page().at("node3/Button_1"));
  EXPECT_TRUE(page().at("node3/Image_Star5").visible);
  EXPECT_FALSE(page().at("node3/Image_Star6").visible);
  EXPECT_FALSE(page().at("node3/Text_Attr2").visible);
  EXPECT_FALSE(page().at("node3/Text_Cost").visible);
  EXPECT_EQ(test::textAt(page(), "node3/Text_Attr1"), "175%");
  const std::int64_t left = sample.items[30067];
  tap(page().at("node3/Button_1"));
  EXPECT_EQ(sample.equipment.refining[0], 45);
  EXPECT_EQ(sample.items[30067], left);
}

// A strengthening step spends the next level's stones and silver and raises the chosen part, up to the cap of twice
// the player's level; ten steps go on as far as the cap, the stones and the silver let them, and steps that raise the
// strengthening resonance announce the level reached.
TEST_F(PlayerSystems, StrengtheningSpendsEachStepsPrice) {
  Sample& sample = preview.sample();
  const auto& levels = test::shipped(data::Config_EquipLevelUp);
  const std::int64_t silver = sample.player.silver;
  test::play(*this, {
                        {"ui/home/PlayerSysEquip", {"Button_i2", "node2/Button_1"}, "", "node2/Text_Train1", "19/20"},
                        {"ui/home/PlayerSysEquip", {}, "", "node2/Text_Train2", "20/20"},
                        {"ui/home/PlayerSysEquip", {}, "", "node2/Text_Cost1", "26/5"},
                        {"ui/home/PlayerSysEquip", {}, "", "node2/Text_Cost2", std::to_string(levels.at(20).cost2)},
                        {"ui/home/PlayerSysEquip", {}, "", "node1/Text_Attr3", "방어력 +57"},
                        {"ui/home/PlayerSysEquip", {}, "", "p1/Text_info", "강화 19"},
                    });
  EXPECT_EQ(sample.player.silver, silver - levels.at(19).cost2);

  // Ten steps stop at the cap after one: the box after it and the price stay out, and a further step is refused.
  test::play(*this, {{"ui/home/PlayerSysEquip", {"Button_i2", "node2/Button_2"}, "", "node2/Text_Train1", "20/20"},
                     {"ui/home/PlayerSysEquip", {}, "", "node2/Text_Train2", {}, false},
                     {"ui/home/PlayerSysEquip", {}, "", "node2/Text_Cost1", {}, false}});
  EXPECT_EQ(sample.items[30066], 21);
  const std::int64_t atCap = sample.player.silver;
  test::play(*this, {{"ui/home/PlayerSysEquip",
                      {"Button_i2", "node2/Button_1"},
                      "ui/common/FloatMessage",
                      "TxtMsg",
                      "최고 레벨입니다."},
                     {"ui/home/PlayerSysEquip",
                      {"Button_i2", "node2/Button_2"},
                      "ui/common/FloatMessage",
                      "TxtMsg",
                      "최고 레벨입니다."},
                     {"ui/home/PlayerSysEquip", {"Button_i2"}, "", "node2/Text_Train1", "20/20"}});
  EXPECT_EQ(sample.equipment.strengthening[0], 20);
  EXPECT_EQ(sample.items[30066], 21);
  EXPECT_EQ(sample.player.silver, atCap);

  // Raised to level 25, the player may strengthen to 50: from 31, the 24 stones make four steps of the ten, and the
  // fifth is refused.
  sample.player.level = 25;
  sample.equipment.strengthening[0] = 31;
  sample.items[30066] = 24;
  test::play(*this, {{"ui/home/PlayerSysEquip", {"Button_i2", "node2/Button_2"}, "", "node2/Text_Train1", "35/50"},
                     {"ui/home/PlayerSysEquip",
                      {"Button_i2", "node2/Button_1"},
                      "ui/common/FloatMessage",
                      "TxtMsg",
                      "장비 강화석이 부족합니다."},
                     {"ui/home/PlayerSysEquip", {"Button_i2"}, "", "node2/Text_Cost1", "0/6"}});
  EXPECT_EQ(sample.equipment.strengthening[0], 35);
  EXPECT_EQ(sample.items[30066], 0);

  // With stones enough, the silver stops the ten steps at 42, past 40, where the helmet joins the other parts at the
  // fourth resonance.
  sample.items[30066] = 100;
  sample.player.silver = levels.at(43).cost2 - 1;
  for (int level = 36; level <= 42; ++level) sample.player.silver += levels.at(level).cost2;
  std::fill(sample.equipment.strengthening.begin() + 1, sample.equipment.strengthening.end(), 40);
  test::play(
      *this,
      {{"ui/home/PlayerSysEquip", {"Button_i2", "node2/Button_2"}, "ui/common/LegionUp", "panel/Node_2/lv", "Lv4"}});
  EXPECT_EQ(sample.equipment.strengthening[0], 42);
  EXPECT_EQ(sample.player.silver, levels.at(43).cost2 - 1);
}

// Where the chosen part's step cannot be made, the strengthen and refine buttons spend nothing and say why: at the cap
// or the top of the track, short of the stones, short of the silver.
TEST_F(PlayerSystems, AStepThatCannotBeMadeSaysWhy) {
  Sample& sample = preview.sample();
  const auto& levels = test::shipped(data::Config_EquipLevelUp);
  struct Case {
    const char* what;
    std::function<void(Sample&)> set;
    std::vector<std::string> taps;
    std::string says;
  };
  // The sample player's level 10 caps the strengthening at 20.
  const std::vector<Case> cases = {
      {"strengthened to the cap",
       [](Sample& s) { s.equipment.strengthening[0] = 20; },
       {"Button_i2", "node2/Button_1"},
       "최고 레벨입니다."},
      {"ten steps at the cap",
       [](Sample& s) { s.equipment.strengthening[0] = 20; },
       {"Button_i2", "node2/Button_2"},
       "최고 레벨입니다."},
      {"strengthened to the last row",
       [&](Sample& s) {
         s.player.level = 1000;
         s.equipment.strengthening[0] = static_cast<int>(levels.size()) - 1;
       },
       {"Button_i2", "node2/Button_1"},
       "최고 레벨입니다."},
      {"short of the stones",
       [](Sample& s) { s.items[30066] = 0; },
       {"Button_i2", "node2/Button_2"},
       "장비 강화석이 부족합니다."},
      {"short of the silver",
       [](Sample& s) { s.player.silver = 0; },
       {"Button_i2", "node2/Button_1"},
       "은화가 부족합니다."},
      // The refine tab opens at a level of its own, above the sample's.
      {"short of the refine stones",
       [](Sample& s) { s.player.level = 100; },
       {"Button_i3", "node3/Button_1"},
       "장비 정련석이 부족합니다."},
      {"refined to the top",
       [](Sample& s) {
         s.player.level = 100;
         s.equipment.refining[0] = 45;
         s.items[30067] = 1000000;
       },
       {"Button_i3", "node3/Button_1"},
       "최고 레벨입니다."},
  };
  const Sample before = sample;
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    sample = before;
    each.set(sample);
    const Sample set = sample;
    scene::Node& page = preview.open("ui/home/PlayerSysEquip");
    for (const std::string& path : each.taps) tap(page.at(path));
    EXPECT_EQ(test::textAt(top(), "TxtMsg"), each.says);
    EXPECT_EQ(sample.equipment.strengthening, set.equipment.strengthening);
    EXPECT_EQ(sample.equipment.refining, set.equipment.refining);
    EXPECT_EQ(sample.items, set.items);
    EXPECT_EQ(sample.player.silver, set.player.silver);
    while (preview.openLayouts().size() > 0) preview.close(top());
  }
}

// Strengthening is per part: the necklace, chosen, rises alone, on its caption, the tab and the resonance's captions,
// while the helmet keeps its level and bonus. The resonance counts the part that stands lowest: with the other seven
// at 40, the necklace's step from 39 to 40, which a player of level 20 may take, brings the fourth level.
TEST_F(PlayerSystems, StrengtheningRaisesTheChosenPartAlone) {
  Sample& sample = preview.sample();
  const std::string page = "ui/home/PlayerSysEquip";
  const std::string resonance = "PLAYERSYSEQUIPGROUPEFFECT";
  test::play(*this, {
                        {page, {"Image_e4", "Button_i2", "node2/Button_1"}, "", "p4/Text_info", "강화 19"},
                        {page, {}, "", "p1/Text_info", "강화 18"},
                        {page, {"Image_e4", "Button_i2"}, "", "node2/Text_Train1", "19/20"},
                        {page, {"Button_i2"}, "", "node2/Text_Train1", "18/20"},
                        {page, {"Button_i2"}, "", "node2/Text_Attr1", "54"},
                        {page, {}, "", "node1/Text_Attr3", "방어력 +54"},
                        {resonance, {}, "", "panel/Text_s4", "강화 19"},
                        {resonance, {}, "", "panel/Text_s1", "강화 18"},
                        {resonance, {}, "", "panel/Text_CurLv", "1"},
                    });
  EXPECT_EQ(sample.equipment.strengthening, (std::array<int, data::kEquipmentParts>{18, 18, 18, 19, 18, 18, 18, 18}));

  sample.player.level = 20;
  sample.equipment.strengthening.fill(40);
  sample.equipment.strengthening[3] = 39;
  test::play(*this,
             {
                 {resonance, {}, "", "panel/Text_CurLv", "3"},
                 {page, {"Image_e4", "Button_i2", "node2/Button_1"}, "ui/common/LegionUp", "panel/Node_2/lv", "Lv4"},
                 {resonance, {}, "", "panel/Text_CurLv", "4"},
             });
  // The rise sets the bonus of the level reached beside the one below, as their formulas describe them: 150 defence a
  // level.
  sample.equipment.strengthening[3] = 39;
  scene::Node& equipment = preview.open(page);
  for (const char* path : {"Image_e4", "Button_i2", "node2/Button_1"}) tap(equipment.at(path));
  ASSERT_EQ(screen(), "ui/common/LegionUp");
  EXPECT_EQ(test::textAt(top(), "panel/Node_1/Text_Attr1"), "방어력 +450");
  EXPECT_EQ(test::textAt(top(), "panel/Node_2/Text_Attr1"), "방어력 +600");
}

// A spare piece put on shows its picture in its slot, under the slot's caption: no picture is drawn over a caption's
// level or stars, on any slot.
TEST_F(PlayerSystems, ASlotsCaptionStaysOverThePieceWorn) {
  scene::Node& page = preview.open("ui/home/PlayerSysEquip");
  tap(page.at("node1/Button_2"));
  ASSERT_EQ(screen(), "ui/home/PlayerSysEquipChange");
  tap(top().at("panel/Image_4/list/(placed)/Node/Button_1"));
  ASSERT_EQ(page.at("e1/icon").children().size(), 1U);
  for (int part = 1; part <= static_cast<int>(data::kEquipmentParts); ++part) {
    scene::Node& caption = page.at("p" + std::to_string(part));
    for (const char* mark : {"Text_info", "Image_Star1", "Image_Star2"}) {
      const std::string path = "p" + std::to_string(part) + "/" + mark;
      ASSERT_TRUE(shown(page.at(path))) << path;
      EXPECT_EQ(picturesOver(page, caption, page.at(path), canvas), std::vector<std::string>{}) << path;
    }
  }
}

// Each kind's levels carry their skills and the gems' their four bonuses: the strengthening's first level, which the
// sample's parts have reached, and its second. The heading bars open nothing, and at a kind's top level the box of the
// next level stays empty.
TEST_F(PlayerSystems, TheResonanceShowsEachLevelsSkillAndBonuses) {
  const std::string popup = "PLAYERSYSEQUIPGROUPEFFECT";
  test::play(*this, {
                        {popup, {}, "", "panel/Text_Cur7", "받는 피해를 0.5% 줄입니다."},
                        {popup, {}, "", "panel/Text_Next7", "받는 피해를 1% 줄입니다."},
                        {popup, {"panel/Image_395_Copy"}},
                        {popup, {"panel/Image_395"}},
                        {popup, {"panel/Button_4"}, "", "panel/Node_1/Text_gem_att1", "공격 +100"},
                        {popup, {"panel/Button_4"}, "", "panel/Node_1/Text_gem_att4", "크리티컬 피해 저항 +0.5%"},
                        {popup, {"panel/Button_4"}, "", "panel/Node_2/Text_gem_att2", "방어력 +100"},
                    });
  preview.sample().equipment.refining.fill(45);
  for (auto& sockets : preview.sample().equipment.gems) sockets.fill(10);
  test::play(*this, {
                        {popup, {"panel/Button_2"}, "", "panel/Text_CurLv", "9"},
                        {popup, {"panel/Button_2"}, "", "panel/Text_NextLv", {}, false},
                        {popup, {"panel/Button_2"}, "", "panel/Text_Next1", {}, false},
                        {popup, {"panel/Button_2"}, "", "panel/Text_Condition", {}, false},
                        {popup, {"panel/Button_4"}, "", "panel/Text_CurLv", "10"},
                        {popup, {"panel/Button_4"}, "", "panel/Node_2", {}, false},
                        {popup, {"panel/Button_4", "panel/Button_1"}, "", "panel/Text_NextLv", "2"},
                    });
}

TEST_F(PlayerSystems, AGemTakenOutLeavesItsSocketAndTheResonance) {
  test::play(*this,
             {
                 {"ui/home/PlayerSysEquip",
                  {"Button_i5", "node5/Node_2/Image_di", "node5/Node_LvUp/Button_1_Copy"},
                  "",
                  "node5/Node_2/image_add1",
                  {},
                  true},
                 {"ui/home/PlayerSysEquip", {"Button_i5"}, "", "node5/Node_2/Text_kezhuangbei", {}, true},
                 {"ui/home/PlayerSysEquip", {"Button_i5", "node5/Node_2/Image_di"}, "ui/home/PlayerSysSelectGems"},
                 {"PLAYERSYSGEMSATTR", {}, "", "panel/Text_att2", "방어력 +100"},
                 {"PLAYERSYSGEMSATTR", {}, "", "panel/Text_gongminglv", "0"},
                 {"PLAYERSYSGEMSATTR", {}, "", "panel/Text_gongming1", "공격 +0"},
             });
  EXPECT_EQ(preview.sample().items.at(95011), 1);

  // Set again from the choice of the gems held of the part's kind.
  scene::Node& page = preview.open("ui/home/PlayerSysEquip");
  tap(page.at("Button_i5"));
  tap(page.at("node5/Node_2/Image_di"));
  scene::Node& choice = top();
  ASSERT_EQ(screen(), "ui/home/PlayerSysSelectGems");
  EXPECT_FALSE(choice.at("panel/Node_1").visible);
  const auto cells = rowsOf(choice.at("panel/ScrollView"));
  ASSERT_FALSE(cells.empty());
  EXPECT_TRUE(cells[0]->visible);
  EXPECT_FALSE(cells[1]->visible);
  tap(cells[0]->at("bg"));
  tap(choice.at("panel/Button_2"));
  EXPECT_EQ(preview.sample().items.at(95011), 0);
  EXPECT_FALSE(page.at("node5/Node_2/image_add1").visible);
  EXPECT_EQ(test::textAt(preview.open("PLAYERSYSGEMSATTR"), "panel/Text_gongminglv"), "1");
}

// The choice lists the gems of the part whose socket is empty, whatever part: the ring takes attack gems.
TEST_F(PlayerSystems, TheGemChoiceListsTheGemsOfThePartsKind) {
  scene::Node& page = preview.open("ui/home/PlayerSysEquip");
  tap(page.at("Image_e2"));
  tap(page.at("Button_i5"));
  tap(page.at("node5/Node_1/Image_di"));
  tap(page.at("node5/Node_LvUp/Button_1_Copy"));
  tap(page.at("node5/Node_1/Image_di"));
  ASSERT_EQ(screen(), "ui/home/PlayerSysSelectGems");
  scene::Node& choice = top();
  EXPECT_FALSE(choice.at("panel/Node_1").visible);
  const auto cells = rowsOf(choice.at("panel/ScrollView"));
  ASSERT_TRUE(cells[0]->visible);
  EXPECT_EQ(cells[0]->at<scene::ImageNode>("icon").texture.name, "icons_item95001.png");
  EXPECT_EQ(test::textAt(*cells[0], "itemNum"), std::to_string(preview.sample().items.at(95001)));

  // One level held leaves nothing to order, and with no gem chosen there is nothing to engrave.
  EXPECT_FALSE(choice.at<scene::ButtonNode>("panel/Button_1").enabled);
  EXPECT_FALSE(choice.at<scene::ButtonNode>("panel/Button_2").enabled);
  preview.close(choice);

  // "레벨 순" turns the order over: with a second-level gem held, it comes first.
  preview.sample().items[95002] = 1;
  tap(page.at("node5/Node_1/Image_di"));
  ASSERT_EQ(screen(), "ui/home/PlayerSysSelectGems");
  scene::Node& again = top();
  const auto listed = rowsOf(again.at("panel/ScrollView"));
  tap(again.at("panel/Button_1"));
  EXPECT_EQ(listed[0]->at<scene::ImageNode>("icon").texture.name, "icons_item95002.png");
  EXPECT_TRUE(listed[1]->visible);
  tap(listed[0]->at("bg"));
  EXPECT_TRUE(again.at<scene::ButtonNode>("panel/Button_2").enabled);
  tap(again.at("panel/Button_2"));
  EXPECT_EQ(preview.sample().equipment.gems[1][0], 2);
  EXPECT_EQ(preview.sample().items[95002], 0);
}

// Gems merged over the choice leave it: the cell chosen before no longer sets a gem, and the list then shows what the
// merge left.
TEST_F(PlayerSystems, TheGemChoiceFollowsAMergeOverIt) {
  Sample& sample = preview.sample();
  scene::Node& page = preview.open("ui/home/PlayerSysEquip");
  tap(page.at("Button_i5"));
  for (int socket = 1; socket <= 3; ++socket) {
    tap(page.at("node5/Node_" + std::to_string(socket) + "/Image_di"));
    tap(page.at("node5/Node_LvUp/Button_1_Copy"));
  }
  ASSERT_EQ(sample.items.at(95011), 3);
  tap(page.at("node5/Node_1/Image_di"));
  // A merge fills the choice again: its cells are looked up afresh after it.
  const auto choice = [&]() -> scene::Node& { return *preview.findOpen("ui/home/PlayerSysSelectGems"); };
  const auto cells = [&] { return rowsOf(choice().at("panel/ScrollView")); };
  tap(cells()[0]->at("bg"));
  tap(choice().at("panel/Button_3"));
  ASSERT_EQ(screen(), "ui/home/PlayerSysGemSynthesis");
  tap(top().at("panel/Button_17"));
  preview.close(*preview.findOpen("ui/home/PlayerSysGemSynthesis"));
  ASSERT_EQ(sample.items[95011], 0);
  tap(choice().at("panel/Button_2"));
  EXPECT_EQ(sample.equipment.gems[0][0], 0);
  EXPECT_EQ(sample.items[95011], 0);

  preview.advance(0);
  EXPECT_EQ(cells()[0]->at<scene::ImageNode>("icon").texture.name, "icons_item95012.png");
  EXPECT_FALSE(cells()[1]->visible);
  tap(cells()[0]->at("bg"));
  tap(choice().at("panel/Button_2"));
  EXPECT_EQ(sample.equipment.gems[0][0], 2);
}

TEST_F(PlayerSystems, EquipmentControlsDoWhatTheirPagesSay) {
  const std::string firstRow = "panel/Image_list_bg/list/(placed)/Node";
  test::play(
      *this,
      {
          // A slot's picture chooses it, and the panel on the right names its part.
          {"ui/home/PlayerSysEquip", {}, "", "Text_EquipName", "투구"},
          // The gem strip names the kind of gem that the chosen part takes: the ring, attack gems.
          {"ui/home/PlayerSysEquip", {"Image_e2"}, "", "Text_name1", "공격 보석"},
          {"ui/home/PlayerSysEquip", {"Image_e4"}, "", "Text_EquipName", "목걸이"},
          {"ui/home/PlayerSysEquip", {"Image_e4"}, "", "e4/Image_Xuanzhong", {}, true},
          {"ui/home/PlayerSysEquip", {"Image_e4"}, "", "e1/Image_Xuanzhong", {}, false},
          {"ui/home/PlayerSysEquip", {"Image_e4", "Image_e8"}, "", "e4/Image_Xuanzhong", {}, false},
          // Strengthening shows the chosen part at level 18 and 19 against the cap of 20: a helmet gains 3 defence a
          // level, a ring 4 attack.
          {"ui/home/PlayerSysEquip", {}, "", "node2/Text_AttrName", "방어 보너스"},
          {"ui/home/PlayerSysEquip", {}, "", "node2/Text_Attr2", "57"},
          {"ui/home/PlayerSysEquip", {"Image_e2"}, "", "node2/Text_AttrName1", "공격 보너스"},
          {"ui/home/PlayerSysEquip", {"Image_e2"}, "", "node2/Text_Attr1", "72"},
          {"ui/home/PlayerSysEquip", {"Image_e2"}, "", "node2/Text_Train2", "19/20"},
          // Refining from level 12, the second star of its quality, to the third.
          // Below their levels the refine and recycle tabs say at which they open.
          {"ui/home/PlayerSysEquip", {"Button_i3"}, "ui/common/FloatMessage", "TxtMsg", "장비 정련 Lv27 오픈"},
          {"ui/home/PlayerSysEquip", {"Button_i4"}, "ui/common/FloatMessage", "TxtMsg", "장비 분해 Lv27 오픈"},
          {"ui/home/PlayerSysEquip", {}, "", "node3/Text_Cost", "30/85"},
          // Resonance: all eight parts at strengthening 18 have level 1 and ask 20 for the next; at refine 12, level 2.
          {"PLAYERSYSEQUIPGROUPEFFECT", {}, "", "panel/Text_CurLv", "1"},
          {"PLAYERSYSEQUIPGROUPEFFECT", {}, "", "panel/Text_Condition", "강화 Lv.20"},
          {"PLAYERSYSEQUIPGROUPEFFECT", {"panel/Button_2"}, "", "panel/Text_CurLv", "2"},
          {"PLAYERSYSEQUIPGROUPEFFECT", {"panel/Button_2"}, "", "panel/Text_s7", "정련 12"},
          {"PLAYERSYSEQUIPGROUPEFFECT", {"panel/Button_3"}, "", "panel/Text_NextLv", "2"},
          // Every socket holds a gem of the first level: the gems' first resonance.
          {"PLAYERSYSEQUIPGROUPEFFECT", {"panel/Button_2", "panel/Button_4"}, "", "panel/Text_CurLv", "1"},
          {"PLAYERSYSEQUIPGROUPEFFECT", {"panel/Button_4"}, "", "panel/Text_Cur1", {}, false},
          // The candidates are the two daggers held: they fill two of the five slots at once, or one by one.
          {"ui/home/PlayerSysEquipDecompose1", {}, "", "panel/Image_list_bg/list/(placed)", {}, {}, 2},
          {"ui/home/PlayerSysEquipDecompose1", {}, "", firstRow + "/Text_Name", "낡은 단검"},
          {"ui/home/PlayerSysEquipDecompose1", {}, "", "panel/Image_Equip1/Image_add", {}, true},
          {"ui/home/PlayerSysEquipDecompose1", {"panel/Button_1"}, "", "panel/Image_Equip2/Image_add", {}, false},
          {"ui/home/PlayerSysEquipDecompose1", {"panel/Button_1"}, "", "panel/Image_Equip3/Image_add", {}, true},
          {"ui/home/PlayerSysEquipDecompose1", {firstRow + "/Image_1"}, "", firstRow + "/Image_Gou", {}, true},
          {"ui/home/PlayerSysEquipDecompose1", {firstRow + "/Image_1"}, "", "panel/Image_Equip1/Image_add", {}, false},
          {"ui/home/PlayerSysEquipDecompose1", {firstRow + "/Image_1"}, "", "panel/Image_Equip2/Image_add", {}, true},
          {"ui/home/PlayerSysEquipDecompose1",
           {firstRow + "/Image_1", firstRow + "/Image_1"},
           "",
           "panel/Image_Equip1/Image_add",
           {},
           true},
          // Broken down, the chosen items leave the list, what the player holds and their slots: the list, filled
          // again, holds the one piece left.
          {"ui/home/PlayerSysEquipDecompose1",
           {firstRow + "/Image_1", "panel/Button_2"},
           "",
           "panel/Image_list_bg/list/(placed)",
           {},
           {},
           1},
          {"ui/home/PlayerSysEquipDecompose1", {}, "", "panel/Image_list_bg/list/(placed)", {}, {}, 1},
          {"ui/home/PlayerSysEquipDecompose1", {}, "", firstRow + "/Text_Name", "튼튼한 단검"},
          {"ui/home/PlayerSysEquipDecompose1",
           {"panel/Button_1", "panel/Button_2"},
           "",
           "panel/Image_Equip1/Image_add",
           {},
           true},
      });

  // From their levels the refine tab shows the chosen part's stars, and the recycle tab breaks down what fills its
  // five slots: a sixth row chosen is taken back, and stays whole.
  preview.sample().player.level = test::shipped(data::Config_GameData).newBie.openLvs.at("equipDecompose").lv;
  test::play(*this, {
                        {"ui/home/PlayerSysEquip", {"Button_i3"}, "", "node3/Image_Star2", {}, true},
                        {"ui/home/PlayerSysEquip", {"Button_i3"}, "", "node3/Image_Star3", {}, false},
                        {"ui/home/PlayerSysEquip", {"Button_i3"}, "", "node3/Image_Star8", {}, true},
                        {"ui/home/PlayerSysEquip", {"Button_i3"}, "", "node3/Image_Star9", {}, false},
                        {"ui/home/PlayerSysEquip", {"Button_i4"}, "", "node4", {}, true},
                    });
  preview.sample().items[50011] = 6;
  preview.sample().items[50012] = 1;
  scene::Node& recycling = preview.open("ui/home/PlayerSysEquipDecompose1");
  std::vector<scene::Node*> rows;
  for (const auto& row : recycling.at("panel/Image_list_bg/list/(placed)").children()) rows.push_back(row.get());
  ASSERT_GE(rows.size(), 6U);
  // The rows past the list's fold answer as they do once scrolled into view.
  for (std::size_t n = 0; n < 6; ++n) {
    const std::function<void()> choose = rows[n]->at("Image_1").onTap;
    ASSERT_TRUE(choose);
    choose();
  }
  EXPECT_TRUE(rows[4]->at("Image_Gou").visible);
  EXPECT_FALSE(rows[5]->at("Image_Gou").visible);
  const std::int64_t daggers = preview.sample().items[50011] + preview.sample().items[50012];
  tap("panel/Button_2");
  EXPECT_EQ(preview.sample().items[50011] + preview.sample().items[50012], daggers - 5);
  EXPECT_TRUE(rows[5]->visible);
}

// The plus beside the advancement material leads to the legend challenge, whose stages pay it, past the challenge's
// own gate.
TEST_F(PlayerSystems, ThePlusBesideTheMaterialLeadsToTheLegendChallenge) {
  const std::string page = "ui/home/PlayerSysJobAdvanceNode";
  const auto& legend = test::shipped(data::Config_GameData).newBie.openLvs.at("legend");
  test::playApart(*this, {
                             {page, {"Button_31"}, "ui/common/FloatMessage", "TxtMsg", legend.name + " Lv75 오픈"},
                             {"PLAYERSYSJOBLVUPLAYER", {"panel/Button_32"}, "ui/common/FloatMessage"},
                         });
  preview.sample().player.level = legend.lv;
  test::playApart(*this, {
                             {page, {"Button_31"}, "ui/worldWar/LegendBattleMap"},
                             {"PLAYERSYSJOBLVUPLAYER", {"panel/Button_32"}, "ui/worldWar/LegendBattleMap"},
                         });
}

// A ship type is drawn alike on its card and on its advancement screen, and each card draws its own ship type.
TEST_F(PlayerSystems, AShipTypeLooksTheSameOnItsCardAndItsScreen) {
  const auto textureAt = [](scene::Node& root, std::string_view path) {
    return root.at<scene::ImageNode>(path).texture.name;
  };
  std::set<std::string> pictures, icons;
  for (int type = 1; type <= 5; ++type) {
    scene::Node& page = preview.open("ui/home/PlayerSysJobAdvanceNode");
    const std::string card = "ProjectNode_" + std::to_string(type) + "/";
    const std::string picture = textureAt(page, card + "Image_job");
    const std::string icon = textureAt(page, card + "Image_job_icon");
    pictures.insert(picture);
    icons.insert(icon);
    tap(page.at(card + "Image_job"));
    ASSERT_EQ(screen(), "ui/home/PlayerSysJobLvUpLayer");
    EXPECT_EQ(textureAt(top(), "panel/Image_boat_type"), picture) << type;
    EXPECT_EQ(textureAt(top(), "panel/Image_job_Icon"), icon) << type;
    EXPECT_EQ(textureAt(top(), "panel/Image_job_name"), textureAt(page, card + "Image_job_name")) << type;
    preview.close(top());
    preview.close(page);
  }
  EXPECT_EQ(pictures.size(), 5U);
  EXPECT_EQ(icons.size(), 5U);
}

// An advance takes the next level for the material and the money that the level costs; with too little material the
// advance buttons are grey and take nothing. The first ship type has reached its second level, and the sample player
// holds none of the material.
TEST_F(PlayerSystems, AnAdvanceTakesTheNextLevelForItsMaterialAndMoney) {
  const auto point = [](int point, std::string_view part) {
    return "panel/ProjectNode_10_Copy_" + std::to_string(point) + "/" + std::string(part);
  };
  const std::string page = "ui/home/PlayerSysJobAdvanceNode";
  test::play(*this,
             {
                 {page, {}, "", "Text_57", "0"},
                 // The material's slot keeps its selection frame, on the page and on the screen.
                 {page, {}, "", "ProjectNode_104/selected", {}, true},
                 {"PLAYERSYSJOBLVUPLAYER", {}, "", "panel/cosume1/selected", {}, true},
                 {page, {}, "", "ProjectNode_1/Text_level", "제1단계"},
                 {page, {"ProjectNode_3/Image_job"}, "ui/home/PlayerSysJobLvUpLayer"},
                 {page, {"ProjectNode_3/Image_job"}, "ui/home/PlayerSysJobLvUpLayer", "panel/Text_consume4", "20000"},
                 {page, {"ProjectNode_3/Image_job"}, "ui/home/PlayerSysJobLvUpLayer", point(1, "Image_5"), {}, true},
                 {"PLAYERSYSJOBLVUPLAYER", {"panel/Button_17_Copy"}, "", point(3, "Image_5"), {}, true},
                 {"PLAYERSYSJOBLVUPLAYER", {"panel/Button_17"}, "", point(3, "Image_5"), {}, true},
                 // Over the cost line, what is short: the material first.
                 {"PLAYERSYSJOBLVUPLAYER", {}, "", "panel/shortfall", "병종 진급서가 부족합니다."},
             });
  EXPECT_FALSE(preview.open("PLAYERSYSJOBLVUPLAYER").at<scene::ButtonNode>("panel/Button_17_Copy").enabled);

  // With 25 of the material, one level and then the one that the 15 left pay for.
  preview.sample().items[30099] = 25;
  const std::int64_t silver = preview.sample().player.silver;
  test::play(*this, {
                        {"PLAYERSYSJOBLVUPLAYER", {}, "", point(2, "Image_5"), {}, false},
                        {"PLAYERSYSJOBLVUPLAYER", {}, "", point(3, "Image_5"), {}, true},
                        {"PLAYERSYSJOBLVUPLAYER", {}, "", "panel/Text_consume1", "25"},
                        {"PLAYERSYSJOBLVUPLAYER", {}, "", "panel/Text_consume4", "30000"},
                        // Over the map, the stage's levels taken.
                        {"PLAYERSYSJOBLVUPLAYER", {}, "", "panel/Text_26", "제1단계 2/8"},
                        {"PLAYERSYSJOBLVUPLAYER", {"panel/Button_17_Copy"}, "", point(3, "Image_5"), {}, false},
                        {"PLAYERSYSJOBLVUPLAYER", {}, "", "panel/Text_26", "제1단계 3/8"},
                        {"PLAYERSYSJOBLVUPLAYER", {}, "", "panel/Text_consume1", "15"},
                        {"PLAYERSYSJOBLVUPLAYER", {}, "", "panel/Text_consume4", "35000"},
                        // Each point shows its level and what it adds: the third hit, in words; the fourth attack, in
                        // art. The tables give the ship type eight levels, so the ninth point stands for none.
                        {"PLAYERSYSJOBLVUPLAYER", {}, "", point(3, "Text_18_Copy_0"), "3"},
                        {"PLAYERSYSJOBLVUPLAYER", {}, "", point(3, "word"), "명중"},
                        {"PLAYERSYSJOBLVUPLAYER", {}, "", point(3, "value"), "18"},
                        {"PLAYERSYSJOBLVUPLAYER", {}, "", point(3, "Image_type"), {}, false},
                        {"PLAYERSYSJOBLVUPLAYER", {}, "", point(4, "Image_type"), {}, true},
                        {"PLAYERSYSJOBLVUPLAYER", {}, "", point(4, "word"), {}, false},
                        {"PLAYERSYSJOBLVUPLAYER", {}, "", "panel/ProjectNode_10_Copy_9", {}, false},
                        {"PLAYERSYSJOBLVUPLAYER", {}, "", "panel/ProjectNode_10_Copy_10", {}, false},
                        {"PLAYERSYSJOBLVUPLAYER", {}, "", "panel/shortfall", {}, false},
                        // The overview shows the totals of the three levels reached: defence, HP and hit.
                        {"PLAYERSYSJOBATTR", {}, "", "def", "180"},
                        {"PLAYERSYSJOBATTR", {}, "", "maxHp", "1800"},
                        {"PLAYERSYSJOBATTR", {}, "", "hitValue", "18"},
                        {"PLAYERSYSJOBATTR", {}, "", "atk", "0"},
                        {"PLAYERSYSJOBATTR", {}, "", "Button_4/text", "포함"},
                        {"PLAYERSYSJOBATTR", {"Button_3"}, "", "def", "0"},
                        {"PLAYERSYSJOBLVUPLAYER", {"panel/Button_17"}, "", point(4, "Image_5"), {}, false},
                        {"PLAYERSYSJOBLVUPLAYER", {}, "", point(5, "Image_5"), {}, true},
                    });
  EXPECT_EQ(preview.sample().player.silver, silver - 30000 - 35000);

  // With the material held and the silver short, the silver says so, and the buttons take nothing.
  preview.sample().items[30099] = 1000;
  const std::int64_t enough = preview.sample().player.silver;
  preview.sample().player.silver = 39999;
  test::play(*this, {
                        {"PLAYERSYSJOBLVUPLAYER", {}, "", "panel/shortfall", "은화가 부족합니다."},
                        {"PLAYERSYSJOBLVUPLAYER", {"panel/Button_17_Copy"}, "", point(5, "Image_5"), {}, true},
                    });
  preview.sample().player.silver = enough;

  // With enough, the fast advance goes to the ship type's last level.
  preview.sample().items[30099] = 1000;
  test::play(*this, {
                        {"PLAYERSYSJOBLVUPLAYER", {"panel/Button_17"}, "", point(8, "Image_5"), {}, false},
                        {"PLAYERSYSJOBLVUPLAYER", {}, "", "panel/ProjectNode_10_Copy_9", {}, false},
                        {"PLAYERSYSJOBLVUPLAYER", {}, "", "panel/shortfall", {}, false},
                        {"PLAYERSYSJOBATTR", {}, "", "atk", "360"},
                        // At the last level there is no next cost: the cost line goes.
                        {"PLAYERSYSJOBLVUPLAYER", {}, "", "panel/Text_consume3", {}, false},
                        {"PLAYERSYSJOBLVUPLAYER", {}, "", "panel/Text_consume4", {}, false},
                        {"PLAYERSYSJOBLVUPLAYER", {}, "", "panel/Image_2348", {}, false},
                        {"PLAYERSYSJOBLVUPLAYER", {}, "", "panel/Text_26", "제1단계 8/8 · 최고 레벨"},
                    });
}

// A ship type of more stages than the column shows lists them all in a column that scrolls under its arrow.
TEST(ShipTypeStages, MoreStagesThanTheColumnHoldsScroll) {
  test::TempFolder folder;
  folder.copyShippedData();
  std::string rows = "[\n";
  for (int level = 1; level <= 60; ++level) {
    rows +=
        fmt::format(R"(  {{"id": {}, "realJob": 1, "level": {}, "itemId": 30099, "itemNum": 10, "needMoney": 20000, )"
                    R"("singelAttr": ["def", 180], "singleTotalAttr": [["def", 180]], "allAttr": "-1", )"
                    R"("allTotalSkill": "-1"}}{})",
                    level, level, level < 60 ? ",\n" : "\n");
  }
  folder.write("Config_SoldierAdvanced.json", rows + "]\n");
  data::Tables tables(folder.path());
  data::startUp(tables);
  test::Player player(tables);
  scene::Node& screen = player.preview.open("PLAYERSYSJOBLVUPLAYER");
  scene::Node& area = screen.at("left/Image_scrollView_bg");
  auto* list = dynamic_cast<scene::ScrollNode*>(area.find("stages"));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(rowsOf(*list).size(), 6U);
  EXPECT_TRUE(list->touch);
  EXPECT_GT(list->range(), 0);
  EXPECT_EQ(list->size, area.size);
  EXPECT_TRUE(screen.at("left/Image_arrow").visible);
  EXPECT_EQ(test::textAt(*rowsOf(*list).back(), "Text_1"), "제6단계");
}

// A resonance level of several bonuses names each, the first on the bonus line and the rest on the spare lines under
// it; a level of one keeps the "+150" form, and the gem kind shows its own four lines alone.
// Each slot's frame, and the chosen item's on the right, shows the quality that the info tab states for the piece: the
// flagship's own pieces' lowest equipment quality, a spare piece's own, and an emptied part's empty frame.
TEST_F(PlayerSystems, TheEquipmentFramesShowTheQualityThatTheInfoTabStates) {
  const auto frames = [](scene::Node& page, const std::string& frame, const std::string& backing) {
    return page.at<scene::ImageNode>(frame).texture.name + " " + page.at<scene::ImageNode>(backing).texture.name;
  };
  const auto ofSlot = [&frames](scene::Node& page, int part) {
    const std::string picture = "Image_e" + std::to_string(part);
    return frames(page, picture + "/" + picture + "_bg", picture + "/" + picture + "_bg_light");
  };
  const auto ofChosen = [&frames](scene::Node& page) {
    return frames(page, "rightIcon/Image_e8_bg_0", "rightIcon/Image_e8_bg_light_0");
  };
  const int spare = 50013;
  ASSERT_EQ(test::shipped(data::Config_Item).at(spare).quality, 4);
  Sample::Equipment& equipment = preview.sample().equipment;
  scene::Node& page = preview.open("ui/home/PlayerSysEquip");
  EXPECT_EQ(test::textAt(page, "node1/Text_Zhi"), "2");
  EXPECT_EQ(ofChosen(page), "common2_icon2.png common_quality_2.png");
  for (int part = 1; part <= 8; ++part) EXPECT_EQ(ofSlot(page, part), "common2_icon2.png common_quality_2.png") << part;

  equipment.worn[1] = spare;
  equipment.worn[2] = Sample::Equipment::kNoPiece;
  scene::Node& worn = preview.open("ui/home/PlayerSysEquip");
  tap(worn.at("Image_e2"));
  EXPECT_EQ(test::textAt(worn, "node1/Text_Zhi"), "4");
  EXPECT_EQ(ofChosen(worn), "common2_icon4.png common_quality_4.png");
  EXPECT_EQ(ofSlot(worn, 2), "common2_icon4.png common_quality_4.png");
  EXPECT_EQ(ofSlot(worn, 3), "common2_icon1.png common_quality_1.png");
  EXPECT_EQ(ofSlot(worn, 1), "common2_icon2.png common_quality_2.png");
  tap(worn.at("Image_e3"));
  EXPECT_EQ(ofChosen(worn), "common2_icon1.png common_quality_1.png");
}

TEST(EquipmentResonance, ALevelOfSeveralBonusesShowsThemAll) {
  test::TempFolder folder;
  folder.copyShippedData();
  folder.replace("Config_EquipLegion.json", R"("attr": "def_150",)", R"("attr": "def_150,atk_50",)");
  folder.replace("Config_EquipLegion.json", R"("attr": "def_300",)",
                 R"("attr": "def_300,atk_100,maxHp_2000,criValue_5,hitValue_5,dodgeValue_5,toughValue_5",)");
  data::Tables tables(folder.path());
  data::startUp(tables);
  test::Player player(tables);
  scene::Node& popup = player.preview.open("PLAYERSYSEQUIPGROUPEFFECT");
  const auto shown = [&](const std::string& line) {
    const scene::Node& node = popup.at("panel/" + line);
    return node.visible ? test::textAt(popup, "panel/" + line) : std::string("(hidden)");
  };
  // The sample's parts stand at strengthening 18: the first level is reached, the second is next.
  EXPECT_EQ(shown("Text_Cur1"), "방어 +150");
  EXPECT_EQ(shown("Text_Cur2"), "공격 +50");
  EXPECT_EQ(shown("Text_Cur3"), "(hidden)");
  EXPECT_EQ(shown("Text_Next1"), "방어 +300");
  EXPECT_EQ(shown("Text_Next5"), "명중 +5");
  EXPECT_EQ(shown("Text_Next6"), "회피 +5, 근성 +5") << "a bonus past the sixth line joins the last";
  player.tap("panel/Button_4");
  for (const char* line : {"Text_Cur2", "Text_Next2", "Text_Next6"}) EXPECT_EQ(shown(line), "(hidden)") << line;
  player.tap("panel/Button_1");
  EXPECT_EQ(shown("Text_Cur2"), "공격 +50");
  // One bonus a level, as every shipped row has.
  player.tap("panel/Button_2");
  EXPECT_EQ(shown("Text_Cur2"), "(hidden)");
  EXPECT_EQ(shown("Text_Next1").front(), '+');
}

TEST_F(PlayerSystems, PlayerSystemControlsDoWhatTheirPagesSay) {
  test::play(*this, {
                        // A pet at level 2 against level 3, and a treasure halfway through its first stage.
                        {"ui/home/PlayerSysSaddle", {}, "", "Text_Percent", "2/3"},
                        {"ui/home/PlayerSysSaddle", {}, "", "Text_E21", "공격 +6"},
                        {"ui/home/PlayerSysSaddle", {}, "", "Text_Rank", "1단계"},
                        // Its four skills at their first level, of the ten that the skill costs run through.
                        {"ui/home/PlayerSysSaddle", {}, "", "Image_Sk4/Text_SkLv", "1"},
                        // No advancement level grants a skill for all ship types, so each line stands at +0%.
                        {"PLAYERSYSJOBATTR", {}, "", "ScrollView_1/Text_des3", "최대 HP +0%"},
                        {"PLAYERSYSJOBATTR", {}, "", "ScrollView_1/Text_des7", "근성 +0%"},
                        {"ui/home/PlayerSysTreasure", {}, "", "Text_Percent", "1/2"},
                        // Stage 1 raises defence by 2, stage 2 by 4.
                        {"ui/home/PlayerSysTreasure", {}, "", "Text_E11", "방어 +2"},
                        {"ui/home/PlayerSysTreasure", {}, "", "Text_E21", "방어 +4"},
                        // The one treasure, named by its system, and no strip of others.
                        {"ui/home/PlayerSysTreasure", {}, "", "pos/(placed)/Node/Text_1", "보물"},
                        {"ui/home/PlayerSysTreasure", {}, "", "Image_Bg", {}, {}, 0},
                        {"ui/home/PlayerSysTreasure", {}, "", "Text_E20", "2"},
                        // Fourteen rare pets take four rows of four, two of which are in view.
                        {"PLAYERSYSMOUNTCHANGE", {}, "", "panel/downArrow", {}, true},
                        {"PLAYERSYSMOUNTCHANGE", {}, "", "panel/upArrow", {}, false},
                    });
}

// The beauty's intimacy and talks, at the sample and at both edges: her level and its experience (a level n takes n
// hundred), the day's talks left and a talk's silver, the share of them spent, and the gauge against its chests at 30
// and 60 talks.
TEST(Beauty, ShowsHerIntimacyAndTalksAtEveryState) {
  struct Case {
    test::State state;
    std::string level, exp, talksLeft;
    double gauge, spent;
  };
  for (const Case& each : {Case{test::State::sample, "친밀도 Lv3", "120/300", "5", 10, 50},
                           Case{test::State::beginning, "친밀도 Lv1", "0/100", "10", 0, 0},
                           Case{test::State::end, "친밀도 Lv10", "0/1000", "0", 75, 100}}) {
    test::Player player(each.state);
    scene::Node& page = player.preview.open("ui/home/PlayerSysBeauty");
    EXPECT_EQ(test::textAt(page, "ProjectNode_1/Text_lv"), each.level);
    EXPECT_EQ(test::textAt(page, "ProjectNode_1/Text_exp"), each.exp);
    EXPECT_EQ(test::textAt(page, "ProjectNode_2/Text__remain_num"), each.talksLeft);
    EXPECT_EQ(test::textAt(page, "ProjectNode_2/Text_coin"), "2000");
    EXPECT_EQ(test::textAt(page, "ProjectNode_2/Text_jindu2"), "60");
    EXPECT_DOUBLE_EQ(page.at<scene::ProgressBarNode>("ProjectNode_2/LoadingBar1").percent, each.gauge);
    EXPECT_DOUBLE_EQ(page.at<scene::ProgressBarNode>("ProjectNode_2/LoadingBar").percent, each.spent);
  }
  // Between the chests the gauge rises evenly from a quarter to three quarters, and 30 talks past the second it is
  // full.
  test::Player player;
  player.preview.sample().beauty.talksMade = 45;
  EXPECT_DOUBLE_EQ(
      player.preview.open("ui/home/PlayerSysBeautyNode2").at<scene::ProgressBarNode>("LoadingBar1").percent, 50);
  player.preview.sample().beauty.talksMade = 500;
  EXPECT_DOUBLE_EQ(
      player.preview.open("ui/home/PlayerSysBeautyNode2").at<scene::ProgressBarNode>("LoadingBar1").percent, 100);
}

// A talk spends one of the day's talks and its silver and raises the gauge; the batch makes every talk left that the
// silver pays for. With none left, or short of the silver, nothing is spent and a line says why.
TEST_F(PlayerSystems, ATalkSpendsItsSilverAndOneOfTheDaysTalks) {
  Sample& sample = preview.sample();
  const Sample::Beauty before = sample.beauty;
  const std::int64_t silver = sample.player.silver;
  scene::Node& node = preview.open("ui/home/PlayerSysBeautyNode2");
  tap(node.at("Button_Say"));
  EXPECT_EQ(sample.beauty.talksLeft, before.talksLeft - 1);
  EXPECT_EQ(sample.beauty.talksMade, before.talksMade + 1);
  EXPECT_EQ(sample.player.silver, silver - before.silverPerTalk);
  EXPECT_EQ(test::textAt(node, "Text__remain_num"), std::to_string(before.talksLeft - 1));

  // Silver for two talks of the four left: the batch makes two.
  sample.player.silver = 2 * before.silverPerTalk + 1;
  tap(node.at("Button_Say_Onekey"));
  EXPECT_EQ(sample.beauty.talksLeft, before.talksLeft - 3);
  EXPECT_EQ(sample.player.silver, 1);
  tap(node.at("Button_Say"));
  EXPECT_EQ(test::textAt(top(), "TxtMsg"), "은화가 부족합니다.");
  EXPECT_EQ(sample.beauty.talksLeft, before.talksLeft - 3);

  sample.player.silver = silver;
  sample.beauty.talksLeft = 0;
  const Sample::Beauty spent = sample.beauty;
  tap(node.at("Button_Say_Onekey"));
  EXPECT_EQ(test::textAt(top(), "TxtMsg"), "금일 창담 횟수를 모두 사용하였습니다.");
  EXPECT_EQ(sample.beauty, spent);
  EXPECT_EQ(sample.player.silver, silver);
}

// A gift row shows its item, what one brings and the count held; its button gives one, raising her intimacy through its
// levels, and with none held says so. The node's button gives every gift held at once.
TEST_F(PlayerSystems, AGiftRaisesHerIntimacy) {
  Sample& sample = preview.sample();
  scene::Node& node = preview.open("ui/home/PlayerSysBeautyNode1");
  ASSERT_EQ(node.at("Image_item_list_content").children().size(), 1U);
  const auto row = [this](std::size_t n) -> scene::Node& {
    scene::Node& list = preview.findOpen("ui/home/PlayerSysBeautyNode1")->at("Image_item_list_content");
    return *list.children().back()->children().at(n);
  };
  EXPECT_EQ(test::textAt(row(0), "TxtName"), "밀 이삭");
  EXPECT_EQ(test::textAt(row(0), "TxtDes"), "친밀도 +10");
  EXPECT_EQ(test::textAt(row(0), "TxtNum"), "보유: 0");
  EXPECT_EQ(test::textAt(row(1), "TxtNum"), "보유: 8");
  EXPECT_EQ(test::textAt(row(2), "TxtDes"), "친밀도 +50");
  tap(row(1).at("Button_Give"));
  EXPECT_EQ(sample.items.at(30024), 7);
  EXPECT_EQ(sample.beauty.intimacyExp, 140);
  EXPECT_EQ(test::textAt(row(1), "TxtNum"), "보유: 7");
  EXPECT_EQ(test::textAt(*preview.findOpen("ui/home/PlayerSysBeautyNode1"), "Text_exp"), "140/300");
  tap(row(0).at("Button_Give"));
  EXPECT_EQ(test::textAt(top(), "TxtMsg"), "선물할 아이템이 부족합니다.");
  EXPECT_EQ(sample.beauty.intimacyExp, 140);
  // 140 + 7 × 20 + 2 × 50 = 380 passes the 300 of level 3, and the rest carries over.
  tap(preview.findOpen("ui/home/PlayerSysBeautyNode1")->at("Button_Give"));
  EXPECT_EQ(sample.beauty.intimacy, 4);
  EXPECT_EQ(sample.beauty.intimacyExp, 80);
  EXPECT_EQ(test::textAt(*preview.findOpen("ui/home/PlayerSysBeautyNode1"), "Text_lv"), "친밀도 Lv4");
  EXPECT_EQ(test::textAt(row(2), "TxtNum"), "보유: 0");
  tap(preview.findOpen("ui/home/PlayerSysBeautyNode1")->at("Button_Give"));
  EXPECT_EQ(test::textAt(top(), "TxtMsg"), "선물할 아이템이 부족합니다.");
  EXPECT_EQ(sample.beauty.intimacyExp, 80);
}

// Her bonus panel lists what her intimacy gives every captain, a line each under the divider, at every state; a gift
// that passes a level raises the lines with it.
TEST(Beauty, HerBonusPanelListsWhatHerIntimacyGives) {
  const auto lines = [](scene::Node& node) {
    std::vector<std::string> shown;
    for (const auto& child : node.at("Image_flag").children()) {
      if (child->visible && child->as<scene::TextNode>()) shown.push_back(child->as<scene::TextNode>()->text);
    }
    return shown;
  };
  for (const auto& [state, expected] :
       {std::pair{test::State::sample, std::vector<std::string>{"공격 +30", "방어 +30", "HP +300"}},
        std::pair{test::State::beginning, std::vector<std::string>{"공격 +10", "방어 +10", "HP +100"}},
        std::pair{test::State::end, std::vector<std::string>{"공격 +100", "방어 +100", "HP +1000"}}}) {
    test::Player player(state);
    EXPECT_EQ(lines(player.preview.open("ui/home/PlayerSysBeauty").at("ProjectNode_1")), expected)
        << test::nameOf(state);
  }
  test::Player player;
  player.tap(player.preview.open("ui/home/PlayerSysBeautyNode1").at("Button_Give"));
  ASSERT_EQ(player.preview.sample().beauty.intimacy, 4);
  EXPECT_EQ(lines(*player.preview.findOpen("ui/home/PlayerSysBeautyNode1")),
            (std::vector<std::string>{"공격 +40", "방어 +40", "HP +400"}));
}

// The talk gauge's chests open at 30 and 60 talks made: a tap on one reached pays its gifts once and greys it; one not
// reached says how many talks open it, and one claimed that it is claimed. At the end both are claimed.
TEST(Beauty, TheTalkChestsAreClaimedOnceTheirTalksAreMade) {
  test::Player player;
  Sample& sample = player.preview.sample();
  sample.beauty.talksMade = 30;
  const std::int64_t wheat = sample.items[30023];
  scene::Node* node = &player.preview.open("ui/home/PlayerSysBeautyNode2");
  EXPECT_EQ(node->at("Image_box1").opacity, 255);
  EXPECT_LT(node->at("Image_box2").opacity, 255);
  player.tap(node->at("Image_box1"));
  EXPECT_EQ(sample.items[30023], wheat + 5);
  EXPECT_TRUE(sample.beauty.chestsClaimed.contains(30));
  EXPECT_EQ(player.screen(), "ui/common/AcquireItems");
  player.preview.close(player.top());
  node = player.preview.findOpen("ui/home/PlayerSysBeautyNode2");
  ASSERT_NE(node, nullptr);
  EXPECT_NE(node->at("Image_box1").colour, (scene::Colour{255, 255, 255}));
  player.tap(node->at("Image_box1"));
  EXPECT_EQ(test::textAt(player.top(), "TxtMsg"), "이미 수령한 보상입니다.");
  EXPECT_EQ(sample.items[30023], wheat + 5);
  player.tap(node->at("Image_box2"));
  EXPECT_EQ(test::textAt(player.top(), "TxtMsg"), "창담 60회 달성 시 수령 가능");
  EXPECT_FALSE(sample.beauty.chestsClaimed.contains(60));

  test::Player end(test::State::end);
  const Sample before = end.preview.sample();
  scene::Node& last = end.preview.open("ui/home/PlayerSysBeautyNode2");
  for (const char* chest : {"Image_box1", "Image_box2"}) {
    EXPECT_NE(last.at(chest).colour, (scene::Colour{255, 255, 255})) << chest;
    end.tap(last.at(chest));
    EXPECT_EQ(test::textAt(end.top(), "TxtMsg"), "이미 수령한 보상입니다.");
  }
  EXPECT_EQ(end.preview.sample().items, before.items);
}

// The treasure's tip gives the bonus to every captain's skill effects at the treasure's stage: none yet at the first.
// The treasure's picture on the page opens nothing.
TEST_F(PlayerSystems, TheTreasuresTipGivesItsStagesBonus) {
  tap(preview.open("ui/home/PlayerSysTreasure").at("pos/(placed)/Node/Image_1"));
  EXPECT_NE(screen(), "ui/common/ShowTreaInfo");
  test::play(*this, {{"ui/common/ShowTreaInfo", {}, "", "CurDes1", "0%"}});
}

// The goddess is bought first, and then raised a level a tap for the gold of the next, up to her ninth.
TEST_F(PlayerSystems, TheGoddessIsBoughtAndThenRaised) {
  scene::Node& page = preview.open("ui/home/PlayerSysZhangu");
  EXPECT_TRUE(page.at("jihuo").visible);
  EXPECT_FALSE(page.at("s1").visible);
  tap(page.at("Button_ok"));
  ASSERT_EQ(screen(), "ui/home/ZhanguRechargeInfo");
  tap("panel/submit");
  EXPECT_EQ(screen(), "ui/home/PlayerSysZhangu");
  EXPECT_FALSE(page.at("jihuo").visible);
  EXPECT_TRUE(page.at("s1").visible);
  EXPECT_FALSE(page.at("s2").visible);
  EXPECT_EQ(test::textAt(page, "yuanbao/text"), "1000");
  // Each rise fills the page again: its rows are looked up afresh after it.
  const auto bonuses = [&] {
    std::vector<scene::Node*> lines;
    for (const auto& line : page.at("ListView").children()) lines.push_back(line->children().front().get());
    return lines;
  };
  ASSERT_EQ(bonuses().size(), 8U);
  EXPECT_EQ(test::textAt(*bonuses()[0], "Text_1"), "공격 +30 (+10%)");
  EXPECT_FALSE(bonuses()[1]->visible);
  const std::int64_t gold = preview.sample().player.gold;
  tap(page.at("Button_ok"));
  EXPECT_TRUE(page.at("s2").visible);
  EXPECT_EQ(test::textAt(page, "yuanbao/text"), "1500");
  EXPECT_EQ(preview.sample().player.gold, gold - 1000);
  // Too little gold for the next level leads to recharging, and she stays where she is.
  preview.sample().player.gold = 1499;
  tap(page.at("Button_ok"));
  EXPECT_EQ(screen(), "ui/home/VipAndPay");
  EXPECT_FALSE(page.at("s3").visible);
  preview.close(top());
  preview.sample().player.gold = 100000;
  for (int tap = 0; tap < 9; ++tap) this->tap(page.at("Button_ok"));
  EXPECT_TRUE(page.at("s9").visible);
  EXPECT_TRUE(bonuses()[7]->visible);
  EXPECT_EQ(test::textAt(*bonuses()[7], "Text_1"), "크리티컬 피해 +50%");
  EXPECT_FALSE(page.at("yuanbao").visible);
  EXPECT_FALSE(page.at<scene::ButtonNode>("Button_ok").enabled);
  EXPECT_EQ(screen(), "ui/home/PlayerSysZhangu");
}

// The gold that raises her leaves the frame's top bar at once.
TEST_F(PlayerSystems, TheGoldThatRaisesTheGoddessLeavesTheFramesBar) {
  preview.sample().player.level = 30;
  scene::Node& frame = preview.open("PLAYERSYS");
  const auto raise = [&] { return frame.at("panel/Node_Pos").search("Button_ok"); };
  ASSERT_NE(raise(), nullptr);
  tap(*raise());
  tap("panel/submit");
  const std::int64_t gold = preview.sample().player.gold;
  tap(*raise());
  EXPECT_EQ(test::textAt(frame, "node_top/bg_top/Image_gold_bg/lbl_gold"), std::to_string(gold - 1000));
}

// A strengthening spends two of the feed for a point of the stage's two; a player below the stages' level 35 is
// told it, and the feed stays. The automatic one goes on to the end of the stage.
TEST_F(PlayerSystems, StrengtheningTheTreasureSpendsItsFeedStageByStage) {
  const std::int64_t feed = preview.sample().items.at(30058);
  scene::Node& page = preview.open("ui/home/PlayerSysTreasure");
  tap(page.at("Button_One"));
  EXPECT_EQ(screen(), "ui/common/FloatMessage");
  EXPECT_EQ(test::textAt(top(), "TxtMsg"), "Lv35 오픈");
  EXPECT_EQ(preview.sample().items.at(30058), feed);
  preview.close(top());

  preview.sample().player.level = 35;
  tap(page.at("Button_One"));
  EXPECT_EQ(preview.sample().treasure.stage, 2);
  EXPECT_EQ(test::textAt(page, "Text_E10"), "2");
  EXPECT_EQ(test::textAt(page, "Text_E21"), "방어 +6");
  EXPECT_EQ(test::textAt(page, "Text_Percent"), "0/2");
  EXPECT_EQ(test::textAt(page, "Text_Own"), std::to_string(feed - 2));
  tap(page.at("Button_Auto"));
  EXPECT_EQ(preview.sample().treasure.stage, 3);
  EXPECT_EQ(preview.sample().items.at(30058), feed - 6);

  // Short of the feed, both buttons are grey.
  preview.sample().items[30058] = 1;
  preview.close(page);
  scene::Node& again = preview.open("ui/home/PlayerSysTreasure");
  EXPECT_FALSE(again.at<scene::ButtonNode>("Button_One").enabled);
  EXPECT_FALSE(again.at<scene::ButtonNode>("Button_Auto").enabled);
}

// A line that a stage has no attribute for stays empty. Passing into the last stage takes the right column away, with
// its panel, badge and heading, and the end stands there with that stage's progress full and both buttons grey.
TEST_F(PlayerSystems, TheTreasuresLastStageHasNoNextColumn) {
  constexpr std::array kNext = {"Image_next", "Image_next_lv", "Text_116", "Text_E20",
                                "Text_E21",   "Text_E22",      "Text_E23", "Text_E24"};
  scene::Node& page = preview.open("ui/home/PlayerSysTreasure");
  EXPECT_TRUE(shown(page.at("Text_E11")));
  EXPECT_FALSE(shown(page.at("Text_E12")));
  EXPECT_FALSE(shown(page.at("Text_E23")));
  for (const char* part : {"Image_next", "Text_116", "Text_E20", "Text_E21", "Text_E24"}) {
    EXPECT_TRUE(shown(page.at(part))) << part;
  }

  preview.sample().player.level = 35;
  preview.sample().treasure = {10, 1};
  preview.close(page);
  scene::Node& tenth = preview.open("ui/home/PlayerSysTreasure");
  EXPECT_EQ(test::textAt(tenth, "Text_E22"), "HP +30");
  tap(tenth.at("Button_One"));
  ASSERT_EQ(preview.sample().treasure.stage, 11);
  EXPECT_EQ(test::textAt(tenth, "Text_E10"), "11");
  EXPECT_EQ(test::textAt(tenth, "Text_E12"), "HP +30");
  for (const char* part : kNext) EXPECT_FALSE(shown(tenth.at(part))) << part;

  test::Player end(test::State::end);
  scene::Node& last = end.preview.open("ui/home/PlayerSysTreasure");
  for (const char* part : kNext) EXPECT_FALSE(shown(last.at(part))) << part;
  EXPECT_EQ(test::textAt(last, "Text_E11"), "방어 +40");
  EXPECT_FALSE(shown(last.at("Text_E13")));
  EXPECT_EQ(test::textAt(last, "Text_Percent"), "4/4");
  EXPECT_FALSE(last.at<scene::ButtonNode>("Button_One").enabled);
  EXPECT_FALSE(last.at<scene::ButtonNode>("Button_Auto").enabled);
}

// A rare pet's cell shows its own head and name and opens its own detail, where activating takes one of its item; with
// none held the button is grey.
TEST_F(PlayerSystems, ARarePetIsActivatedWithItsOwnItem) {
  scene::Node& popup = preview.open("PLAYERSYSMOUNTCHANGE");
  const std::vector<scene::Node*> lines = rowsOf(popup.at("panel/bg/list"));
  ASSERT_EQ(lines.size(), 4U);
  scene::Node& second = heldSlot(lines[0]->at("Node_2"));
  EXPECT_EQ(second.at<scene::ImageNode>("Image_2").texture.name, "heroHead2_90012.png");
  EXPECT_EQ(test::textAt(second, "name1"), "청룡");
  EXPECT_TRUE(lines[3]->at("Node_3").children().empty());
  tap(second.at("click"));
  EXPECT_TRUE(popup.at("panel/Node_Detail").visible);
  EXPECT_FALSE(popup.at("panel/downArrow").visible);
  EXPECT_EQ(test::textAt(popup, "panel/Node_Detail/Text_Name"), "청룡");
  // The trait is the description of the pet's own skill, in the formula book's values.
  EXPECT_EQ(test::textAt(popup, "panel/Node_Detail/Text_Effect"),
            "사기 100으로 전투를 시작합니다. 공격과 방어력 +300, 최대 HP +3000");
  EXPECT_EQ(test::textAt(popup, "panel/Node_Detail/Text_Num"), "0/1");
  EXPECT_FALSE(popup.at<scene::ButtonNode>("panel/Node_Detail/Button_Submit").enabled);
  tap(popup.at("panel/Node_Detail/Button_Cancel"));
  EXPECT_FALSE(popup.at("panel/Node_Detail").visible);
  tap(heldSlot(lines[0]->at("Node_1")).at("click"));
  EXPECT_EQ(test::textAt(popup, "panel/Node_Detail/Text_Effect"),
            "10% 확률로 공격을 피합니다. 공격과 방어력 +300, 최대 HP +3000");
  tap(popup.at("panel/Node_Detail/Button_Cancel"));

  preview.sample().items[90012] = 1;
  tap(second.at("click"));
  EXPECT_EQ(test::textAt(popup, "panel/Node_Detail/Text_Num"), "1/1");
  tap(popup.at("panel/Node_Detail/Button_Submit"));
  EXPECT_FALSE(popup.at("panel/Node_Detail").visible);
  EXPECT_EQ(preview.sample().items.at(90012), 0);
  EXPECT_TRUE(preview.sample().pet.rarePetsActivated.contains(90012));
  EXPECT_EQ(test::textAt(second, "Text_3"), "");
  EXPECT_EQ(test::textAt(heldSlot(lines[0]->at("Node_1")), "Text_3"), "미활성화");
  EXPECT_FALSE(popup.at("panel/Text_Info").visible);
}

// A rare pet's cell says in its upper red line that its item is held and it can be activated, until it is.
TEST_F(PlayerSystems, ARarePetsCellSaysWhenItCanBeActivated) {
  preview.sample().items[90012] = 1;
  scene::Node& popup = preview.open("PLAYERSYSMOUNTCHANGE");
  const std::vector<scene::Node*> lines = rowsOf(popup.at("panel/bg/list"));
  ASSERT_FALSE(lines.empty());
  scene::Node& second = heldSlot(lines[0]->at("Node_2"));
  EXPECT_EQ(test::textAt(second, "Text_2"), "활성화 가능");
  EXPECT_EQ(test::textAt(heldSlot(lines[0]->at("Node_1")), "Text_2"), "");
  tap(second.at("click"));
  tap(popup.at("panel/Node_Detail/Button_Submit"));
  EXPECT_EQ(test::textAt(second, "Text_2"), "");
}

// The arrows step through the pets, and a reached pet's look can be applied, which the badge then marks.
TEST_F(PlayerSystems, TheArrowsStepThroughThePetsWhoseLooksCanBeApplied) {
  scene::Node& page = preview.open("ui/home/PlayerSysSaddle");
  const auto name = [&page] { return test::textAt(page, "Text_Name"); };
  const std::string first = name();
  EXPECT_NE(first, "베히무스");
  EXPECT_TRUE(page.at("Image_4").visible);
  tap(page.at("Button_113"));
  EXPECT_EQ(name(), first);
  tap(page.at("Button_114"));
  EXPECT_NE(name(), first);
  EXPECT_FALSE(page.at("Image_4").visible);
  EXPECT_FALSE(page.at<scene::ButtonNode>("Button_Huanhua1").enabled);
  tap(page.at("Button_113"));
  EXPECT_EQ(name(), first);
  EXPECT_TRUE(page.at("Image_4").visible);
  EXPECT_TRUE(page.at<scene::ButtonNode>("Button_Huanhua1").enabled);
  for (int step = 0; step < 20; ++step) tap(page.at("Button_114"));
  EXPECT_EQ(name(), test::shipped(data::Config_GameData).gameMountDataCache[11].name);
}

// The red dot on the rare pets' button shows while a rare pet can be activated: with its item held, until it is.
TEST_F(PlayerSystems, TheRarePetsDotShowsWhileOneCanBeActivated) {
  const std::string page = "ui/home/PlayerSysSaddle";
  const std::string firstCell = "panel/bg/list/(placed)/Node/Node_1/(placed)/Node/click";
  test::play(*this, {{page, {}, "", "Image_tip", {}, false}});
  preview.sample().items[90011] = 1;
  test::play(
      *this,
      {
          {page, {}, "", "Image_tip", {}, true},
          {page, {"Button_Huanhua", firstCell, "panel/Node_Detail/Button_Submit"}, "ui/home/PlayerSysMountChange"},
      });
  ASSERT_TRUE(preview.sample().pet.rarePetsActivated.contains(90011));
  test::play(*this, {{page, {}, "", "Image_tip", {}, false}});
}

// Activating rare pets on the pets' page fills the frame again each time, and it stays on the pets: the equipment's
// tab, shut at this level and lit only by building the frame, says nothing.
TEST_F(PlayerSystems, ActivatingRarePetsInTheFrameTapsNoShutTab) {
  preview.sample().player.level = test::shipped(data::Config_GameData).newBie.openLvs.at("saddle").lv;
  preview.sample().items[90011] = 1;
  preview.sample().items[90012] = 1;
  preview.open("PLAYERSYS");
  tap("Image_172/saddle/Button_1");
  tap("panel/Node_Pos/(placed)/Node/Button_Huanhua");
  ASSERT_EQ(screen(), "ui/home/PlayerSysMountChange");
  for (const std::string place : {"Node_1", "Node_2"}) {
    tap("panel/bg/list/(placed)/Node/" + place + "/(placed)/Node/click");
    tap("panel/Node_Detail/Button_Submit");
    EXPECT_EQ(screen(), "ui/home/PlayerSysMountChange") << place;
  }
  EXPECT_TRUE(preview.sample().pet.rarePetsActivated.contains(90012));
}

// The material's slots carry no count of their own: the owned and spent counts stand beside them.
TEST_F(PlayerSystems, TheMaterialSlotsLeaveTheirCountsToTheLinesBesideThem) {
  test::play(*this, {
                        {"ui/home/PlayerSysSaddle", {}, "", "Icon1/itemNum", ""},
                        {"ui/home/PlayerSysSaddle", {}, "", "Icon2/itemNum", ""},
                        {"ui/home/PlayerSysTreasure", {}, "", "Icon1/itemNum", ""},
                        {"ui/home/PlayerSysTreasure", {}, "", "Icon2/itemNum", ""},
                    });
}

// The area lists the captains' fragments that the player holds, a slot for each captain's with their count, and a
// fragment adds a point: the 15 of the shown captain, of aptitude 10, and four each of two captains of 8 and 7.
TEST_F(PlayerSystems, TheRefiningListsTheFragmentsHeldAndTheFilterNarrowsThem) {
  const std::string area = "Image_305/list/(placed)";
  const std::string cell = area + "/Node";
  const auto tick = [](int row) { return "Image_132_Copy" + std::to_string(row) + "/Button_checkBox1_Copy"; };
  test::play(*this,
             {
                 {"ui/home/PlayerSysRefineSoul", {}, "", area, {}, {}, 3},
                 {"ui/home/PlayerSysRefineSoul", {}, "", cell + "/itemNum", "15"},
                 {"ui/home/PlayerSysRefineSoul", {}, "", cell + "/selected", {}, false},
                 {"ui/home/PlayerSysRefineSoul", {cell + "/bg"}, "", "Text_72_Copy_Copy_0", "경험치 +15"},
                 {"ui/home/PlayerSysRefineSoul", {cell + "/bg", cell + "/bg"}, "", cell + "/selected", {}, false},
                 {"ui/home/PlayerSysRefineSoul", {"Button_5"}, "", "Text_72_Copy_Copy_0", "경험치 +23"},
                 // The refining at its first level with 12 of the 30 that it asks.
                 {"ui/home/PlayerSysRefineSoul", {}, "", "Text_31_Copy_0", "12/30"},
                 {"ui/home/PlayerSysRefineSoul", {}, "", "Text_73", "10"},
                 {"ui/home/PlayerSysRefineSoul", {}, "", "Text_73_Copy", "21"},
                 // Aptitudes 8 and 10 ticked: the fragments of the captain of 7 go from the area. Only 12 ticked,
                 // none is left; and with nothing ticked, all are there.
                 {"ui/home/PlayerSysRefineSoul", {"Button_4", tick(3), tick(4), "Button_21"}, "", area, {}, {}, 2},
                 {"ui/home/PlayerSysRefineSoul", {"Button_4", tick(5), "Button_21"}, "", "Image_305/list", {}, {}, 0},
                 {"ui/home/PlayerSysRefineSoul", {"Button_4", "Button_21"}, "", area, {}, {}, 3},
             });
}

// Refined, the picked fragments are gone from what the player holds and their experience is in the gauge, for the
// rest of the run: 12 and 23 fill the first level's 30 and leave 5 of the second's 35.
TEST_F(PlayerSystems, RefiningTheSoulKeepsItsNewLevel) {
  scene::Node& page = preview.open("ui/home/PlayerSysRefineSoul");
  tap(page.at("Button_5"));
  tap(page.at("Button_6"));
  EXPECT_EQ(test::textAt(page, "Text_31_Copy_Copy"), "+2");
  EXPECT_EQ(test::textAt(page, "Text_31_Copy_0"), "5/35");
  EXPECT_EQ(test::textAt(page, "Text_72_Copy_Copy_0"), "경험치 +0");
  EXPECT_EQ(page.at("Image_305/list").children().size(), 0U);
  EXPECT_FALSE(preview.sample().items.contains(21001));
  preview.close(page);
  EXPECT_EQ(test::textAt(preview.open("ui/home/PlayerSysRefineSoul"), "Text_31_Copy_0"), "5/35");
}

// The filter opens with the aptitudes that the page lets through ticked.
TEST_F(PlayerSystems, TheFilterKeepsItsTicks) {
  scene::Node& page = preview.open("ui/home/PlayerSysRefineSoul");
  tap(page.at("Button_4"));
  tap("Image_132_Copy2/Button_checkBox1_Copy");
  tap("Button_21");
  EXPECT_EQ(screen(), "ui/home/PlayerSysRefineSoul");
  tap(page.at("Button_4"));
  EXPECT_TRUE(top().at<scene::ButtonNode>("Image_132_Copy2/Button_checkBox1_Copy").lit);
  EXPECT_FALSE(top().at<scene::ButtonNode>("Image_132_Copy1/Button_checkBox1_Copy").lit);
}

// Each system opens at its own level: the frame opens on the first that is open, and a shut one says when it opens.
TEST_F(PlayerSystems, TheFrameOpensEachSystemAtItsLevel) {
  const std::vector<test::TapCase> shutToTheSamplePlayer = {
      {"PLAYERSYS", {}, "", "panel/Node_Pos", {}, {}, 0},
      {"PLAYERSYS", {}, "", "Image_172/equip/selected", {}, false},
      {"PLAYERSYS", {"Image_172/equip/Button_1"}, "ui/common/FloatMessage", "TxtMsg", "장비 시스템 Lv50 오픈"},
      {"PLAYERSYS", {"Image_172/zhangu/Button_1"}, "ui/common/FloatMessage", "TxtMsg", "전쟁 여신 시스템 Lv30 오픈"},
  };
  test::playApart(*this, shutToTheSamplePlayer);

  // At 40 the treasure, the goddess and the pets are open, and the treasure comes first down the column.
  preview.sample().player.level = 40;
  test::playApart(
      *this,
      {
          {"PLAYERSYS", {}, "", "Image_172/trea/selected", {}, true},
          {"PLAYERSYS", {}, "", "panel/Node_Pos", {}, {}, 1},
          {"PLAYERSYS", {"Image_172/saddle/Button_1"}, "", "Image_172/saddle/selected", {}, true},
          {"PLAYERSYS", {"Image_172/saddle/Button_1"}, "", "Image_172/trea/selected", {}, false},
          {"PLAYERSYS", {"Image_172/beauty/Button_1"}, "ui/common/FloatMessage", "TxtMsg", "미녀 Lv50 오픈"},
          {"PLAYERSYS", {"Image_172/jobAdvance/Button_1"}, "ui/common/FloatMessage", "TxtMsg", "병종 진급 Lv75 오픈"},
      });

  // At 100 every system is open but the soul refining.
  preview.sample().player.level = 100;
  test::playApart(
      *this,
      {
          {"PLAYERSYS", {}, "", "Image_172/equip/selected", {}, true},
          {"PLAYERSYS", {"Image_172/jobAdvance/Button_1"}, "", "Image_172/jobAdvance/selected", {}, true},
          {"PLAYERSYS", {"Image_172/refineSoul/Button_1"}, "ui/common/FloatMessage", "TxtMsg", "정제 Lv200 오픈"},
      });
}

// Fed, the pet spends its feed a point of experience at a time up to its next level; a player short of the step's
// level is told the level it needs.
TEST_F(PlayerSystems, FeedingThePetSpendsItsFeedUpToTheNextLevel) {
  const std::int64_t feed = preview.sample().items.at(30059);
  scene::Node& page = preview.open("ui/home/PlayerSysSaddle");
  tap(page.at("Button_Auto"));
  EXPECT_EQ(screen(), "ui/common/FloatMessage");
  EXPECT_EQ(test::textAt(top(), "TxtMsg"), "Lv39 오픈");
  EXPECT_EQ(preview.sample().items.at(30059), feed);
  preview.close(top());

  preview.sample().player.level = 40;
  tap(page.at("Button_Auto"));
  EXPECT_EQ(preview.sample().pet.level, 3);
  EXPECT_EQ(preview.sample().pet.exp, 0);
  EXPECT_EQ(preview.sample().items.at(30059), feed - 2);
  EXPECT_EQ(test::textAt(page, "Text_Percent"), "0/3");
  EXPECT_EQ(test::textAt(page, "Text_Own"), std::to_string(feed - 2));
  EXPECT_EQ(test::textAt(page, "Text_E13"), "HP +90");

  // Too little feed for a feeding greys the button.
  preview.sample().items[30059] = 1;
  preview.close(page);
  scene::Node& again = preview.open("ui/home/PlayerSysSaddle");
  EXPECT_FALSE(again.at<scene::ButtonNode>("Button_Auto").enabled);
  EXPECT_EQ(test::textAt(again, "Text_E10"), "3레벨");
}

// At the last level no level follows: the enhancement is grey, and a tap spends nothing and leaves the bar as it was.
TEST_F(PlayerSystems, ThePetAtItsLastLevelIsFedNothing) {
  const auto& levels = preview.tables().load(data::Config_MountUpRank);
  Sample& sample = preview.sample();
  sample.player.level = 200;
  for (const data::MountLevel& row : levels) sample.pet.level = std::max(sample.pet.level, row.lv);
  sample.pet.exp = 0;
  sample.items[30059] = 50000;
  scene::Node& page = preview.open("ui/home/PlayerSysSaddle");
  EXPECT_FALSE(page.at<scene::ButtonNode>("Button_Auto").enabled);
  tap(page.at("Button_Auto"));
  EXPECT_EQ(sample.items[30059], 50000);
  EXPECT_EQ(sample.pet.exp, 0);
  EXPECT_EQ(test::textAt(page, "Text_Percent"), "0/" + std::to_string(levels.at(sample.pet.level).needExp));
}

// A tap on a pet skill's slot raises it a level for the skill books of the level that it reaches (10 for the second),
// shown on its badge; short of them, or at the last level, it says so and raises nothing. The figure stands between
// the arrows.
TEST_F(PlayerSystems, APetSkillIsRaisedForTheBooksOfItsNextLevel) {
  Sample& sample = preview.sample();
  sample.items[30060] = 19;
  scene::Node& page = preview.open("ui/home/PlayerSysSaddle");
  ASSERT_NE(page.find("Node_Pos/figure"), nullptr);
  EXPECT_TRUE(page.at<scene::ImageNode>("Node_Pos/figure").texture);
  tap(page.at("Image_Sk2"));
  EXPECT_EQ(sample.pet.skillLevels, (std::array<int, 4>{1, 2, 1, 1}));
  EXPECT_EQ(sample.items[30060], 9);
  EXPECT_EQ(test::textAt(page, "Image_Sk2/Text_SkLv"), "2");
  EXPECT_EQ(test::textAt(top(), "TxtMsg"), "펫 스킬북 10개 소모 · Lv2");
  tap(page.at("Image_Sk2"));
  EXPECT_EQ(sample.pet.skillLevels[1], 2);
  EXPECT_EQ(sample.items[30060], 9);
  EXPECT_EQ(test::textAt(top(), "TxtMsg"), "펫 스킬북이 부족합니다.");

  sample.pet.skillLevels[3] = 10;
  sample.items[30060] = 1000;
  tap(page.at("Image_Sk4"));
  EXPECT_EQ(sample.pet.skillLevels[3], 10);
  EXPECT_EQ(sample.items[30060], 1000);
  EXPECT_EQ(test::textAt(top(), "TxtMsg"), "최고 레벨입니다.");
}

// A shut system's tab leaves the lit tab and the page where they were.
TEST_F(PlayerSystems, AShutSystemKeepsThePageOnShow) {
  preview.sample().player.level = 100;
  scene::Node& frame = preview.open("PLAYERSYS");
  tap(frame.at("Image_172/refineSoul/Button_1"));
  EXPECT_FALSE(frame.at("Image_172/refineSoul/selected").visible);
  EXPECT_TRUE(frame.at("Image_172/equip/selected").visible);
  ASSERT_EQ(frame.at("panel/Node_Pos").children().size(), 1U);
  EXPECT_NE(frame.at("panel/Node_Pos").search("Button_i1"), nullptr);
}

// Three equal gems picked from the list make the gem of the next level, at the price of its row; the list then holds
// what is left and what they made. Of the fifteen held of the first gem, the list holds three, as many as a merge
// takes.
TEST_F(PlayerSystems, ThreeGemsPickedMakeTheNextForItsPrice) {
  Sample& sample = preview.sample();
  ASSERT_EQ(sample.items[95001], 15);
  sample.items[95002] = 1;
  scene::Node& popup = preview.open("PLAYERSYSGEMSYNTHESIS");
  const auto cells = [&popup] { return rowsOf(popup.at("panel/ScrollView")); };
  ASSERT_EQ(cells().size(), 4U);
  EXPECT_EQ(cells().back()->at<scene::ImageNode>("icon").texture.name, "icons_item95002.png");
  const auto inputs = [&popup] {
    std::size_t filled = 0;
    for (int input = 1; input <= 3; ++input)
      filled += popup.at("panel/Node_" + std::to_string(input)).children().size();
    return filled;
  };
  // "합성" stands grey until three equal gems are picked.
  EXPECT_FALSE(popup.at<scene::ButtonNode>("panel/Button_16").enabled);
  // A second tap on a picked cell takes its gem out again.
  tap(cells()[0]->at("bg"));
  EXPECT_EQ(inputs(), 1U);
  EXPECT_TRUE(cells()[0]->at("selected").visible);
  tap(cells()[0]->at("bg"));
  EXPECT_EQ(inputs(), 0U);
  EXPECT_FALSE(cells()[0]->at("selected").visible);
  tap(cells()[0]->at("bg"));
  EXPECT_EQ(inputs(), 1U);
  // A gem of another id does not join them.
  tap(cells()[3]->at("bg"));
  EXPECT_EQ(inputs(), 1U);
  tap(cells()[1]->at("bg"));
  EXPECT_TRUE(popup.at("panel/Node_4").children().empty());
  tap(cells()[2]->at("bg"));
  EXPECT_EQ(inputs(), 3U);
  EXPECT_EQ(popup.at("panel/Node_4").children().size(), 1U);
  const auto& gems = test::shipped(data::Config_Stone);
  const int price = gems.at(gems.at(95001).composeId).silver;
  EXPECT_EQ(test::textAt(popup, "panel/Text_consume"), std::to_string(price));
  EXPECT_TRUE(popup.at("panel/Text_consume").visible);
  EXPECT_TRUE(popup.at<scene::ButtonNode>("panel/Button_16").enabled);
  // A tap on a gem in an input takes it out: the inputs after it move up, its cell loses its mark, and the merge is
  // gone until a third is picked again.
  tap(popup.at("panel/Node_2").children().front()->at("bg"));
  EXPECT_EQ(inputs(), 2U);
  EXPECT_EQ(popup.at("panel/Node_3").children().size(), 0U);
  EXPECT_FALSE(cells()[1]->at("selected").visible);
  EXPECT_TRUE(cells()[2]->at("selected").visible);
  EXPECT_TRUE(popup.at("panel/Node_4").children().empty());
  EXPECT_FALSE(popup.at("panel/Text_consume").visible);
  EXPECT_FALSE(popup.at<scene::ButtonNode>("panel/Button_16").enabled);
  tap(cells()[1]->at("bg"));
  EXPECT_EQ(inputs(), 3U);
  EXPECT_EQ(popup.at("panel/Node_4").children().size(), 1U);

  const std::int64_t silver = sample.player.silver;
  tap("panel/Button_16");
  EXPECT_EQ(inputs(), 0U);
  EXPECT_TRUE(popup.at("panel/Node_4").children().empty());
  EXPECT_EQ(sample.items[95001], 12);
  EXPECT_EQ(sample.items[95002], 2);
  EXPECT_EQ(sample.player.silver, silver - price);
  // With the inputs empty, no price is shown.
  EXPECT_FALSE(popup.at("panel/Text_consume").visible);
  EXPECT_FALSE(popup.at("panel/image_consume").visible);
  ASSERT_EQ(cells().size(), 5U);
  EXPECT_EQ(cells()[3]->at<scene::ImageNode>("icon").texture.name, "icons_item95002.png");
}

// Merged in one go, every three gems of each kind and level make one, as far as the silver goes, and the rest stay
// listed with what they made.
TEST_F(PlayerSystems, AllGemsMergeInThreesInOneGo) {
  Sample& sample = preview.sample();
  sample.items[95001] = 14;
  scene::Node& popup = preview.open("PLAYERSYSGEMSYNTHESIS");
  ASSERT_EQ(rowsOf(popup.at("panel/ScrollView")).size(), 3U);
  tap(rowsOf(popup.at("panel/ScrollView"))[0]->at("bg"));
  tap(popup.at("panel/Button_17"));
  EXPECT_EQ(screen(), "ui/common/FloatItem");
  EXPECT_TRUE(popup.at("panel/Node_1").children().empty());
  // Four of the second level, which make one of the third, and two of the first are left.
  EXPECT_EQ(sample.items[95001], 2);
  EXPECT_EQ(sample.items[95002], 1);
  EXPECT_EQ(sample.items[95003], 1);
  EXPECT_EQ(rowsOf(popup.at("panel/ScrollView")).size(), 4U);
  EXPECT_FALSE(popup.at("panel/Text_consume").visible);

  // With nothing left to merge, it greys; without the silver of a merge, it makes none.
  EXPECT_FALSE(popup.at<scene::ButtonNode>("panel/Button_17").enabled);
  sample.player.silver = 0;
  sample.items[95001] = 3;
  tap(popup.at("panel/Button_17"));
  EXPECT_EQ(sample.items[95001], 3);
  EXPECT_FALSE(preview.open("PLAYERSYSGEMSYNTHESIS").at<scene::ButtonNode>("panel/Button_17").enabled);
}

// The ship-type tab on show takes no press, and once another is chosen it takes presses again.
TEST_F(PlayerSystems, TheShipTypeTabOnShowTakesNoPress) {
  scene::Node& popup = preview.open("PLAYERSYSJOBATTR");
  EXPECT_FALSE(popup.at("Button_1").touch);
  EXPECT_TRUE(popup.at("Button_3").touch);
  tap(popup.at("Button_3"));
  EXPECT_FALSE(popup.at("Button_3").touch);
  EXPECT_TRUE(popup.at("Button_1").touch);
}

// The column lists the stages that the ship type's levels fill: its eight levels, the first stage.
TEST_F(PlayerSystems, TheStagesListedAreThoseThatTheLevelsFill) {
  scene::Node& screen = preview.open("PLAYERSYSJOBLVUPLAYER");
  auto& stages = screen.at("left/Image_scrollView_bg/stages/(placed)").children();
  ASSERT_EQ(stages.size(), 1U);
  EXPECT_EQ(test::textAt(*stages[0], "Text_1"), "제1단계");
  EXPECT_TRUE(stages[0]->at("Image_arrow").visible);
  // The stage on show takes no press, as a tab on show.
  EXPECT_FALSE(stages[0]->at("Image_touch").touch);
  EXPECT_EQ(test::textAt(screen, "panel/Text_level"), "제1단계");
  EXPECT_FALSE(screen.at("left/Image_arrow").visible);
}

// The card of a ship type opens the advancement of that type, and a tick box stays ticked until it is tapped again.
TEST_F(PlayerSystems, ChoicesStayWhereTheyAreMade) {
  preview.open("ui/home/PlayerSysJobAdvanceNode");
  tap("ProjectNode_4/Image_job");
  ASSERT_EQ(screen(), "ui/home/PlayerSysJobLvUpLayer");
  EXPECT_EQ(top().at<scene::ImageNode>("panel/Image_job_name").texture.name, "artText3_paojian.png");
  EXPECT_EQ(top().at<scene::ImageNode>("panel/Image_job_Icon").texture.name, "heroui_czxl_4.png");

  scene::Node& filter = preview.open("ui/home/PlayerSysSelectSoul");
  const auto& box = filter.at<scene::ButtonNode>("Image_132_Copy3/Button_checkBox1_Copy");
  EXPECT_EQ(box.face().name, "common_dengjikuang.png");
  tap("Image_132_Copy3/Button_checkBox1_Copy");
  EXPECT_EQ(box.face().name, "common_dengjikuang1.png");
  EXPECT_EQ(filter.at<scene::ButtonNode>("Image_132_Copy2/Button_checkBox1_Copy").face().name,
            "common_dengjikuang.png");
  tap("Image_132_Copy3/Button_checkBox1_Copy");
  EXPECT_EQ(box.face().name, "common_dengjikuang.png");
}

// The frame's top bar is titled with the word of the chart's button that leads to it.
TEST_F(PlayerSystems, TheFrameIsTitledByItsOwnWord) {
  const auto& name = preview.open("PLAYERSYS").at<scene::ImageNode>("node_top/bg_top/Image_name_bg/Image_name");
  EXPECT_EQ(name.texture.name, "artText_lingzhu.png");
}

// The pet page and the ship types, on tables that a designer has changed.
// The info tab's older form, opened alone, shows the first part's values as the newer form does, and its buttons change
// and take off that part's piece.
TEST_F(PlayerSystems, TheOlderInfoTabShowsAndActsAsTheNewer) {
  scene::Node& newer = preview.open("ui/home/PlayerSysEquipInfoNode1");
  const std::pair<const char*, const char*> same[] = {{"Text_3_Copy", "Text_Attr1"},
                                                      {"Text_3_Copy_Copy_1", "Text_Attr3"},
                                                      {"Text_3_Copy_Copy_1_Copy", "Text_Attr4"},
                                                      {"Text_3_Copy_Copy_1_Copy_Copy", "Text_Attr5"}};
  std::vector<std::string> expected;
  for (const auto& [older, shown] : same) expected.push_back(test::textAt(newer, shown));
  preview.close(newer);
  scene::Node& older = preview.open("ui/home/PlayerSysEquipInfoNode4");
  for (std::size_t at = 0; at < std::size(same); ++at) {
    EXPECT_EQ(test::textAt(older, same[at].first), expected[at]) << same[at].first;
    EXPECT_EQ(test::textAt(older, same[at].first).find("1000"), std::string::npos) << same[at].first;
  }
  EXPECT_FALSE(older.at("Text_3_Copy_Copy_0").visible);
  tap(older.at("Button_3"));
  EXPECT_EQ(screen(), "ui/home/PlayerSysEquipChange");
  preview.close(top());
  tap(older.at("Button_3_Copy"));
  EXPECT_EQ(preview.sample().equipment.worn.at(0), Sample::Equipment::kNoPiece);
  EXPECT_FALSE(older.at("Text_3_Copy").visible);
}

class PlayerSystemTables : public testing::Test {
 protected:
  PlayerSystemTables() {
    tables.load("data.RequireAllConfig");
    tables.load(data::Config_GameData);
    tables.load(data::Config_MountRankItem);
    tables.load(data::Config_MountUpRank);
  }

  std::string petName(int item) {
    const auto& pets = tables.load(data::Config_GameData).gameMountDataCache;
    return std::ranges::find(pets, item, &data::MountModel::itemArr)->name;
  }

  data::Tables tables{test::dataFolder()};
  test::Player player{tables};
};

// The arrows step through the pets in the order of the stages that bring them, and the page opens on the pet whose
// look is applied: the first stage's.
TEST_F(PlayerSystemTables, ThePetsFollowTheirStages) {
  for (data::MountStage& stage : tables.edit(data::Config_MountRankItem)) {
    if (stage.stage == 1) stage.itemId = 90002;
    if (stage.stage == 2) stage.itemId = 90001;
  }
  scene::Node& page = player.preview.open("ui/home/PlayerSysSaddle");
  EXPECT_EQ(test::textAt(page, "Text_Name"), petName(90002));
  EXPECT_TRUE(page.at("Image_4").visible);
  player.tap(page.at("Button_114"));
  EXPECT_EQ(test::textAt(page, "Text_Name"), petName(90001));
  EXPECT_FALSE(page.at("Image_4").visible);
  EXPECT_FALSE(page.at<scene::ButtonNode>("Button_Huanhua1").enabled);
}

// A look applied stays applied: the page opened again opens on its pet, with the badge, and the first pet has none.
TEST_F(PlayerSystemTables, AnAppliedLookStaysApplied) {
  // The sample pet's level reaches the third stage.
  for (data::MountLevel& level : tables.edit(data::Config_MountUpRank)) {
    if (level.lv == player.preview.sample().pet.level) level.stage = 3;
  }
  scene::Node& page = player.preview.open("ui/home/PlayerSysSaddle");
  player.tap(page.at("Button_114"));
  player.tap(page.at("Button_114"));
  ASSERT_TRUE(page.at<scene::ButtonNode>("Button_Huanhua1").enabled);
  player.tap(page.at("Button_Huanhua1"));
  EXPECT_EQ(player.preview.sample().pet.lookStage, 3);
  player.preview.close(*player.preview.findOpen("ui/home/PlayerSysSaddle"));

  scene::Node& again = player.preview.open("ui/home/PlayerSysSaddle");
  EXPECT_EQ(test::textAt(again, "Text_Name"), petName(90003));
  EXPECT_TRUE(again.at("Image_4").visible);
  player.tap(again.at("Button_113"));
  player.tap(again.at("Button_113"));
  EXPECT_EQ(test::textAt(again, "Text_Name"), petName(90001));
  EXPECT_FALSE(again.at("Image_4").visible);
}

// A ship type's name art is its entry in the settings, on its card and on its advancement screen.
TEST_F(PlayerSystemTables, AShipTypesNameArtIsItsEntryInTheSettings) {
  tables.edit(data::Config_GameData).jobNameImg[2] = "artText3_paojian.png";
  scene::Node& page = player.preview.open("ui/home/PlayerSysJobAdvanceNode");
  EXPECT_EQ(page.at<scene::ImageNode>("ProjectNode_3/Image_job_name").texture.name, "artText3_paojian.png");
  player.tap(page.at("ProjectNode_3/Image_job"));
  ASSERT_EQ(player.screen(), "ui/home/PlayerSysJobLvUpLayer");
  EXPECT_EQ(player.top().at<scene::ImageNode>("panel/Image_job_name").texture.name, "artText3_paojian.png");
}

// The pet's four slots show the book's four pet skills, left to right, by their own icons: a skill given a new icon
// shows it there.
TEST(PetSkills, EachSlotShowsItsSkillsIcon) {
  test::TempFolder folder;
  folder.copyShippedData();
  folder.replace("Config_HeroSkill.json", R"("icon": 8002,)", R"("icon": 1234,)");
  data::Tables tables(folder.path());
  data::startUp(tables);
  test::Player player(tables);
  scene::Node& page = player.preview.open("ui/home/PlayerSysSaddle");
  const auto icon = [&page](int slot) {
    return page.at<scene::ImageNode>(fmt::format("Image_Sk{}/Image_sk", slot)).texture.name;
  };
  EXPECT_EQ(icon(1), "icons_skill8000.png");
  EXPECT_EQ(icon(2), "icons_skill8001.png");
  EXPECT_EQ(icon(3), "icons_skill1234.png");
  EXPECT_EQ(icon(4), "icons_skill8003.png");
}

}  // namespace
}  // namespace keel::app
