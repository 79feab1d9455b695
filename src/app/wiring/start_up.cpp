// From the logo to the main screen.

#include "app/filling/start_up.h"

#include "app/connect.h"
#include "app/filling/account.h"
#include "data/config/image_paths.h"
#include "data/config/settings.h"

namespace keel::app {
namespace {

using namespace scene;

const data::SystemSettings& settingsOf(Preview& preview) { return preview.tables().load(data::Config_Sys); }

/// No server list is fetched, so the one server is the fixed one of the settings.
std::string serverName(Preview& preview) { return "서버 " + std::to_string(settingsOf(preview).serverId); }

const Wiring logo = wiring("ui/logo/LogoUI").of({
    hides("node1/Text_1/Text_4"),
    hides("node1/Text_1_Copy"),
    runs(runLogo),
});

// Login.

void offerDeveloperTools(Preview& preview, Node& login) {
  const data::SystemSettings& settings = settingsOf(preview);
  const bool developer = settings.showPrint > 0;
  Node& top = login.at("panel/Node_Top");
  for (const char* control : {"Button_3", "Button_5", "Button_2", "citypos", "Button_4"}) top.at(control).visible = developer;
  if (developer && settings.editCallBoard) whenTapped(top.at("Button_Notice"), [&preview] { preview.open("CALLBOARDEDITOR"); });
  if (settings.showMemory) {
    Node& chart = login.add(preview.build("ui/common/CheckMemory"));
    chart.position = {20, 45};
    chart.scale = {0.5, 0.5};
  }
}

const Wiring login = wiring("ui/login/LoginUI").of({
    shows("panel/Image_1"),
    shows("panel/Text_2"),
    shows("panel/Node_Top/Button_Notice"),
    opens("panel/Node_Top/Button_Notice", "CALLBOARD"),
    opens("panel/Node_Top/switchAccount", "ui/login/register"),
    opens("panel/Node_Mid/serverNode/changeServer", "CHANGESERVER"),
    onTap("panel/Node_Mid/Button_1", runs(startGame)),
    opens("panel/Node_Top/Button_3", "EDITARMYUI"),
    opens("panel/Node_Top/Button_5", "ADJUSTSKILANI"),
    opens("panel/Node_Top/Button_2", "ui/login/register3"),
    opens("panel/Node_Top/citypos", "CREATORMAP"),
    opens("panel/Node_Top/Button_4", "FILELIST"),
    runs(offerDeveloperTools),
    runs([](Preview& preview, Node& root) {
      showLogo(root.at<ImageNode>("panel/Node_Mid/Image_Logo"), {450, 120});
      root.at<TextNode>("panel/Node_Mid/serverNode/server").setText(serverName(preview));
      auto& sound = root.at<ButtonNode>("panel/Node_Top/Button_Sound");
      whenTapped(sound, [&sound] { sound.lit = !sound.lit; });
    }),
});

// No announcements are fetched, and the board says so.
const Wiring announcements = wiring("ui/login/callBoard").of({
    holds("panel/Image_tab_bg", "ui/login/loginTab").named("tab").at(16, 450),
    tabs({tab("panel/Image_tab_bg/tab/Button_1")}),
    says("panel/Image_tab_bg/tab/Button_1/tabName", "공지"),
    runs([](Preview&, Node& root) {
      const NodeRecord top{.position = {400, 420}, .anchor = {0.5, 1}};
      root.at("panel/scrollView").add(std::make_unique<TextNode>(top, TextRecord{.text = "미리보기에는 공지사항이 없습니다.", .fontSize = 24}));
    }),
    closes("panel/Button_1"),
});

const Wiring account = wiring("ui/login/register").of({
    hides("pw11"),
    runs(fillAccountPopup),
    closes("guest"),
    closes("back"),
    goesTo("register", "ui/login/register1"),
});

const Wiring signUp = wiring("ui/login/register1").of({runs(fillSignUpPopup), goesTo("back", "ui/login/register")});

const Wiring signedUp = wiring("ui/login/register2").of({closes("login"), closes("back")});

void listFixedServer(Preview& preview, Node& root) {
  root.at<ButtonNode>("panel/bg/group/button").title = "전체";
  for (const auto& cell : root.at("panel").children()) {
    if (!cell->as<NestedLayout>()) continue;
    const bool taken = cell->name == "myserver" || cell->name == "node1";
    cell->at<ButtonNode>("Button_1").enabled = cell->at("stat").visible = cell->at("select").visible = taken;
    if (taken) cell->at<TextNode>("Text_2").setText(serverName(preview));
  }
}

const Wiring serverChoice = wiring("ui/login/changeserver").of({
    holds("panel/bg", "ui/login/changeNode2").named("group").at(15, 318),
    tabs({tab("panel/bg/group/button")}),
    runs(listFixedServer),
    closes("panel/myserver/Button_1"),
    closes("panel/node1/Button_1"),
});

// Entering the game.

const Wiring update = wiring("ui/update/updateLayerNoPerson").of({runs(runUpdate)});

const Wiring connecting = wiring("ui/loading/ConnectingUI").of({says("panel/Txt", "접속 중...")});

const Wiring loading = wiring("ui/loading/LoadingUI").of({runs(runLoading)});

const Wiring battleLoading = wiring("ui/loading/BattleLoading").of({says("panel/Text_1", "전투 준비 중...")});

// The main screen.

void switchScene(Preview& preview, Node& root) {
  std::swap(root.at("harbour").visible, root.at("map").visible);
  const auto& faces = preview.tables().load(data::Config_UIPath).commonBack.button[root.at("map").visible ? 0 : 1];
  auto& button = root.at<ButtonNode>("status/Button_Change");
  button.normal = {faces.normal};
  button.pressed = {faces.pressed};
}

/// The unfolded menu reaches across the chat strip, which therefore shows only while the menu is folded.
void shareRoomWithChat(Preview&, Node& root) {
  const auto showChat = [&root] {
    const bool folded = root.at("menu/Button_Unfold").visible;
    for (const char* part : {"Image_kongbai", "Node_chat", "Button_LiaoTian"}) root.at("status").at(part).visible = folded;
  };
  showChat();
  for (Node* button : {&root.at("menu/Button_Fold"), &root.at("menu/Button_Unfold")}) {
    whenTapped(*button, [fold = button->onTap, showChat] {
      fold();
      showChat();
    });
  }
}

// The main overlay is the game's own. In its place the status bar and the menu stand over the harbour or the world map.
const Wiring mainScreen = standIn("ui/worldMapUI/WorldMapUI").of({
    holds("", "homeStyle/HomeStyle1").named("harbour"),
    holds("", "worldMap/WorldMap").named("map"),
    holds("", "ui/common/CommonBack").named("status"),
    holds("", "ui/common/CommonMenu").named("menu").at(472, 0),
    // The menu's upper row would cover the lowest cabins: one button fills the gap below, the rest go under the bar.
    moves("menu/Button_Business", -19, 50),
    moves("menu/Button_Chengzhan", 386, 664),
    moves("menu/Button_Activity", 470, 664),
    moves("menu/Button_Rank", 554, 664),
    says("status/node_top/expBuff/txt", "+10%"),
    hides("map"),
    shows("status/Button_Change"),
    onTap("status/Button_Change", runs(switchScene)),
    runs(shareRoomWithChat),
});

}  // namespace
}  // namespace keel::app
