// The main screen, its status bar and its menu, and the nodes that screens share.

#include <fmt/core.h>

#include <algorithm>

#include "app/connect.h"
#include "app/filling/message_box.h"
#include "app/filling/notices.h"
#include "app/filling/rewards.h"
#include "app/preview.h"
#include "app/sample.h"
#include "app/wiring/shared.h"
#include "data/config/game_data.h"
#include "data/config/image_paths.h"
#include "data/config/settings.h"
#include "data/economy/quests.h"
#include "data/text/named_dialogs.h"
#include "data/text/placeholders.h"
#include "platform/scene/widgets.h"

namespace keel::app {
namespace {

/// A tap shows something from the tables.
Wire tapShows(std::string_view node, void (*show)(Preview&)) {
  return onTap(node, runs([show](Preview& preview, scene::Node&) { show(preview); }));
}

/// The sample player's money (silver), food and gold, under a bar's paths of the three values. The bar follows them
/// while it stands, so that what a screen spends or pays shows at once.
void showPurse(Preview& preview, scene::Node& bar, const std::string& money, const std::string& food,
               const std::string& gold) {
  const auto show = [&preview, &money = bar.at<scene::TextNode>(money), &food = bar.at<scene::TextNode>(food),
                     &gold = bar.at<scene::TextNode>(gold)](double) {
    const Sample::Player& player = preview.sample().player;
    bool changed = false;
    for (const auto& [text, amount] : {std::pair{&money, player.silver}, {&food, player.food}, {&gold, player.gold}}) {
      const std::string shown = std::to_string(amount);
      if (text->text == shown) continue;
      text->setText(shown);
      changed = true;
    }
    return changed;
  };
  show(0);
  preview.watch(bar, show);
}

/// The sample player's standing on the status bar: portrait, name, level, experience in the level and the world level's
/// bonus.
void showStanding(Preview& preview, scene::Node& bar) {
  const Sample::Player& player = preview.sample().player;
  auto& head = bar.at<scene::ImageNode>("node_top/Image_HeadIcon");
  showPlayersHead(preview, head, head.size.value_or(scene::Size{80, 80}));
  showPurse(preview, bar, "node_top/lbl_money", "node_top/lbl_food", "node_top/lbl_gold");
  bar.at<scene::TextNode>("node_top/lbl_name").setText(player.name);
  bar.at<scene::TextNode>("node_top/Text_Level").setText(std::to_string(player.level));
  // The experience needed for the next level is that level's; at the last level there is none to fill toward: the
  // figure reads the experience gained, over a full bar.
  if (const auto progress = levelProgress(preview)) {
    bar.at<scene::TextNode>("node_top/Text_1").setText(fmt::format("{}/{}", progress->gained, progress->needed));
    bar.at<scene::ProgressBarNode>("node_top/LoadingBar_Exp").percent = progress->percent();
  } else {
    bar.at<scene::TextNode>("node_top/Text_1").setText(std::to_string(player.levelExp));
    bar.at<scene::ProgressBarNode>("node_top/LoadingBar_Exp").percent = 100;
  }
  showExperienceBonus(preview, bar.at("node_top/expBuff"));
  showVipAndPower(preview, bar.at("node_top"));
}

/// The food's plus button leads to the bank, where bread is bought; with none left, it says so first.
void offerBread(Preview& preview) {
  if (preview.sample().player.food > 0) return openBank(preview);
  showMessage(preview, {data::dialogs::kOutOfFood, {}, [&preview](int button) {
                          if (button == 2) openBank(preview);
                        }});
}

/// A tap opens a screen, unless that screen is the topmost one already, which holds the button. The screen of a
/// feature opens from the feature's level.
Wire opensElsewhere(std::string_view button, std::string_view screen, std::string_view feature = {}) {
  return onTap(button, runs([screen = std::string(screen), feature = std::string(feature)](Preview& preview, scene::Node&) {
                 const std::vector<std::string> open = preview.openLayouts();
                 if (!open.empty() && open.back() == preview.layoutOf(screen)) return;
                 openFeature(preview, screen, feature);
               }));
}

/// A button that leads to recharge goes while recharge is not offered.
Wire goesWithRecharge(std::string_view button) {
  return runs([path = std::string(button)](Preview& preview, scene::Node& root) {
    if (!rechargeOffered(preview)) root.at(path).visible = false;
  });
}

// The plus buttons of the feature screens' bar lead where those of the main status bar do; this bar numbers them from
// the right.
const Wiring topBar = wiring("ui/common/NodeTop").of({
    runs([](Preview& preview, scene::Node& bar) {
      showPurse(preview, bar, "bg_top/Image_money_bg/lbl_money", "bg_top/Image_food_bg/lbl_food",
                "bg_top/Image_gold_bg/lbl_gold");
    }),
    opensElsewhere("bg_top/Image_gold_bg/b1", "VIPANDPAY"),
    goesWithRecharge("bg_top/Image_gold_bg/b1"),
    tapShows("bg_top/Image_food_bg/b2", offerBread),
    opensElsewhere("bg_top/Image_money_bg/b3", "FUKUUI", "bank"),
});

// The name, level, experience, bonus, power and the chat's back only show; the bar takes the touches that land on it.
const Wiring statusBar = wiring("ui/common/CommonBack").of({
    runs(showStanding),
    unanswered("node_top", "the bar keeps the touches that land on it from the screen beneath"),
    opens("node_top/Image_HeadIcon", "PLAYERINFOUI"),
    madeTouchable("node_top/Image_HeadIcon", "the player's portrait opens the player's profile"),
    leadsToRecharge("node_top/Button_Vip"),
    tapShows("node_top/b1", openBank),
    tapShows("node_top/b2", offerBread),
    leadsToRecharge("node_top/b3"),
    opens("node_top/Button_Advice", "SHOWCOUNTRYWARINFO"),
    opens("node_top/Button_MapMini", "NODEWORLDMAPMINI"),
    opensChat("Button_LiaoTian"),
    unanswered("Button_Change", "the switch is hidden but on the main screen, which gives it its tap"),
    holds("Node_chat", "ui/home/chatNodeConcent").scale(0.7).at(-4, -78),
});

/// A feature's button of the menu opens its screen from the open level of its feature (mostly the one whose key shares
/// the button's word); below it, a tap says at which level the feature opens, and opens nothing.
Wire opensFromLevel(std::string_view button, std::string_view screen, std::string_view feature) {
  return runs([path = std::string(button), screen = std::string(screen), feature = std::string(feature)](
                  Preview& preview, scene::Node& root) {
    whenTapped(root.at(path), [&preview, screen, feature] { openFeature(preview, screen, feature); });
  });
}

const Wiring menu = wiring("ui/common/CommonMenu").of({
    opens("Button_Hero", "HEROUI"),
    opens("Button_Bag", "BAGUI"),
    opens("Button_Shoufu", "MISSIONUI"),
    // The bubble names the current story quest and opens the guide of the story quests.
    runs([](Preview& preview, scene::Node& menu) { showCurrentStoryQuest(preview, menu.at("Button_Shoufu/Image_des")); }),
    opens("Button_Shoufu/Image_des", "MISSIONGUIDEUI"),
    opensFromLevel("Button_Mail", "MAIL", "mail"),
    opensFromLevel("Button_Mall", "SHOPUI", "shop"),
    opensFromLevel("Button_Event", "LAYERCARTOON", "event"),
    opensGuild("Button_Juntuan"),
    opens("Button_Season", "SEASON"),
    opensFromLevel("Button_Practice", "PLAYERSYS", "heroPractice"),
    opens("Button_Jiuguan", "QUBLICHOUSEUI"),
    opensFromLevel("Button_Chengzhan", "FACTIONINFO", "factionWar"),
    opensFromLevel("Button_Business", "BUSINESSROUTEUI", "buttonBusiness"),
    opensFromLevel("Button_Activity", "ACTIVITYUI", "activity"),
    opensFromLevel("Button_Rank", "MAINRANK", "mainRank"),
    foldsMenu("", false),
    // Folded or not is the menu's view: the last of the two taps is made again when it is filled again.
    onTap("Button_Fold", foldsMenu("", true), chosen("Button_Fold")),
    onTap("Button_Unfold", foldsMenu("", false), chosen("Button_Unfold")),
    // In the template the campaign button lies on the mail button.
    moves("Button_Chengzhan", -419, 140),
    // One switch changes the scene, the status bar's: the menu's is given no look, so it draws nothing and offers no
    // area to tap.
    unanswered("Button_Change", "the menu's switch has no look and so no area to tap; the status bar's switch takes the taps"),
});

/// The switch wears the look that the image paths give it for the scene on show: the first over the map, the second
/// over the harbour.
void faceSwitch(Preview& preview, scene::Node& root) {
  const auto& faces = preview.tables().load(data::Config_UIPath).commonBack.button[root.at("map").visible ? 0 : 1];
  auto& button = root.at<scene::ButtonNode>("status/Button_Change");
  button.normal = {faces.normal};
  button.pressed = {faces.pressed};
  button.disabled = {faces.disabled};
}

constexpr std::string_view kMapShown = "map shown";

/// The harbour or the world map, whichever the switch has put on show: the screen's view, which a filling keeps.
void showScene(Preview& preview, scene::Node& root, bool map) {
  preview.view(root)[std::string(kMapShown)] = map ? 1 : 0;
  root.at("harbour").visible = !map;
  root.at("map").visible = map;
  faceSwitch(preview, root);
}

void switchScene(Preview& preview, scene::Node& root) { showScene(preview, root, !root.at("map").visible); }

/// The switch itself opens at its own level; below it, it says so and the scene stays.
void switchSceneFromLevel(Preview& preview, scene::Node& root) {
  if (featureReached(preview, "buttonChange")) switchScene(preview, root);
}

void showSceneOfView(Preview& preview, scene::Node& root) {
  const Preview::View& view = preview.view(root);
  if (const auto kept = view.find(kMapShown); kept != view.end() && kept->second != 0) showScene(preview, root, true);
}

/// The unfolded menu reaches across the chat strip, which therefore shows only while the menu is folded.
Wire foldsMenuForChat(bool folded) {
  return group({foldsMenu("menu/", folded), each({"Image_kongbai", "Node_chat", "Button_LiaoTian"}, (folded ? shows : hides)("status/#"))});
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
    hides("map"),
    shows("status/Button_Change"),
    runs(faceSwitch),
    onTap("status/Button_Change", runs(switchSceneFromLevel)),
    runs(showSceneOfView),
    foldsMenuForChat(false),
    onTap("menu/Button_Fold", foldsMenuForChat(true), chosen("menu/Button_Fold")),
    onTap("menu/Button_Unfold", foldsMenuForChat(false), chosen("menu/Button_Unfold")),
});

// Heads whose templates lay one line over another.

const Wiring headWithHitPoints =
    wiring("ui/common/CharHeadNode").of({showsViewedCaptain(fillCardHead), hides("Node_Head/Text_Name")});
const Wiring captainCell = wiring("ui/common/ItemIcon1").of({showsViewedCaptain(fillCaptainCell), hides("icon/Text_Name")});
const Wiring bareHead = wiring("ui/common/CharHeadNode4").of({
    showsViewedCaptain(fillFullHead),
    hides("TxtName"),
    hides("zhenwang"),
    unanswered("Quality", "the head keeps the taps on its frame; no screen lists this head"),
});

// The captain card keeps the taps on its portrait and its frame from what lies beneath it, and opens nothing. By
// itself it shows the captain on view; nested, it is the screen's to fill, as the fortress fills its gate captains
// from its gates' table.
const Wiring captainCard = wiring("ui/common/IconHero").of({
    runs([](Preview& preview, scene::Node& card) {
      if (card.as<scene::NestedLayout>()) return;
      const Sample::Captain& viewed = preview.sample().viewedCaptain();
      if (const data::Hero* captain = preview.tables().load(data::Config_Hero).find(viewed.id)) {
        fillPortraitCard(preview, card, *captain, heldAs(viewed));
      }
    }),
    unanswered("layout", "the card's portrait keeps the taps on it from what lies beneath"),
    unanswered("bg", "the card's frame keeps the taps on it from what lies beneath"),
});

}  // namespace

void showWorldMap(Preview& preview, scene::Node& mainScreen) {
  if (!mainScreen.at("map").visible) switchScene(preview, mainScreen);
}

bool goToWorldMap(Preview& preview) {
  if (!featureReached(preview, "buttonChange")) return false;
  preview.openFilled("ui/worldMapUI/WorldMapUI", showWorldMap);
  return true;
}

}  // namespace keel::app
