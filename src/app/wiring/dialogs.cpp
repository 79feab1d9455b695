// The dialogs and prompts that show over any screen. Those that are filled from tables show a sample when opened by name.

#include "app/filling/message_box.h"
#include "app/filling/naming.h"
#include "app/filling/notices.h"
#include "app/filling/rewards.h"
#include "data/config/items.h"
#include "data/config/player_levels.h"
#include "data/economy/sign_in.h"
#include "data/text/language.h"

namespace keel::app {
namespace {

using scene::Node;

constexpr int kConnectionFailed = 2;  ///< The dialog with a countdown.

data::Reward sampleItem(Preview& preview) {
  return {data::RewardType::Item, preview.tables().load(data::Config_Item).begin()->id, 10};
}

Rewards firstDayGifts(Preview& preview) { return *preview.tables().load(data::Config_SevenLogin).at(1).reward; }

Rewards levelUpGifts(Preview& preview) { return *preview.tables().load(data::Config_PlayerExp).at(2).rewardStr; }

const Wiring messageBox = wiring("ui/common/MessageBox").of({
    runs([](Preview& preview, Node& box) { fillMessageBox(preview, box, {kConnectionFailed}); }),
});

const Wiring namingDialog = wiring("ui/common/ModifyName").of({runs(fillNamingDialog)});

// Notices.

const Wiring toast = wiring("ui/common/FloatMessage").of({
    runs([](Preview& preview, Node& root) { fillToast(preview, root, textOf(preview.tables().load(data::Config_Language), "wmsj")); }),
});

const Wiring gain = wiring("ui/common/FloatItem").of({
    runs([](Preview& preview, Node& root) { fillGain(preview, root, sampleItem(preview)); }),
});

const Wiring announcementStrip = wiring("ui/common/horseLamp").of({runs(fillStripWithHints)});

// Items and rewards.

// A slot that a screen nests is that screen's to fill.
const Wiring slot = wiring("ui/common/Icon").of({
    runs([](Preview& preview, Node& root) {
      if (!root.as<scene::NestedLayout>()) fillSlot(preview, root, sampleItem(preview));
    }),
});

const Wiring itemInfo = wiring("ui/common/ItemInfoSimple").of({
    runs([](Preview& preview, Node& box) { fillItemInfo(preview, box, sampleItem(preview)); }),
});

const Wiring trainingItem = wiring("ui/common/ItemInfo").of({
    rows("Image_150", "ui/common/HeroHeadSimple2", 4).columns(4).cell(125, 220),
});

const Wiring rewards = wiring("ui/common/AcquireItems").of({
    runs([](Preview& preview, Node& popup) { fillRewardPopup(preview, popup, firstDayGifts(preview)); }),
});

const Wiring firstClearRewards = wiring("ui/common/AcquireItemsFirstPass").of({
    runs([](Preview& preview, Node& popup) { fillFirstClearPopup(preview, popup, firstDayGifts(preview), levelUpGifts(preview)); }),
    closes(""),
    closes("panel"),
});

const Wiring fewRewards = wiring("ui/common/AcquireItemsSimple").of({
    runs([](Preview& preview, Node& popup) { fillRewardArea(preview, popup.at("panel/Image_34"), levelUpGifts(preview)); }),
    closes(""),
    closes("panel"),
    closes("panel/Image_34/slots"),
});

const Wiring chestContents = wiring("ui/common/RewardBox").of({
    runs([](Preview& preview, Node& box) { fillRewardArea(preview, box.at("Image_Content"), firstDayGifts(preview)); }),
});

const Wiring captainAcquired = wiring("ui/common/AcquireHero").of({
    closes("Image_bg"),
    opens("Node_info/skillbg", "SHOWSKILLINFO"),
    opens("Node_info/job_bg", "ui/common/ShowInfo"),
});

// Growth.

const Wiring levelUp = wiring("ui/common/LevelUp").of({goesTo("panel/Button_Get", "ACQUIREITEMSSIMPLE")});
const Wiring powerUp = wiring("ui/common/BatPowerUp").of({closes(""), closes("panel")});
const Wiring resonanceUp = wiring("ui/common/LegionUp").of({closes(""), closes("panel")});

// Stories.

const Wiring comic = wiring("ui/common/LayerCartoon").of({
    goesTo("container", "TALKBOX"),
    closes("Button_2"),
});

const Wiring talkBox = wiring("ui/common/TalkBox").of({
    tabs({
        tab("Image_Role_left", holds("", "ui/common/TalkBoxNodeLeft2").at(667, 120)),
        tab("Image_Role_right", holds("", "ui/common/TalkBoxNodeRight2").at(667, 120)),
    }),
    closes("alphaButton"),
    closes("Button_2"),
});

// Explanations and prompts.

constexpr std::string_view kTextBlock = "ui/common/ShowInfoNode";

const Wiring textWindow = wiring("ui/common/ShowInfo").of({holds("bg", kTextBlock).centred()});

const Wiring gameGuide = wiring("ui/common/ShowCountryWarInfo").of({
    tabs({
             page("panel/Button_1", kTextBlock),
             page("panel/Button_2", kTextBlock),
             page("panel/Button_3", kTextBlock),
             page("panel/Button_4", kTextBlock),
             page("panel/Button_5", kTextBlock),
         })
        .into("panel/Node_page")
        .at(1, 140),
});

const Wiring innPreview = wiring("ui/common/ShenJiangYuLan").of({
    rows("panel/Image_39", "ui/common/ShenJiangNode", 4).columns(4).cell(160, 245),
});

const Wiring junkSale = wiring("ui/common/sellRubbish").of({closes("panel/sell")});

const Wiring nextPort = wiring("ui/common/CityOpenPrompt").of({
    goesTo("panel/Button_Mission", "MISSIONUI"),
    goesTo("panel/Button_3", "THREEDAYDES"),
    goesTo("panel/Button_Trial", "HEROTRIALUI"),
    goesTo("panel/Button_4", "LVUPSHOP"),
});

const Wiring wanderingMerchant = wiring("ui/common/XunyouBox").of({goesTo("panel/Button_Go", "MINGMEN")});

}  // namespace
}  // namespace keel::app
