#include <fmt/format.h>

#include <fstream>
#include <set>
#include <sstream>

#include "app/filling/captains.h"
#include "app/filling/rewards.h"
#include "data/captain/hero_growth.h"
#include "data/captain/hero_skills.h"
#include "data/captain/heroes.h"
#include "data/captain/recruitment.h"
#include "data/captain/training.h"
#include "data/config/game_data.h"
#include "data/config/items.h"
#include "data/config/player_levels.h"
#include "data/startup.h"
#include "data/text/help_pages.h"
#include "data/world/constellation.h"
#include "data/world/storm_tower.h"
#include "platform/scene/widgets.h"
#include "support/player.h"

namespace keel::app {
namespace {

using Prompts = test::Playing;

// The combat-power banner shows the fleet's power at its anchor, as the main status bar shows it, at every state.
TEST(PowerBanner, ShowsTheFleetsPowerAsTheStatusBarDoes) {
  for (const test::State state : {test::State::beginning, test::State::sample, test::State::end}) {
    test::Player player(state);
    const std::string bar = test::textAt(player.preview.open("MAINUI"), "status/node_top/Node_FightPos/number");
    EXPECT_EQ(test::textAt(player.preview.open("BATPOWERUP"), "panel/pos/power"), bar);
  }
}

// A breakthrough raises the fleet's power: the banner opens over its result, with the power that the status bar then
// shows, and goes by itself. The result stays the screen in play, and its confirmation answers the tap; the screen
// under it raises nothing more, and a tap there opens no second banner.
TEST_F(Prompts, ARiseOfTheFleetsPowerOpensTheBannerOverTheScreenWhereItRose) {
  const data::Hero& captain = test::shipped(data::Config_Hero).at(preview.sample().captain.id);
  preview.sample().player.level = 60;
  preview.sample().items[captain.needSoul] = 20;
  tap(preview.open("HEROATTRIBUI").at("panel/Talent_Copy"));
  scene::Node* breakthrough = top().at("panel/Image_Content").search("Button_Tupo");
  ASSERT_NE(breakthrough, nullptr);
  EXPECT_THAT(preview.openLayouts(), testing::Not(testing::Contains("ui/common/BatPowerUp")));
  tap(*breakthrough);
  ASSERT_EQ(preview.openLayouts().back(), "ui/common/BatPowerUp");
  EXPECT_EQ(screen(), "ui/heroui/HeroTupoSuccess");
  const std::string power = test::textAt(*preview.findOpen("ui/common/BatPowerUp"), "panel/pos/power");
  EXPECT_EQ(power, std::to_string(fleetPower(preview)));
  tap("panel/BtnConfirm");
  EXPECT_EQ(screen(), "ui/heroui/HeroAttribUI");
  EXPECT_EQ(std::ranges::count(preview.openLayouts(), "ui/common/BatPowerUp"), 1);
  preview.advance(2.5);
  EXPECT_THAT(preview.openLayouts(), testing::Not(testing::Contains("ui/common/BatPowerUp")));
}

TEST_F(Prompts, ControlsDoWhatTheirPromptsSay) {
  test::play(
      *this,
      {
          // The port prompt's four ways to gain levels, each with the level at which it opens.
          {"CITYOPENPROMPT", {}, "", "panel/Text_MissionTip", "Lv14 오픈"},
          {"CITYOPENPROMPT", {}, "", "panel/Text_sanri", "Lv18 오픈"},
          {"CITYOPENPROMPT", {}, "", "panel/Text_TrialTip", "Lv20 오픈"},
          {"CITYOPENPROMPT", {}, "", "panel/Text_chongji", "Lv21 오픈"},
          // No merchant comes to a player below the first merchant's level: the prompt names none.
          {"XUNYOUBOX", {}, "", "panel/tip", {}, false},
          {"XUNYOUBOX", {}, "", "panel/time", {}, false},
          // Going to the merchant turns the main screen to the world map, where the merchants come, from the map's
          // own level: the main screen's tests hold both sides of it.
          // The resonance title is filled into its template.
          {"LEGIONUP", {}, "", "panel/Text_2_Copy", "강화 공명 등급 향상"},
          // The sample's equipment has reached the first level: the rise is from none, whose skills give nothing.
          {"LEGIONUP", {}, "", "panel/Node_1/lv", "Lv0"},
          {"LEGIONUP", {}, "", "panel/Node_1/Text_Attr1", "방어력 +0"},
          {"LEGIONUP", {}, "", "panel/Node_2/lv", "Lv1"},
          {"LEGIONUP", {}, "", "panel/Node_2/Text_Attr1", "방어력 +150"},
          // A guide's tab puts its topic's page into the content node, in place of the last.
          {"SHOWCOUNTRYWARINFO", {}, "", "panel/Node_page", {}, {}, 1},
          {"SHOWCOUNTRYWARINFO", {"panel/Button_4", "panel/Button_2"}, "", "panel/Node_page", {}, {}, 1},
          // The level reached is the sample player's, and taking its gifts shows those three gifts.
          {"LEVELUP", {}, "", "panel/Node_Level/TxtLevelCur", "Lv10"},
          {"LEVELUP", {"panel/Button_Get"}, "ui/common/AcquireItemsSimple", "panel/Image_34/slots", {}, {}, 3},
          // The captain obtained is the first whom the sample does not hold, with the stars that it has; being new,
          // it turns into no fragments.
          {"ACQUIREHERO", {}, "", "Node_info/name", "이사벨"},
          {"ACQUIREHERO", {}, "", "Node_info/star3", {}, true},
          {"ACQUIREHERO", {}, "", "Node_info/star4", {}, false},
          {"ACQUIREHERO", {}, "", "Node_info/Text_2", {}, false},
          // An item's box counts what the player holds of it: the first captain's fragments, which the bag holds.
          {"ui/common/ItemInfoSimple", {}, "", "num", "15"},
          {"LAYERCARTOON", {"container"}, "ui/common/TalkBox"},
          // The sea's characters speak their rows' lines.
          {"ui/common/TalkBoxNodeRight2", {}, "", "TalkContent", "그 누구도 도망갈 수 없다!"},
          // The captains with a small portrait answer them with the story's own lines.
          {"ui/common/TalkBoxNodeLeft", {}, "", "TalkContent", "유령 선장의 함대다! 모두 포문을 열어라!"},
          {"ui/common/TalkBoxNodeRight", {}, "", "TalkContent", "겁먹지 마라. 이 바다에서 물러설 곳은 없다!"},
          {"TALKBOX", {"alphaButton", "alphaButton"}, "", "Image_Role_left", {}, false},
      });
}

// The ship-type badge and the skill only show: a tap on either reaches the background, which puts the popup away.
TEST_F(Prompts, TheCaptainAcquiredOpensNothingFromItsBadgeOrSkill) {
  for (const char* node : {"Node_info/skillbg", "Node_info/job_bg"}) {
    tap(preview.open("ACQUIREHERO").at(node));
    EXPECT_THAT(preview.openLayouts(), testing::IsEmpty()) << node;
  }
}

// The power and resonance banners have no close button and take no tap: each goes by itself once it has been read.
TEST_F(Prompts, TheBannersGoByThemselves) {
  for (const char* banner : {"BATPOWERUP", "LEGIONUP"}) {
    tap(preview.open(banner).at("panel"));
    preview.advance(1);
    EXPECT_EQ(preview.openLayouts().size(), 1U) << banner;
    preview.advance(2.5);
    EXPECT_THAT(preview.openLayouts(), testing::IsEmpty()) << banner;
  }
}

/// The titles, or names, of the rows that a list placed last, in their order.
std::vector<std::string> rowTexts(scene::Node& list, std::string_view text) {
  std::vector<std::string> texts;
  if (list.children().empty()) return texts;
  for (const auto& row : list.children().back()->children()) texts.push_back(test::textAt(*row, text));
  return texts;
}

TEST_F(Prompts, TheGuidesTopicsAreTheHelpTablesAndTheLevelsAnnouncements) {
  scene::Node& guide = preview.open("SHOWCOUNTRYWARINFO");
  scene::Node* list = guide.at("panel/Node_page").search("list");
  ASSERT_NE(list, nullptr);
  const auto& captainHelp = test::shippedTables().load(data::Config_captainDesc);
  const std::vector<std::string> titles = rowTexts(*list, "Text_1");
  ASSERT_EQ(titles.size(), captainHelp.size());
  EXPECT_EQ(titles[0], "세력설명");
  EXPECT_EQ(titles[1], "전투 규칙");
  // Many entries need more room than the page area has.
  EXPECT_GT(list->as<scene::ScrollNode>()->innerSize.height, list->size->height);

  tap(guide.at("panel/Button_2"));
  list = guide.at("panel/Node_page").search("list");
  ASSERT_NE(list, nullptr);
  EXPECT_THAT(rowTexts(*list, "Text_1"), testing::ElementsAre("선장실", "창고", "함실"));

  // The topics that no help table holds tell what the levels open: the contents every announcement, the guild's and
  // the great sea battle's topics those of their features.
  tap(guide.at("panel/Button_3"));
  list = guide.at("panel/Node_page").search("list");
  ASSERT_NE(list, nullptr);
  const auto& announcements = test::shippedTables().load(data::Config_GameData).levelUp.openLvs;
  EXPECT_EQ(rowTexts(*list, "Text_1").size(), announcements.size());
  EXPECT_EQ(rowTexts(*list, "Text_1").front(), "은행");
  // Each block is as tall as its two lines, and the next stands right under it.
  const auto& blocks = list->children().back()->children();
  ASSERT_GE(blocks.size(), 2U);
  for (scene::Node* block : {blocks[0].get(), blocks[1].get()}) {
    const scene::Rect drawn = block->at("Image_1").bounds(preview.canvas());
    EXPECT_LT(drawn.height, 120);
    EXPECT_GE(drawn.height, block->at("Text_2").bounds(preview.canvas()).height);
  }
  const scene::Rect first = blocks[0]->bounds(preview.canvas());
  const scene::Rect second = blocks[1]->bounds(preview.canvas());
  EXPECT_NEAR(first.y - (second.y + second.height), 6, 1);
  tap(guide.at("panel/Button_4"));
  list = guide.at("panel/Node_page").search("list");
  ASSERT_NE(list, nullptr);
  EXPECT_THAT(rowTexts(*list, "Text_1"), testing::ElementsAre("길드"));
  tap(guide.at("panel/Button_5"));
  list = guide.at("panel/Node_page").search("list");
  ASSERT_NE(list, nullptr);
  EXPECT_THAT(rowTexts(*list, "Text_2"), testing::ElementsAre("Lv14 오픈\n대해전을 통해 해양정복"));
}

// A text block, and the explanation window that holds one, show by themselves the guide's first block, the first
// entry of the captains' help, under its title.
TEST_F(Prompts, ATextBlockByItselfShowsTheGuidesFirst) {
  EXPECT_EQ(test::textAt(preview.open("ui/common/ShowInfoNode"), "Text_1"), "세력설명");
  scene::Node& window = preview.open("ui/common/ShowInfo");
  EXPECT_EQ(test::textAt(window, "bg/Text_1"), "세력설명");
  EXPECT_EQ(test::textAt(*window.at("bg").search("Node"), "Text_1"), "세력설명");
}

TEST_F(Prompts, TheInnNoticeListsTheCaptainsThatTheInnMayOffer) {
  scene::Node& notice = preview.open("SHENJIANGYULAN");
  scene::Node& list = notice.at("panel/Image_39/list");
  const std::vector<std::string> names = rowTexts(list, "Text_1");
  const auto& captains = test::shippedTables().load(data::Config_Hero);
  const auto& excluded = test::shippedTables().load(data::Config_InnNoShow);
  EXPECT_EQ(names.size(), captains.size() - excluded.size());
  ASSERT_FALSE(names.empty());
  EXPECT_EQ(names.front(), captains.find(1001)->name);
  // 1003 is one whom the inn never offers.
  EXPECT_EQ(std::ranges::count(names, captains.find(1003)->name), 0);
  // The first card shows its captain's three stars, and the list scrolls past the first line of four.
  scene::Node& first = *list.children().back()->children().front();
  EXPECT_TRUE(first.at("star2").visible);
  EXPECT_FALSE(first.at("star3").visible);
  EXPECT_GT(list.as<scene::ScrollNode>()->innerSize.height, list.size->height);
}

TEST_F(Prompts, TheMerchantWhoComesIsTheLastWhoseLevelThePlayerHasReached) {
  const std::pair<int, const char*> cases[] = {{50, "떠돌이 상인 1"}, {55, "유랑상인 2"}, {56, "유랑상인 3"}};
  for (const auto& [level, merchant] : cases) {
    preview.sample().player.level = level;
    scene::Node& prompt = preview.open("XUNYOUBOX");
    EXPECT_EQ(test::textAt(prompt, "panel/tip"), merchant) << level;
    EXPECT_EQ(test::textAt(prompt, "panel/time"), "24:00:00") << level;
    EXPECT_TRUE(prompt.at("panel/tip").visible && prompt.at("panel/time").visible) << level;
  }
}

// The merchant prompt follows the level-up only at a level at which a merchant comes: not at the sample's 10, which
// none needs, nor past a merchant's level. It waits under the gifts, or, at a level that gives none (the shipped
// levels end at 12), comes once the popup is put away. The rudder beside the gifts opens nothing.
TEST_F(Prompts, ALevelUpAnnouncesAMerchantOnlyAtTheLevelAtWhichHeComes) {
  const std::pair<int, const char*> cases[] = {{10, ""}, {50, "떠돌이 상인 1"}, {51, ""}, {53, "유랑상인 2"}};
  for (const auto& [level, merchant] : cases) {
    SCOPED_TRACE(level);
    for (const std::string& open : preview.openLayouts()) preview.close(*preview.findOpen(open));
    preview.sample().player.level = level;
    preview.open("LEVELUP");
    if (test::shippedTables().load(data::Config_PlayerExp).find(level)) {
      tap("panel/Image_54");
      ASSERT_EQ(screen(), "ui/common/LevelUp");
      tap("panel/Button_Get");
      ASSERT_EQ(screen(), "ui/common/AcquireItemsSimple");
      tap(top().at("panel"), {0.02, 0.5});
    } else {
      EXPECT_FALSE(top().at<scene::ButtonNode>("panel/Button_Get").enabled);
      tap(top().at("Image_bg"), {0.02, 0.5});
    }
    if (*merchant == '\0') {
      EXPECT_EQ(screen(), "");
    } else {
      ASSERT_EQ(screen(), "ui/common/XunyouBox");
      EXPECT_EQ(test::textAt(top(), "panel/tip"), merchant);
    }
  }
}

// The captain obtained stands in its own figure, with its ship type on the badge and its main skill's name and
// description, at the skill's first level, beside the skill's icon.
// The level's gifts join what the player holds once: opened again, the popup's claim is grey and pays nothing more.
TEST_F(Prompts, TheLevelsGiftsAreTakenOnce) {
  const Sample before = preview.sample();
  const int level = before.player.level;
  const auto& gifts = *test::shippedTables().load(data::Config_PlayerExp).at(level).rewardStr;
  ASSERT_FALSE(gifts.empty());
  preview.open("LEVELUP");
  tap("panel/Button_Get");
  ASSERT_EQ(screen(), "ui/common/AcquireItemsSimple");
  for (const data::Reward& gift : gifts) {
    EXPECT_EQ(heldCount(preview.sample(), gift), *heldCount(before, gift) + gift.count) << gift.id;
  }
  const Sample after = preview.sample();
  preview.close(top());
  scene::Node& again = preview.open("LEVELUP");
  EXPECT_FALSE(again.at<scene::ButtonNode>("panel/Button_Get").enabled);
  tap("panel/Button_Get");
  EXPECT_EQ(screen(), "ui/common/LevelUp");
  EXPECT_EQ(preview.sample(), after);
  // With nothing left to take, a tap beside the rows puts the popup away.
  tap(top().at("Image_bg"), {0.02, 0.5});
  EXPECT_EQ(screen(), "");
}

TEST_F(Prompts, TheCaptainObtainedStandsInItsOwnFigure) {
  scene::Node& popup = preview.open("ACQUIREHERO");
  EXPECT_EQ(popup.at<scene::ImageNode>("body").texture.name, "heroBodyBig_1002.png");
  const data::Hero& captain = test::shippedTables().load(data::Config_Hero).at(1002);
  EXPECT_EQ(popup.at<scene::ImageNode>("Node_info/job_bg/job").texture.name,
            "heroui_czxl_" + std::to_string(captain.job) + ".png");
  const data::HeroSkill& skill = test::shippedTables().load(data::Config_HeroSkill).at(captain.sk1);
  EXPECT_EQ(test::textAt(popup, "Node_info/skillbg/skill_info/name"), skill.name);
  const std::string described = test::textAt(popup, "Node_info/skillbg/skill_info/text");
  EXPECT_FALSE(described.empty());
  EXPECT_EQ(described.find("%s"), std::string::npos) << described;
}

// A player who holds every captain gains one again: the first of the tables, shown as held and turned into fragments.
TEST(CaptainAcquired, WithEveryCaptainHeldShowsTheFirstAsADuplicate) {
  test::Player player(test::State::end);
  scene::Node& popup = player.preview.open("ACQUIREHERO");
  const data::Hero& first = *test::shippedTables().load(data::Config_Hero).begin();
  EXPECT_EQ(test::textAt(popup, "Node_info/name"), first.name);
  EXPECT_EQ(popup.at<scene::ImageNode>("Node_info/level").texture.name,
            "common_zizhi_" + std::to_string(first.showPotential) + ".png");
  EXPECT_TRUE(popup.at("Node_info/Text_1").visible);
  const data::HeroStar& grade = test::shippedTables().load(data::Config_HeroStar).at(first.star);
  EXPECT_EQ(test::textAt(popup, "Node_info/Text_2"), std::to_string(grade.backNum) + "조각 전환");
}

// Opened on their own, the chest box and the first-clear popup show a chest and a stage of the tables, at every state:
// the top band's chest under its label, and the elite course's first floor, its first-clear rewards above its standing
// ones, each slot with its reward's count.
TEST(RewardPopups, OpenedAloneShowAChestAndAStageOfTheTables) {
  data::Tables& tables = test::shippedTables();
  const data::ConstellationBand& band = *tables.load(data::Config_FactionStarRank).begin();
  const data::TowerEliteFloor& floor = *tables.load(data::Config_dimElite).begin();
  const auto counts = [](Rewards rewards) {
    std::vector<std::string> shown;
    for (const data::Reward& reward : rewards) shown.push_back(std::to_string(reward.count));
    return shown;
  };
  for (const test::State state : test::kStates) {
    test::Player player(state);
    scene::Node& chest = player.preview.open("ui/common/RewardBox");
    EXPECT_EQ(test::textAt(chest, "Text_Title"), "1위");
    std::vector<std::string> held;
    for (const auto& slot : chest.at("Image_Content/slots").children()) held.push_back(test::textAt(*slot, "itemNum"));
    EXPECT_EQ(held, counts(*band.reward));

    scene::Node& stage = player.preview.open("ui/common/AcquireItemsFirstPass");
    for (const auto& [row, rewards] : {std::pair("_first", *floor.firstReward), std::pair("", *floor.finalReward)}) {
      std::vector<std::string> shown;
      for (int slot = 1; slot <= 5; ++slot) {
        scene::Node& icon = stage.at(fmt::format("panel/icon{}{}", slot, row));
        if (icon.visible) shown.push_back(test::textAt(icon, "itemNum"));
      }
      EXPECT_EQ(shown, counts(rewards)) << row;
    }
  }
}

// At the end every captain trains at his last rank, so that a material of the last trainings lists dozens of them: the
// larger item box, which does not scroll, shows every captain whose training takes the item inside its lower box.
TEST(ItemInfo, ListsEveryCaptainTrainingWithTheItemInsideItsLowerBox) {
  test::Player player(test::State::end);
  std::set<int> materials;
  for (const data::TrainingSet& set : player.preview.tables().load(data::Config_HeroEquPolicy)) {
    for (const data::TrainingSlot& slot : data::slotsOf(set)) materials.insert(slot.material.itemId);
  }
  std::size_t most = 0;
  for (const int item : materials) {
    std::unique_ptr<scene::Node> box = player.preview.build("ui/common/ItemInfo");
    fillItemInfo(player.preview, *box, data::Reward{data::RewardType::Item, item, 1});
    const scene::Node& area = box->at("Image_150");
    const scene::Rect room = area.toWorld(player.canvas)(scene::Rect::of(area.extent(player.canvas)));
    std::size_t heads = 0;
    for (const auto& line : area.children()) {
      for (const auto& head : line->children()) {
        if (!head->visible) continue;
        ++heads;
        const scene::Rect drawn =
            (line->toWorld(player.canvas) * scene::Transform::shift(line->childOrigin()))(head->bounds(player.canvas));
        EXPECT_TRUE(drawn.x >= room.x - 1 && drawn.y >= room.y - 1 && drawn.right() <= room.right() + 1 &&
                    drawn.top() <= room.top() + 1)
            << "item " << item << ": head " << heads;
      }
    }
    most = std::max(most, heads);
  }
  EXPECT_GT(most, 16u) << "no material lists more captains than four lines of four";
}

// The first level, which no level-up reaches, gives no gifts: no slot shows.
TEST(LevelUpGifts, AtTheFirstLevelShowNoSlot) {
  test::Player player(test::State::beginning);
  scene::Node& popup = player.preview.open("LEVELUP");
  for (int slot = 1; slot <= 3; ++slot) EXPECT_FALSE(popup.at("panel/Node_Icon" + std::to_string(slot)).visible);
}

// Each speaker of a story stands in the figure of its own captain.
TEST_F(Prompts, TheStorysSpeakersStandInTheirOwnFigures) {
  scene::Node& talk = preview.open("TALKBOX");
  EXPECT_EQ(talk.at<scene::ImageNode>("Image_Role_left").texture.name, "heroBodyBig_1001.png");
  EXPECT_EQ(talk.at<scene::ImageNode>("Image_Role_right").texture.name, "heroBodyBig_1003.png");
  EXPECT_EQ(preview.open("ui/common/TalkBoxNodeLeft").at<scene::ImageNode>("Layout/Image_Role").texture.name,
            "heroBodyBig_1002.png");
}

// Each of the port prompt's shortcuts opens its feature from the feature's own level, and below it says that level.
TEST_F(Prompts, ThePortPromptsShortcutsOpenAtTheirFeaturesLevels) {
  constexpr const char* kToast = "ui/common/FloatMessage";
  test::playApart(*this, {
                             {"CITYOPENPROMPT", {"panel/Button_Mission"}, kToast, "TxtMsg", "일일 퀘스트 Lv14 오픈"},
                             {"CITYOPENPROMPT", {"panel/Button_3"}, kToast, "TxtMsg", "3일 목표 Lv18 오픈"},
                             {"CITYOPENPROMPT", {"panel/Button_Trial"}, kToast, "TxtMsg", "항해시련 Lv20 오픈"},
                             {"CITYOPENPROMPT", {"panel/Button_4"}, kToast, "TxtMsg", "광렙 상점 Lv21 오픈"},
                         });
  preview.sample().player.level = 21;
  test::playApart(*this, {
                             {"CITYOPENPROMPT", {"panel/Button_Mission"}, "ui/mission/MissionUI"},
                             {"CITYOPENPROMPT", {"panel/Button_3"}, "ui/activity/ThreeDayDes"},
                             {"CITYOPENPROMPT", {"panel/Button_Trial"}, "ui/worldWar/HeroTrialUI"},
                             {"CITYOPENPROMPT", {"panel/Button_4"}, "ui/activity/LvUpShop"},
                         });
}

TEST_F(Prompts, ThePortPromptNamesThePortThatOpensNext) {
  EXPECT_EQ(test::textAt(preview.open("CITYOPENPROMPT"), "panel/CityName"), "낭트");
  // London waits for Nantes, and Serbia for London.
  preview.sample().ports = {1, 2};
  scene::Node& prompt = preview.open("CITYOPENPROMPT");
  EXPECT_EQ(test::textAt(prompt, "panel/CityName"), "런던");
  EXPECT_EQ(prompt.at<scene::ImageNode>("panel/Image_Person").texture.name, "heroBodyBig_1003.png");
  preview.sample().ports = {1, 2, 3};
  EXPECT_EQ(test::textAt(preview.open("CITYOPENPROMPT"), "panel/CityName"), "세르비아");
}

// The bulk sale takes what the item table marks as junk and can be sold: the rope that the sample holds, 120 at 50, and
// not the fragments, which have no price. Closing sells nothing; confirming sells it all, for silver.
TEST(JunkSale, SellsTheJunkHeldForTheAmountShown) {
  data::Tables tables{test::dataFolder()};
  data::startUp(tables);
  auto& items = tables.edit(data::Config_Item);
  items.at(10001).rubbish = 1;
  items.at(21001).rubbish = 1;
  test::Player player{tables};
  Sample& sample = player.preview.sample();
  const std::int64_t silver = sample.player.silver;
  ASSERT_EQ(sample.items.at(10001), 120);

  player.preview.open("SELLRUBBISH");
  EXPECT_EQ(test::textAt(player.top(), "panel/price"), "6000");
  player.tap("panel/Button_Close");
  EXPECT_EQ(player.screen(), "");
  EXPECT_EQ(sample.items.at(10001), 120);

  player.preview.open("SELLRUBBISH");
  player.tap("panel/sell");
  EXPECT_EQ(player.screen(), "");
  EXPECT_FALSE(sample.items.contains(10001));
  EXPECT_EQ(sample.items.at(21001), 15);
  EXPECT_EQ(sample.player.silver, silver + 6000);
  EXPECT_EQ(test::textAt(player.preview.open("SELLRUBBISH"), "panel/price"), "0");
}

// Without the rows that they show as samples, the prompts and the main screen keep their templates.
TEST(PromptsWithoutSamples, KeepTheirTemplatesAndAnswerTaps) {
  test::TempFolder folder;
  folder.copyShippedData();
  for (const char* table : {"Config_Hero", "Config_Tips", "Config_Achieve", "Config_Xunyou", "Config_SevenLogin",
                            "Config_BroadTips", "Config_NpcTalk"}) {
    folder.write(std::string(table) + ".json", "[]\n");
  }
  // Nor does the port prompt need every feature that it hints at.
  folder.replace("Config_GameData.json", R"("dailyQuest": {"lv": 14, "name": "일일 퀘스트"},)", "");
  data::Tables tables{folder.path()};
  data::startUp(tables);
  test::Player player{tables};

  scene::Node& prompt = player.preview.open("CITYOPENPROMPT");
  EXPECT_EQ(test::textAt(prompt, "panel/Text_MissionTip"), "Text Label");
  EXPECT_EQ(test::textAt(prompt, "panel/Text_sanri"), "Lv18 오픈");

  EXPECT_EQ(test::textAt(player.preview.open("XUNYOUBOX"), "panel/tip"), "");
  EXPECT_EQ(test::textAt(player.preview.open("ui/common/TalkBoxNodeLeft2"), "TalkContent"), "");
  EXPECT_EQ(test::textAt(player.preview.open("ui/common/FloatItem"), "Text_Num"), "Text Label");
  player.preview.open("ui/common/ItemInfoSimple");
  player.preview.open("ACQUIREITEMS");
  player.preview.open("LOADING");
  EXPECT_TRUE(player.preview.open("ACQUIREHERO").at("Node_info/star5").visible);
}

}  // namespace
}  // namespace keel::app
