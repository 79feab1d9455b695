#include "support/player.h"

#include <fstream>
#include <sstream>

#include "data/startup.h"
#include "platform/scene/widgets.h"
#include "support/fixtures.h"

namespace keel::app {
namespace {

using SevenStages = test::Playing;

// The captain's picture and the item slot lie over most of a card, so the tap must still reach its plate.
TEST_F(SevenStages, ATapOnACardLocksItAndTheNextFreesIt) {
  scene::Node& stage = preview.open("QIJINQICHUMAIN");
  EXPECT_EQ(test::textAt(stage, "panel/Node_Button/Text_Gold"), "20");
  scene::Node& card = stage.at("panel/Node_Cards/Node_Card4");
  scene::Node& lock = card.at("Node_Hero/Node_Lock");
  for (const bool locked : {true, false, true}) {
    EXPECT_EQ(lock.at("Image_Lock").visible, locked);
    EXPECT_EQ(lock.at("Image_Unlock").visible, !locked);
    EXPECT_EQ(test::textAt(lock, "Text_Lock"), locked ? "잠금" : "미잠금");
    tap(card.at("Image_CardBg"), {0.5, 0.3});
  }
  EXPECT_TRUE(stage.at("panel/Node_Cards/Node_Card3/Node_Hero/Node_Lock/Image_Lock").visible);
}

TEST_F(SevenStages, TheMapNamesEachStageAndPricesAnotherRun) {
  scene::Node& map = preview.open("QIJINQICHUCHALLENGE");
  EXPECT_EQ(test::textAt(map, "panel/Node_City1/Text_Name"), "마데이라");
  EXPECT_EQ(test::textAt(map, "panel/Node_City7/Text_Name"), "남미 항구");
  EXPECT_EQ(map.at<scene::ImageNode>("panel/Node_City7/Image_City").texture.name, "qijinqichu_33.png");
  EXPECT_EQ(test::textAt(map, "panel/Node_OnceMore/Text_Gold"), "300");
}

// Runs cost 300, 400 and 500 gold, and flips 20 up to 45. A tap on the end time ends the run.
TEST_F(SevenStages, TheButtonsBuyRunsAndFlipsAtTheirListedPrices) {
  const std::string end = "panel/Image_26";
  const std::string again = "panel/Node_OnceMore/Button_OnceMore";
  const std::string flip = "panel/Node_Button/Button_Turn";
  test::play(*this,
             {
                 {"QIJINQICHUCHALLENGE", {end}, "", "panel/Node_OnceMore", {}, true},
                 {"QIJINQICHUCHALLENGE", {end, again}, "", "panel/Node_OnceMore", {}, false},
                 {"QIJINQICHUCHALLENGE", {end, again, end}, "", "panel/Node_OnceMore/Text_Gold", "400"},
                 {"QIJINQICHUCHALLENGE", {end, again, end, again, end}, "", "panel/Node_OnceMore/Text_Gold", "500"},
                 {"QIJINQICHUCHALLENGE",
                  {end, again, end, again, end, again, end},
                  "",
                  "panel/Node_OnceMore/Text_HaveNoChance",
                  {},
                  true},
                 {"QIJINQICHUCHALLENGE",
                  {end, again, end, again, end, again, end},
                  "",
                  "panel/Node_OnceMore/Image_Gold",
                  {},
                  false},
                 {"QIJINQICHUCHALLENGE",
                  {end, again, end, again, end, again, end, again},
                  "",
                  "panel/Node_OnceMore",
                  {},
                  true},
                 {"QIJINQICHUMAIN", {flip}, "", "panel/Node_Button/Text_Gold", "25"},
                 {"QIJINQICHUMAIN", {flip, flip, flip, flip, flip}, "", "panel/Node_Button/Text_Gold", "45"},
                 {"QIJINQICHUMAIN", {flip, flip, flip, flip, flip, flip, flip}, "", "panel/Node_Button/Text_Gold", "-"},
             });
}

using MiniGames = test::Playing;

// The player holds 120 flowers, has caught 64 at best and has three tries; a round catches 26.
TEST_F(MiniGames, TheButtonsLeadToTheirScreensAndARoundCountsItsCatch) {
  const std::string panel = "ui/caochuanjiejian/CaoChuanJieJianMainPanel";
  test::play(*this,
             {
                 {panel, {"Image_59"}, "", "Node_jifen/txt_countDown", {}, true},
                 {panel, {"Image_59"}, "", "Node_jifen/txt_maxNum", {}, false},
                 {panel, {"Image_59"}, "", "txt_leftCount", "2"},
                 {panel, {"Image_59", "Image_294"}, "ui/caochuanjiejian/CaochuanResult", "panel/Text_getnum", "26"},
                 {panel, {"Image_59", "Image_294"}, "ui/caochuanjiejian/CaochuanResult", "panel/Text_havenum", "120"},
                 {panel, {"Image_59", "Image_294"}, "ui/caochuanjiejian/CaochuanResult", "panel/Text_macnum", "64"},
                 {panel, {"Image_59", "Image_294", "panel/Button_1"}, "", "Node_jifen/txt_haveNum", "146"},
                 {panel, {"Image_59", "Image_294", "panel/Button_1"}, "", "Node_jifen/txt_countDown", {}, false},
                 {panel, {"Button_store"}, "ui/caochuanjiejian/CaoChuanJieJianShop", "panel/myNum", "120"},
                 {panel, {"Button_reword"}, "ui/caochuanjiejian/CaoChuanJieJianRank"},
                 {panel, {"Button_help"}, "ui/caochuanjiejian/CaoChuanJieJianHelp"},
                 {"TREASUREHOUSE", {"panel/Button_10"}, "ui/activity/TreasureHouseReward"},
                 // The first count reward, at one explore, is within the sample's twenty.
                 {"TREASUREHOUSE", {}, "", "panel/tip", {}, true},
                 {"SHEJIANRANK", {}, "", "panel/RightNode/node3/Text_14", "60"},
                 {"ui/nvwangbaoku/NvWangBaoKuLuShuiNode", {}, "", "Text_1", "매개 관문 클리어 시 이슬 2개 획득합니다"},
             });
}

std::vector<scene::Node*> rowsIn(scene::Node& holder) {
  std::vector<scene::Node*> rows;
  for (const auto& block : holder.children()) {
    for (const auto& row : block->children()) rows.push_back(row.get());
  }
  return rows;
}

// An offer costs 50 flowers: two are bought from 120, and the third finds too few.
TEST_F(MiniGames, AnExchangeTakesItsPriceFromWhatIsHeldAndStopsWhenThatFallsShort) {
  preview.open("ui/caochuanjiejian/CaoChuanJieJianMainPanel");
  tap("Button_store");
  scene::Node& shop = top();
  scene::Node& offer = *rowsIn(shop.at("panel/ListView")).front();
  for (const char* held : {"70", "20", "20"}) {
    tap(offer.at("Button_1"));
    if (screen() == "ui/common/AcquireItemsSimple") preview.close(top());
    preview.advance(0);
    EXPECT_EQ(test::textAt(shop, "panel/myNum"), held);
  }
  EXPECT_EQ(test::textAt(*preview.findOpen("ui/caochuanjiejian/CaoChuanJieJianMainPanel"), "Node_jifen/txt_haveNum"),
            "20");

  // Every row of the treasury draws on the same stock of ten of each material, and one exchange costs ten of each.
  scene::Node& treasury = preview.open("ui/nvwangbaoku/NvWangBaoKu");
  tap("panel/Node_Left/Button_2");
  const auto exchanges = rowsIn(treasury.at("panel/Node_Right/bg"));
  ASSERT_EQ(exchanges.size(), 3U);
  tap(exchanges[1]->at("Button_1"));
  EXPECT_EQ(screen(), "ui/common/AcquireItemsSimple");
  preview.close(top());
  preview.advance(0);
  for (scene::Node* row : exchanges) EXPECT_EQ(test::textAt(*row, "Text_huafei"), "0");
  tap(exchanges[0]->at("Button_1"));
  EXPECT_EQ(screen(), "ui/nvwangbaoku/NvWangBaoKu");
}

TEST_F(MiniGames, CountRewardsAndRankingsFollowTheirTables) {
  scene::Node& rewards = preview.open("TREASUREHOUSEREWARD");
  std::vector<std::string> conditions;
  for (scene::Node* row : rowsIn(rewards.at("panel/Image_1224"))) conditions.push_back(test::textAt(*row, "info"));
  EXPECT_EQ(conditions, (std::vector<std::string>{"당기 탐색수 횟수가 1회 달성시 수령 가능",
                                                  "당기 탐색수 횟수가 10회 달성시 수령 가능",
                                                  "당기 탐색수 횟수가 20회 달성시 수령 가능"}));

  std::vector<std::string> ranks;
  for (scene::Node* row : rowsIn(preview.open("CAOCHUANJIEJIANRANK").at("panel/Image_1625"))) {
    ranks.push_back(test::textAt(*row, "rankNum"));
  }
  EXPECT_EQ(ranks, (std::vector<std::string>{"1", "2", "3", "4", "5"}));
}

// A language table without the stage lists leaves the map's placeholders.
TEST(SevenStageMap, OpensWithoutItsStageLists) {
  test::TempFolder folder;
  folder.copyShippedData();
  std::stringstream file;
  file << std::ifstream(folder.path() + "/Config_Language.json").rdbuf();
  std::string texts = file.str();
  const std::string lists = R"("slogan": [)";
  const std::size_t start = texts.find(lists);
  ASSERT_NE(start, std::string::npos);
  texts.replace(start, texts.find(']', start) + 1 - start, R"("slogan": [])");
  folder.write("Config_Language.json", texts);
  data::Tables tables(folder.path());
  data::startUp(tables);
  test::Player player(tables);
  scene::Node& map = player.preview.open("QIJINQICHUCHALLENGE");
  EXPECT_EQ(test::textAt(map, "panel/Text_8"), "---");
  EXPECT_EQ(test::textAt(map, "panel/Node_City1/Text_Name"), "마데이라");
}

}  // namespace
}  // namespace keel::app
