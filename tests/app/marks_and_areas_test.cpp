// Marks that follow their rules, and lists that keep their rows inside their areas, on the screens where they once
// did not.

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "app/wiring/shared.h"
#include "data/captain/heroes.h"
#include "data/config/game_data.h"
#include "data/startup.h"
#include "platform/scene/scrolling.h"
#include "support/catalogue.h"
#include "support/player.h"

namespace keel::app {
namespace {

using namespace scene;

/// The shown and hidden top-aptitude marks of the line-up heads of a screen, by the name of each head's captain.
std::map<std::string, bool> aptitudeMarks(Node& screen) {
  std::map<std::string, bool> marks;
  walk(screen, [&marks](Node& node) {
    Node* name = node.name == "zizhi" && node.parent() ? node.parent()->find("TxtName") : nullptr;
    if (name && node.parent()->visible) marks[name->as<TextNode>()->text] = node.visible;
  });
  return marks;
}

// The heads of the formation, the trade dispatch and the captain goals frame a captain of the top aptitude, and no
// other: none of the sample's captains has it, until the tables give it to the first.
TEST(Marks, TheTopAptitudeFramesItsCaptainsAlone) {
  data::Tables tables{test::dataFolder()};
  data::startUp(tables);
  test::Player player{tables};
  const std::string first = tables.load(data::Config_Hero).at(player.preview.sample().captain.id).name;
  for (const bool top : {false, true}) {
    if (top) tables.edit(data::Config_Hero).at(player.preview.sample().captain.id).showPotential = 12;
    for (const char* screen : {"READYTOBATTLE", "BUSINESSDISPATCH", "HERODES"}) {
      SCOPED_TRACE(screen);
      const std::map<std::string, bool> marks = aptitudeMarks(player.preview.open(screen));
      ASSERT_TRUE(marks.contains(first));
      for (const auto& [captain, shown] : marks) EXPECT_EQ(shown, top && captain == first) << captain;
    }
  }
}

// A bond row's dot calls for the upgrade while its members are promoted far enough and the player can pay the bond's
// next level, and not once the silver is short.
TEST(Marks, ABondsDotShowsWhileItsNextLevelCanBePaid) {
  test::Player player;
  const auto dots = [&player] {
    std::vector<bool> shown;
    for (Node* row : rowsOf(player.preview.open("ui/heroui/HeroJiBan").at("Image_364/bonds"))) {
      shown.push_back(row->at("tishi").visible);
    }
    return shown;
  };
  ASSERT_FALSE(dots().empty());
  // Short of promoted members no bond can be raised.
  EXPECT_THAT(dots(), testing::Each(false));
  const auto& bonds = test::shipped(data::Config_HeroYuan);
  for (const int bond : test::shipped(data::Config_Hero).at(player.preview.sample().captain.id).heroYuan) {
    test::promoteBondMembers(player.preview.sample(), bonds.at(bond));
  }
  EXPECT_THAT(dots(), testing::Each(true));
  player.preview.sample().player.silver = 0;
  EXPECT_THAT(dots(), testing::Each(false));
}

// A bank card's dot calls for a use while one is left today and the gold pays for it.
TEST(Marks, ABankCardsDotShowsWhileAUseIsLeftAndPaid) {
  test::Player player;
  const auto dots = [&player] {
    Node& bank = player.preview.open("FUKUUI");
    return std::vector<bool>{bank.at("panel/tishi1").visible, bank.at("panel/tishi2").visible};
  };
  EXPECT_THAT(dots(), testing::Each(true));
  player.preview.sample().player.gold = 0;
  EXPECT_THAT(dots(), testing::Each(false));
  player.preview.sample().player.gold = 1'000'000;
  player.preview.sample().bank.silverUses = 1'000;
  EXPECT_EQ(dots(), (std::vector<bool>{false, true}));
}

// The activity centre's entry of the thirty-day sign-in calls while today can be signed or a gift of the count of days
// waits, and not once both are taken, nor below the sign-in's level.
TEST(Marks, TheSignInEntrysDotShowsWhileADayOrAGiftWaits) {
  test::Player player;
  Sample& sample = player.preview.sample();
  const auto dot = [&player] {
    Node& centre = player.preview.open("ACTIVITYUI");
    const bool shown = centre.at("Image_172/column/SIGN/tishi").visible;
    player.preview.close(centre);
    return shown;
  };
  // Today, the fifth day, is still to sign.
  EXPECT_TRUE(dot());
  // Signed, the count reaches the gift of five days, which waits.
  sample.signIn.signedToday = true;
  EXPECT_TRUE(dot());
  sample.signIn.giftsClaimed.insert(5);
  EXPECT_FALSE(dot());
  sample.signIn.signedToday = false;
  sample.player.level = 1;
  EXPECT_FALSE(dot());
}

/// Whether a list can be dragged through all its rows: it scrolls along them, past its view, and takes a finger.
void expectScrolls(Node& list, Direction axis) {
  auto* scroller = dynamic_cast<Scroller*>(&list);
  ASSERT_NE(scroller, nullptr) << list.name;
  EXPECT_EQ(scroller->axis(), axis);
  EXPECT_GT(scroller->range(), 0);
  EXPECT_TRUE(list.touch);
}

// With more than six side quests, the guide's rows scroll inside their area and do not run past the popup.
TEST(Areas, TheGuidesSideQuestsScrollPastSix) {
  test::TempFolder folder;
  folder.copyShippedData();
  // Every achievement is offered at once, none waiting for the one before, and each on a side line: seven side quests.
  for (int quest = 1; quest <= 6; ++quest) {
    folder.replace("Config_Achieve.json", fmt::format("\"needMissionId\": {},", quest), "\"needMissionId\": -1,");
  }
  for (int quest = 1; quest <= 7; ++quest)
    folder.replace("Config_Achieve.json", "mission_zhuxian1.png", "mission_zhixian1.png");
  data::Tables tables{folder.path()};
  data::startUp(tables);
  test::Player player{tables};
  Node& list = player.preview.open("MISSIONGUIDEUI").at("panel/Image_143/list");
  EXPECT_EQ(rowsOf(list).size(), 7U);
  expectScrolls(list, Direction::Vertical);
}

// The cabin list holds ten cabins in four rows, of which two fill it: a drag brings the research cabins into view.
TEST(Areas, TheCabinListIsDraggedToItsResearchCabins) {
  test::Player player;
  Node& list = player.preview.open("BUILDLIST").at("panel/ListView");
  player.preview.settle();
  ASSERT_EQ(list.children().size(), 4U);
  expectScrolls(list, Direction::Vertical);
  const Vec2 middle = player.pointOf(list);
  player.preview.press(middle);
  for (int step = 1; step <= 10; ++step) player.preview.move(middle + Vec2{0, 30.0 * step});
  player.preview.release(middle + Vec2{0, 300});
  for (int frame = 0; frame < 60; ++frame) player.preview.advance(1.0 / 30);
  auto& scroller = dynamic_cast<Scroller&>(player.top().at("panel/ListView"));
  EXPECT_DOUBLE_EQ(scroller.offset(), scroller.range());
}

// Once every rare pet is activated, the grid says so, but not across the detail of a pet that is open over it.
TEST(Areas, TheRarePetsNoticeStaysUnderAnOpenDetail) {
  test::Player player;
  for (const data::MountModel& pet : player.preview.tables().load(data::Config_GameData).gameMountDataCache) {
    if (pet.type == data::MountModel::Type::Special) player.preview.sample().pet.rarePetsActivated.insert(pet.itemArr);
  }
  Node& popup = player.preview.open("PLAYERSYSMOUNTCHANGE");
  EXPECT_TRUE(popup.at("panel/Text_Info").visible);
  player.tap(*popup.search("click"));
  EXPECT_TRUE(player.top().at("panel/Node_Detail").visible);
  EXPECT_FALSE(player.top().at("panel/Text_Info").visible);
  player.tap("panel/Node_Detail/Button_Cancel");
  EXPECT_TRUE(player.top().at("panel/Text_Info").visible);
}

/// Gives each row of a table's file in a folder once more, under a key past the shipped ones.
void giveRowsTwice(const test::TempFolder& folder, const std::string& file) {
  std::ifstream in(std::filesystem::path(folder.path()) / file);
  std::vector<std::string> rows;
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("  {\"id\": ")) rows.push_back(line.ends_with(",") ? line.substr(0, line.size() - 1) : line);
  }
  std::string out = "[\n";
  for (const std::string& row : rows) out += row + ",\n";
  for (std::size_t at = 0; at < rows.size(); ++at) {
    std::string copy = rows[at];
    const std::size_t start = copy.find(": ") + 2;
    const std::size_t end = copy.find(',', start);
    copy.replace(start, end - start, std::to_string(std::stoi(copy.substr(start, end - start)) + 100'000));
    out += copy + (at + 1 < rows.size() ? ",\n" : "\n");
  }
  folder.write(file, out + "]\n");
}

// The lists that a table lengthens past their areas scroll along them: the quests on their frame above the activity
// bar, the famous captains across their area, and a captain's bonds above the skill boxes.
TEST(Areas, ListsThatATableLengthensScroll) {
  test::TempFolder folder;
  folder.copyShippedData();
  giveRowsTwice(folder, "Config_Mission.json");
  giveRowsTwice(folder, "Config_Mingjiang.json");
  folder.replace("Config_Hero.json", R"("heroYuan": "1,31,5")", R"("heroYuan": "1,31,5,2")");
  data::Tables tables{folder.path()};
  data::startUp(tables);
  tables.edit(data::Config_GameData).newBie.openLvs.at("dailyQuest").lv = app::Sample{}.player.level;
  test::Player player{tables};

  Node& quests = player.preview.open("MISSIONUI");
  Node& list = quests.at("panel/tableviewParent/list");
  expectScrolls(list, Direction::Vertical);
  const Node& bar = quests.at("panel/Image_185");
  const Rect barOnScreen = bar.toWorld(player.canvas)(Rect::of(bar.extent(player.canvas)));
  EXPECT_NEAR(list.toWorld(player.canvas)(Rect::of(list.extent(player.canvas))).y, barOnScreen.top(), 0.5);

  expectScrolls(player.preview.open("MINGJIANG").at("panel/content/cards"), Direction::Horizontal);
  Node& bonds = player.preview.open("ui/heroui/HeroJiBan").at("Image_364/bonds");
  EXPECT_EQ(rowsOf(bonds).size(), 4U);
  expectScrolls(bonds, Direction::Vertical);
}

// At the end, with every piece of equipment held, the recycle tab's candidates and the replacement's spares scroll
// over their areas.
TEST(Areas, TheEquipmentHeldAtTheEndScrolls) {
  test::Player player(test::State::end);
  expectScrolls(player.preview.open("ui/home/PlayerSysEquipDecompose1").at("panel/Image_list_bg/list"),
                Direction::Vertical);
  expectScrolls(player.preview.open("PLAYERSYSEQUIPCHANGE").at("panel/Image_4/list"), Direction::Vertical);
}

// A sign-in gift of more parts than its board holds in a line shrinks its slots to fit the board.
TEST(Areas, ASignInGiftOfMorePartsFitsItsBoard) {
  test::TempFolder folder;
  folder.copyShippedData();
  folder.replace("Config_ExtraLuxurySign.json", R"("1_1_50,2_1_100000,3_30002_5")",
                 R"("1_1_50,2_1_100000,3_30002_5,3_30002_5,3_30002_5")");
  // The gift that the sample's count works towards, its fifth day's.
  folder.replace("Config_ExtraLoginDayReward.json", R"({"id": 5, "rewards": "1_1_50,2_1_80000,7_1_60000"})",
                 R"({"id": 5, "rewards": "1_1_50,2_1_80000,7_1_60000,7_1_60000,7_1_60000"})");
  data::Tables tables{folder.path()};
  data::startUp(tables);
  test::Player player{tables};
  for (const auto& [screen, board] : {std::pair{"ui/activity/Sign", "leiji/tb2"}, {"SIGN", "panel/leiji/tb2"}}) {
    SCOPED_TRACE(screen);
    Node& area = player.preview.open(screen).at(board);
    const std::vector<Node*> slots = rowsOf(area);
    ASSERT_EQ(slots.size(), 5U);
    const Rect inside = Rect::of(area.extent(player.canvas));
    for (const Node* slot : slots) {
      const Rect drawn = area.children().back()->placement(player.canvas)(slot->bounds(player.canvas));
      EXPECT_GE(drawn.x, inside.x - 1);
      EXPECT_GE(drawn.y, inside.y - 1);
      EXPECT_LE(drawn.right(), inside.right() + 1);
      EXPECT_LE(drawn.top(), inside.top() + 1);
    }
  }
}

/// Whether a node shows, with every node above it.
bool showsWithItsParents(const Node& node) {
  for (const Node* at = &node; at; at = at->parent()) {
    if (!at->visible) return false;
  }
  return true;
}

// The screens whose arrows beside a list keep their look whatever the list's place, and why.
const std::map<std::string, std::string, std::less<>> kArrowsOfTheirOwn = {};

// An arrow that hints at more rows above or below a list shows only while rows lie that way: as a screen opens, at
// the top of its list, no upper arrow shows, and a lower one shows only while rows lie past the foot. The arrows
// follow the list that they stand beside, the first that scrolls among their parent's nodes.
TEST(Areas, ArrowsShowOnlyWhileRowsLieTheirWay) {
  std::set<std::string> against;
  std::set<std::string, std::less<>> seenScreens;
  int arrows = 0;
  for (const test::State state : test::kStates) {
    test::Player player(state);
    for (const std::string& screen : test::everyScreen()) {
      Node* root = nullptr;
      try {
        root = &player.preview.open(screen);
      } catch (const std::exception&) {
        continue;  // a screen that will not open alone is another check's
      }
      player.preview.advance(0.1);
      walk(*root, [&](Node& arrow) {
        const bool up = arrow.name == "upArrow";
        if ((!up && arrow.name != "downArrow") || !arrow.parent() || !showsWithItsParents(arrow)) return;
        const Scroller* list = nullptr;
        walk(*arrow.parent(), [&list](Node& node) {
          const auto* scroller = dynamic_cast<const Scroller*>(&node);
          if (!list && scroller && scroller->range() > 0.5) list = scroller;
        });
        ++arrows;
        const double beyond = !list ? 0 : up ? list->offset() : list->range() - list->offset();
        if (beyond <= 0.5) {
          against.insert(fmt::format("{} {} at {}", screen, arrow.name, test::nameOf(state)));
          seenScreens.insert(screen);
        }
      });
      while (!player.preview.openLayouts().empty())
        player.preview.close(*player.preview.findOpen(player.preview.openLayouts().back()));
    }
  }
  std::string left;
  for (const std::string& spot : against) {
    if (!kArrowsOfTheirOwn.contains(spot.substr(0, spot.find(' ')))) left += "  " + spot + "\n";
  }
  std::string stale;
  for (const auto& [screen, reason] : kArrowsOfTheirOwn) {
    if (!seenScreens.contains(screen)) stale += "  " + screen + "\n";
  }
  EXPECT_EQ(left, "") << "arrows that show with no rows their way";
  EXPECT_EQ(stale, "") << "reviewed screens whose arrows follow their lists now";
  EXPECT_GT(arrows, 10);
}

}  // namespace
}  // namespace keel::app
