#include "app/filling/start_up.h"

#include <fmt/core.h>

#include "app/connect.h"
#include "app/filling/memory_chart.h"
#include "app/filling/message_box.h"
#include "app/filling/notices.h"
#include "app/placing.h"
#include "data/config/game_data.h"
#include "data/config/settings.h"
#include "data/text/update_texts.h"

namespace keel::app {

using namespace scene;

namespace {

constexpr double kLogoSeconds = 2;
constexpr double kCheckSeconds = 1;
constexpr double kLatestSeconds = 1;
constexpr double kBarSeconds = 1.5;
constexpr double kConnectingSeconds = 0.5;

const data::SystemSettings& settingsOf(Preview& preview) { return preview.tables().load(data::Config_Sys); }

// No server list is fetched, so the one server is the fixed one of the settings. Its name and the marks of the states
// are the list's: the name keeps the template's placeholder wherever it shows, and the mark is the one that the server
// cell's template gives, the new-server mark, in the cells and in the login screen's strip alike.
void showServerMark(Preview& preview, ImageNode& slot) {
  const std::unique_ptr<Node> cell = preview.build("ui/login/changeNode1");
  const auto& mark = cell->at<ImageNode>("stat");
  slot.texture = mark.texture;
  slot.size = mark.size;
  slot.visible = true;
}

void offerDeveloperTools(Preview& preview, Node& login) {
  const data::SystemSettings& settings = settingsOf(preview);
  const bool developer = settings.showPrint > 0;
  Node& top = login.at("panel/Node_Top");
  for (const char* control : {"Button_3", "Button_5", "Button_2", "citypos", "Button_4"})
    top.at(control).visible = developer;
  if (developer && settings.editCallBoard)
    whenTapped(top.at("Button_Notice"), [&preview] { preview.open("CALLBOARDEDITOR"); });
  if (settings.showMemory) chartMemory(preview, login, {20, 45}, 0.5);
}

void showLogo(ImageNode& slot, Size size) { showPicture(slot, "needLoad/game_logo.png", size); }

// The version is checked where the settings give its address and their switch asks for a check.
bool checksVersion(data::Tables& tables) {
  const data::SystemSettings& settings = tables.load(data::Config_Sys);
  return !settings.VersionCodePath.empty() && settings.checkUpdate != 0;
}

/// The terms' close button goes on only once both boxes are ticked; until then it says so and the terms stay.
void goesOnOnceAgreed(Preview& preview, Node& terms, const std::function<void()>& agreed) {
  whenTapped(terms.at("panel/Button_Close"), [&preview, &terms, agreed] {
    if (terms.at<CheckBoxNode>("panel/CheckBox1").selected && terms.at<CheckBoxNode>("panel/CheckBox2").selected) {
      agreed();
    } else {
      showToast(preview, "두 항목에 모두 동의해 주세요");
    }
  });
}

void askForConsent(Preview& preview) {
  preview.openFilled("SHUOMING", [](Preview& owner, Node& terms) {
    goesOnOnceAgreed(owner, terms, [&owner, &terms] { owner.replace(terms, "CALLBOARD"); });
  });
}

/// Fills a bar from empty, with the percentage in a text, and then goes on.
void runBar(Preview& preview, ProgressBarNode& bar, TextNode& percentage, std::function<void()> then) {
  const auto show = [&bar, &percentage](double percent) {
    bar.percent = std::min(100.0, percent);
    percentage.setText(fmt::format("{:.0f}%", bar.percent));
  };
  show(0);
  preview.everyFrame(bar, [&bar, show](double seconds) { show(bar.percent + 100 * seconds / kBarSeconds); });
  preview.after(bar, kBarSeconds, std::move(then));
}

void enterGame(Preview& preview, Node& from) {
  Node& overlay = preview.open("CONNECTINGUI", preview.tables().load(data::Config_GameData).lZorder.connecting);
  preview.after(overlay, kConnectingSeconds, [&preview, &from, &overlay] {
    preview.replace(from, "LOADING");
    preview.close(overlay);
  });
}

}  // namespace

std::vector<std::string> startUpScreens(data::Tables& tables) {
  std::vector<std::string> screens{
      "LOGOUI",      "LOGIN", "SHUOMING", "CALLBOARD", "ui/login/register", "ui/login/register1", "ui/login/register2",
      "CHANGESERVER"};
  if (checksVersion(tables)) screens.emplace_back("UPDATELAYERNOPERSON");
  screens.insert(screens.end(), {"CONNECTINGUI", "LOADING", "MODIFYNAME", "MAINUI"});
  return screens;
}

void closeTermsOnceAgreed(Preview& preview, Node& terms) {
  goesOnOnceAgreed(preview, terms, [&preview, &terms] { preview.close(terms); });
}

void runLogo(Preview& preview, Node& logo) {
  showLogo(logo.at<ImageNode>("Image_1"), {300, 80});
  const auto goOn = [&preview, &logo] {
    preview.replace(logo, "LOGIN");
    askForConsent(preview);
  };
  preview.after(logo, kLogoSeconds, goOn);
}

void fillLogin(Preview& preview, Node& login) {
  offerDeveloperTools(preview, login);
  showLogo(login.at<ImageNode>("panel/Node_Mid/Image_Logo"), {450, 120});
  showServerMark(preview, login.at<ImageNode>("panel/Node_Mid/serverNode/stat"));
  // The one server is the player's: it goes by its tag, the name that players of every server see it by.
  login.at<TextNode>("panel/Node_Mid/serverNode/server").setText(preview.sample().player.serverTag);
  // The one sound button stands for both channels of the settings page: it shows the sound on, its normal face, while
  // either plays, and a tap silences both, or turns both on.
  auto& sound = login.at<ButtonNode>("panel/Node_Top/Button_Sound");
  sound.lit = !preview.sample().settings.soundOn();
  whenTapped(sound, [&preview, &sound] {
    Sample::Settings& settings = preview.sample().settings;
    settings.musicOn = settings.effectsOn = !settings.soundOn();
    sound.lit = !settings.soundOn();
  });
}

void openBattleStaging(Preview& preview, Node&) {
  preview.open(settingsOf(preview).editArmy ? "EDITARMYUI" : "CREATORMAP");
}

void listFixedServer(Preview& preview, Node& choice) {
  for (const auto& cell : choice.at("panel").children()) {
    if (!cell->as<NestedLayout>()) continue;
    const bool taken = cell->name == "myserver" || cell->name == "node1";
    cell->at<ButtonNode>("Button_1").enabled = cell->at("stat").visible = cell->at("select").visible = taken;
    // A cell without a server stands for nothing: it goes, and the grid shows the group's servers alone.
    cell->visible = taken;
    // The fixed server goes by its tag, as the login's strip names it.
    if (taken) cell->at<TextNode>("Text_2").setText(preview.sample().player.serverTag);
  }
}

void startGame(Preview& preview, Node& login) {
  if (checksVersion(preview.tables())) {
    preview.replace(login, "UPDATELAYERNOPERSON");
  } else {
    enterGame(preview, login);
  }
}

namespace {

/// How far the update step has gone, in seconds that pass while no question about quitting stands.
struct UpdateStep {
  double seconds = 0;
  const Node* question = nullptr;  ///< The root of the box that asks whether to quit, while it may stand.
  std::uint64_t questionSerial = 0;
  bool latest = false;
  bool done = false;

  /// Whether the question still stands: it goes by an answer, its close button or the back key alike.
  bool asking(Preview& preview) {
    const Node* open = question ? preview.findOpen("ui/common/MessageBox") : nullptr;
    if (open && open == question && open->serial() == questionSerial) return true;
    question = nullptr;
    return false;
  }
};

// Asked to quit, the step asks its set's question in the step's own words and waits for the answer: "취소" asks the
// player to wait, on the status line, and the step goes on; "확인" quits the game.
void askToQuit(Preview& preview, Node& update, const std::shared_ptr<UpdateStep>& step) {
  if (step->done || step->asking(preview)) return;
  data::Tables& tables = preview.tables();
  const data::UpdateTexts& words = tables.load(data::Config_LanguageForUpdate).strUpdate;
  const data::UpdateStatusTexts& set = words.status(tables.edition());
  const auto row = std::make_shared<data::DialogRow>(
      data::DialogRow{.key = {}, .title = "", .desc = set.exit, .btn1Text = words.cancel, .btn2Text = words.confirm});
  const Message message{.key = {}, .values = {}, .onAnswer = [&preview, &update, step, wait = set.wait](int button) {
                          if (button == 2) {
                            step->done = true;
                            preview.close(update);
                            return;
                          }
                          auto& status = update.at<TextNode>("Text_Update");
                          status.setText(wait);
                          status.visible = true;
                        }};
  const int zOrder = tables.load(data::Config_GameData).lZorder.messageBox;
  const Node& box =
      preview.open("MESSAGEBOX", zOrder, Preview::Touches::Blocked,
                   [row, message](Preview& owner, Node& shown) { fillMessageBox(owner, shown, *row, message); });
  step->question = &box;
  step->questionSerial = box.serial();
}

}  // namespace

// No version server answers, so the check finds nothing new: the check line says that the version is the latest, over
// a full bar, and the road goes on. Nothing downloads, so the download's status and percentage, its notices and the
// prompt on mobile data, with the size that the server would name, do not show. The back key asks whether to quit.
void runUpdate(Preview& preview, Node& update) {
  data::Tables& tables = preview.tables();
  const data::UpdateTexts& words = tables.load(data::Config_LanguageForUpdate).strUpdate;
  auto& bar = update.at<ProgressBarNode>("Image_ProgressBg/LoadingBar");
  auto& check = update.at<TextNode>("Text_Check");
  bar.percent = 0;
  check.setText(words.status(tables.edition()).check);
  update.at("Text_Update").visible = update.at("Text_Percent").visible = false;

  const auto step = std::make_shared<UpdateStep>();
  preview.everyFrame(update, [&preview, &update, &bar, &check, step, latest = words.entry](double seconds) {
    if (step->done || step->asking(preview)) return;
    step->seconds += seconds;
    if (!step->latest && step->seconds >= kCheckSeconds) {
      step->latest = true;
      bar.percent = 100;
      check.setText(latest);
    } else if (step->latest && step->seconds >= kCheckSeconds + kLatestSeconds) {
      step->done = true;
      enterGame(preview, update);
    }
  });
  preview.onBack(update, [&preview, &update, step] { askToQuit(preview, update, step); });
}

void runLoading(Preview& preview, Node& loading) {
  // The picture spans the screen and swallows taps, which beside a bare node would close it.
  auto& picture = loading.at<ImageNode>("Logo");
  showPicture(picture, "needLoad/loading.jpg", kDesignSize);
  picture.touch = true;
  const auto& tips = preview.tables().load(data::Config_BroadTips);
  // The first tip stands above the bar and the next beside the picture, as its description; with one tip, the
  // picture has none.
  auto tip = tips.begin();
  if (tip != tips.end()) loading.at<TextNode>("Panel_1/Text_1").setText((tip++)->con);
  loading.at<TextNode>("Logo/desc").setText(tip != tips.end() ? tip->con : "");
  runBar(preview, loading.at<ProgressBarNode>("Panel_1/LoadingBar_1"), loading.at<TextNode>("Panel_1/Text_12"),
         [&preview, &loading] {
           preview.replace(loading, "MAINUI");
           // Only an admiral without a name is asked for one.
           if (!preview.sample().player.named) preview.open("MODIFYNAME");
         });
}

}  // namespace keel::app
