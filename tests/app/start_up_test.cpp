#include <fstream>
#include <sstream>
#include <tuple>

#include "data/config/game_data.h"
#include "data/config/settings.h"
#include "data/startup.h"
#include "support/player.h"

namespace keel::app {
namespace {

using namespace scene;
using test::Player;
using test::textAt;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kLogin = "ui/login/LoginUI";
constexpr const char* kMain = "ui/worldMapUI/WorldMapUI";
constexpr const char* kStart = "panel/Node_Mid/Button_1";

/// The shipped tables, with one text of the settings replaced.
data::Tables tablesWith(const test::TempFolder& folder, const std::string& from, const std::string& to,
                        const data::Edition& edition = {}) {
  folder.copyShippedData();
  folder.replace("Config_Sys.json", from, to);
  data::Tables tables(folder.path(), edition);
  data::startUp(tables);
  return tables;
}

TEST(StartUp, TapsLeadFromTheLogoToTheHarbourAndTheWorldMap) {
  Player player;
  player.tap(player.preview.open("LOGOUI"));
  ASSERT_THAT(player.preview.openLayouts(), ElementsAre("ui/logo/LogoUI"))
      << "the logo moves on by itself, not by a tap";
  ASSERT_EQ(player.nextScreen(), "ui/loading/ShuoMing");
  const std::pair<std::string_view, std::string> steps[] = {
      {"panel/Button_Close", "ui/login/callBoard"},
      {"panel/Button_1", kLogin},
      {"panel/Node_Mid/serverNode/changeServer", "ui/login/changeserver"},
      {"panel/node2/Button_1", "ui/login/changeserver"},
      {"panel/node1/Button_1", kLogin},
      {"panel/Node_Top/switchAccount", "ui/login/register"},
      {"guest", kLogin},
      {kStart, "ui/loading/ConnectingUI"},
  };
  for (const auto& [tapped, next] : steps) {
    player.tap(tapped);
    ASSERT_EQ(player.screen(), next) << tapped;
  }
  ASSERT_EQ(player.nextScreen(), "ui/loading/LoadingUI");
  player.tap("Logo");
  ASSERT_THAT(player.preview.openLayouts(), ElementsAre("ui/loading/LoadingUI")) << "a tap must not end the loading";
  ASSERT_EQ(player.nextScreen(), "ui/common/ModifyName");
  player.top().at<TextField>("panel/nameField").text = "바다";
  player.tap("panel/Button_1");
  ASSERT_THAT(player.preview.openLayouts(), ElementsAre(kMain));

  // The switch opens at its own level.
  player.preview.sample().player.level = test::shipped(data::Config_GameData).newBie.openLvs.at("buttonChange").lv;
  for (const bool atSea : {true, false}) {
    player.tap("status/Button_Change");
    EXPECT_EQ(player.top().at("map").visible, atSea);
    EXPECT_NE(player.top().at("harbour").visible, atSea);
  }
  EXPECT_FALSE(player.top().at("status/Button_LiaoTian").visible);
  player.tap("menu/Button_Fold");
  EXPECT_TRUE(player.top().at("status/Button_LiaoTian").visible && !player.top().at("menu/Button_Mail").visible);
}

// The road into the game asks for the admiral's name only while it has none: once named on the road, or renamed on
// the profile, logging out and in again leads straight to the harbour.
TEST(StartUp, TheNamingDialogAsksOnlyForAName) {
  const auto logInAgain = [](Player& player) {
    player.tap(player.preview.open("PLAYERINFOUI").at("panel/PlayerInfo_Node/Exit_Button"));
    player.tap("panel/Exit_Button");
    ASSERT_THAT(player.preview.openLayouts(), ElementsAre(kLogin));
    player.tap(kStart);
    ASSERT_EQ(player.nextScreen(), "ui/loading/LoadingUI");
    ASSERT_EQ(player.nextScreen(), kMain);
    player.preview.advance(1);
    EXPECT_THAT(player.preview.openLayouts(), ElementsAre(kMain));
  };
  {
    Player player;
    player.tap(player.preview.open("LOGIN").at(kStart));
    ASSERT_EQ(player.nextScreen(), "ui/loading/LoadingUI");
    ASSERT_EQ(player.nextScreen(), "ui/common/ModifyName");
    player.enter("panel/nameField", "바다늑대");
    player.tap("panel/Button_1");
    ASSERT_THAT(player.preview.openLayouts(), ElementsAre(kMain));
    logInAgain(player);
    EXPECT_EQ(player.preview.sample().player.name, "바다늑대");
  }
  {
    Player player;
    player.tap(player.preview.open("PLAYERINFOUI").at("panel/PlayerInfo_Node/ChangeName_Button"));
    player.enter("panel/mingziField", "바다늑대");
    player.tap("panel/Button_1");
    player.preview.close(player.top());
    logInAgain(player);
  }
}

TEST(StartUp, ControlsDoWhatTheirScreensSay) {
  Player player;
  test::play(player, {
                         {"LOGIN", {"panel/Node_Top/Button_Notice"}, "ui/login/callBoard"},
                         // The announcements are the service's: no tab, and nothing in the content area.
                         {"CALLBOARD", {}, "", "panel/Image_tab_bg", {}, {}, 0},
                         {"CALLBOARD", {}, "", "panel/scrollView", {}, {}, 0},
                         {"ui/login/register", {"register"}, "ui/login/register1"},
                         {"ui/login/register1", {"back"}, "ui/login/register"},
                         // The one fixed server stands in the band of the last entered and in the first cell.
                         {"CHANGESERVER", {}, "", "panel/myserver/select", {}, true},
                         {"CHANGESERVER", {}, "", "panel/node1/select", {}, true},
                         {"CHANGESERVER", {}, "", "panel/node2/select", {}, false},
                         // The cells without a server go, rather than keep the template's name.
                         {"CHANGESERVER", {}, "", "panel/node2", {}, false},
                         {"CHANGESERVER", {}, "", "panel/node10", {}, false},
                         {"CHANGESERVER", {}, "", "panel/node1", {}, true},
                     });
}

// The one server is the player's, named by its tag: the login strip shows the name and the mark that its cell in the
// server choice shows, before the choice and after it; the other cells hold no server and go.
TEST(StartUp, TheStripShowsTheChosenServersNameAndMark) {
  Player player;
  player.preview.open("LOGIN");
  const auto strip = [&player](std::string_view node) -> Node& {
    return player.top().at("panel/Node_Mid/serverNode").at(node);
  };
  EXPECT_EQ(strip("stat").as<ImageNode>()->texture.name, "artText_xf_xinqu.png");
  EXPECT_EQ(strip("server").as<TextNode>()->text, "S7");
  player.tap("panel/Node_Mid/serverNode/changeServer");
  EXPECT_FALSE(player.top().at("panel/node2").visible);
  for (const char* cell : {"panel/myserver", "panel/node1"}) {
    EXPECT_EQ(textAt(player.top(), std::string(cell) + "/Text_2"), "S7") << cell;
    EXPECT_EQ(player.top().at<ImageNode>(std::string(cell) + "/stat").texture.name, "artText_xf_xinqu.png") << cell;
  }
  player.tap("panel/node1/Button_1");
  ASSERT_EQ(player.screen(), kLogin);
  EXPECT_TRUE(strip("stat").visible);
  EXPECT_EQ(strip("stat").as<ImageNode>()->texture.name, "artText_xf_xinqu.png");
  EXPECT_EQ(strip("server").as<TextNode>()->text, "S7");
}

TEST(StartUp, TheTermsStayUntilBothAreAgreedTo) {
  const test::BackKeyOn backKey;
  for (const char* box : {"panel/CheckBox1", "panel/CheckBox2"}) {
    Player player;
    player.preview.open("LOGOUI");
    player.preview.advance(2);
    Node& terms = player.top();
    player.tap(box);
    player.tap("panel/Button_Close");
    player.preview.back();
    for (int second = 0; second < 10; ++second) player.preview.advance(1);
    ASSERT_THAT(player.preview.openLayouts(), ElementsAre(kLogin, "ui/loading/ShuoMing")) << box;
    player.tap(terms.at(box));
    player.tap("panel/Button_Close");
    EXPECT_EQ(player.screen(), "ui/login/callBoard");
  }
}

// Opened by itself, the page closes only once both are agreed to, as it does on the way in.
TEST(StartUp, TheTermsOpenedAloneCloseOnlyOnceAgreed) {
  for (const char* box : {"panel/CheckBox1", "panel/CheckBox2"}) {
    Player player;
    Node& terms = player.preview.open("SHUOMING");
    player.tap(box);
    player.tap("panel/Button_Close");
    ASSERT_THAT(player.preview.openLayouts(), testing::Contains("ui/loading/ShuoMing")) << box;
    player.tap(terms.at(box));
    player.tap(terms.at("panel/Button_Close"));
    EXPECT_THAT(player.preview.openLayouts(), Not(testing::Contains("ui/loading/ShuoMing"))) << box;
  }
}

// No version server answers, so the check finds the version the latest, says so, and goes on: nothing downloads.
TEST(StartUp, AVersionAddressBringsTheUpdateStepInThePlatformsWords) {
  const std::pair<std::string, std::string> cases[] = {{"android", "게임 버전 체크 중.."},
                                                       {"ios", "게임 자원 체크 중.."}};
  for (const auto& [platform, check] : cases) {
    SCOPED_TRACE(platform);
    const test::TempFolder folder;
    data::Tables tables = tablesWith(folder, R"("VersionCodePath": "")",
                                     R"("VersionCodePath": "http://version.example/")", {.platform = platform});
    tables.edit(data::Config_Sys).checkUpdate = 1;
    Player player(tables);
    player.preview.open("LOGIN");
    player.tap(kStart);
    ASSERT_THAT(player.preview.openLayouts(), ElementsAre("ui/update/updateLayerNoPerson"));
    Node& update = player.top();
    EXPECT_EQ(textAt(update, "Text_Check"), check);
    player.preview.advance(0.5);
    player.preview.advance(0.75);
    EXPECT_EQ(textAt(update, "Text_Check"), "최신 버전입니다. 메인 화면으로 이동합시다");
    EXPECT_TRUE(update.at("Text_Check").visible);
    EXPECT_FALSE(update.at("Text_Update").visible || update.at("Text_Percent").visible);
    EXPECT_EQ(update.at<ProgressBarNode>("Image_ProgressBg/LoadingBar").percent, 100);
    EXPECT_EQ(player.nextScreen(), "ui/loading/ConnectingUI");
    player.nextScreen();
    EXPECT_THAT(player.preview.openLayouts(), ElementsAre("ui/loading/LoadingUI"));
  }
}

// The start button checks the version only where the settings give its address and their switch asks for a check.
TEST(StartUp, TheVersionIsCheckedWithAnAddressAndTheSwitchOn) {
  const std::tuple<std::string, int, bool> cases[] = {
      {"http://version.example/", 1, true},
      {"http://version.example/", 0, false},
      {"", 1, false},
  };
  for (const auto& [address, switched, checks] : cases) {
    SCOPED_TRACE(address + " " + std::to_string(switched));
    const test::TempFolder folder;
    data::Tables tables = tablesWith(folder, R"("VersionCodePath": "")", R"("VersionCodePath": ")" + address + R"(")");
    tables.edit(data::Config_Sys).checkUpdate = switched;
    Player player(tables);
    player.preview.open("LOGIN");
    player.tap(kStart);
    EXPECT_EQ(player.screen() == "ui/update/updateLayerNoPerson", checks) << player.screen();
  }
}

// Asked to quit during the update step, by the back key where the settings turn it on, the step asks its set's
// question and waits for the answer: "취소" asks the player to wait and goes on, "확인" quits the game.
TEST(StartUp, QuittingDuringTheUpdateIsAskedAndWaitedFor) {
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {"android", "업데이트 중입니다. 종료하시겠습니까?", "업데이트 중 입니다, 잠시만 기다려 주세요..."},
      {"ios", "로딩 중입니다. 종료하시겠습니까?", "로딩 중이므로 종료하지 마십시오. 잠시만 기다려 주세요...."},
  };
  for (const auto& [platform, question, wait] : cases) {
    SCOPED_TRACE(platform);
    const test::TempFolder folder;
    data::Tables tables = tablesWith(folder, R"("VersionCodePath": "")",
                                     R"("VersionCodePath": "http://version.example/")", {.platform = platform});
    tables.edit(data::Config_Sys).checkUpdate = 1;
    const auto updating = [&](Player& player) {
      player.preview.open("LOGIN");
      player.tap(kStart);
      return player.screen() == "ui/update/updateLayerNoPerson";
    };
    {
      // With the back key off, the key does nothing and the step goes on.
      Player player(tables);
      ASSERT_TRUE(updating(player));
      player.preview.back();
      EXPECT_THAT(player.preview.openLayouts(), ElementsAre("ui/update/updateLayerNoPerson"));
    }
    const test::BackKeyOn backKey(tables);
    Player player(tables);
    ASSERT_TRUE(updating(player));
    player.preview.back();
    ASSERT_EQ(player.screen(), "ui/common/MessageBox");
    EXPECT_EQ(textAt(player.top(), "panel/Desc"), question);
    EXPECT_EQ(player.top().at<ButtonNode>("panel/Button_1").title, "취소");
    EXPECT_EQ(player.top().at<ButtonNode>("panel/Button_2").title, "확인");
    // While the question stands the step waits.
    for (int frame = 0; frame < 30; ++frame) player.preview.advance(0.1);
    EXPECT_THAT(player.preview.openLayouts(), ElementsAre("ui/update/updateLayerNoPerson", "ui/common/MessageBox"));
    player.tap("panel/Button_1");
    ASSERT_THAT(player.preview.openLayouts(), ElementsAre("ui/update/updateLayerNoPerson"));
    Node& update = player.top();
    EXPECT_EQ(textAt(update, "Text_Update"), wait);
    EXPECT_TRUE(update.at("Text_Update").visible);
    EXPECT_EQ(player.nextScreen(), "ui/loading/ConnectingUI");

    // The question put away by the back key, or its close button, is no answer: the step goes on, and is asked again.
    Player quitting(tables);
    ASSERT_TRUE(updating(quitting));
    quitting.preview.back();
    ASSERT_EQ(quitting.screen(), "ui/common/MessageBox");
    quitting.preview.back();
    EXPECT_THAT(quitting.preview.openLayouts(), ElementsAre("ui/update/updateLayerNoPerson"));
    quitting.preview.back();
    ASSERT_EQ(quitting.screen(), "ui/common/MessageBox");
    quitting.tap("panel/Button_Close");
    for (int frame = 0; frame < 12; ++frame) quitting.preview.advance(0.1);
    EXPECT_EQ(textAt(quitting.top(), "Text_Check"), "최신 버전입니다. 메인 화면으로 이동합시다");
    quitting.preview.back();
    ASSERT_EQ(quitting.screen(), "ui/common/MessageBox");
    quitting.tap("panel/Button_2");
    EXPECT_TRUE(quitting.preview.openLayouts().empty());
    EXPECT_TRUE(quitting.preview.finished());
  }
}

TEST(StartUp, SigningUpChecksTheEntriesAndKeepsNoPassword) {
  Player player;
  player.preview.open("LOGIN");
  const auto refusal = [&](std::string_view button) {
    player.tap(button);
    const std::string words = textAt(player.top(), "panel/Desc");
    player.tap("panel/Button_1");
    return words;
  };
  player.tap("panel/Node_Top/switchAccount");
  player.enter("pwField", "secret");
  EXPECT_THAT(player.top().at<TextField>("pwField").shown(), Not(HasSubstr("secret")));
  EXPECT_THAT(refusal("login"), HasSubstr("반드시 입력"));

  player.tap("register");
  player.enter("userField", "sailor");
  EXPECT_THAT(refusal("zhuce"), HasSubstr("반드시 입력"));
  player.enter("pw1Field", "secret");
  player.enter("pw2Field", "secre");
  EXPECT_THAT(refusal("zhuce"), HasSubstr("다시 입력"));
  player.enter("pw2Field", "t");
  player.tap("zhuce");
  ASSERT_THAT(player.preview.openLayouts(), ElementsAre(kLogin, "ui/login/register2"));
  EXPECT_EQ(textAt(player.top(), "user"), "sailor");
  walk(player.preview.stage(), [](Node& node) {
    EXPECT_EQ(node.as<TextField>(), nullptr);
    if (const auto* text = node.as<TextNode>()) {
      EXPECT_THAT(text->text, Not(HasSubstr("secret")));
    }
  });
}

TEST(StartUp, OnlyDevelopersReachTheirTools) {
  const test::TempFolder folder;
  data::Tables tables = tablesWith(folder, R"("showPrint": 0)", R"("showPrint": 0.5)");
  Player player, developer(tables);
  player.preview.open("LOGIN");
  developer.preview.open("LOGIN");
  for (const std::string control : {"Button_3", "Button_5", "Button_2", "citypos", "Button_4"}) {
    player.tap("panel/Node_Top/" + control);
    EXPECT_EQ(player.screen(), kLogin) << control;
    if (control == "Button_2") {
      // The map-item editor waits for its own setting too, which ships off.
      developer.tap("panel/Node_Top/" + control);
      EXPECT_EQ(developer.screen(), kLogin);
      tables.edit(data::Config_Sys).editMapItem = true;
    }
    developer.tap("panel/Node_Top/" + control);
    EXPECT_NE(developer.screen(), kLogin) << control;
    developer.preview.close(developer.top());
  }
  player.tap("panel/Node_Top/Button_Notice");
  developer.tap("panel/Node_Top/Button_Notice");
  EXPECT_EQ(player.screen(), "ui/login/callBoard");
  EXPECT_EQ(developer.screen(), "ui/login/callBoardEditor");
}

}  // namespace
}  // namespace keel::app
