// The player's profile, the bank and the thirty-day sign-in.

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "app/connect.h"
#include "app/filling/message_box.h"
#include "app/filling/notices.h"
#include "app/filling/rewards.h"
#include "app/placing.h"
#include "app/preview.h"
#include "app/wiring/features.h"
#include "app/wiring/shared.h"
#include "app/wiring/waiting.h"
#include "data/captain/heroes.h"
#include "data/config/game_data.h"
#include "data/config/image_paths.h"
#include "data/config/player_levels.h"
#include "data/config/settings.h"
#include "data/economy/activities.h"
#include "data/economy/sign_in.h"
#include "data/economy/vip.h"
#include "data/saturated.h"
#include "data/text/named_dialogs.h"
#include "data/text/word_filters.h"
#include "platform/scene/widgets.h"

namespace keel::app {
namespace {

using scene::Node;
using scene::TextNode;

/// The VIP screen of every edition but zh-tw, which has tabs.
constexpr std::string_view kVipScreen = "ui/home/VipAndPay";

/// The experience of the level against what the next level needs; a full bar at the last level.
void showExperience(Preview& preview, Node& page) {
  const data::PlayerLevel* next = preview.tables().load(data::Config_PlayerExp).after(preview.sample().player.level);
  auto& bar = page.at<scene::ProgressBarNode>("LoadingBar");
  bar.percent = next && next->exp > 0 ? std::min(100.0, 100.0 * preview.sample().player.levelExp / next->exp) : 100;
  page.at<TextNode>("CurExp_Text").setText(next ? fmt::format("{}/{}", preview.sample().player.levelExp, next->exp) : "");
}

std::string headPicture(Preview& preview, int headId) {
  return data::numberedFrame(preview.tables().load(data::Config_UIPath).headIcon.path, headId);
}

void showHead(Preview& preview, Node& profile) {
  showPlayersHead(preview, profile.at<scene::ImageNode>("panel/PlayerImage"), {300, 300});
}

int sampleVipLevel(Preview& preview) {
  const data::VipLevel* reached = data::vipLevelFor(preview.tables().load(data::Config_Vip), preview.sample().player.vipExp);
  return reached ? reached->id : 0;
}

/// A number placed at an anchor of the left column, read from the anchor on.
void placeNumber(Node& anchor, std::int64_t number) {
  const scene::NodeRecord place{.name = "number", .anchor = {0, 0.5}};
  const scene::TextRecord words{.text = std::to_string(number), .fontSize = 22, .hAlign = scene::HAlign::Left};
  anchor.add(std::make_unique<TextNode>(place, words));
}

/// The VIP row shows the player's VIP level, the combat-power row the fleet's power.
void showStanding(Preview& preview, Node& profile) {
  if (Node* vip = profile.search("Vip_Node")) placeNumber(*vip, sampleVipLevel(preview));
  if (Node* power = profile.search("Node_3")) placeNumber(*power, fleetPower(preview));
}

Wire bonusPage() { return rows("panel/ListView_1", "ui/PlayerInfo/PlayerJiacheng", 1).cell(530, 240); }

const Wiring profile = wiring("ui/PlayerInfo/PlayerInfoUI").of({
    tabs({
        tab("panel/PlayerInfo", shows("panel/PlayerInfo_Node")),
        tab("panel/PlayerConfig", shows("panel/PlayerConfig_Node")),
        tab("panel/WorldInfo", shows("panel/ListView_1"), bonusPage()),
    }),
    runs(showHead),
    runs(showStanding),
    opens("panel/HeadPic_Button", "PLAYERPORTRAIT"),
    leadsToRecharge("panel/Button_PrivilegeCard", "PRIVILEGECARD"),
    // The crown goes, as the card does, while the card's switch is off.
    runs([](Preview& preview, Node& profile) {
      if (!featureOpen(preview, "tequanka")) profile.at("panel/Button_PrivilegeCard").visible = false;
    }),
});

const Wiring information = wiring("ui/PlayerInfo/PlayerInfoNode1").of({
    runs([](Preview& preview, Node& page) {
      page.at<TextNode>("Name_Text").setText(preview.sample().player.name);
      page.at<TextNode>("Id_Text").setText(std::to_string(preview.sample().player.id));
      page.at<TextNode>("Lv_Text").setText(std::to_string(preview.sample().player.level));
      page.at<TextNode>("WorldLv_Text").setText(std::to_string(preview.sample().player.worldLevel));
      page.at<TextNode>("Org_Text").setText(ownGuildName(preview.sample()));
    }),
    runs(showExperience),
    // The coupon button goes while a store reviews the game.
    runs([](Preview& preview, Node& page) {
      if (preview.tables().load(data::Config_Sys).shieldForCheck == 1) page.at("Gift_Button").visible = false;
    }),
    opens("ChangeName_Button", "CHANGENAME"),
    opens("Gift_Button", "GIFT"),
    opens("Exit_Button", "LOGOUT"),
    opens("Button_CS", "SHOWCOUNTRYWARINFO"),
    opens("Button_Notice", "CALLBOARD"),
    // The privileges are the VIP screen's view of them; the button goes, like every way to recharge, while the
    // settings withhold recharge.
    leadsToRecharge("Button_Tequan"),
    // The VIP screen opens on its privileges tab. The zh-tw edition registers a VIP screen of its own, which the game
    // draws, so there it only opens.
    onTap("Button_Tequan", runs([](Preview& preview, Node&) {
            if (!mayOpen(preview, "VIPANDPAY")) return;
            Node& vip = preview.open("VIPANDPAY");
            if (preview.layoutOf("VIPANDPAY") != kVipScreen) return;
            Node& privileges = vip.at("panel/Button_1");
            if (!privileges.onTap) throw std::out_of_range("nothing happens on a tap of panel/Button_1");
            privileges.onTap();
          })),
});

/// A text field over a popup's input frame, in place of the text that would show what was typed.
scene::TextField& addEntry(Node& popup, std::string_view typed, std::size_t longest) {
  constexpr double kMargins = 20;
  const Node& frame = popup.at("panel/Image_13_6");
  auto& shown = popup.at<TextNode>(std::string("panel/") + std::string(typed));
  shown.visible = false;
  const scene::NodeRecord place{.name = std::string(typed) + "Field",
                                .touch = true,
                                .position = frame.position,
                                .anchor = frame.anchor,
                                .size = scene::Size{frame.size->width - kMargins, frame.size->height}};
  const scene::TextFieldRecord entry{.fontSize = shown.fontSize, .maxLength = longest};
  return static_cast<scene::TextField&>(popup.at("panel").add(std::make_unique<scene::TextField>(place, entry)));
}

// A new name is as long as the naming dialog allows.
constexpr std::size_t kLongestName = 10;

/// The typed name is refused as the naming dialog refuses one, empty or with a forbidden word; a rename the player's
/// gold does not cover is not made, and the recharge screen opens. Made, it spends the price and the profile shows the name.
void fillRenaming(Preview& preview, Node& popup) {
  popup.at<TextNode>("panel/GoldCost").setText(std::to_string(preview.sample().player.renamePrice));
  scene::TextField& field = addEntry(popup, "mingzi", kLongestName);
  whenTapped(popup.at("panel/Button_1"), [&preview, &popup, &field] {
    const std::string name = field.text;
    if (name.find_first_not_of(' ') == std::string::npos) return void(showMessage(preview, {data::dialogs::kNameEmpty}));
    if (data::findForbiddenWord(preview.tables().load(data::Config_ForbiddenWords), name)) {
      return void(showMessage(preview, {data::dialogs::kNameForbidden}));
    }
    if (!spendsGold(preview, preview.sample().player.renamePrice)) return;
    preview.sample().player.name = name;
    preview.sample().player.named = true;
    if (Node* page = preview.findOpen("ui/PlayerInfo/PlayerInfoUI")) {
      page->at<TextNode>("panel/PlayerInfo_Node/Name_Text").setText(name);
    }
    preview.close(popup);
  });
}

const Wiring renaming = wiring("ui/PlayerInfo/ChangeName").of({runs(fillRenaming)});

// What a code brings is the server's answer, so a typed code is sent and the popup goes. Nothing is sent without
// one, nor a code that the gift word list refuses (a blank, a separator, a quote): the popup stays with the code as
// typed, for the player to mend, and a notice says why.
constexpr std::string_view kNoCouponCode = "쿠폰 코드를 입력해 주세요.";
constexpr std::string_view kCouponCodeRefused = "쿠폰 코드에 사용할 수 없는 문자가 있습니다.";

const Wiring coupon = wiring("ui/PlayerInfo/Gift").of({runs([](Preview& preview, Node& popup) {
  constexpr std::size_t kLongestCode = 20;
  scene::TextField& field = addEntry(popup, "code", kLongestCode);
  whenTapped(popup.at("panel/Button_1"), [&preview, &popup, &field] {
    if (field.text.find_first_not_of(' ') == std::string::npos) return void(showToast(preview, kNoCouponCode));
    if (data::findForbiddenWord(preview.tables().load(data::Config_ForbiddenGiftWords), field.text)) {
      return void(showToast(preview, kCouponCodeRefused));
    }
    preview.close(popup);
  });
})});
/// Logging out leaves the game, every screen of it, for the login screen.
void leaveForLogin(Preview& preview, Node&) {
  for (std::vector<std::string> open = preview.openLayouts(); !open.empty(); open.pop_back()) {
    if (const Node* screen = preview.findOpen(open.back())) preview.close(*screen);
  }
  preview.open("LOGIN");
}

const Wiring logOut = wiring("ui/PlayerInfo/LogOut").of({
    onTap("panel/Exit_Button", runs(leaveForLogin)),
    closes("panel/Cancel_Button"),
});

/// A tap switches a sound channel between on, the button's normal face, and off, its pressed one.
Wire switchesSound(std::string_view button, bool Sample::Settings::*on) {
  return runs([path = std::string(button), on](Preview& preview, Node& page) {
    auto& toggle = page.at<scene::ButtonNode>(path);
    toggle.lit = !(preview.sample().settings.*on);
    whenTapped(toggle, [&preview, &toggle, on] {
      toggle.lit = !toggle.lit;
      preview.sample().settings.*on = !toggle.lit;
    });
  });
}

/// A slider stands at its channel's volume, and the volume follows the knob where it is let go.
Wire setsVolume(std::string_view slider, double Sample::Settings::*volume) {
  return runs([path = std::string(slider), volume](Preview& preview, Node& page) {
    auto& knob = page.at<scene::SliderNode>(path);
    knob.percent = preview.sample().settings.*volume;
    whenTapped(knob, [&preview, &knob, volume] { preview.sample().settings.*volume = std::clamp(knob.percent, 0.0, 100.0); });
  });
}

// The page shows the settings as they stand, never the template's, and keeps what the player changes on it.
const Wiring settings = wiring("ui/PlayerInfo/PlayerInfoNode2").of({
    setsVolume("Slider_2", &Sample::Settings::musicVolume),
    setsVolume("Slider_3", &Sample::Settings::effectsVolume),
    switchesSound("Music_Button", &Sample::Settings::musicOn),
    switchesSound("MusicEffect_Button", &Sample::Settings::effectsOn),
    runs([](Preview& preview, Node& page) {
      auto& box = page.at<scene::CheckBoxNode>("button");
      box.selected = preview.sample().settings.powerSaving;
      // A tap turns the mode over whether or not the box has turned its tick already, and the tick follows the mode.
      whenTapped(box, [&preview, &box] {
        bool& saving = preview.sample().settings.powerSaving;
        saving = !saving;
        box.selected = saving;
      });
    }),
});

// The world bonus grows with the lead of the world level over the player's. The explanation keeps its template's first
// sentence and goes on with what each band pays, in place of the template's filler.
const Wiring worldBonus = wiring("ui/PlayerInfo/PlayerJiacheng").of({
    runs([](Preview& preview, Node& page) {
      auto& content = page.at<TextNode>("content");
      const std::size_t stop = content.text.find(". ");
      const std::string opening = stop == std::string::npos ? content.text : content.text.substr(0, stop + 1);
      const std::string bands = data::worldBonusLine(preview.tables().load(data::Config_ExpAddRate));
      content.setText(bands.empty() ? opening : opening + " " + bands);
    }),
    runs([](Preview& preview, Node& page) {
      const Sample::Player& player = preview.sample().player;
      const data::ExpRateBand* band = data::expRateBand(preview.tables().load(data::Config_ExpAddRate),
                                                        data::saturatedDifference(player.worldLevel, player.level));
      putNumber(page.at<TextNode>("jiacheng"), band ? band->rate : 0);
    }),
});

constexpr std::string_view kPortraits = "panel/PageView_Portrait";

void cellsOf(Node& node, std::vector<Node*>& found) {
  for (const auto& child : node.children()) {
    if (child->name == "cell") {
      found.push_back(child.get());
    } else {
      cellsOf(*child, found);
    }
  }
}

/// The heads that the player may wear: a new player's, then the head of each captain held, as its card opens it.
std::vector<int> usableHeads(Preview& preview) {
  const Sample& sample = preview.sample();
  std::vector<int> heads{preview.tables().load(data::Config_GameData).localPlayer.defaultHeadId, sample.captain.id};
  for (const Sample::HeldCaptain& held : sample.otherCaptains) heads.push_back(held.id);
  std::vector<int> distinct;
  for (const int head : heads) {
    if (std::ranges::find(distinct, head) == distinct.end()) distinct.push_back(head);
  }
  return distinct;
}

constexpr std::size_t kHeadsAPage = 4;

/// One page of four slots for every four heads; the last page's slots past the heads stay empty.
void buildPortraitPages(Preview& preview, Node& popup) {
  auto& pages = popup.at<scene::PageNode>(kPortraits);
  const scene::Size view = pages.extent(preview.canvas());
  const std::size_t heads = usableHeads(preview).size();
  for (std::size_t first = 0; first < heads; first += kHeadsAPage) {
    std::unique_ptr<Node> row = preview.build("ui/PlayerInfo/PlayerList");
    for (std::size_t slot = heads - first + 1; slot <= kHeadsAPage; ++slot) {
      Node* anchor = row->search("head_" + std::to_string(slot));
      if (Node* cell = anchor ? anchor->find("cell") : nullptr) cell->detach();
    }
    row->position = scene::Rect::of(view).centre() - row->bounds(preview.canvas()).centre();
    pages.addPage(std::make_unique<Node>(scene::NodeRecord{.name = "page", .size = view})).add(std::move(row));
  }
}

/// Gives every cell a head of its own, marks the one in use, and lets a tap move the mark.
void fillPortraits(Preview& preview, Node& popup) {
  std::vector<Node*> cells;
  cellsOf(popup.at(kPortraits), cells);
  const int inUse = headIdOf(preview);
  const std::vector<int> heads = usableHeads(preview);
  for (std::size_t index = 0; index < cells.size() && index < heads.size(); ++index) {
    showPicture(cells[index]->at<scene::ImageNode>("Image_Portrait"), headPicture(preview, heads[index]), {46, 46});
    cells[index]->at("Image_Select").visible = heads[index] == inUse;
  }
  // The portrait marked takes no press, as a tab on show; the others move the mark.
  const auto quietTheMark = [cells] {
    for (Node* cell : cells) cell->at("Image_Bg").touch = !cell->at("Image_Select").visible;
  };
  for (Node* cell : cells) {
    whenTapped(cell->at("Image_Bg"), [cells, cell, quietTheMark] {
      for (Node* other : cells) other->at("Image_Select").visible = other == cell;
      quietTheMark();
    });
  }
  quietTheMark();
}

/// The marked portrait becomes the player's image, here and whenever the profile opens again.
void confirmPortrait(Preview& preview, Node& popup) {
  std::vector<Node*> cells;
  cellsOf(popup.at(kPortraits), cells);
  const std::vector<int> heads = usableHeads(preview);
  for (std::size_t index = 0; index < cells.size() && index < heads.size(); ++index) {
    if (cells[index]->at("Image_Select").visible) preview.sample().player.headId = heads[index];
  }
  if (Node* profile = preview.findOpen("ui/PlayerInfo/PlayerInfoUI")) showHead(preview, *profile);
  preview.close(popup);
}

/// The hint that collecting captain cards brings more images stands while a captain of the tables is not yet held,
/// whose head would join the choice.
void showCollectingHint(Preview& preview, Node& popup) {
  const std::vector<int> heads = usableHeads(preview);
  const auto& captains = preview.tables().load(data::Config_Hero).keys();
  popup.at("panel/Text_11").visible =
      std::ranges::any_of(captains, [&heads](int id) { return std::ranges::find(heads, id) == heads.end(); });
}

const Wiring portraits = wiring("ui/PlayerInfo/PlayerPortrait").of({
    runs(buildPortraitPages),
    runs(showCollectingHint),
    runs(fillPortraits),
    onTap("panel/Button_Confirm", runs(confirmPortrait)),
});

// The cells take no touch of their own: the game makes the circle the cell's tap area.
const Wiring portraitCell = wiring("ui/PlayerInfo/PlayerPortraitItem").of({
    madeTouchable("Image_Bg", "a tap on a cell's circle marks its portrait"),
});

const Wiring portraitRow = wiring("ui/PlayerInfo/PlayerList").of({
    each(1, 4, holds("Image_Bg/head_#", "ui/PlayerInfo/PlayerPortraitItem").named("cell")),
    tabs({each(1, 4, tab("Image_Bg/head_#/cell/Image_Bg", shows("Image_Bg/head_#/cell/Image_Select")))}),
});

/// One card of the bank: what a use brings, the uses left and the price of the next, which follow the uses taken.
struct BankCard {
  const char* button;
  const char* amount;
  const char* left;
  const char* label;
  const char* price;
  const char* dot;  ///< Calls for a use while one is left today and the gold pays for it.
  int data::PlayerLevel::*brings;
  int data::VipLevel::*allowance;
  data::GameData::Prices data::GameData::Bank::*prices;
  int Sample::Bank::*usedToday;
  std::int64_t Sample::Player::*resource;
  data::RewardType brought;  ///< As the reward popup shows it; food is the supplies that its picture stands for.
};

constexpr BankCard kBankCards[] = {
    {"panel/buy1", "panel/num1", "panel/rest1", "panel/Text_6", "panel/price1", "panel/tishi1", &data::PlayerLevel::buyCopper,
     &data::VipLevel::buySilverTimes, &data::GameData::Bank::coinCost, &Sample::Bank::silverUses, &Sample::Player::silver,
     data::RewardType::Silver},
    {"panel/buy2", "panel/num2", "panel/rest2", "panel/Text_7", "panel/price2", "panel/tishi2", &data::PlayerLevel::buyFood,
     &data::VipLevel::buyFoodTimes, &data::GameData::Bank::foodCost, &Sample::Bank::foodUses, &Sample::Player::food,
     data::RewardType::Supplies},
};

void showBankCard(Preview& preview, Node& bank, const BankCard& card) {
  const data::VipLevel* vip = preview.tables().load(data::Config_Vip).find(sampleVipLevel(preview));
  if (!vip) return;
  const int usedToday = preview.sample().bank.*card.usedToday;
  const data::GameData::Bank& prices = preview.tables().load(data::Config_GameData).fuku;
  const int left = data::vipAllowanceLeft(*vip, card.allowance, usedToday);
  const int price = data::nextPrice(prices.*card.prices, usedToday);
  bank.at<TextNode>(card.left).setText(std::to_string(left));
  bank.at<TextNode>(card.price).setText(std::to_string(price));
  bank.at(card.dot).visible = left > 0 && preview.sample().player.gold >= price;
}

/// After a use the top bar shows the silver, food and gold that are left.
void refreshPurse(Preview& preview, Node& bank) {
  const Sample::Player& player = preview.sample().player;
  bank.at<TextNode>("node_top/bg_top/Image_money_bg/lbl_money").setText(std::to_string(player.silver));
  bank.at<TextNode>("node_top/bg_top/Image_food_bg/lbl_food").setText(std::to_string(player.food));
  bank.at<TextNode>("node_top/bg_top/Image_gold_bg/lbl_gold").setText(std::to_string(player.gold));
}

// Free uses are the server's to count, so every use here is paid in gold. A use takes one of the day's uses, spends its
// price and brings its amount; none is taken without the gold for it, and past the allowance the tap says that the
// day's purchases are used up.
/// Whether the bank's double drop runs for the player today, the double-drop activity open at his level: then its
/// badges show, and a use brings twice what the player's level gives.
bool bankDoubledToday(Preview& preview) {
  return doubleDropRuns(preview, preview.tables().load(data::Config_GameData).doubleDrop.fuku);
}

/// What one use of a card brings at a level, doubled on the bank's double-drop day.
std::int64_t bankUseBrings(Preview& preview, const data::PlayerLevel& level, const BankCard& card) {
  return std::int64_t{level.*card.brings} * (bankDoubledToday(preview) ? 2 : 1);
}

void fillBank(Preview& preview, Node& bank) {
  const data::PlayerLevel* level = preview.tables().load(data::Config_PlayerExp).find(preview.sample().player.level);
  const bool doubled = bankDoubledToday(preview);
  bank.at("panel/Image_CoinDouble").visible = doubled;
  bank.at("panel/Image_FoodDouble").visible = doubled;
  for (const BankCard& card : kBankCards) {
    if (level) bank.at<TextNode>(card.amount).setText(std::to_string(bankUseBrings(preview, *level, card)));
    bank.at<TextNode>(card.label).setText(bank.at<TextNode>(kBankCards[0].label).text);
    showBankCard(preview, bank, card);
    whenTapped(bank.at(card.button), [&preview, &bank, &card] {
      const data::VipLevel* vip = preview.tables().load(data::Config_Vip).find(sampleVipLevel(preview));
      const data::PlayerLevel* level = preview.tables().load(data::Config_PlayerExp).find(preview.sample().player.level);
      Sample& sample = preview.sample();
      int& used = sample.bank.*card.usedToday;
      if (!vip || !level) return;
      if (data::vipAllowanceLeft(*vip, card.allowance, used) <= 0) return void(showMessage(preview, {data::dialogs::kNoUsesLeft}));
      const int price = data::nextPrice(preview.tables().load(data::Config_GameData).fuku.*card.prices, used);
      if (!spendsGold(preview, price)) return;
      const std::int64_t brings = bankUseBrings(preview, *level, card);
      data::addTo(sample.player.*card.resource, brings);
      ++used;
      showBankCard(preview, bank, card);
      refreshPurse(preview, bank);
      const data::Reward brought{card.brought, 1, brings};
      showRewards(preview, std::span(&brought, 1));
    });
  }
}

/// No picture spells the bank's word, so the bar's title is the feature's name in the settings' list of features, in
/// place of the bar's own picture.
void titleBank(Preview& preview, Node& bank) {
  const data::GameData::Feature* feature = [&]() -> const data::GameData::Feature* {
    const auto& features = preview.tables().load(data::Config_GameData).newBie.openLvs;
    const auto found = features.find("bank");
    return found == features.end() ? nullptr : &found->second;
  }();
  if (!feature) return;
  auto& picture = bank.at<scene::ImageNode>("node_top/bg_top/Image_name_bg/Image_name");
  picture.visible = false;
  const scene::NodeRecord place{.name = "title", .position = picture.position, .anchor = {0.5, 0.5}};
  const scene::TextRecord words{.text = feature->name, .fontSize = 24, .hAlign = scene::HAlign::Centre};
  picture.parent()->add(std::make_unique<TextNode>(place, words));
}

const Wiring bank = wiring("ui/PlayerInfo/FuKuUI").of({
    runs(titleBank),
    paints("renwu", kFigurePicture, {420, 640}),
    runs(fillBank),
});

/// Each day of the cycle shows its reward, and a day whose reward a VIP level multiplies wears the ribbon of that level
/// and multiplier.
void showSignInDay(Preview& preview, Node& cell, int day) {
  const data::SignInDay* row = preview.tables().load(data::Config_LoginDayReward).find(day);
  if (row) fillSlot(preview, heldSlot(cell.at("Node_1")), data::Reward{row->type, row->itemId, row->num});
  const std::optional<int> vipLevel = row ? data::signInVipLevel(*row, preview.tables().edition()) : std::nullopt;
  for (const char* ribbon : {"Image_37", "vip1", "vip2"}) cell.at(ribbon).visible = vipLevel && row->vTimes > 1;
  if (!vipLevel || row->vTimes <= 1) return;
  cell.at<TextNode>("vip1").setText(fmt::format("v{}", *vipLevel));
  cell.at<TextNode>("vip2").setText(fmt::format("{}배", row->vTimes));
}

void markMultipliedDays(Preview& preview, Node& panel) {
  int day = 0;
  for (Node* cell : rowsOf(panel.at("panel/qiandao/tb1"))) showSignInDay(preview, *cell, ++day);
}

/// The day of the cycle that the sample player signs today.
int today(const Sample& sample) { return sample.signIn.signedDays + 1; }

void markClaimed(Node& day) { day.at("mask").visible = day.at("gou").visible = true; }

void showSignedDays(Node& panel, int signedDays, std::size_t cycle) {
  panel.at<TextNode>("panel/leiji/Text_1").setText(fmt::format("{}/{}", signedDays, cycle));
}

constexpr int kSignInDays = data::kSignInBoardDays;

/// The first gift that the days signed have reached and that waits to be claimed; null while none waits.
const data::OneTimeGift* signInGiftWaiting(Preview& preview) {
  const Sample::SignIn& signIn = preview.sample().signIn;
  const auto& gifts = preview.tables().load(data::Config_ExtraLoginDayReward);
  const int counted = signIn.signedDays + (signIn.signedToday ? 1 : 0);
  for (const data::OneTimeGift* gift : data::signInGiftsReached(gifts, counted)) {
    if (!signIn.giftsClaimed.contains(gift->id)) return gift;
  }
  return nullptr;
}

/// The board of the count shows the first gift that the days signed have reached and that waits to be claimed, with
/// the button that claims it; while none waits, the gift that the count works towards, without the button.
void showGift(Preview& preview, Node& panel) {
  const Sample::SignIn& signIn = preview.sample().signIn;
  const auto& gifts = preview.tables().load(data::Config_ExtraLoginDayReward);
  const int counted = signIn.signedDays + (signIn.signedToday ? 1 : 0);
  const data::OneTimeGift* waiting = signInGiftWaiting(preview);
  const data::OneTimeGift* shown = waiting;
  if (!shown) {
    const auto next = std::ranges::find_if(gifts, [counted](const data::OneTimeGift& gift) { return gift.id > counted; });
    if (next != gifts.end()) shown = &*next;
  }
  Node& claim = panel.at("panel/leiji/Button_1");
  claim.visible = waiting != nullptr;
  // The claim takes the gift that waits; once none waits it hides, and a tap reaching it claims nothing.
  const std::optional<int> waitingId = waiting ? std::optional(waiting->id) : std::nullopt;
  const std::vector<data::Reward> waitingRewards = waiting ? *waiting->rewards : std::vector<data::Reward>{};
  whenTapped(claim, [&preview, &panel, waitingId, waitingRewards] {
    if (!waitingId || !preview.sample().signIn.giftsClaimed.insert(*waitingId).second) return;
    handOver(preview, waitingRewards);
    showGift(preview, panel);
  });
  // A slot for each part of the gift, one under another down its area: three fill it, and more shrink to fit in it.
  Node& area = panel.at("panel/leiji/tb2");
  removePlaced(area);
  if (!shown) return;
  const std::vector<data::Reward>& rewards = *shown->rewards;
  const int parts = static_cast<int>(rewards.size());
  constexpr double kCell = 100;
  const double cell = std::min(kCell, area.extent(preview.canvas()).height / std::max(parts, 1));
  placeRows(preview, area, rows("", kItemSlot, parts).scale(cell / kCell).cell(116, cell));
  std::size_t reward = 0;
  for (Node* slot : rowsOf(area)) fillSlot(preview, *slot, rewards[reward++]);
}

/// Whether today can be signed: it is not yet, and the table holds a row for the day to come, inside the board. A day
/// with no row pays nothing and cannot be signed.
bool canSignToday(Preview& preview, std::size_t cells) {
  const Sample::SignIn& signIn = preview.sample().signIn;
  return !signIn.signedToday && std::cmp_less(signIn.signedDays, cells) &&
         preview.tables().load(data::Config_LoginDayReward).after(signIn.signedDays) != nullptr;
}

/// The days signed so far wear the claimed stamp, and the board of the count shows the gift that the count works
/// towards. Signing takes today's reward once: its cell is stamped, the count grows, and the reward popup tells what it
/// brought.
void showSignIns(Preview& preview, Node& panel) {
  const std::vector<Node*> days = rowsOf(panel.at("panel/qiandao/tb1"));
  const Sample::SignIn& signIn = preview.sample().signIn;
  const int signedDays = std::min<int>(signIn.signedDays + (signIn.signedToday ? 1 : 0), static_cast<int>(days.size()));
  for (int day = 0; day < signedDays; ++day) markClaimed(*days[static_cast<std::size_t>(day)]);
  showSignedDays(panel, signedDays, days.size());
  showGift(preview, panel);
  Node& waiting = panel.at("panel/qiandao/Button_2/tishi");
  waiting.visible = canSignToday(preview, days.size());
  // With today signed, or every day of the board, the button has nothing to sign and greys.
  auto* sign = panel.at("panel/qiandao/Button_2").as<scene::ButtonNode>();
  if (sign) sign->enabled = waiting.visible;
  whenTapped(panel.at("panel/qiandao/Button_2"), [&preview, &panel, &waiting, days] {
    Sample::SignIn& signIn = preview.sample().signIn;
    if (!canSignToday(preview, days.size())) return;
    signIn.signedToday = true;
    // The day pays what it pays at the player's VIP level, multiplied from the day's.
    const data::SignInDay& day = *preview.tables().load(data::Config_LoginDayReward).after(signIn.signedDays);
    receive(preview, data::signInReward(day, sampleVipLevel(preview), preview.tables().edition()));
    waiting.visible = false;
    if (auto* sign = panel.at("panel/qiandao/Button_2").as<scene::ButtonNode>()) sign->enabled = false;
    markClaimed(*days[static_cast<std::size_t>(signIn.signedDays)]);
    showSignedDays(panel, signIn.signedDays + 1, days.size());
    showGift(preview, panel);
    preview.open("SIGNR");
  });
}

// The boards have no close button, so a tap beside them closes them.
const Wiring signIn = wiring("ui/home/Sign").of({
    madeTouchable("", "the panel has no close button: a tap beside its boards closes it"),
    madeTouchable("panel/qiandao", "a tap on a board stays on the panel rather than closing it"),
    madeTouchable("panel/leiji", "a tap on a board stays on the panel rather than closing it"),
    madeTouchable("panel/qiandao/introduction", "the help mark opens the sign-in's explanation"),
    moves("panel", 667, 104),
    rows("panel/qiandao/tb1", "ui/home/SignNode", kSignInDays).scale(0.5).columns(6).cell(83, 84),
    countsDays("panel/qiandao/tb1", "Text_day"),
    runs(markMultipliedDays),
    runs(showSignIns),
    opens("panel/qiandao/introduction", "SIGNINFO"),
    onTap("panel/qiandao"),
    onTap("panel/leiji"),
    closes(""),
});

// Opened by itself, a day's cell is the board's first: day 1, with its reward and multiplier, stamped once signed.
const Wiring day = wiring("ui/home/SignNode").of({
    itemIn("Node_1"),
    fillsAsFirstRow([](Preview& preview, Node& cell) {
      cell.at<TextNode>("Text_day").setText("1");
      showSignInDay(preview, cell, 1);
      const Sample::SignIn& signIn = preview.sample().signIn;
      if (signIn.signedDays + (signIn.signedToday ? 1 : 0) >= 1) markClaimed(cell);
    }),
});

/// The day's reward, what its multiplier adds, and the caption of whether the player's VIP level receives that.
/// A row of the popup shows the day's reward in its slot, whose own count stays empty, and the reward's name.
void showDayReward(Preview& preview, Node& row, const data::SignInDay& day) {
  const data::Reward reward{day.type, day.itemId, day.num};
  fillSlot(preview, row.at("icon"), reward);
  row.at<TextNode>("icon/itemNum").setText("");
  row.at<TextNode>("name").setText(lookOfReward(preview.tables(), reward).name);
}

void fillDayReward(Preview& preview, Node& popup) {
  const data::SignInDay* day = preview.tables().load(data::Config_LoginDayReward).find(today(preview.sample()));
  if (!day) return;
  showDayReward(preview, popup.at("panel/Image_41"), *day);
  popup.at<TextNode>("panel/Image_41/num").setText(std::to_string(day->num));
  const std::optional<int> needed = data::signInVipLevel(*day, preview.tables().edition());
  Node& extra = popup.at("panel/Image_56");
  extra.visible = needed && day->vTimes > 1;
  if (!extra.visible) return;
  showDayReward(preview, extra, *day);
  extra.at<TextNode>("num").setText(std::to_string(data::signInExtraCount(*day)));
  const bool received = sampleVipLevel(preview) >= *needed;
  for (const char* caption : {"k1", "k2", "k3"}) extra.at(caption).visible = received;
  for (const char* caption : {"b1", "b2", "b3", "b4"}) extra.at(caption).visible = !received;
  // Below that level, the line leads in by saying that the player has not reached it.
  extra.at<TextNode>("b1").setText("미달성");
  // Either caption names the VIP level from which the day pays its extra, after the VIP word.
  for (const char* level : {"k2/label", "b3/label"}) extra.at<TextNode>(level).setText(std::to_string(*needed));
}

const Wiring dayReward = wiring("ui/home/SignR").of({
    madeTouchable("", "the popup has no button: a tap anywhere closes it"),
    labels("panel/Image_56/k2", "", {23, 23}),
    labels("panel/Image_56/b3", "", {23, 23}),
    runs(fillDayReward),
    closes(""),
});

}  // namespace

bool signInWaits(Preview& preview) { return canSignToday(preview, kSignInDays) || signInGiftWaiting(preview) != nullptr; }

int headIdOf(Preview& preview) {
  return preview.sample().player.headId.value_or(preview.tables().load(data::Config_GameData).localPlayer.defaultHeadId);
}

void showPlayersHead(Preview& preview, scene::ImageNode& image, scene::Size size) {
  showPicture(image, headPicture(preview, headIdOf(preview)), size);
}

}  // namespace keel::app
