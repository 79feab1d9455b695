#include "data/world/guild.h"

#include <set>

#include <fmt/core.h>

#include "app/filling/captains.h"
#include "app/wiring/shared.h"
#include "data/captain/heroes.h"
#include "data/config/game_data.h"
#include "data/config/image_paths.h"
#include "data/economy/shops.h"
#include "data/economy/vip.h"
#include "data/startup.h"
#include "data/text/dialogs.h"
#include "data/text/language.h"
#include "data/world/constellation.h"
#include "data/world/ports.h"
#include "data/world/territory_rules.h"
#include "platform/scene/scrolling.h"
#include "platform/scene/widgets.h"
#include "support/player.h"

namespace keel::app {
namespace {

using scene::Node;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
/// The player stands in the sample guild and sees its screens as a member; the tests of the entry, the guild list and
/// the founding take the player out of it.
class GuildScreens : public test::Playing {
 protected:
  GuildScreens() { preview.sample().guild.joined = true; }
};

/// The rows that a list of a screen holds: those of the block last put into it.
std::vector<Node*> rowsOf(Node& screen, std::string_view list) {
  std::vector<Node*> found;
  Node& holder = screen.at(list);
  if (holder.children().empty()) return found;
  for (const auto& row : holder.children().back()->children()) found.push_back(row.get());
  return found;
}

// Without its subject or its body, the mass mail stays and says what is missing.
TEST_F(GuildScreens, AMassMailIsSentOnlyWithASubjectAndABody) {
  preview.open("ui/palace/FactionAffairMail");
  tap("panel/BtnReceive");
  ASSERT_EQ(screen(), "ui/common/FloatMessage");
  EXPECT_EQ(test::textAt(top(), "TxtMsg"), "제목과 내용을 모두 입력해 주세요!");
  preview.close(top());
  EXPECT_EQ(screen(), "ui/palace/FactionAffairMail");
  enter("panel/subjectField", "집결");
  tap("panel/BtnReceive");
  ASSERT_EQ(screen(), "ui/common/FloatMessage");
  preview.close(top());
  EXPECT_EQ(screen(), "ui/palace/FactionAffairMail");
  enter("panel/bodyField", "오늘 밤 대해전에 모여 주세요.");
  tap("panel/BtnReceive");
  EXPECT_EQ(screen(), "");
}

TEST_F(GuildScreens, OnlyTheGradesThatTheLargePortsHeldActivateShowTheirNormalFace) {
  const auto lit = [this](std::string_view grade) {
    return preview.open("ui/palace/FactionOfficialMain")
        .at("Node_Official" + std::string(grade) + "/Image_Official")
        .as<scene::ButtonNode>()
        ->lit;
  };
  EXPECT_FALSE(lit("Fu"));
  EXPECT_TRUE(lit("Qing"));
  EXPECT_TRUE(lit("Gong"));
  EXPECT_TRUE(preview.open("FACTIONOFFICIALINFO").at("panel/Button_Appoint").visible);
  // Without its large port the guild activates none, and the title popup says that the system is inactive.
  preview.sample().guild.ports = {4};
  EXPECT_TRUE(lit("Fu"));
  Node& info = preview.open("FACTIONOFFICIALINFO");
  EXPECT_TRUE(info.at("panel/Text_Prompt").visible);
  EXPECT_FALSE(info.at("panel/Button_Appoint").visible);
}

TEST_F(GuildScreens, TitleSlotsWearTheirTiersFrameAndFitTheScrollAreaApart) {
  const auto page = preview.build("ui/palace/FactionOfficialMain");
  scene::Node& tree = page->at("ScrollView_Official/Node_Display");
  const scene::Rect inner{-tree.position.x, -tree.position.y, 800, 620};

  std::vector<scene::Rect> taken;
  for (const int tier : test::shipped(data::Config_GameData).official.grade) {
    scene::Node& slot = tree.at("Node_Official" + std::to_string(taken.size() + 1));
    SCOPED_TRACE(slot.name);
    for (int frame = 1; frame <= 4; ++frame) {
      EXPECT_EQ(slot.at("Image_Official" + std::to_string(frame)).visible, frame == tier);
    }
    const scene::Rect box = slot.bounds(canvas);
    EXPECT_EQ(inner.joined(box), inner);
    for (const scene::Rect& other : taken) EXPECT_FALSE(box.overlaps(other));
    taken.push_back(box);
  }
  EXPECT_EQ(taken.size(), 15U);
}

// A port's card asks to give its port up, as "항구 취소" does, from the guild's level and to a member: below it, it
// says at which level the guild opens and the port stays. Confirmed, the guild no longer holds it and its card leaves
// the status popup. Opened alone, the confirmation gives up the guild's first port.
// Each declaration card's look opens the sea battle of its own war, not always the first's: the battle's heading names
// the port that the card names, and the port at war follows.
TEST_F(GuildScreens, EachDeclarationCardLooksOnItsOwnWar) {
  const auto& ports = test::shipped(data::Config_City);
  const int first = preview.sample().guild.portAtWar;
  const auto other = std::ranges::find_if(ports, [first](const data::City& port) { return port.id != first; });
  ASSERT_NE(other, ports.end());
  preview.sample().guild.declaredOn = {first, other->id};
  preview.sample().player.level = test::shipped(data::Config_GameData).newBie.openLvs.at("factionWar").lv;
  for (const auto& [card, port] : {std::pair{"panel/c2/", other->id}, {"panel/c1/", first}}) {
    SCOPED_TRACE(card);
    Node& list = preview.open("COUNTRYWARINFO");
    ASSERT_EQ(test::textAt(list, std::string(card) + "zhandouzhong/guanka"), ports.at(port).name);
    tap(std::string(card) + "lookup");
    ASSERT_EQ(screen(), "ui/faction/CityWarSetupUI");
    EXPECT_EQ(test::textAt(top(), "cityWarTopInfoNode/cityName"), ports.at(port).name);
    EXPECT_EQ(preview.sample().guild.portAtWar, port);
    preview.close(top());
    preview.close(top());
  }
}

TEST_F(GuildScreens, AConfirmedGiveUpLetsThePortGo) {
  const std::vector<int> held = preview.sample().guild.ports;
  ASSERT_EQ(held.size(), 2U);
  Node& status = preview.open("COUNTRYINFO");
  const auto cards = [&] {
    std::vector<std::string> names;
    for (Node* card : rowsOf(status, "panel/Image_77/ports")) {
      if (card->visible) names.push_back(test::textAt(*card, "name"));
    }
    return names;
  };
  const auto& guild = test::shipped(data::Config_GameData).newBie.openLvs.at("faction");
  ASSERT_LT(preview.sample().player.level, guild.lv);
  for (const char* road : {"panel/Button_fq", ""}) {
    SCOPED_TRACE(road);
    tap(*road ? status.at(road) : *rowsOf(status, "panel/Image_77/ports").at(1)->find("bg"));
    ASSERT_EQ(screen(), "ui/common/FloatMessage");
    EXPECT_EQ(test::textAt(top(), "TxtMsg"), fmt::format("{} Lv{} 오픈", guild.name, guild.lv));
    preview.close(top());
    EXPECT_EQ(screen(), "ui/palace/CountryInfo");
    EXPECT_EQ(preview.sample().guild.ports, held);
  }

  preview.sample().player.level = guild.lv;
  preview.sample().guild.joined = true;
  tap(*rowsOf(status, "panel/Image_77/ports").at(1)->find("bg"));
  ASSERT_EQ(screen(), "ui/palace/CountryRewardAndInfo1");
  tap("panel/abandon");
  EXPECT_EQ(screen(), "ui/palace/CountryInfo");
  EXPECT_THAT(preview.sample().guild.ports, ElementsAre(held[0]));
  EXPECT_THAT(cards(), ElementsAre(test::shipped(data::Config_City).at(held[0]).name));

  preview.open("COUNTRYREWARDANDINFO1");
  tap("panel/abandon");
  EXPECT_THAT(preview.sample().guild.ports, IsEmpty());
}

// A port given up in the territory list is the guild's no more on every screen that shows the held ports: the status
// popup beneath loses its card, and the specialties and the territory's count follow.
TEST_F(GuildScreens, APortGivenUpFromTheListLeavesEveryScreen) {
  const std::vector<int> held = preview.sample().guild.ports;
  ASSERT_EQ(held.size(), 2U);
  Node& status = preview.open("COUNTRYINFO");
  preview.open("ABANDONCITY");
  tap(*rowsOf(top(), "bgcontent/ports").front()->find("Button_6"));
  EXPECT_THAT(preview.sample().guild.ports, ElementsAre(held[1]));
  std::vector<std::string> cards;
  for (Node* card : rowsOf(status, "panel/Image_77/ports")) {
    if (card->visible) cards.push_back(test::textAt(*card, "name"));
  }
  EXPECT_THAT(cards, ElementsAre(test::shipped(data::Config_City).at(held[1]).name));
  Node& specialties = preview.open("COUNTRYREWARDANDINFO");
  Node* list = specialties.find("panel/Image_77/specialties");
  ASSERT_NE(list, nullptr);
  for (const auto& card : list->children().back()->children()) {
    EXPECT_EQ(test::textAt(*card, "name"), test::shipped(data::Config_City).at(held[1]).name);
  }
}

// A held port yields the items of its treasure: a card for each under the port's name and the guild's flag, on the
// specialties popup for every held port and on a give-up for the port given up; holding none, the popups say so. A
// port's card shows the picture of its class.
TEST_F(GuildScreens, SpecialtiesAreTheHeldPortsTreasureItems) {
  const auto& ports = test::shipped(data::Config_City);
  const auto cardNames = [&](Node& popup, std::string_view well) {
    std::vector<std::string> names;
    if (Node* list = popup.at(well).find("specialties"); list && !list->children().empty()) {
      for (const auto& card : list->children().back()->children()) names.push_back(test::textAt(*card, "name"));
    }
    return names;
  };
  std::vector<std::string> expected;
  for (const int id : preview.sample().guild.ports) {
    for (std::size_t n = 0; n < data::portSpecialties(ports.at(id)).size(); ++n) expected.push_back(ports.at(id).name);
  }
  ASSERT_FALSE(expected.empty());
  Node& specialties = preview.open("COUNTRYREWARDANDINFO");
  EXPECT_EQ(cardNames(specialties, "panel/Image_77"), expected);
  EXPECT_FALSE(specialties.at("panel/xinxi").visible);

  preview.sample().player.level = test::shipped(data::Config_GameData).newBie.openLvs.at("faction").lv;
  preview.sample().guild.joined = true;
  Node& status = preview.open("COUNTRYINFO");
  const int second = preview.sample().guild.ports.at(1);
  Node& card = *rowsOf(status, "panel/Image_77/ports").at(1);
  EXPECT_EQ(card.at<scene::ImageNode>("city").texture.name,
            fmt::format("worldMap_{}1.png", static_cast<int>(ports.at(second).cityType)));
  tap(*card.find("bg"));
  ASSERT_EQ(screen(), "ui/palace/CountryRewardAndInfo1");
  const auto givenUp = cardNames(*preview.findOpen("ui/palace/CountryRewardAndInfo1"), "panel/Image_5");
  EXPECT_EQ(givenUp.size(), data::portSpecialties(ports.at(second)).size());
  EXPECT_THAT(givenUp, Each(ports.at(second).name));

  preview.sample().guild.ports.clear();
  for (const char* popup : {"COUNTRYREWARDANDINFO", "COUNTRYREWARDANDINFO1"}) {
    SCOPED_TRACE(popup);
    Node& empty = preview.open(popup);
    EXPECT_TRUE(empty.at("panel/xinxi").visible);
    EXPECT_EQ(empty.find("panel/Image_77/specialties"), nullptr);
    EXPECT_EQ(empty.find("panel/Image_5/specialties"), nullptr);
  }
}

// Healing takes a charm for each captain ticked: the cost line counts them against those held, the heal waits grey
// with none ticked, and spends them once it goes.
TEST_F(GuildScreens, ARevivePaysACharmForEachCaptainTicked) {
  std::int64_t& held = preview.sample().items[Sample::kReviveCharm];
  held = 5;
  Node& dialog = preview.open("ui/palace/HeroRevive");
  EXPECT_EQ(test::textAt(dialog, "panel/num"), "5/0");
  EXPECT_FALSE(dialog.at<scene::ButtonNode>("panel/submit").enabled);
  tap("panel/selectAll");
  const std::size_t cards = rowsOf(dialog, "panel/bg").size();
  ASSERT_GT(cards, 0U);
  EXPECT_EQ(test::textAt(dialog, "panel/num"), "5/" + std::to_string(cards));
  tap("panel/submit");
  EXPECT_EQ(held, 5 - static_cast<std::int64_t>(cards));
  EXPECT_NE(screen(), "ui/palace/HeroRevive");
}

// The formation's lists mark the captain that the sample holds fallen, a stand-in for the battle's, and a touch on his
// image leads to the revive dialog instead of into the fleet. The dialog lists him alone, by name and level; healing
// him spends a charm and raises him, so that the list then puts him into the fleet. At the beginning no one is fallen.
TEST_F(GuildScreens, AFallenCaptainsHeadInTheFormationLeadsToTheReviveDialog) {
  ASSERT_EQ(preview.sample().guild.fallenCaptains, std::vector<int>{1005});
  const data::Hero& fallen = test::shipped(data::Config_Hero).at(1005);
  preview.sample().items[Sample::kReviveCharm] = 1;
  const auto headOf = [this](const std::string& name) -> Node& {
    for (Node* head : rowsOf(top(), "panel/ImgTableContent/captains")) {
      if (head->visible && test::textAt(*head, "TxtName") == name) return *head;
    }
    throw std::runtime_error("no head of " + name);
  };
  for (const char* formation : {"READYTOBATTLE", "PREPAREFORBATTLE"}) {
    preview.open(formation);
    EXPECT_TRUE(headOf(fallen.name).at("zhenwang").visible) << formation;
    EXPECT_FALSE(headOf(test::shipped(data::Config_Hero).at(1001).name).at("zhenwang").visible) << formation;
    tap(headOf(fallen.name).at("Quality"));
    ASSERT_EQ(screen(), "ui/palace/HeroRevive") << formation;
    EXPECT_TRUE(preview.sample().squads.inViewCaptains().empty()) << formation;
    ASSERT_EQ(rowsOf(top(), "panel/bg").size(), 1U) << formation;
    EXPECT_EQ(test::textAt(*rowsOf(top(), "panel/bg").at(0), "Text_1"), fallen.name) << formation;
    EXPECT_EQ(test::textAt(*rowsOf(top(), "panel/bg").at(0), "lvNode/Text"),
              std::to_string(preview.sample().otherCaptains.back().level));
    preview.close(top());
    preview.close(top());
  }
  preview.open("PREPAREFORBATTLE");
  tap(headOf(fallen.name).at("Quality"));
  tap(rowsOf(top(), "panel/bg").at(0)->at("Button_2"));
  tap("panel/submit");
  EXPECT_EQ(screen(), "ui/instanceMapUI/PrepareForBattle");
  EXPECT_TRUE(preview.sample().guild.fallenCaptains.empty());
  EXPECT_EQ(preview.sample().items[Sample::kReviveCharm], 0);
  EXPECT_FALSE(headOf(fallen.name).at("zhenwang").visible);
  tap(headOf(fallen.name).at("Quality"));
  EXPECT_EQ(preview.sample().squads.inViewCaptains(), std::vector<int>{1005});

  test::Player beginning{test::State::beginning};
  EXPECT_TRUE(beginning.preview.sample().guild.fallenCaptains.empty());
  EXPECT_TRUE(rowsOf(beginning.preview.open("HEROREVIVE"), "panel/bg").empty());
}

// More charms are bought as the market sells them: the plus, and a heal short of charms, open the purchase of the
// market's offer of the charm, at its price and count, and the purchase adds them to those that the dialog counts. The
// dialog says the player's revives in the great sea battle, the VIP level's and a title's.
TEST_F(GuildScreens, TheReviveDialogBuysTheMarketsCharmAndSaysTheRevives) {
  const data::ShopOffer* offer = marketOfferOfItem(preview, Sample::kReviveCharm);
  ASSERT_NE(offer, nullptr);
  preview.sample().player.level = offer->level;
  ASSERT_EQ(offer->costType, static_cast<int>(data::RewardType::Gold));
  preview.sample().player.gold = 2 * offer->costNum;
  preview.sample().items[Sample::kReviveCharm] = 0;
  const data::VipLevel* vip = data::vipLevelFor(test::shipped(data::Config_Vip), preview.sample().player.vipExp);
  ASSERT_NE(vip, nullptr);
  Node& dialog = preview.open("ui/palace/HeroRevive");
  EXPECT_EQ(test::textAt(dialog, "panel/revives"), "대해전 부활 횟수: " + std::to_string(vip->cityWarReviveTimes));
  tap("panel/selectAll");
  for (const std::string_view road : {"heal", "plus"}) {
    tap(road == "plus" ? "panel/add" : "panel/submit");
    ASSERT_EQ(screen(), "ui/shop/BuyItems") << road;
    EXPECT_EQ(test::textAt(top(), "panel/name"), "용부") << road;
    EXPECT_EQ(test::textAt(top(), "panel/num1_Copy_0"), std::to_string(offer->costNum)) << road;
    EXPECT_TRUE(top().at<scene::ButtonNode>("panel/Button_21_Copy").enabled) << road;
    tap("panel/Button_21_Copy");
    EXPECT_EQ(screen(), "ui/palace/HeroRevive") << road;
  }
  EXPECT_EQ(preview.sample().items[Sample::kReviveCharm], 2 * offer->itemNum);
  EXPECT_EQ(preview.sample().player.gold, 0);
  EXPECT_TRUE(test::textAt(dialog, "panel/num").starts_with(std::to_string(2 * offer->itemNum) + "/"));

  // A title that adds revives adds them to the count.
  for (const data::NobleTitle& title : test::shipped(data::Config_FactionCityJob)) {
    preview.sample().guild.title = title.id;
    const int revives = data::seaBattleRevives(vip->cityWarReviveTimes, &title);
    if (revives == vip->cityWarReviveTimes) continue;
    EXPECT_EQ(test::textAt(preview.open("ui/palace/HeroRevive"), "panel/revives"),
              "대해전 부활 횟수: " + std::to_string(revives));
    break;
  }
}

/// The text of the world channel's recruitment notice.
std::string recruitmentNotice(scene::Node& chat) {
  for (scene::Node* row : rowsOf(chat, "panel/Image_65")) {
    if (row->find("button") && row->find("text")) return test::textAt(*row, "text");
  }
  return "(none)";
}

// The call for members goes out on the world channel, once a day: the channel's recruitment notice is then the
// guild's own, under its flag, naming its level and its members against the level's cap.
TEST_F(GuildScreens, TheWorldRecruitPostsTheGuildsCallOnceADay) {
  tap(preview.open("CHATNODE").at("panel/Button_world"));
  EXPECT_EQ(recruitmentNotice(top()), "----");
  preview.close(top());
  preview.sample().guild.flag = Sample::Guild::Flag{.style = 2, .colour = 3};
  scene::Node& guild = preview.open("NEWPALACEUI");
  tap(guild.at("panel/Button_WorldRecruit"));
  ASSERT_EQ(screen(), "ui/home/ChatNode");
  EXPECT_EQ(recruitmentNotice(top()), "북해 함대 길드(Lv1) 길드원 모집 중! 6/30");
  for (scene::Node* row : rowsOf(top(), "panel/Image_65")) {
    if (!row->find("button")) continue;
    EXPECT_EQ(row->at<scene::ImageNode>("icon").texture.name, "common_qizhi_32.png");
    EXPECT_FALSE(row->at<scene::ButtonNode>("button").enabled);
  }
  EXPECT_EQ(preview.sample().today.recruitCalls, 1);
  // The chat filled again after a tap, or opened afresh, shows the call still.
  tap(top().at("panel/Button_sys"));
  tap(top().at("panel/Button_world"));
  EXPECT_EQ(recruitmentNotice(top()), "북해 함대 길드(Lv1) 길드원 모집 중! 6/30");
  preview.close(top());
  tap(preview.open("CHATNODE").at("panel/Button_world"));
  EXPECT_EQ(recruitmentNotice(top()), "북해 함대 길드(Lv1) 길드원 모집 중! 6/30");
  preview.close(top());
  tap(guild.at("panel/Button_WorldRecruit"));
  EXPECT_EQ(screen(), "ui/common/FloatMessage");
  EXPECT_EQ(test::textAt(top(), "TxtMsg"), "오늘은 이미 월드 모집을 보냈습니다");
  EXPECT_EQ(preview.sample().today.recruitCalls, 1);
}

TEST_F(GuildScreens, ControlsDoWhatTheirScreensSay) {
  const std::string flagOptions = "panel/oldFlagNode/panel/ScrollView_2/stylecolor/";
  const std::string flagPanel = "panel/oldFlagNode/panel/ScrollView_2/";
  const std::string letter = flagPanel + "textcolor/Text_1";
  test::play(
      *this,
      {
          // The call for members goes out on the world channel, whose rows alone hold the guild's call.
          {"NEWPALACEUI", {"panel/Button_WorldRecruit"}, "ui/home/ChatNode", "panel/Image_65", {}, {}, 2},
          {"NEWPALACEUI", {}, "", "panel/memnum", "6/30"},
          // The master's row is the player's own.
          {"ui/palace/FactionMNodeList", {}, "", "1/name", "바다"},
          {"ui/palace/FactionMNodeList", {}, "", "1/lv", "10"},
          // One war declared today, of the three slots of its level.
          {"NEWPALACEUI", {}, "", "panel/Image_xuanzhan_bg/DeclareNum", "1/3"},
          {"NEWPALACEUI", {}, "", "panel/lv", "1"},
          // Leaving asks first; "취소" keeps the player in the guild, "확인" takes it out.
          {"NEWPALACEUI",
           {"panel/Button_Leave"},
           "ui/common/MessageBox",
           "panel/Desc",
           "길드를 떠나시겠습니까? 떠난 후 24시간 동안은 다른 길드에 가입하거나 길드를 창설할 수 없습니다."},
          {"NEWPALACEUI", {"panel/Button_Leave", "panel/Button_1"}, "ui/palace/NewPalaceUI", "panel/lv", "1"},
          {"NEWPALACEUI", {"panel/Button_Leave", "panel/Button_2"}, "ui/palace/Palace"},
          // A row for each guild of the list, with its own level and its members against that level's cap.
          {"FACTIONL", {}, "", "panel/bgRef/list/(placed)", {}, {}, 3},
          {"FACTIONL", {}, "", "panel/bgRef/list/(placed)/Node/lv", "3"},
          {"FACTIONL", {}, "", "panel/bgRef/list/(placed)/Node/zhanli", "38/40"},
          // Six members of the thirty that level 1 allows; an admitted applicant is the seventh, a refused one is not.
          {"APPLYMEM", {}, "", "panel/Text_183_Copy", "6/30"},
          {"APPLYMEM", {"panel/Image_1308/(placed)/Node/admit"}, "", "panel/Text_183_Copy", "7/30"},
          // The admitted member stays for the run; a refused applicant joins nobody.
          {"APPLYMEM", {"panel/Image_1308/(placed)/Node/refuse"}, "", "panel/Text_183_Copy", "7/30"},
          {"CREATEFACTIONUI", {}, "", "panel/xiaohao1", "100"},
          // A large port and a medium one: their caps at level 1, and the fund that they deliver together.
          {"COUNTRYWARMANOR", {}, "", "panel/Image_bg1/kezhan1", "1/1"},
          {"COUNTRYWARMANOR", {}, "", "panel/Image_bg2/kezhan2", "1/3"},
          {"COUNTRYWARMANOR", {}, "", "panel/Image_top/num", "본길드에서 항구 2개 점령 중"},
          {"COUNTRYWARMANOR", {}, "", "panel/Image_top/gongxun", "120000"},
          // The ranking counts the player's own points as the event page does.
          {"TIANXINGRANK", {}, "", "panel/score", "11000"},
          // Level 1 against level 2 of the table, and a fund of half the cost.
          {"FACTIONAFFAIRLVUP", {}, "", "panel/Lv/label", "1"},
          {"FACTIONAFFAIRLVUP", {}, "", "panel/cwar", "3"},
          {"FACTIONAFFAIRLVUP", {}, "", "panel/ncouty", "4"},
          {"FACTIONAFFAIRLVUP", {}, "", "panel/bili", "800000/1600000"},
          // Half the fund that the next level takes: nothing calls on the level-up.
          {"ui/palace/FactionAffairManage", {}, "", "panel/tishi1", {}, false},
          {"FACTIONAFFAIRCHANGEFLAG", {}, "", "panel/oldNode", {}, false},
          {"FACTIONAFFAIRCHANGEFLAG", {"panel/Button_new"}, "", "panel/oldNode", {}, true},
          {"FACTIONAFFAIRCHANGEFLAG", {"panel/Button_new"}, "", "panel/oldFlagNode", {}, false},
          {"FACTIONAFFAIRCHANGEFLAG", {flagOptions + "p3"}, "", flagOptions + "p3/xuanzhong", {}, true},
          {"FACTIONAFFAIRCHANGEFLAG", {flagOptions + "p3"}, "", flagOptions + "p1/xuanzhong", {}, false},
          // The sample letter opens the swatches of the letter's colours in its place.
          {"FACTIONAFFAIRCHANGEFLAG", {}, "", flagPanel + "wordcolor", {}, false},
          {"FACTIONAFFAIRCHANGEFLAG", {letter}, "", flagPanel + "wordcolor", {}, true},
          {"FACTIONAFFAIRCHANGEFLAG", {letter}, "", letter, {}, false},
          {"FACTIONAFFAIRCHANGEFLAG",
           {letter, flagPanel + "wordcolor/p3"},
           "",
           flagPanel + "wordcolor/p3/xuanzhong",
           {},
           true},
          // The one war declared today is in battle; the level's other two slots are free, and none is locked.
          {"COUNTRYWARINFO", {}, "", "panel/c2/kexuanzhan", {}, true},
          {"COUNTRYWARINFO", {}, "", "panel/c3/kexuanzhan", {}, true},
          {"COUNTRYWARINFO", {}, "", "panel/c3/kaiqi", {}, false},
          {"COUNTRYWARINFO", {}, "", "panel/c2/lookup", {}, false},
          // A free card is not touchable: the list holds no declare control.
          {"COUNTRYWARINFO", {"panel/c3"}, "ui/palace/CountryWarInfo"},
          // The card in battle names the port whose battle it looks on.
          {"COUNTRYWARINFO", {}, "", "panel/c1/zhandouzhong/guanka", test::shipped(data::Config_City).at(2).name},
          // Below the great sea battle's level the card's look says at which level it opens.
          {"COUNTRYWARINFO", {"panel/c1/lookup"}, "ui/common/FloatMessage", "TxtMsg", "대해전 Lv14 오픈"},
          {"HEROREVIVE", {}, "", "panel/bg/(placed)/Node/gou", {}, false},
          {"HEROREVIVE", {"panel/selectAll"}, "", "panel/bg/(placed)/Node/gou", {}, true},
          // The market offers the charm from its offer's level, 40.
          {"HEROREVIVE", {"panel/add"}, "ui/common/FloatMessage", "TxtMsg", "용부 Lv40 오픈"},
          // Each port card names a held port and what its class brings in an hour; the first, Lisbon, is a large port.
          {"COUNTRYINFO", {}, "", "panel/Image_77/ports/(placed)/Node/name", "리스본"},
          {"COUNTRYINFO", {}, "", "panel/Image_77/ports/(placed)/Node/r1", "20000"},
          {"COUNTRYINFO", {}, "", "panel/Image_77/ports/(placed)/Node/r2", "80"},
          {"ui/palace/FactionOfficialDisplay", {}, "", "Node_Official10/Text_OfficialName", "기사"},
          // A slot opens its own title: the fourth, a knight commander, with its bonuses in their labels' words.
          {"ui/palace/FactionOfficialDisplay",
           {"Node_Official4/Image_Official3"},
           "ui/palace/FactionOfficialInfo",
           "panel/Text_Position",
           "기사장"},
          {"ui/palace/FactionOfficialDisplay",
           {"Node_Official4/Image_Official3"},
           "ui/palace/FactionOfficialInfo",
           "panel/Text_Desc2",
           "어장 식빵 수입 +18%"},
          {"ui/palace/FactionOfficialDisplay",
           {"Node_Official4/Image_Official3"},
           "ui/palace/FactionOfficialInfo",
           "panel/reward3",
           "대해전 선장 부활 횟수 +1"},
          {"FACTIONOFFICIALINFO", {}, "", "panel/Text_Desc1", "무역 은화 수입 +70%"},
          {"COUNTRYINFO", {"panel/Button_onekey"}, "ui/common/AcquireItems"},
          {"FACTIONOFFICIALMEMBER", {}, "", "panel/Image_1308/members/(placed)/Node/Text_Position", "부회장"},
          // The reward cells show ranks 1 to 10 in order, each rank's label kept as stored.
          {"TIANXINGRANK", {}, "", "panel/j5/Text_3", "5등: "},
          {"TIANXINGRANK", {}, "", "panel/j10/silver", "350000"},
          // The chest holds what the band of the rank shown pays: the sample's 14 falls in 11 to 30.
          {"TIANXINGRANK", {"panel/Button_2"}, "ui/common/RewardBox", "Text_Title", "11~30"},
          {"TIANXINGRANK",
           {},
           "",
           "panel/Text_277",
           "11위 이하 구간 보상: 선장 경험치 5000~2000개, 은화 310000~100000"},
          // The guild's one large port activates the first grade alone: the page tells what activates the next, and
          // then what activates the grade pressed, which keeps its face.
          {"ui/palace/FactionOfficialMain", {}, "", "Text_Tip", "활성화 조건: 도성 3개 점령"},
          {"ui/palace/FactionOfficialMain",
           {"Node_OfficialGong/Image_Official"},
           "",
           "Text_Tip",
           "활성화 조건: 도성 10개 점령"},
          // A title's bonuses stand one a line; it has no goods, so their lines go.
          {"FACTIONOFFICIALINFO", {}, "", "panel/reward3", "대해전 선장 부활 횟수 +3"},
          {"FACTIONOFFICIALINFO", {}, "", "panel/reward4", {}, false},
          {"FACTIONOFFICIALINFO", {}, "", "panel/Text_Prompt", {}, false},
          {"ui/palace/FactionOfficialMain",
           {"Node_OfficialQing/Image_Official"},
           "",
           "Text_Tip",
           "활성화 조건: 도성 3개 점령"},
      });
  // Giving up a port, and the port's battle, are a member's, from the guild's level.
  preview.sample().player.level = test::shipped(data::Config_GameData).newBie.openLvs.at("factionWar").lv;
  preview.sample().guild.joined = true;
  test::play(*this, {
                        {"COUNTRYINFO", {"panel/Button_fq"}, "ui/faction/AbandonCity"},
                        {"COUNTRYWARINFO",
                         {"panel/c1/lookup"},
                         "ui/faction/CityWarSetupUI",
                         "cityWarTopInfoNode/cityName",
                         test::shipped(data::Config_City).at(2).name},
                    });
}

// On a held title "작위 파면" takes the title from its holder: the popup and the titles behind it show it free, and
// its button then appoints, from the list of members.
TEST_F(GuildScreens, ADismissalFreesTheTitleOnShow) {
  preview.sample().guild.otherMembers[0].title = 1;
  const std::string holder = preview.sample().guild.otherMembers[0].name;
  scene::Node& titles = preview.open("ui/palace/FactionOfficialDisplay");
  scene::Node* frame = nullptr;
  for (int n = 1; n <= 4; ++n) {
    scene::Node& each = titles.at("Node_Official1/Image_Official" + std::to_string(n));
    if (each.visible) frame = &each;
  }
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(test::textAt(titles, "Node_Official1/Text_Name"), holder);
  tap(*frame);
  ASSERT_EQ(screen(), "ui/palace/FactionOfficialInfo");
  EXPECT_EQ(test::textAt(top(), "panel/Text_Name"), holder);
  EXPECT_EQ(top().at<scene::ButtonNode>("panel/Button_Appoint").title, "작위 파면");
  tap("panel/Button_Appoint");
  ASSERT_EQ(screen(), "ui/palace/FactionOfficialInfo");
  EXPECT_EQ(preview.sample().guild.otherMembers[0].title, 0);
  EXPECT_EQ(test::textAt(top(), "panel/Text_Name"), "없음");
  EXPECT_EQ(test::textAt(*preview.findOpen("ui/palace/FactionOfficialDisplay"), "Node_Official1/Text_Name"), "없음");
  EXPECT_EQ(top().at<scene::ButtonNode>("panel/Button_Appoint").title, "임명");
  tap("panel/Button_Appoint");
  EXPECT_EQ(screen(), "ui/palace/FactionOfficialMember");
}

// A held title below a free top title still reads "작위 파면" and dismisses; a free one reads "임명" and appoints.
TEST_F(GuildScreens, EachTitlesButtonReadsWhatItDoesForItsOwnSlot) {
  preview.sample().guild.otherMembers[0].title = 2;
  ASSERT_FALSE(
      std::ranges::any_of(preview.sample().guild.otherMembers, [](const auto& member) { return member.title == 1; }));
  const auto openSlot = [this](int slot) {
    scene::Node& titles = preview.open("ui/palace/FactionOfficialDisplay");
    for (int n = 1; n <= 4; ++n) {
      scene::Node& frame = titles.at("Node_Official" + std::to_string(slot) + "/Image_Official" + std::to_string(n));
      if (frame.visible) return tap(frame);
    }
    FAIL() << "slot " << slot << " shows no frame";
  };
  openSlot(2);
  ASSERT_EQ(screen(), "ui/palace/FactionOfficialInfo");
  EXPECT_EQ(top().at<scene::ButtonNode>("panel/Button_Appoint").title, "작위 파면");
  tap("panel/Button_Appoint");
  EXPECT_EQ(preview.sample().guild.otherMembers[0].title, 0);
  EXPECT_EQ(top().at<scene::ButtonNode>("panel/Button_Appoint").title, "임명");
  preview.close(top());
  preview.close(top());
  openSlot(1);
  EXPECT_EQ(top().at<scene::ButtonNode>("panel/Button_Appoint").title, "임명");
  tap("panel/Button_Appoint");
  EXPECT_EQ(screen(), "ui/palace/FactionOfficialMember");
}

// Renaming and founding take a typed name of 2 to 10 characters, and their gold.
// The trends list the guild's history the newest first, what is done in the guild joining it as it is done, each row
// with when and what; past the five rows that the area holds the list scrolls, and it keeps the newest twenty.
TEST_F(GuildScreens, TheTrendsFollowWhatIsDoneInTheGuild) {
  scene::Node& trends = preview.open("FACTIONTRENDS");
  const auto rows = [&trends] { return rowsOf(trends, "panel/Image_41/events"); };
  const auto row = [&rows](std::size_t at) {
    return test::textAt(*rows().at(at), "time") + " " + test::textAt(*rows().at(at), "info");
  };
  ASSERT_EQ(rows().size(), 1U);
  EXPECT_EQ(row(0), "18시간 전 바다늑대님이 부회장에 임명되었습니다.");

  preview.sample().guild.fund = 2000000;
  tap(preview.open("FACTIONAFFAIRLVUP").at("panel/submit"));
  ASSERT_EQ(preview.sample().guild.level, 2);
  scene::Node& dialog = preview.open("FACTIONCHANGENAMEORDISMISS");
  auto& field = dialog.at<scene::TextField>("panel/changename/nameField");
  tap(field);
  preview.type("남해 함대");
  tap(dialog.at("panel/changename/queding"));
  ASSERT_EQ(preview.sample().guild.name, "남해 함대");
  while (screen() != "ui/palace/FactionTrends") preview.close(top());
  ASSERT_EQ(rows().size(), 3U);
  EXPECT_EQ(row(0), "방금 길드 이름이 바뀌었습니다: 남해 함대");
  EXPECT_EQ(row(1), "방금 길드가 2레벨로 승급했습니다.");
  EXPECT_EQ(row(2), "18시간 전 바다늑대님이 부회장에 임명되었습니다.");
  EXPECT_EQ(trends.at<scene::ScrollNode>("panel/Image_41/events").range(), 0);

  for (int level = 3; level <= 30; ++level) {
    preview.sample().guild.events.insert(preview.sample().guild.events.begin(),
                                         {.kind = data::GuildEvent::Kind::LevelUp, .number = level, .hoursAgo = 30});
  }
  preview.follow();
  ASSERT_EQ(rows().size(), data::kGuildEventsKept);
  EXPECT_EQ(row(0), "1일 전 길드가 30레벨로 승급했습니다.");
  EXPECT_GT(trends.at<scene::ScrollNode>("panel/Image_41/events").range(), 0);
}

TEST_F(GuildScreens, ANewGuildNameIsTypedCheckedAndPaidFor) {
  constexpr const char* kToast = "ui/common/FloatMessage";
  const std::string prompt = data::textOf(test::shipped(data::Config_Language), 16);
  const auto toastLine = [this] { return test::textAt(*preview.findOpen(kToast), "TxtMsg"); };
  const std::int64_t gold = preview.sample().player.gold;

  scene::Node& dialog = preview.open("FACTIONCHANGENAMEORDISMISS");
  EXPECT_EQ(test::textAt(dialog, "panel/changename/gold"), "500");
  EXPECT_EQ(dialog.at<scene::TextField>("panel/changename/nameField").prompt, prompt);
  const auto confirm = [this, &dialog](std::string_view name) {
    auto& field = dialog.at<scene::TextField>("panel/changename/nameField");
    field.text.clear();
    tap(field);
    preview.type(name);
    tap(dialog.at("panel/changename/queding"));
  };
  for (const std::string_view refused : {"", "가", "   "}) {
    SCOPED_TRACE(refused);
    confirm(refused);
    EXPECT_EQ(toastLine(), prompt);
    EXPECT_EQ(preview.sample().guild.name, "북해 함대");
  }
  // The field takes no eleventh character.
  auto& field = dialog.at<scene::TextField>("panel/changename/nameField");
  field.text.clear();
  tap(field);
  preview.type("가나다라마바사아자차카");
  EXPECT_EQ(field.text, "가나다라마바사아자차");
  confirm("새 함대");
  preview.advance(0);
  EXPECT_EQ(preview.findOpen("ui/palace/FactionChangeNameOrDismiss"), nullptr);
  EXPECT_EQ(preview.sample().guild.name, "새 함대");
  EXPECT_EQ(preview.sample().player.gold, gold - 500);
  EXPECT_EQ(test::textAt(preview.open("NEWPALACEUI"), "panel/name"), "새 함대");

  // A member founds no guild; a player in none, with too little gold for founding, goes to recharging and founds
  // nothing.
  EXPECT_FALSE(preview.open("CREATEFACTIONUI").at<scene::ButtonNode>("panel/Button_1").enabled);
  preview.close(top());
  preview.sample().guild.joined = false;
  preview.sample().player.gold = 99;
  scene::Node& founding = preview.open("CREATEFACTIONUI");
  tap(founding.at("panel/nameField"));
  preview.type("남해 함대");
  tap(founding.at("panel/Button_1"));
  EXPECT_NE(preview.findOpen("ui/home/VipAndPay"), nullptr);
  EXPECT_EQ(preview.sample().guild.name, "새 함대");
}

// The constellation's first stage is reached and claimed once, and pays what it shows; the second asks twice the
// points.
TEST_F(GuildScreens, AConstellationStageIsClaimedOnce) {
  const auto& stages = test::shipped(data::Config_FactionStarReward);
  scene::Node& page = preview.open("ui/palace/TianXing");
  EXPECT_EQ(test::textAt(page, "panel/mission"), test::shipped(data::Config_FactionStar).at(1).desc);
  EXPECT_EQ(test::textAt(page, "panel/process"), "11000/11000");
  EXPECT_EQ(page.at("panel/node3").children().size(), 0U);
  Counts<int, std::int64_t> expected = preview.sample().items;
  for (const data::Reward& reward : *stages.at(1).acqItems) expected[reward.id] += reward.count;
  tap(page.at("panel/get"));
  EXPECT_EQ(screen(), "ui/common/AcquireItems");
  EXPECT_EQ(preview.sample().items, expected);
  EXPECT_EQ(test::textAt(page, "panel/process"), "11000/22000");
  EXPECT_FALSE(page.at<scene::ButtonNode>("panel/get").enabled);
  tap(page.at("panel/get"));
  EXPECT_EQ(preview.sample().items, expected);

  // The third stage pays gold, which the bar counts.
  while (!screen().empty()) preview.close(top());
  preview.sample().guild.lastStageClaimed = 2;
  preview.sample().guild.constellationPoints = stages.at(3).needScore;
  const auto gold = preview.sample().player.gold;
  tap(preview.open("ui/palace/TianXing").at("panel/get"));
  EXPECT_EQ(preview.sample().player.gold, gold + stages.at(3).acqItems->front().count);

  // Every stage claimed, the task line still counts the points.
  preview.sample().guild.lastStageClaimed = 8;
  scene::Node& done = preview.open("ui/palace/TianXing");
  EXPECT_TRUE(done.at("panel/jieshu_Copy").visible);
  EXPECT_FALSE(done.at("panel/get").visible);
  EXPECT_EQ(test::textAt(done, "panel/process"),
            std::to_string(stages.at(3).needScore) + "/" + std::to_string(stages.at(8).needScore));
}

// The stars are drawn by their stages' states, and follow a claim: unreached dim and grey, reached and unclaimed
// larger, claimed at their own size in full colour; all eight alike only where their stages are.
TEST_F(GuildScreens, TheStarsShowTheirStagesStates) {
  const auto look = [](scene::Node& page, int level) {
    const scene::Node& star = page.at("panel/x" + std::to_string(level));
    if (star.opacity < 255) return std::string("unreached");
    return std::string(star.scale.x > 0.56 ? "claimable" : "claimed");
  };
  const auto looks = [&look](scene::Node& page) {
    std::string all;
    for (int level = 1; level <= 8; ++level) all += look(page, level) + (level < 8 ? " " : "");
    return all;
  };
  scene::Node& page = preview.open("ui/palace/TianXing");
  EXPECT_EQ(looks(page), "claimable unreached unreached unreached unreached unreached unreached unreached");
  EXPECT_EQ(page.at("panel/x2").colour, (scene::Colour{110, 110, 110}));
  tap(page.at("panel/get"));
  EXPECT_EQ(looks(page), "claimed unreached unreached unreached unreached unreached unreached unreached");
  EXPECT_EQ(page.at("panel/x1").colour, scene::Colour{});
  while (!screen().empty()) preview.close(top());
  preview.sample().guild.lastStageClaimed = 8;
  EXPECT_EQ(looks(preview.open("ui/palace/TianXing")),
            "claimed claimed claimed claimed claimed claimed claimed claimed");
  preview.sample().guild.lastStageClaimed = 0;
  preview.sample().guild.constellationPoints = test::shipped(data::Config_FactionStarReward).at(8).needScore;
  EXPECT_EQ(looks(preview.open("ui/palace/TianXing")),
            "claimable claimable claimable claimable claimable claimable claimable claimable");
}

// The help names the constellation that stands and gives its task; a title that short keeps the window's ornaments.
TEST_F(GuildScreens, TheConstellationsHelpNamesItsConstellationAndTask) {
  const data::Constellation& star = test::shipped(data::Config_FactionStar).at(preview.sample().guild.constellation);
  preview.open("NEWPALACEUI");
  tap(*top().search("constellation"));
  tap(*top().search("Button_57"));
  ASSERT_EQ(screen(), "ui/common/ShowInfo");
  EXPECT_EQ(test::textAt(top(), "bg/Text_1"), star.name);
  EXPECT_TRUE(top().at("bg/Image_1").visible);
  EXPECT_EQ(test::textAt(top(), "bg/(placed)/Node/Text_1"), star.name);
  EXPECT_EQ(test::textAt(top(), "bg/(placed)/Node/Text_2"), "점성술 퀘스트: " + star.desc);
}

// The camp's help mark explains the camp: what a unit is and how it is dispatched and withdrawn.
TEST_F(GuildScreens, TheCampsHelpMarkExplainsTheCamp) {
  preview.open("NEWPALACEUI");
  tap(*top().search("camp"));
  tap(*top().search("wenhao"));
  ASSERT_EQ(screen(), "ui/common/ShowInfo");
  EXPECT_EQ(test::textAt(top(), "bg/Text_1"), data::kCampHeading);
  EXPECT_EQ(test::textAt(top(), "bg/(placed)/Node/Text_2"), data::campRules());
}

// The titles' help explains them with the titles that the table holds, the tiers of their slots and the grades.
TEST_F(GuildScreens, TheTitlesHelpExplainsTheTitlesOfTheTable) {
  preview.open("NEWPALACEUI");
  tap(*top().search("titles"));
  tap(*top().search("intro"));
  ASSERT_EQ(screen(), "ui/common/ShowInfo");
  EXPECT_EQ(test::textAt(top(), "bg/Text_1"), "작위 설명");
  EXPECT_EQ(test::textAt(top(), "bg/(placed)/Node/Text_1"), "작위 설명");
  const std::string text = test::textAt(top(), "bg/(placed)/Node/Text_2");
  for (const auto& title : test::shipped(data::Config_FactionCityJob))
    EXPECT_THAT(text, testing::HasSubstr(title.name));
  EXPECT_THAT(text, testing::HasSubstr("1등급 자작 1자리, 2등급 남작 2자리, 3등급 기사장 6자리, 4등급 기사 6자리"));
  EXPECT_THAT(text, testing::HasSubstr("길드장"));
  EXPECT_THAT(text, testing::HasSubstr("자작: 무역 은화 수입 +70%, 어장 식빵 수입 +35%, 대해전 선장 부활 횟수 +3."));
  EXPECT_THAT(text, testing::HasSubstr("부 1개, 경 3개, 후 6개, 공 10개"));
}

// The top title's bonuses read in the titles' help as in the popup of its slot, line for line, from the same rows and
// labels: a bonus changed in the table shows changed in both.
TEST(GuildTables, TheTitlesHelpWordsTheBonusesAsTheTitlesPopup) {
  data::Tables tables{test::dataFolder()};
  tables.load("data.RequireAllConfig");
  for (data::NobleTitle& title : tables.edit(data::Config_FactionCityJob)) {
    if (title.id == 1) title.attribute = decltype(title.attribute)("1_0.5_0.3,2_0.28_0.07");
  }
  test::Player player{tables};
  player.preview.open("NEWPALACEUI");
  player.tap(*player.top().search("titles"));
  Node& page = player.top();
  player.tap(*page.search("Node_Official1")->search("Image_Official1"));
  ASSERT_EQ(player.screen(), "ui/palace/FactionOfficialInfo");
  std::vector<std::string> lines;
  for (const char* line : {"panel/Text_Desc1", "panel/Text_Desc2", "panel/reward3"})
    lines.push_back(test::textAt(player.top(), line));
  EXPECT_EQ(lines,
            (std::vector<std::string>{"무역 은화 수입 +80%", "어장 식빵 수입 +35%", "대해전 선장 부활 횟수 +3"}));
  player.preview.close(player.top());
  player.tap(*page.search("intro"));
  ASSERT_EQ(player.screen(), "ui/common/ShowInfo");
  EXPECT_THAT(test::textAt(player.top(), "bg/(placed)/Node/Text_2"),
              testing::HasSubstr("자작: " + lines[0] + ", " + lines[1] + ", " + lines[2] + "."));
}

TEST_F(GuildScreens, TheGuildRulesRefuseWithTheirTexts) {
  const auto& texts = test::shipped(data::Config_Language);
  const auto toastLine = [this] { return test::textAt(*preview.findOpen("ui/common/FloatMessage"), "TxtMsg"); };

  // A full guild admits nobody more.
  preview.sample().guild.members = 30;
  scene::Node& applications = preview.open("APPLYMEM");
  tap(applications.at("panel/Image_1308/(placed)/Node/admit"));
  EXPECT_EQ(toastLine(), data::textOf(texts, std::string("jtym")));
  EXPECT_TRUE(applications.at("panel/Image_1308/(placed)/Node").visible);
  EXPECT_EQ(preview.sample().guild.members, 30);

  // The level-up waits for the fund, and then spends it.
  scene::Node& levelUp = preview.open("FACTIONAFFAIRLVUP");
  EXPECT_FALSE(levelUp.at<scene::ButtonNode>("panel/submit").enabled);
  preview.sample().guild.fund = 2000000;
  tap(preview.open("FACTIONAFFAIRLVUP").at("panel/submit"));
  EXPECT_EQ(preview.sample().guild.level, 2);
  EXPECT_EQ(preview.sample().guild.fund, 400000);
  EXPECT_EQ(test::textAt(preview.open("FACTIONAFFAIRLVUP"), "panel/Lv/label"), "2");
  EXPECT_EQ(test::textAt(preview.open("NEWPALACEUI"), "panel/lv"), "2");

  // Out of the guild, the player waits a day before founding or joining another.
  tap(preview.open("NEWPALACEUI").at("panel/Button_Leave"));
  EXPECT_TRUE(preview.sample().guild.joined);
  tap(preview.findOpen("ui/common/MessageBox")->at("panel/Button_2"));
  EXPECT_FALSE(preview.sample().guild.joined);
  tap(preview.open("FACTIONL").at("panel/bgRef/list/(placed)/Node/Button_1"));
  EXPECT_EQ(toastLine(), data::textOf(texts, std::string("wmsj")));
  scene::Node& founding = preview.open("CREATEFACTIONUI");
  tap(founding.at("panel/nameField"));
  preview.type("남해 함대");
  tap(founding.at("panel/Button_1"));
  EXPECT_EQ(toastLine(), data::textOf(texts, std::string("wmsj")));
  EXPECT_EQ(preview.sample().guild.name, "북해 함대");
}

// The editor opens on the guild's flag, the sample's second style in its third colour, and its preview takes the
// colour chosen.
TEST_F(GuildScreens, TheFlagPreviewTakesTheChosenColour) {
  Node& editor = preview.open("FACTIONAFFAIRCHANGEFLAG");
  const auto& flag = editor.at<scene::ImageNode>("panel/oldFlagNode/panel/junqi");
  EXPECT_EQ(flag.texture.name, "common_qizhi_32.png");
  tap("panel/oldFlagNode/panel/ScrollView_2/stylecolor/p4");
  EXPECT_EQ(flag.texture.name, "common_qizhi_42.png");
  // The current tab wears its lit face.
  EXPECT_EQ(editor.at<scene::ButtonNode>("panel/Button_old").face().name, "common2_kongjian_01.png");
  tap("panel/Button_new");
  EXPECT_EQ(editor.at<scene::ButtonNode>("panel/Button_old").face().name, "common2_kongjian_02.png");
}

// The preview follows the style as well as the colour, the letter is typed into its box, one character, and the flag
// confirmed goes back to the founding dialog as its badge.
TEST_F(GuildScreens, TheChosenFlagIsTypedDrawnAndHandedBack) {
  const std::string options = "panel/oldFlagNode/panel/ScrollView_2/";
  // A player in no guild founds one; the flag of the guild left stays out of it.
  preview.sample().guild.joined = false;
  const auto guildsFlag = preview.sample().guild.flag;
  scene::Node& founding = preview.open("CREATEFACTIONUI");
  EXPECT_EQ(founding.at<scene::ImageNode>("panel/flag_bg").texture.name, "common_qizhi_11.png");
  tap(founding.at("panel/Button_20"));
  scene::Node& editor = top();
  ASSERT_EQ(screen(), "ui/palace/FactionAffairChangeFlag");
  tap(options + "style/q3");
  tap(options + "stylecolor/p2");
  EXPECT_EQ(editor.at<scene::ImageNode>("panel/oldFlagNode/panel/junqi").texture.name, "common_qizhi_23.png");
  auto& letter = editor.at<scene::TextField>(options + "letterField");
  // The letter's row is the last of the options, under those in view.
  auto& scroll = editor.at<scene::ScrollNode>("panel/oldFlagNode/panel/ScrollView_2");
  scroll.scrollTo(scroll.range());
  tap(letter);
  preview.type("북해");
  EXPECT_EQ(letter.text, "북");
  // A guild's founding flag is part of its founding's price: it is confirmed unasked.
  tap(editor.at("panel/queding"));
  preview.advance(0);
  EXPECT_EQ(screen(), "ui/palace/CreateFactionUI");
  EXPECT_EQ(founding.at<scene::ImageNode>("panel/flag_bg").texture.name, "common_qizhi_23.png");
  EXPECT_EQ(preview.sample().guild.flag, guildsFlag);
}

// The badge tab shows its options over the content well, where the flag tab shows its own.
TEST_F(GuildScreens, TheBadgeTabsOptionsStandOverTheWell) {
  Node& editor = preview.open("FACTIONAFFAIRCHANGEFLAG");
  tap("panel/Button_new");
  ASSERT_TRUE(editor.at("panel/oldNode").visible);
  EXPECT_EQ(editor.at("panel/oldNode").position, editor.at("panel/oldFlagNode").position);
}

// A flag is drawn from all four of its choices, and alike wherever it shows: its colour in its style, with its letter
// in the letter's colour across it, on the editor's preview as the choices are made, on the guild's screen and on the
// specialty cards once it is confirmed.
TEST_F(GuildScreens, AFlagIsDrawnFromItsFourChoicesOnEveryScreen) {
  const auto letterOn = [](Node& flag) -> std::pair<std::string, scene::Colour> {
    const Node* letter = flag.find("flagLetter");
    if (!letter) return {"", {}};
    return {letter->as<scene::TextNode>()->text, letter->colour};
  };
  preview.sample().guild.flag.reset();
  const std::string options = "panel/oldFlagNode/panel/ScrollView_2/";
  Node& editor = preview.open("FACTIONAFFAIRCHANGEFLAG");
  auto& preview_flag = editor.at<scene::ImageNode>("panel/oldFlagNode/panel/junqi");
  tap(options + "style/q2");
  tap(options + "stylecolor/p3");
  EXPECT_EQ(letterOn(preview_flag).first, "");
  auto& scroll = editor.at<scene::ScrollNode>("panel/oldFlagNode/panel/ScrollView_2");
  scroll.scrollTo(scroll.range());
  tap(editor.at(options + "letterField"));
  preview.type("A");
  preview.advance(0);
  EXPECT_EQ(letterOn(preview_flag), (std::pair<std::string, scene::Colour>{"A", {255, 255, 255}}));
  scroll.scrollTo(0);
  tap(options + "textcolor/Text_1");
  tap(options + "wordcolor/p3");
  const std::pair<std::string, scene::Colour> red{"A", {230, 70, 60}};
  EXPECT_EQ(letterOn(preview_flag), red);
  EXPECT_EQ(preview_flag.texture.name, "common_qizhi_32.png");
  tap(editor.at("panel/queding"));
  while (screen() == "ui/common/MessageBox") tap("panel/Button_2");
  ASSERT_TRUE(preview.sample().guild.flag.has_value());
  EXPECT_EQ(preview.sample().guild.flag->letter, "A");
  auto& onGuild = preview.open("NEWPALACEUI").at<scene::ImageNode>("panel/icon");
  EXPECT_EQ(onGuild.texture.name, "common_qizhi_32.png");
  EXPECT_EQ(letterOn(onGuild), red);
  Node& specialties = preview.open("COUNTRYREWARDANDINFO");
  const std::vector<Node*> cards = rowsOf(specialties.at("panel/Image_77"), "specialties");
  ASSERT_FALSE(cards.empty());
  EXPECT_EQ(letterOn(cards.front()->at("flag")), red);
}

// The player, the master, may act on a deputy but not accuse the master; on its own row it has only the information.
TEST_F(GuildScreens, TheMemberMenuAllowsWhatThePlayersPostDoes) {
  scene::Node& members = preview.open("ui/palace/FactionMNodeList");
  const auto allowed = [this] {
    std::vector<bool> on;
    for (const char* button : {"Button_5", "Button_7", "Button_4", "Button_2", "Button_1", "Button_6"}) {
      on.push_back(top().at<scene::ButtonNode>(std::string("panel/Node_1/") + button).enabled);
    }
    return on;
  };
  tap(members.at("2/liang"));
  ASSERT_EQ(screen(), "ui/palace/MemberOperationUI");
  EXPECT_EQ(allowed(), (std::vector{true, true, true, true, true, false}));
  preview.close(top());
  tap(members.at("1/liang"));
  EXPECT_EQ(allowed(), (std::vector{false, true, false, false, false, false}));
  preview.close(top());

  // A plain member may only write, look, and accuse the master while the master is away.
  preview.sample().guild.post = 5;
  preview.sample().guild.otherMembers.front().post = 1;
  scene::Node& asMember = preview.open("ui/palace/FactionMNodeList");
  tap(asMember.at("1/liang"));
  EXPECT_EQ(allowed(), (std::vector{true, true, false, false, false, false}));
  preview.close(top());
  preview.sample().guild.otherMembers.front().online = false;
  tap(preview.open("ui/palace/FactionMNodeList").at("1/liang"));
  EXPECT_EQ(allowed(), (std::vector{true, true, false, false, false, true}));
}

// The member menu stands beside the row that opened it: its pointer, between the box and the row, points at that
// row's middle, and the whole box stays on the screen, for a row at the top of the list as for one at its foot.
TEST(GuildMemberMenu, StandsBesideTheRowTapped) {
  test::Player player;
  player.preview.sample().guild.joined = true;
  const std::string list = "panel/pos/(placed)/Layer/panel/members/(placed)/Node/";
  const scene::Metrics& canvas = player.preview.canvas();
  const auto screenBox = [&](const scene::Node& node) {
    return node.toWorld(canvas)(scene::Rect::of(node.extent(canvas)));
  };
  std::set<double> heights;
  for (const int row : {1, 2, 4, 6}) {
    SCOPED_TRACE(fmt::format("row {}", row));
    scene::Node& guild = player.preview.open("NEWPALACEUI");
    const scene::Rect tapped = screenBox(guild.at(list + std::to_string(row) + "/liang"));
    player.tap(guild.at(list + std::to_string(row) + "/liang"));
    ASSERT_EQ(player.screen(), "ui/palace/MemberOperationUI");
    // Measured as it stands once opened.
    player.preview.settle();
    scene::Node& menu = player.top();
    const scene::Rect arrow = screenBox(menu.at("panel/arrow"));
    const scene::Rect box = screenBox(menu.at("panel/Node_1"));
    EXPECT_NEAR(arrow.centre().y, tapped.centre().y, 1);
    EXPECT_LE(arrow.right(), box.x + 1) << "the pointer stands outside the box's left edge";
    const scene::Rect screen = screenBox(menu);
    EXPECT_TRUE(box.y >= screen.y - 1 && box.top() <= screen.top() + 1) << "the box runs off the screen";
    heights.insert(arrow.centre().y);
    while (!player.screen().empty()) player.preview.close(player.top());
  }
  EXPECT_EQ(heights.size(), 4u);
}

// The member menu's mail is a road into the mailbox's writing screen: below the mail's level it refuses, as the main
// menu's mail button does, and says at which level the mail opens.
TEST(GuildMemberMenu, WritesNoMailBelowTheMailsLevel) {
  data::Tables tables{test::dataFolder()};
  data::startUp(tables);
  auto& mail = tables.edit(data::Config_GameData).newBie.openLvs.at("mail");
  mail.lv = app::Sample{}.player.level + 1;
  test::Player player{tables};
  player.preview.sample().guild.joined = true;
  player.preview.open("NEWPALACEUI");
  player.tap("panel/pos/(placed)/Layer/panel/members/(placed)/Node/4/liang");
  ASSERT_EQ(player.screen(), "ui/palace/MemberOperationUI");
  player.tap("panel/Node_1/Button_5");
  ASSERT_EQ(player.screen(), "ui/common/FloatMessage");
  EXPECT_NE(test::textAt(player.top(), "TxtMsg").find(std::to_string(mail.lv)), std::string::npos);
  EXPECT_EQ(player.preview.findOpen("ui/home/MailReceive"), nullptr);
}

// An accusation of the master who is away asks first; confirmed, the player is the master and the master a plain
// member. "취소" changes nothing.
TEST_F(GuildScreens, AnAccusationOfTheMasterAwayMakesThePlayerTheMaster) {
  Sample::Guild& guild = preview.sample().guild;
  guild.post = 5;
  guild.otherMembers.front().post = 1;
  guild.otherMembers.front().online = false;
  for (const char* answer : {"panel/Button_1", "panel/Button_2"}) {
    tap(preview.open("ui/palace/FactionMNodeList").at("1/liang"));
    tap("panel/Node_1/Button_6");
    ASSERT_EQ(screen(), "ui/common/MessageBox");
    EXPECT_THAT(test::textAt(top(), "panel/Desc"), testing::HasSubstr("바다늑대님"));
    EXPECT_EQ(guild.post, 5);
    tap(answer);
  }
  EXPECT_EQ(guild.post, 1);
  EXPECT_EQ(guild.otherMembers.front().post, 5);
}

// A post has its places: a second deputy is refused with the post's refusal, and the member keeps its post; below the
// post system's level the change of post shows no chooser.
TEST_F(GuildScreens, APostWithNoFreePlaceRefusesTheChange) {
  const std::string list = "panel/pos/(placed)/Layer/panel/members/(placed)/Node/";
  const std::string actions = "panel/Node_1/";
  const auto& position = test::shipped(data::Config_GameData).newBie.openLvs.at("position");
  preview.sample().player.level = position.lv;
  const std::string full = data::textOf(test::shipped(data::Config_Language), std::string("thisJobFull"));
  test::playApart(*this, {
                             {"NEWPALACEUI",
                              {list + "6/liang", actions + "Button_2", "panel/Image_1_Copy/2"},
                              "ui/common/FloatMessage",
                              "TxtMsg",
                              full},
                         });
  while (!screen().empty()) preview.close(top());
  tap(preview.open("NEWPALACEUI").at(list + "6/liang"));
  tap(actions + "Button_2");
  tap("panel/Image_1_Copy/2");
  EXPECT_EQ(preview.sample().guild.otherMembers.at(4).post, 5);
  EXPECT_EQ(test::textAt(*preview.findOpen("ui/palace/NewPalaceUI"), list + "6/job"), "일반 멤버");
  while (!screen().empty()) preview.close(top());
  preview.sample().player.level = position.lv - 1;
  tap(preview.open("ui/palace/FactionMNodeList").at("2/liang"));
  tap("panel/Node_1/Button_2");
  EXPECT_EQ(screen(), "ui/common/FloatMessage");
  EXPECT_FALSE(preview.findOpen("ui/palace/MemberOperationUI")->at("panel/Image_1_Copy").visible);
}

// The menu acts on the member of the row that opened it, and what it changes stays in the guild.
TEST_F(GuildScreens, TheMemberMenuActsOnTheChosenMember) {
  // The posts open at the post system's level.
  preview.sample().player.level = test::shipped(data::Config_GameData).newBie.openLvs.at("position").lv;
  const std::string actions = "panel/Node_1/";
  const std::string list = "panel/pos/(placed)/Layer/panel/members/(placed)/Node/";
  test::playApart(
      *this,
      {
          // 은빛닻, the elite, is written to by name; 파도왕's information names it, its post and the guild.
          {"NEWPALACEUI", {list + "4/liang", actions + "Button_5"}, "ui/home/MailReceive", "panel/nameField", "은빛닻"},
          {"NEWPALACEUI",
           {list + "5/liang", actions + "Button_7"},
           "ui/common/OtherPlayerInfo",
           "panel/name",
           "파도왕"},
          {"NEWPALACEUI",
           {list + "5/liang", actions + "Button_7"},
           "ui/common/OtherPlayerInfo",
           "panel/Official",
           "일반 멤버"},
          {"NEWPALACEUI",
           {list + "5/liang", actions + "Button_7"},
           "ui/common/OtherPlayerInfo",
           "panel/FactionName",
           "북해 함대"},
          {"NEWPALACEUI", {list + "2/liang", actions + "Button_7"}, "ui/common/OtherPlayerInfo", "panel/Lv", "38"},
          // 바다늑대 expelled, once asked, the guild has five members and 푸른돛 stands second.
          {"NEWPALACEUI",
           {list + "2/liang", actions + "Button_4"},
           "ui/common/MessageBox",
           "panel/Desc",
           "바다늑대님을(를) 길드에서 추방하시겠습니까?"},
          {"NEWPALACEUI",
           {list + "2/liang", actions + "Button_4", "panel/Button_2"},
           "ui/palace/NewPalaceUI",
           "panel/memnum",
           "5/30"},
          {"NEWPALACEUI",
           {list + "2/liang", actions + "Button_4", "panel/Button_2"},
           "ui/palace/NewPalaceUI",
           list + "2/name",
           "푸른돛"},
          {"NEWPALACEUI",
           {list + "2/liang", actions + "Button_4", "panel/Button_2"},
           "ui/palace/NewPalaceUI",
           list + "6",
           {},
           false},
          // 붉은노을 made an officer rises above the elite.
          {"NEWPALACEUI",
           {list + "6/liang", actions + "Button_2", "panel/Image_1_Copy/3"},
           "ui/palace/NewPalaceUI",
           list + "4/name",
           "붉은노을"},
          {"NEWPALACEUI",
           {list + "6/liang", actions + "Button_2", "panel/Image_1_Copy/3"},
           "ui/palace/NewPalaceUI",
           list + "4/job",
           "간부"},
          // The master's post handed to 푸른돛, once asked, it heads the list, and the player takes its post.
          {"NEWPALACEUI",
           {list + "3/liang", actions + "Button_1", "panel/Button_2"},
           "ui/palace/NewPalaceUI",
           list + "1/name",
           "푸른돛"},
          {"NEWPALACEUI",
           {list + "3/liang", actions + "Button_1", "panel/Button_2"},
           "ui/palace/NewPalaceUI",
           list + "3/name",
           "바다"},
          {"NEWPALACEUI",
           {list + "3/liang", actions + "Button_1", "panel/Button_2"},
           "ui/palace/NewPalaceUI",
           list + "3/job",
           "간부"},
      });
}

// The titles are given to the guild's other members, listed with their names and posts, and the slot then names its
// holder.
TEST_F(GuildScreens, ATitleIsGivenToAMemberOfTheGuild) {
  const std::string rows = "panel/Image_1308/members/(placed)";
  const std::string first = rows + "/Node/";
  const std::string slot = "Node_Official4/";
  test::playApart(
      *this,
      {
          {"FACTIONOFFICIALMEMBER", {}, "", rows, {}, {}, 5},
          {"FACTIONOFFICIALMEMBER", {}, "", "panel/wu", {}, false},
          {"FACTIONOFFICIALMEMBER", {}, "", first + "Text_Name", "바다늑대"},
          {"FACTIONOFFICIALMEMBER", {}, "", first + "Text_Number", "1"},
          // The fourth slot's title goes to 바다늑대, which its slot and its popup now name.
          {"ui/palace/FactionOfficialDisplay",
           {slot + "Image_Official3", "panel/Button_Appoint", first + "Button_Appoint"},
           "ui/palace/FactionOfficialDisplay",
           slot + "Text_Name",
           "바다늑대"},
          {"ui/palace/FactionOfficialDisplay",
           {slot + "Image_Official3", "panel/Button_Appoint", first + "Button_Appoint", slot + "Image_Official3"},
           "ui/palace/FactionOfficialInfo",
           "panel/Text_Name",
           "바다늑대"},
      });
  const std::vector<Node*> listed = rowsOf(preview.open("FACTIONOFFICIALMEMBER"), "panel/Image_1308/members");
  ASSERT_EQ(listed.size(), 5U);
  EXPECT_EQ(test::textAt(*listed[1], "Text_Name"), "푸른돛");
  EXPECT_EQ(test::textAt(*listed[1], "Text_Position"), "간부");
  EXPECT_EQ(test::textAt(*listed[4], "Text_Number"), "5");
  // The title moves: given to 푸른돛, it is no longer 바다늑대's.
  preview.sample().guild.otherMembers[0].title = 1;
  tap(listed[1]->at("Button_Appoint"));
  EXPECT_EQ(preview.sample().guild.otherMembers[0].title, 0);
  EXPECT_EQ(preview.sample().guild.otherMembers[1].title, 1);
  // Seven members admitted, the list holds eleven others; a guild of the player alone holds none, and says so.
  preview.sample().guild.members = 12;
  EXPECT_EQ(rowsOf(preview.open("FACTIONOFFICIALMEMBER"), "panel/Image_1308/members").size(), 11U);
  preview.sample().guild = {.members = 1, .otherMembers = {}};
  Node& alone = preview.open("FACTIONOFFICIALMEMBER");
  EXPECT_TRUE(alone.at("panel/wu").visible);
  EXPECT_TRUE(alone.at("panel/Image_1308/members").children().empty());
}

// The master alone gives and takes titles: below it, the title's button and a row's appointment refuse, say who may,
// and leave the titles and the list as they were.
TEST_F(GuildScreens, OnlyTheMasterGivesAndTakesTitles) {
  const auto toastLine = [this] { return test::textAt(*preview.findOpen("ui/common/FloatMessage"), "TxtMsg"); };
  preview.sample().guild.post = 2;
  const std::vector<Node*> listed = rowsOf(preview.open("FACTIONOFFICIALMEMBER"), "panel/Image_1308/members");
  ASSERT_FALSE(listed.empty());
  tap(listed[1]->at("Button_Appoint"));
  EXPECT_EQ(preview.sample().guild.otherMembers[1].title, 0);
  EXPECT_EQ(toastLine(), "작위는 길드장만 수여할 수 있습니다.");
  EXPECT_NE(preview.findOpen("ui/palace/FactionOfficialMember"), nullptr);
  // A title held stays its holder's when the deputy presses its dismissal.
  preview.sample().guild.otherMembers[0].title = 1;
  tap(preview.open("FACTIONOFFICIALINFO").at("panel/Button_Appoint"));
  EXPECT_EQ(preview.sample().guild.otherMembers[0].title, 1);
  EXPECT_EQ(toastLine(), "작위는 길드장만 수여할 수 있습니다.");
  // Made the master again, the player gives the title.
  preview.sample().guild.post = 1;
  tap(rowsOf(preview.open("FACTIONOFFICIALMEMBER"), "panel/Image_1308/members")[1]->at("Button_Appoint"));
  EXPECT_EQ(preview.sample().guild.otherMembers[1].title, 1);
}

// A member whose name the server has not sent holds the title it is given, and the title names it as the lists do.
TEST_F(GuildScreens, AnUnnamedMembersTitleReadsAsTheListsShowIt) {
  preview.sample().guild.members = 11;
  Node& list = preview.open("FACTIONOFFICIALMEMBER");
  const std::vector<Node*> listed = rowsOf(list, "panel/Image_1308/members");
  ASSERT_EQ(listed.size(), 10U);
  EXPECT_EQ(test::textAt(*listed[5], "Text_Name"), "-");
  auto& rows = list.at<scene::ScrollNode>("panel/Image_1308/members");
  rows.scrollTo(rows.range());
  preview.advance(0);
  tap(listed[5]->at("Button_Appoint"));
  Node& info = preview.open("FACTIONOFFICIALINFO");
  EXPECT_EQ(test::textAt(info, "panel/Text_Name"), "-");
  EXPECT_EQ(info.at<scene::ButtonNode>("panel/Button_Appoint").title, "작위 파면");
  EXPECT_EQ(test::textAt(preview.open("ui/palace/FactionOfficialMain"),
                         "ScrollView_Official/Node_Display/Node_Official1/Text_Name"),
            "-");
}

// A change of the guild's flag costs the gold of its style's badge, which the cost line names; without the gold the
// flag stays as it was.
TEST_F(GuildScreens, ChangingTheGuildsFlagCostsItsBadgesGold) {
  const std::string options = "panel/oldFlagNode/panel/ScrollView_2/";
  const int price = test::shipped(data::Config_FactionEnsign).at(4).needMoney;
  const std::int64_t gold = preview.sample().player.gold;
  scene::Node& editor = preview.open("FACTIONAFFAIRCHANGEFLAG");
  tap(options + "style/q4");
  EXPECT_TRUE(editor.at(options + "xiaohao").visible);
  EXPECT_EQ(test::textAt(editor, options + "xiaohao"), std::to_string(price));
  // The change is asked first; cancelled, it spends nothing and leaves the editor open.
  const data::DialogRow& asked = test::shipped(data::Config_Message).at(data::MixedKey{std::string("ghhz")});
  tap("panel/queding");
  ASSERT_EQ(screen(), "ui/common/MessageBox");
  EXPECT_EQ(test::textAt(top(), "panel/Desc"), asked.desc);
  tap("panel/Button_1");
  EXPECT_EQ(screen(), "ui/palace/FactionAffairChangeFlag");
  EXPECT_EQ(preview.sample().player.gold, gold);
  EXPECT_FALSE(preview.sample().guild.flag && preview.sample().guild.flag->style == 4);
  // Confirmed, it spends the price.
  tap("panel/queding");
  ASSERT_EQ(screen(), "ui/common/MessageBox");
  tap("panel/Button_2");
  EXPECT_EQ(preview.sample().player.gold, gold - price);
  EXPECT_EQ(preview.sample().guild.flag->style, 4);
  EXPECT_EQ(preview.findOpen("ui/palace/FactionAffairChangeFlag"), nullptr);

  preview.sample().player.gold = price - 1;
  preview.open("FACTIONAFFAIRCHANGEFLAG");
  tap(options + "style/q2");
  tap("panel/queding");
  tap("panel/Button_2");
  EXPECT_EQ(preview.sample().guild.flag->style, 4);
  EXPECT_EQ(preview.sample().player.gold, price - 1);
}

// The cost line shows what confirming would charge: the guild's own flag composed again changes nothing and shows no
// line, while any change, a letter typed included, shows the price of its style.
TEST_F(GuildScreens, TheFlagsCostLineShowsWhatConfirmingCharges) {
  const std::string options = "panel/oldFlagNode/panel/ScrollView_2/";
  const auto& badges = test::shipped(data::Config_FactionEnsign);
  // A guild whose flag the server has not sent, and which bears no letter.
  preview.sample().guild.flag.reset();
  preview.open("FACTIONAFFAIRCHANGEFLAG");
  tap(options + "style/q4");
  tap("panel/queding");
  tap("panel/Button_2");
  ASSERT_EQ(preview.sample().guild.flag->style, 4);
  const std::int64_t gold = preview.sample().player.gold;
  const auto costShown = [this, &options] {
    preview.advance(0);
    Node& editor = *preview.findOpen("ui/palace/FactionAffairChangeFlag");
    EXPECT_EQ(editor.at(options + "Text_17").visible, editor.at(options + "xiaohao").visible);
    return editor.at(options + "xiaohao").visible ? std::optional(test::textAt(editor, options + "xiaohao"))
                                                  : std::nullopt;
  };
  Node& editor = preview.open("FACTIONAFFAIRCHANGEFLAG");
  EXPECT_EQ(costShown(), std::nullopt);
  tap(options + "style/q2");
  EXPECT_EQ(costShown(), std::to_string(badges.at(2).needMoney));
  tap(options + "style/q4");
  EXPECT_EQ(costShown(), std::nullopt);
  auto& letter = editor.at<scene::TextField>(options + "letterField");
  auto& scroll = editor.at<scene::ScrollNode>("panel/oldFlagNode/panel/ScrollView_2");
  scroll.scrollTo(scroll.range());
  tap(letter);
  preview.type("북");
  EXPECT_EQ(costShown(), std::to_string(badges.at(4).needMoney));
  letter.eraseLast();
  EXPECT_EQ(costShown(), std::nullopt);
  // Unchanged, the flag is confirmed unasked and for nothing.
  tap(editor.at("panel/queding"));
  EXPECT_EQ(preview.findOpen("ui/palace/FactionAffairChangeFlag"), nullptr);
  EXPECT_EQ(preview.findOpen("ui/common/MessageBox"), nullptr);
  EXPECT_EQ(preview.sample().player.gold, gold);
}

// A free title says so on its slot in the word of its popup, and its slot shows no head; a held one names its holder
// and shows a head in both.
TEST_F(GuildScreens, AFreeTitleSaysSoOnItsSlotAsInItsPopup) {
  const auto slot = [this]() -> Node& {
    return preview.open("ui/palace/FactionOfficialMain").at("ScrollView_Official/Node_Display/Node_Official1");
  };
  const auto holderInPopup = [&] {
    tap(slot().at("Image_Official1"));
    EXPECT_EQ(screen(), "ui/palace/FactionOfficialInfo");
    std::string holder = test::textAt(top(), "panel/Text_Name");
    preview.close(top());
    return holder;
  };
  EXPECT_EQ(test::textAt(slot(), "Text_Name"), "없음");
  EXPECT_EQ(holderInPopup(), "없음");
  EXPECT_FALSE(slot().at<scene::ImageNode>("Image_Head").texture);
  EXPECT_EQ(test::textAt(slot(), "Text_Name"), test::textAt(*slot().parent(), "Node_Official15/Text_Name"));
  preview.sample().guild.otherMembers[0].title = 1;
  EXPECT_EQ(test::textAt(slot(), "Text_Name"), "바다늑대");
  EXPECT_EQ(holderInPopup(), "바다늑대");
  EXPECT_TRUE(slot().at<scene::ImageNode>("Image_Head").texture);
}

// A held title's slot bears the tag of its holder's guild post, the post's place in the tags' list; a free slot none.
// A table edit of the list moves the tag.
TEST(GuildTitles, AHeldSlotBearsItsHoldersPostTag) {
  data::Tables tables{test::dataFolder()};
  data::startUp(tables);
  test::Player player{tables};
  const auto tagOf = [&player](int slot) -> std::string {
    scene::Node& tree = player.preview.open("ui/palace/FactionOfficialMain").at("ScrollView_Official/Node_Display");
    const Node* tag = tree.at("Node_Official" + std::to_string(slot)).find("postTag");
    return tag && tag->visible ? tag->as<scene::ImageNode>()->texture.name : std::string("(none)");
  };
  const std::vector<std::string>& tags = tables.load(data::Config_UIPath).factionOfficial.positionTag;
  ASSERT_EQ(tags.size(), 6U);
  EXPECT_EQ(tagOf(1), "(none)");
  auto& members = player.preview.sample().guild.otherMembers;
  members.at(0).title = 1;   // a deputy, post 2
  members.at(3).title = 10;  // a plain member, post 5
  EXPECT_EQ(tagOf(1), tags[1]);
  EXPECT_EQ(tagOf(10), tags[4]);
  EXPECT_EQ(tagOf(2), "(none)");
  tables.edit(data::Config_UIPath).factionOfficial.positionTag[1] = "palace_99.png";
  EXPECT_EQ(tagOf(1), "palace_99.png");
  members.at(0).title = 0;
  EXPECT_EQ(tagOf(1), "(none)");
}

// The flag confirmed is the guild's: the main screen bears it and the editor opens on it. A guild joined bears its own,
// which the server sends.
TEST_F(GuildScreens, TheConfirmedFlagIsTheGuilds) {
  const std::string options = "panel/oldFlagNode/panel/ScrollView_2/";
  preview.open("FACTIONAFFAIRCHANGEFLAG");
  tap(options + "style/q4");
  tap(options + "stylecolor/p5");
  tap(options + "textcolor/Text_1");
  tap(options + "wordcolor/p2");
  tap("panel/queding");
  tap("panel/Button_2");
  // The letter is the guild's own, on which the editor opened.
  const Sample::Guild::Flag chosen{.style = 4, .colour = 5, .letterColour = 2, .letter = Sample{}.guild.flag->letter};
  EXPECT_EQ(preview.sample().guild.flag, chosen);
  EXPECT_EQ(preview.open("NEWPALACEUI").at<scene::ImageNode>("panel/icon").texture.name, "common_qizhi_54.png");
  Node& again = preview.open("FACTIONAFFAIRCHANGEFLAG");
  EXPECT_TRUE(again.at(options + "style/q4/xuanzhong").visible);
  EXPECT_FALSE(again.at(options + "style/q1/xuanzhong").visible);
  EXPECT_TRUE(again.at(options + "stylecolor/p5/xuanzhong").visible);
  EXPECT_TRUE(again.at(options + "wordcolor/p2/xuanzhong").visible);
  EXPECT_EQ(again.at<scene::ImageNode>("panel/oldFlagNode/panel/junqi").texture.name, "common_qizhi_54.png");
  EXPECT_EQ(test::textAt(again, "panel/oldFlagNode/panel/name"), "북해 함대");

  // Out of the guild, the editor of a guild being founded names it by the name typed, and the new guild bears the flag.
  tap(preview.open("NEWPALACEUI").at("panel/Button_Leave"));
  tap("panel/Button_2");
  preview.sample().guild.hoursSinceLeaving.reset();
  Node& founding = preview.open("CREATEFACTIONUI");
  EXPECT_EQ(founding.at<scene::ImageNode>("panel/flag_bg").texture.name, "common_qizhi_11.png");
  tap(founding.at("panel/nameField"));
  preview.type("남해 함대");
  tap(founding.at("panel/Button_20"));
  EXPECT_EQ(test::textAt(top(), "panel/oldFlagNode/panel/name"), "남해 함대");
  tap(options + "stylecolor/p3");
  tap("panel/queding");
  preview.advance(0);
  EXPECT_EQ(preview.findOpen("ui/palace/CreateFactionUI")->at<scene::ImageNode>("panel/flag_bg").texture.name,
            "common_qizhi_31.png");
  tap(preview.findOpen("ui/palace/CreateFactionUI")->at("panel/Button_1"));
  ASSERT_TRUE(preview.sample().guild.joined);
  EXPECT_EQ(preview.findOpen("ui/palace/NewPalaceUI")->at<scene::ImageNode>("panel/icon").texture.name,
            "common_qizhi_31.png");
}

// The affairs are run by the posts that run them: the master alone raises the level, renames and changes the flag, the
// deputy too sends the mass mail, and the status is anyone's. Another post is told which posts run it.
TEST_F(GuildScreens, EachAffairIsRunByItsPosts) {
  struct Case {
    int post;
    const char* button;
    const char* opens;  // Empty where the press is refused.
  };
  const Case cases[] = {
      {1, "juntuanshengji", "ui/palace/FactionAffairLvUp"},
      {2, "juntuanshengji", ""},
      {2, "changename", ""},
      {2, "changeflag", ""},
      {2, "juntuanyoujian", "ui/palace/FactionAffairMail"},
      {5, "juntuanyoujian", ""},
      {5, "juntuandongtai", "ui/palace/FactionTrends"},
      {1, "changeflag", "ui/palace/FactionAffairChangeFlag"},
  };
  for (const Case& one : cases) {
    while (!preview.openLayouts().empty()) preview.close(top());
    preview.sample().guild.post = one.post;
    Node& page = preview.open("ui/palace/FactionAffairManage");
    tap(page.at(std::string("panel/") + one.button));
    if (*one.opens) {
      EXPECT_EQ(screen(), one.opens) << one.post << " " << one.button;
      continue;
    }
    ASSERT_EQ(screen(), "ui/common/FloatMessage") << one.post << " " << one.button;
    EXPECT_EQ(test::textAt(top(), "TxtMsg"), std::string(one.button) == "juntuanyoujian"
                                                 ? "길드장과 부회장만 사용할 수 있습니다."
                                                 : "길드장만 사용할 수 있습니다.");
  }
}

// On the sample as it is, the flag editor that the guild's affairs open edits the guild that its screens show: it opens
// on the guild's flag under its name, prices a change, asks before charging it and changes the guild's badge.
using SampleGuild = test::Playing;
TEST_F(SampleGuild, TheAffairsFlagEditorEditsTheGuildItsScreensShow) {
  const std::string options = "panel/oldFlagNode/panel/ScrollView_2/";
  const Sample::Guild::Flag before = *preview.sample().guild.flag;
  Node& main = preview.open("NEWPALACEUI");
  tap(main.at("panel/bg/affairs/bg"));
  tap(main.at("panel/pos/(placed)/Layer/panel/changeflag"));
  ASSERT_EQ(screen(), "ui/palace/FactionAffairChangeFlag");
  EXPECT_EQ(test::textAt(top(), "panel/oldFlagNode/panel/name"), preview.sample().guild.name);
  EXPECT_TRUE(top().at(options + "style/q" + std::to_string(before.style) + "/xuanzhong").visible);
  EXPECT_EQ(top().at<scene::TextField>(options + "letterField").text, before.letter);
  tap(options + "style/q4");
  preview.advance(0);
  const int price = test::shipped(data::Config_FactionEnsign).at(4).needMoney;
  EXPECT_TRUE(top().at(options + "xiaohao").visible);
  EXPECT_EQ(test::textAt(top(), options + "xiaohao"), std::to_string(price));
  const std::int64_t gold = preview.sample().player.gold;
  tap("panel/queding");
  ASSERT_EQ(screen(), "ui/common/MessageBox");
  tap("panel/Button_2");
  EXPECT_EQ(preview.sample().player.gold, gold - price);
  EXPECT_EQ(preview.sample().guild.flag->style, 4);
  EXPECT_FALSE(preview.sample().guild.foundingFlag.has_value());
  EXPECT_EQ(preview.open("NEWPALACEUI").at<scene::ImageNode>("panel/icon").texture.name,
            "common_qizhi_" + std::to_string(before.colour) + "4.png");
}

// At the end the guild holds its level's ports, so that every grade of its titles is active, and its constellation's
// every stage is claimed, which its page says in place of a claim.
TEST(GuildAtTheEnd, EveryGradeIsActiveAndEveryStageClaimed) {
  test::Player player(test::State::end);
  const Sample::Guild& guild = player.preview.sample().guild;
  const data::GuildLevel& level = test::shipped(data::Config_FactionLv).at(guild.level);
  EXPECT_GT(guild.ports.size(), 5U) << "more ports than the list of held ports shows at once";
  Node& titles = player.preview.open("ui/palace/FactionOfficialMain");
  for (const char* grade : {"Fu", "Qing", "Hou", "Gong"}) {
    const int id = test::shipped(data::Config_GameData).official.id.at(grade);
    const bool allowed = test::shipped(data::Config_FactionOfficial).at(id).condition <= level.duCityNum;
    EXPECT_EQ(titles.at<scene::ButtonNode>(std::string("Node_Official") + grade + "/Image_Official").lit, !allowed)
        << grade;
  }
  Node& sky = player.preview.open("ui/palace/TianXing");
  EXPECT_TRUE(sky.at("panel/jieshu_Copy").visible);
  EXPECT_FALSE(sky.at("panel/get").visible);
}

// The camp lists the captains that the player has dispatched, each with its level and its power by the captains'
// rule, and follows each dispatch and withdrawal.
TEST_F(GuildScreens, TheCampListsTheCaptainsDispatched) {
  const std::string cards = "Image_12/cards/(placed)";
  const std::string first = cards + "/Node/";
  const std::string& shown = test::shipped(data::Config_Hero).at(1001).name;
  const std::string& next = test::shipped(data::Config_Hero).at(1004).name;
  const Sample::Captain& held = preview.sample().captain;
  const auto power = powerOf(preview, preview.tables().load(data::Config_Hero).at(held.id), heldAs(held));
  ASSERT_TRUE(power);
  test::play(*this, {
                        {"ui/palace/FactionCamp", {}, "", cards, {}, {}, 1},
                        {"ui/palace/FactionCamp", {}, "", first + "Text_1", shown},
                        {"ui/palace/FactionCamp", {}, "", first + "Text_2", std::to_string(*power)},
                        {"ui/palace/FactionCamp", {}, "", first + "lvNode/Text", std::to_string(held.level), true},
                        // A unit is withdrawn, not picked.
                        {"ui/palace/FactionCamp", {}, "", first + "Button_1", {}, true},
                        {"ui/palace/FactionCamp", {}, "", first + "Button_2", {}, false},
                        {"ui/palace/FactionCamp", {}, "", "Text_30", {}, false},
                        // The dispatch sends the next captain of the list, and stays on the page.
                        {"ui/palace/FactionCamp", {"Button_20"}, "ui/palace/FactionCamp", cards, {}, {}, 2},
                        // Withdrawn, the first captain leaves the camp for good.
                        {"ui/palace/FactionCamp", {first + "Button_1"}, "", cards, {}, {}, 1},
                        {"ui/palace/FactionCamp", {}, "", first + "Text_1", next},
                        {"ui/palace/FactionCamp", {first + "Button_1"}, "", "Text_30", {}, true},
                    });
  EXPECT_TRUE(preview.sample().guild.campUnits.empty());
  // Once every captain held is in the camp, there is none left to dispatch.
  preview.sample().guild.campUnits = {1001, 1004, 1005};
  EXPECT_FALSE(preview.open("ui/palace/FactionCamp").at<scene::ButtonNode>("Button_20").enabled);
}

// The column replaces its samples; the territory's dot calls while the ports' income waits, and goes once collected.
TEST_F(GuildScreens, TheMainScreensUpkeepAndTerritoryDot) {
  test::play(*this, {
                        {"NEWPALACEUI",
                         {},
                         "",
                         "panel/zijin",
                         std::to_string(test::shipped(data::Config_FactionLv).at(1).maintenCost)},
                        {"NEWPALACEUI", {}, "", "panel/tishi", {}, true},
                    });
  preview.sample().guild.incomeCollected = true;
  EXPECT_FALSE(preview.open("NEWPALACEUI").at("panel/tishi").visible);
}

// The buff is the skills of the guild's technologies at their levels: its line shows the first one's figure, and a tap
// on it lists them all. A technology raised further raises the figure; with none raised the line keeps its dash.
TEST_F(GuildScreens, TheBuffLineShowsAndExplainsTheTechnologiesSkills) {
  Node& guild = preview.open("NEWPALACEUI");
  EXPECT_EQ(test::textAt(guild, "panel/Text_Effect"), "+1%");
  tap("panel/Image_BuffClick");
  ASSERT_EQ(screen(), "ui/common/ShowInfo");
  EXPECT_EQ(test::textAt(top(), "bg/Text_1"), "길드Buff");
  EXPECT_EQ(test::textAt(top(), "bg/(placed)/Node/Text_2"),
            "길드 화력: 공격 +1%\n길드 장갑: 방어력 +1%\n길드 선체: 최대 HP +1%");
  preview.close(top());
  preview.sample().guild.technologyLevels = {{1, 10}};
  EXPECT_EQ(test::textAt(preview.open("NEWPALACEUI"), "panel/Text_Effect"), "+5%");
  preview.sample().guild.technologyLevels = {{1, 0}, {2, 10}};
  EXPECT_EQ(test::textAt(preview.open("NEWPALACEUI"), "panel/Text_Effect"), "-");
}

// The map shows the territories of the guild's two ports alone.
/// The territories that a mini map shows, by port.
std::vector<int> territoriesShown(Node& miniMap) {
  std::vector<int> shown;
  Node* first = miniMap.find("rootContainer/Node_1") ? miniMap.at("rootContainer/Node_1").search("cityBg1") : nullptr;
  if (!first || !first->parent()) return shown;
  for (const auto& shape : first->parent()->children()) {
    if (shape->visible && shape->name.starts_with("cityBg")) shown.push_back(std::stoi(shape->name.substr(6)));
  }
  return shown;
}

// The territory screen's map marks the ports that its header counts: at the sample as it ships, where the player has
// not joined the guild yet and its screens show it as a member sees it, as for a member. The world's own mini map
// shows the territory of the player's guild, none before joining.
TEST(GuildTerritory, TheMapMarksThePortsThatTheScreenCounts) {
  for (const bool joined : {false, true}) {
    test::Player player;
    Preview& preview = player.preview;
    preview.sample().guild.joined = joined;
    Node& territory = preview.open("COUNTRYWARMANOR");
    EXPECT_THAT(territoriesShown(territory.at("panel/container/root")), ElementsAre(1, 4)) << joined;
    EXPECT_EQ(test::textAt(territory, "panel/Image_top/num"), "본길드에서 항구 2개 점령 중") << joined;
    const std::vector<int> world = territoriesShown(preview.open("NODEWORLDMAPMINI"));
    if (joined) {
      EXPECT_THAT(world, ElementsAre(1, 4));
    } else {
      EXPECT_THAT(world, IsEmpty());
    }
  }
}

// The held ports' hour of silver and merit is collected once: the dot that calls for it goes, and the button greys.
TEST_F(GuildScreens, ThePortsIncomeIsCollectedOnce) {
  scene::Node& territory = preview.open("COUNTRYWARMANOR");
  EXPECT_TRUE(territory.at("panel/Button_2/tishi").visible);
  tap(territory.at("panel/Button_2"));
  scene::Node& status = top();
  ASSERT_EQ(screen(), "ui/palace/CountryInfo");
  const std::int64_t silver = preview.sample().player.silver;
  const std::int64_t merit = preview.sample().player.merit;
  tap(status.at("panel/Button_onekey"));
  EXPECT_EQ(preview.sample().player.silver, silver + 20000 + 10000);
  EXPECT_EQ(preview.sample().player.merit, merit + 80 + 40);
  EXPECT_FALSE(status.at<scene::ButtonNode>("panel/Button_onekey").enabled);
  EXPECT_FALSE(territory.at("panel/Button_2/tishi").visible);
  tap(status.at("panel/Button_onekey"));
  EXPECT_EQ(preview.sample().player.silver, silver + 30000);
  EXPECT_EQ(preview.sample().player.merit, merit + 120);
}

// A port's card counts the hours over which its income has accumulated: the hour that waits, none once collected. The
// special port, which has no income row, pays nothing.
TEST_F(GuildScreens, APortCardShowsItsAccumulatedIncome) {
  preview.sample().guild.ports = {1, 6};
  scene::Node& status = preview.open("COUNTRYINFO");
  const auto cards = [&status] { return rowsOf(status, "panel/Image_77/ports"); };
  EXPECT_EQ(test::textAt(*cards().at(0), "time"), "1시간");
  EXPECT_EQ(test::textAt(*cards().at(0), "r1"), "20000");
  EXPECT_EQ(test::textAt(*cards().at(1), "name"), "왕관항");
  EXPECT_EQ(test::textAt(*cards().at(1), "r1"), "0");
  EXPECT_EQ(test::textAt(*cards().at(1), "r2"), "0");
  tap(status.at("panel/Button_onekey"));
  EXPECT_EQ(test::textAt(*cards().at(0), "time"), "0시간");
  EXPECT_EQ(test::textAt(preview.open("ui/palace/CountryManorNode"), "time"), "0시간");
}

// The territory's drop-down names the guild's ports, from the largest class down, in a list that scrolls; holding
// none, it says so.
TEST_F(GuildScreens, TheTerritoryDropDownNamesTheHeldPortsByClass) {
  const auto& cities = test::shipped(data::Config_City);
  preview.sample().guild.ports = {2, 6, 1, 7};
  Node& territory = preview.open("COUNTRYWARMANOR");
  tap(territory.at("panel/list/open"));
  ASSERT_TRUE(territory.at("panel/list1").visible);
  Node* list = territory.find("panel/list1/ports");
  ASSERT_NE(list, nullptr);
  ASSERT_NE(dynamic_cast<const scene::Scroller*>(list), nullptr);
  std::vector<std::string> names;
  for (const auto& row : list->children()) names.push_back(row->as<scene::TextNode>()->text);
  EXPECT_EQ(names,
            (std::vector<std::string>{cities.at(1).name, cities.at(7).name, cities.at(2).name, cities.at(6).name}));

  preview.sample().guild.ports.clear();
  Node& none = preview.open("COUNTRYWARMANOR");
  ASSERT_NE(none.find("panel/list1/ports"), nullptr);
  ASSERT_EQ(none.at("panel/list1/ports").children().size(), 1U);
  EXPECT_EQ(none.at("panel/list1/ports").children().front()->as<scene::TextNode>()->text, "내용 없음");
}

// Every held port has its card, in a list that scrolls once they are more than the well's four across; holding none,
// the well says so.
TEST_F(GuildScreens, TheStatusPopupListsEveryHeldPort) {
  const auto& cities = test::shipped(data::Config_City);
  preview.sample().guild.ports = {1, 2, 3, 4, 5, 7};
  Node& status = preview.open("COUNTRYINFO");
  EXPECT_FALSE(status.at("panel/xinxi").visible);
  Node* list = status.find("panel/Image_77/ports");
  ASSERT_NE(list, nullptr);
  const auto* scroller = dynamic_cast<const scene::Scroller*>(list);
  ASSERT_NE(scroller, nullptr);
  EXPECT_GT(scroller->range(), 0.0);
  std::vector<std::string> names;
  for (Node* card : rowsOf(status, "panel/Image_77/ports")) {
    if (card->visible) names.push_back(test::textAt(*card, "name"));
  }
  std::vector<std::string> expected;
  for (const int id : preview.sample().guild.ports) expected.push_back(cities.at(id).name);
  EXPECT_EQ(names, expected);

  preview.sample().guild.ports.clear();
  Node& empty = preview.open("COUNTRYINFO");
  EXPECT_TRUE(empty.at("panel/xinxi").visible);
  EXPECT_EQ(empty.find("panel/Image_77/ports"), nullptr);
}

// The level-up's dot calls once the fund covers the next level, 1600000 at level 1.
TEST_F(GuildScreens, TheLevelUpCallsOnceFunded) {
  EXPECT_FALSE(preview.open("ui/palace/FactionAffairManage").at("panel/tishi1").visible);
  preview.sample().guild.fund = 1600000;
  EXPECT_TRUE(preview.open("ui/palace/FactionAffairManage").at("panel/tishi1").visible);
}

// The guild opens at level 14: on the main screen for a member of one, on the entry for another.
TEST_F(GuildScreens, TheMenuOpensTheGuildByLevelAndMembership) {
  test::playApart(
      *this,
      {{"ui/common/CommonMenu", {"Button_Juntuan"}, "ui/common/FloatMessage", "TxtMsg", "길드 시스템 Lv14 오픈"}});
  preview.sample().player.level = 14;
  test::playApart(*this, {{"ui/common/CommonMenu", {"Button_Juntuan"}, "ui/palace/NewPalaceUI"}});
  preview.sample().guild.joined = false;
  test::playApart(*this, {{"ui/common/CommonMenu", {"Button_Juntuan"}, "ui/palace/Palace"}});
}

// A seventh member admitted, the member list under the applications holds a second block of rows, with the seventh
// member alone in it.
TEST_F(GuildScreens, TheMemberListFollowsAnAdmission) {
  preview.open("NEWPALACEUI");
  const auto blocks = [&]() -> auto& {
    return preview.findOpen("ui/palace/NewPalaceUI")->at("panel/pos/(placed)/Layer/panel/members/(placed)").children();
  };
  ASSERT_EQ(blocks().size(), 1U);
  tap("panel/Button_Apply");
  tap("panel/Image_1308/(placed)/Node/admit");
  ASSERT_EQ(preview.sample().guild.members, 7);
  ASSERT_EQ(blocks().size(), 2U);
  EXPECT_TRUE(blocks()[1]->at("1").visible);
  EXPECT_FALSE(blocks()[1]->at("2").visible);
}

// Only once every application is answered does the list say that nobody asks.
TEST_F(GuildScreens, TheEmptyListNoteReturnsAfterTheLastApplication) {
  Node& popup = preview.open("APPLYMEM");
  // Each answer fills the list again: its rows are looked up afresh after it.
  const auto none = [&]() -> Node& { return popup.at("panel/wu"); };
  ASSERT_FALSE(none().visible);
  ASSERT_EQ(rowsOf(popup, "panel/Image_1308").size(), 5U);
  for (std::size_t row = 0; row < 5; ++row) {
    EXPECT_FALSE(none().visible) << row;
    tap(rowsOf(popup, "panel/Image_1308").at(0)->at(row % 2 == 0 ? "admit" : "refuse"));
    EXPECT_EQ(rowsOf(popup, "panel/Image_1308").size(), 4 - row) << row;
  }
  EXPECT_TRUE(none().visible);
}

// The flag options' arrows show while the options can scroll further their way.
TEST_F(GuildScreens, TheFlagOptionsArrowsFollowTheirScroll) {
  scene::Node& panel = preview.open("FACTIONAFFAIRCHANGEFLAG").at("panel/oldFlagNode");
  auto& options = panel.at<scene::ScrollNode>("panel/ScrollView_2");
  ASSERT_GT(options.range(), 1.0);
  preview.advance(0.1);
  EXPECT_FALSE(panel.at("panel/upArrow").visible);
  EXPECT_TRUE(panel.at("panel/downArrow").visible);
  options.scrollTo(options.range());
  preview.advance(0.1);
  EXPECT_TRUE(panel.at("panel/upArrow").visible);
  EXPECT_FALSE(panel.at("panel/downArrow").visible);
}

// The guild joined is the row's, with the player as a plain member; a full one takes nobody. Both it and a guild just
// founded show their own data on the main screen, and nothing of the guild before.
TEST_F(GuildScreens, TheGuildJoinedOrFoundedShowsItsOwnData) {
  const auto& texts = test::shipped(data::Config_Language);
  const auto main = [this](std::string_view path) {
    return test::textAt(*preview.findOpen("ui/palace/NewPalaceUI"), path);
  };
  preview.sample().guild.joined = false;
  const auto row = [this](std::size_t n) -> Node& {
    return *rowsOf(preview.open("FACTIONL"), "panel/bgRef/list").at(n);
  };
  tap(row(2).at("Button_1"));
  EXPECT_EQ(test::textAt(*preview.findOpen("ui/common/FloatMessage"), "TxtMsg"),
            data::textOf(texts, std::string("jtym")));
  EXPECT_FALSE(preview.sample().guild.joined);

  tap(row(0).at("Button_1"));
  ASSERT_NE(preview.findOpen("ui/palace/NewPalaceUI"), nullptr);
  for (const auto& [path, shown] : {std::pair{"panel/name", "청룡 상단"},
                                    {"panel/lv", "3"},
                                    {"panel/memnum", "39/40"},
                                    {"panel/num", "2500000"},
                                    {"panel/Image_lingdi_bg/ManorNum", "0"}}) {
    EXPECT_EQ(main(path), shown) << path;
  }
  EXPECT_EQ(preview.sample().guild.post, test::shipped(data::Config_GameData).faction.position.FACTION_MASSES);
  // The player's row is the first of the plain members.
  EXPECT_EQ(test::textAt(preview.open("ui/palace/FactionMNodeList"), "5/name"), preview.sample().player.name);

  preview.sample().guild = {.joined = false};
  scene::Node& founding = preview.open("CREATEFACTIONUI");
  tap(founding.at("panel/nameField"));
  preview.type("남해 함대");
  tap(founding.at("panel/Button_1"));
  ASSERT_NE(preview.findOpen("ui/palace/NewPalaceUI"), nullptr);
  for (const auto& [path, shown] : {std::pair{"panel/name", "남해 함대"},
                                    {"panel/lv", "1"},
                                    {"panel/memnum", "1/30"},
                                    {"panel/num", "0"},
                                    {"panel/Image_lingdi_bg/ManorNum", "0"},
                                    {"panel/Image_xuanzhan_bg/DeclareNum", "0/3"}}) {
    EXPECT_EQ(main(path), shown) << path;
  }
  EXPECT_FALSE(preview.findOpen("ui/palace/NewPalaceUI")->at("panel/Button_Apply/tishi").visible);
  scene::Node& block = preview.open("ui/palace/FactionMNodeList");
  EXPECT_TRUE(block.at("1").visible);
  EXPECT_FALSE(block.at("2").visible);
}

// A guild joined keeps nothing of the one before: its buff, sky, camp, war and gate at court. The entry closes behind
// the guild's main screen, and a member asks to join no other guild.
TEST_F(GuildScreens, AGuildJoinedKeepsNothingOfTheOneBefore) {
  preview.sample().guild.joined = false;
  preview.open("PALACE");
  tap("panel/check");
  ASSERT_EQ(screen(), "ui/palace/FactionL");
  tap(rowsOf(top(), "panel/bgRef/list").at(0)->at("Button_1"));
  ASSERT_EQ(screen(), "ui/palace/NewPalaceUI");
  EXPECT_EQ(preview.findOpen("ui/palace/Palace"), nullptr);
  const Sample& sample = preview.sample();
  EXPECT_TRUE(sample.guild.technologyLevels.empty());
  EXPECT_EQ(sample.guild.constellationPoints, 0);
  EXPECT_TRUE(sample.guild.campUnits.empty());
  EXPECT_EQ(sample.guild.portAtWar, 0);
  EXPECT_EQ(sample.court.ownGate, 0);
  EXPECT_FALSE(preview.open("worldMap/WorldMap").at("comingBattle").visible);
  preview.close(top());
  EXPECT_FALSE(rowsOf(preview.open("FACTIONL"), "panel/bgRef/list").at(1)->at<scene::ButtonNode>("Button_1").enabled);
}

// Answered applications leave for good: the list opened again holds the rest, and none at last, with its note.
TEST_F(GuildScreens, AnsweredApplicationsDoNotComeBack) {
  const auto rows = [this] { return rowsOf(preview.open("APPLYMEM"), "panel/Image_1308"); };
  tap(rows().at(0)->at("admit"));
  tap(rows().at(1)->at("refuse"));
  EXPECT_EQ(rows().size(), 3U);
  EXPECT_FALSE(top().at("panel/wu").visible);
  for (int left = 3; left > 0; --left) tap(rows().at(0)->at("refuse"));
  EXPECT_TRUE(rows().empty());
  EXPECT_TRUE(top().at("panel/wu").visible);
  EXPECT_FALSE(preview.open("NEWPALACEUI").at("panel/Button_Apply/tishi").visible);
}

// A member reads alike on the member list and on the title appointment list: its name, its level, its contribution and
// whether it is in the game ("온라인" or "오프라인" in the appointment's column; on the member list the mark of the
// member in the game, or the same "오프라인" in its place). What the server has not sent of a member, its name too,
// reads "-" on both.
TEST_F(GuildScreens, AMemberReadsAlikeOnEveryListOfMembers) {
  tap(rowsOf(preview.open("APPLYMEM"), "panel/Image_1308").at(0)->at("admit"));
  struct Line {
    std::string name, level, contribution, state;
    bool operator==(const Line&) const = default;
  };
  const auto stateOn = [](Node& row) {
    const Node* away = row.find("awayWord");
    if (row.at("zhuangtai").visible) return std::string(away && away->visible ? "both" : "온라인");
    return away && away->visible ? test::textAt(row, "awayWord") : std::string();
  };
  std::vector<Line> onMemberList;
  for (Node* block : rowsOf(preview.open("ui/palace/FactionMember"), "panel/members")) {
    for (int row = 1; row <= 6; ++row) {
      Node& shown = block->at(std::to_string(row));
      if (!shown.visible || test::textAt(shown, "name") == preview.sample().player.name) continue;
      onMemberList.push_back(
          {test::textAt(shown, "name"), test::textAt(shown, "lv"), test::textAt(shown, "gongxun"), stateOn(shown)});
    }
  }
  std::vector<Line> onAppointments;
  for (Node* row : rowsOf(preview.open("FACTIONOFFICIALMEMBER"), "panel/Image_1308/members")) {
    const std::string online = test::textAt(*row, "time");
    EXPECT_TRUE(online == "온라인" || online == "오프라인") << online;
    onAppointments.push_back(
        {test::textAt(*row, "Text_Name"), test::textAt(*row, "lv"), test::textAt(*row, "Text_Contribute"), online});
  }
  ASSERT_EQ(onMemberList.size(), 6U);
  EXPECT_EQ(onAppointments, onMemberList);
  // The deputy is in the game at level 38; the member that the server has not sent shows nothing of its own.
  EXPECT_EQ(onMemberList.front(), (Line{"바다늑대", "38", "5200", "온라인"}));
  EXPECT_EQ(onMemberList.back(), (Line{"-", "-", "-", "오프라인"}));
  // The player's own row reads the player's level, in the game.
  Node& block = *rowsOf(preview.open("ui/palace/FactionMember"), "panel/members").at(0);
  EXPECT_EQ(test::textAt(block, "1/lv"), std::to_string(preview.sample().player.level));
  EXPECT_EQ(stateOn(block.at("1")), "온라인");
}

// A seventh member takes a second block, which shows its first row alone; the others are named as the mail names them.
TEST_F(GuildScreens, TheMemberListHasABlockForEverySixMembers) {
  const auto blocks = [this] { return rowsOf(preview.open("ui/palace/FactionMember"), "panel/members"); };
  ASSERT_EQ(blocks().size(), 1U);
  tap(rowsOf(preview.open("APPLYMEM"), "panel/Image_1308").at(0)->at("admit"));
  const std::vector<Node*> shown = blocks();
  ASSERT_EQ(shown.size(), 2U);
  for (int row = 1; row <= 6; ++row) EXPECT_EQ(shown[1]->at(std::to_string(row)).visible, row == 1) << row;
  const auto& others = preview.sample().guild.otherMembers;
  for (int row = 2; row <= 6; ++row)
    EXPECT_EQ(test::textAt(*shown[0], std::to_string(row) + "/name"), others.at(row - 2).name);
  // The seventh member, whose name the server has not sent, reads "-" as on every list of members.
  EXPECT_EQ(test::textAt(*shown[1], "1/name"), "-");
  // The seventh member's post is a plain member's, and the master may act on it.
  EXPECT_EQ(test::textAt(*shown[1], "1/job"), "일반 멤버");
  tap(shown[1]->at("1/liang"));
  ASSERT_EQ(screen(), "ui/palace/MemberOperationUI");
  EXPECT_TRUE(top().at<scene::ButtonNode>("panel/Node_1/Button_4").enabled);
}

// "수정" opens the notice to typing, and a second tap puts the typed notice up, for the rest of the run.
TEST_F(GuildScreens, TheNoticeIsEdited) {
  Node& popup = preview.open("FACTIONNOTICE");
  tap(popup.at("panel/Button_44"));
  auto& field = popup.at<scene::TextField>("panel/noticeField");
  EXPECT_EQ(field.text, "오늘도 대해전에서 만납시다!");
  EXPECT_FALSE(popup.at("panel/notice").visible);
  field.text.clear();
  tap(field);
  preview.type("내일 19시 집결");
  tap(popup.at("panel/Button_44"));
  EXPECT_EQ(screen(), "ui/palace/FactionNotice");
  EXPECT_EQ(test::textAt(popup, "panel/notice"), "내일 19시 집결");
  EXPECT_EQ(popup.find("panel/noticeField"), nullptr);
  EXPECT_EQ(test::textAt(preview.open("FACTIONNOTICE"), "panel/notice"), "내일 19시 집결");
}

// The master and the deputy edit the notice; for the posts below them "수정" is grey. A notice that holds a word of the
// general list stays as it was, and the refusal speaks of the notice, not of a chat line.
TEST_F(GuildScreens, OnlyTheMasterAndTheDeputyEditTheNotice) {
  const data::GameData::Guild& posts = test::shipped(data::Config_GameData).faction;
  for (const auto& [post, edits] : {std::pair{posts.position.FACTION_MASTER, true},
                                    {posts.position.FACTION_VICE_MASSES, true},
                                    {posts.position.FACTION_DUDU, false},
                                    {posts.position.FACTION_MASSES, false}}) {
    preview.sample().guild.post = post;
    EXPECT_EQ(preview.open("FACTIONNOTICE").at<scene::ButtonNode>("panel/Button_44").enabled, edits) << post;
    preview.close(top());
  }
  preview.sample().guild.post = posts.position.FACTION_MASTER;
  Node& popup = preview.open("FACTIONNOTICE");
  tap(popup.at("panel/Button_44"));
  auto& field = popup.at<scene::TextField>("panel/noticeField");
  // The general list holds "or", which "port" holds.
  field.text = "Meet at port 8";
  tap(popup.at("panel/Button_44"));
  ASSERT_EQ(screen(), "ui/common/FloatMessage");
  EXPECT_NE(test::textAt(top(), "TxtMsg").find("공지"), std::string::npos);
  EXPECT_EQ(preview.sample().guild.notice, "오늘도 대해전에서 만납시다!");
}

// A typed name stands inside its frame, clear of both its borders.
TEST_F(GuildScreens, TheNameFieldsStandInsideTheirFrames) {
  for (const auto& [dialog, frame, field] :
       {std::tuple{"FACTIONCHANGENAMEORDISMISS", "panel/changename/Image_48", "panel/changename/nameField"},
        {"CREATEFACTIONUI", "panel/nameBg", "panel/nameField"}}) {
    Node& root = preview.open(dialog);
    const scene::Rect box = root.at(frame).bounds(canvas);
    const scene::Rect typed = root.at(field).bounds(canvas);
    EXPECT_GT(typed.x, box.x + 4) << dialog;
    EXPECT_LT(typed.right(), box.right() - 4) << dialog;
    EXPECT_EQ(box.joined(typed), box) << dialog;
  }
}

// At the highest level there is no next level to preview, nor a cost to show.
TEST_F(GuildScreens, TheLevelUpAtTheTopShowsNoNextLevel) {
  const std::vector<std::string> gone = {"panel/nlv", "panel/nmem", "panel/Image_87", "panel/bili", "panel/loading"};
  Node& below = preview.open("FACTIONAFFAIRLVUP");
  for (const std::string& path : gone) EXPECT_TRUE(below.at(path).visible) << path;
  preview.sample().guild.level = 10;
  Node& top = preview.open("FACTIONAFFAIRLVUP");
  EXPECT_EQ(test::textAt(top, "panel/clv"), "10");
  for (const std::string& path : gone) EXPECT_FALSE(top.at(path).visible) << path;
  EXPECT_FALSE(top.at<scene::ButtonNode>("panel/submit").enabled);
}

// The mail's body is typed over the whole of its box, where it wraps.
TEST_F(GuildScreens, TheMassMailsBodyWrapsInItsBox) {
  Node& dialog = preview.open("FACTIONAFFAIRMAIL");
  const auto& body = dialog.at<scene::TextField>("panel/bodyField");
  EXPECT_TRUE(body.wraps);
  EXPECT_EQ(body.size, dialog.at("panel/TxtContent").size);
  EXPECT_FALSE(dialog.at<scene::TextField>("panel/subjectField").wraps);
}

// Without the guild levels the screens that show them keep their templates' values.
TEST(GuildLevels, TheirScreensOpenWithoutThem) {
  test::TempFolder folder;
  folder.copyShippedData();
  folder.write("Config_FactionLv.json", "[]\n");
  data::Tables tables(folder.path());
  data::startUp(tables);
  test::Player player(tables);
  EXPECT_EQ(test::textAt(player.preview.open("FACTIONAFFAIRLVUP"), "panel/bili"), "750/2000");
  EXPECT_EQ(test::textAt(player.preview.open("APPLYMEM"), "panel/Text_183_Copy"), "10/20");
  EXPECT_NO_THROW(player.preview.open("COUNTRYWARMANOR"));
}

// A reward cell shows what its band pays, read by its type: a band of the item alone hides the template's silver, and
// one that pays silver first still counts the item beside its picture.
TEST(ConstellationRanking, ACellShowsWhatItsBandPays) {
  test::TempFolder folder;
  folder.copyShippedData();
  folder.replace("Config_FactionStarRank.json", R"("reward": "3_30013_15000,2_1_1000000")",
                 R"("reward": "3_30013_15000")");
  folder.replace("Config_FactionStarRank.json", R"("reward": "3_30013_12000,2_1_800000")",
                 R"("reward": "2_1_800000,3_30013_12000")");
  data::Tables tables(folder.path());
  data::startUp(tables);
  test::Player player(tables);
  scene::Node& popup = player.preview.open("TIANXINGRANK");
  EXPECT_EQ(test::textAt(popup, "panel/j1/gold"), "15000");
  EXPECT_FALSE(popup.at("panel/j1/silver").visible);
  EXPECT_FALSE(popup.at("panel/j1/Image_2").visible);
  EXPECT_EQ(test::textAt(popup, "panel/j2/gold"), "12000");
  EXPECT_EQ(test::textAt(popup, "panel/j2/silver"), "800000");
  EXPECT_EQ(popup.at<scene::ImageNode>("panel/j2/Image_1").texture.name,
            popup.at<scene::ImageNode>("panel/j3/Image_1").texture.name);
  EXPECT_TRUE(popup.at("panel/j2/silver").visible);
}

// The top bar is titled with the word of the main menu's button that leads to the screen.
TEST_F(GuildScreens, TheTopBarNamesTheScreens) {
  for (const auto& [screen, title] :
       {std::pair{"PALACE", "artText_juntuan.png"}, std::pair{"NEWPALACEUI", "artText_juntuan.png"}}) {
    const auto& name = preview.open(screen).at<scene::ImageNode>("node_top/bg_top/Image_name_bg/Image_name");
    EXPECT_EQ(name.texture.name, title) << screen;
  }
}

}  // namespace
}  // namespace keel::app
