// The status bar and the menu of the main screens, and the nodes that screens share.

#include "app/filling/message_box.h"
#include "app/filling/notices.h"
#include "app/filling/rewards.h"
#include "data/economy/quests.h"
#include "data/text/language.h"
#include "data/text/placeholders.h"

namespace keel::app {
namespace {

/// A tap shows something from the tables.
Wire tapShows(std::string_view node, void (*show)(Preview&)) {
  return onTap(node, runs([show](Preview& preview, scene::Node&) { show(preview); }));
}

void tellExperienceBonus(Preview& preview) {
  showToast(preview, data::fillParam(textOf(preview.tables().load(data::Config_Language), "expBuffText"), "10"));
}

void announceHint(Preview& preview) { announce(preview, *preview.tables().load(data::Config_Tips).begin()); }

void offerBread(Preview& preview) {
  constexpr int kOutOfBread = 11;
  showMessage(preview, {kOutOfBread, {}, [&preview](int button) {
                          if (button == 2) preview.open("FUKUUI");
                        }});
}

void payQuestReward(Preview& preview) { showRewards(preview, *preview.tables().load(data::Config_Achieve).begin()->acqItems); }

const Wiring statusBar = wiring("ui/common/CommonBack").of({
    opens("node_top/Image_HeadIcon", "PLAYERINFOUI"),
    opens("node_top/lbl_name", "MODIFYNAME"),
    opens("node_top/Text_Level", "CITYOPENPROMPT"),
    opens("node_top/LoadingBar_Exp", "LEVELUP"),
    opens("node_top/Image_30", "BATPOWERUP"),
    opens("node_top/Button_Vip", "VIPANDPAY"),
    opens("node_top/b1", "FUKUUI"),
    tapShows("node_top/b2", offerBread),
    opens("node_top/b3", "VIPANDPAY"),
    tapShows("node_top/expBuff", tellExperienceBonus),
    opens("node_top/Button_Advice", "SHOWCOUNTRYWARINFO"),
    opens("node_top/Button_MapMini", "NODEWORLDMAPMINI"),
    opens("Button_LiaoTian", "CHATNODE"),
    tapShows("Image_kongbai", announceHint),
});

struct Feature {
  std::string_view button;
  std::string_view screen;
};

/// The features that the template hides, and that folding the menu puts away.
constexpr Feature kLaterFeatures[] = {
    {"Button_Mail", "MAIL"},
    {"Button_Mall", "SHOPUI"},
    {"Button_Event", "LAYERCARTOON"},
    {"Button_Juntuan", "PALACE"},
    {"Button_Season", "SEASON"},
    {"Button_Practice", "PLAYERSYS"},
    {"Button_Jiuguan", "QUBLICHOUSEUI"},
    {"Button_Chengzhan", "FACTIONINFO"},
    {"Button_Business", "BUSINESSROUTEUI"},
    {"Button_Activity", "ACTIVITYUI"},
    {"Button_Rank", "MAINRANK"},
};

Wire unfolded(bool open) {
  return runs([open](Preview&, scene::Node& menu) {
    for (const Feature& feature : kLaterFeatures) menu.at(feature.button).visible = open;
    menu.at("Button_Fold").visible = open;
    menu.at("Button_Unfold").visible = !open;
  });
}

std::vector<Wire> menuWires() {
  std::vector<Wire> wires{
      opens("Button_Hero", "HEROUI"),
      opens("Button_Bag", "BAGUI"),
      opens("Button_Shoufu", "MISSIONUI"),
      tapShows("Button_Shoufu/Image_des", payQuestReward),
      unfolded(true),
      onTap("Button_Fold", unfolded(false)),
      onTap("Button_Unfold", unfolded(true)),
      // In the template the campaign button lies on the mail button.
      runs([](Preview&, scene::Node& menu) { menu.at("Button_Chengzhan").position.y = menu.at("Button_Rank").position.y; }),
  };
  for (const Feature& feature : kLaterFeatures) wires.push_back(opens(feature.button, feature.screen));
  return wires;
}

const Wiring menu = wiring("ui/common/CommonMenu").of(menuWires());

// Heads whose templates lay one line over another.

const Wiring headWithHitPoints = wiring("ui/common/CharHeadNode").of({hides("Node_Head/Text_Name")});
const Wiring captainCell = wiring("ui/common/ItemIcon1").of({hides("icon/Text_Name")});
const Wiring bareHead = wiring("ui/common/CharHeadNode4").of({hides("TxtName"), hides("zhenwang")});

}  // namespace
}  // namespace keel::app
