#include "app/wiring/features.h"

#include <algorithm>
#include <optional>
#include <string>

#include "app/filling/message_box.h"
#include "app/preview.h"
#include "app/wiring/shared.h"
#include "data/config/game_data.h"
#include "data/config/settings.h"
#include "data/text/named_dialogs.h"
#include "data/world/guild.h"

namespace keel::app {
namespace {

/// The screen of a player who belongs to no guild.
constexpr std::string_view kGuildEntry = "PALACE";
/// The screen of one port's great sea battle.
constexpr std::string_view kSeaBattle = "CITYWARSETUPUI";

// A page that a frame's tab shows is a screen of its feature as much as one opened on its own.
const std::vector<FeatureScreens> kFeatures = {
    // A mail is read, written and addressed on the mailbox's own rows and popups, whichever screen leads there.
    {"mail", {"MAIL", "ui/home/MailItem", "MAILSYS", "MAILPERSONAL", "MAILRECEIVE", "MAILMEMBER"}},
    {"bank", {"FUKUUI"}},
    // The activity centre's sign-in page is the sign-in's, as its 30-day screen is.
    {"sign", {"SIGN", "ui/activity/Sign"}},
    // The login event's two popups, the national login and the cumulative one, are its own.
    {"loginReward", {"ui/activity/SevenDayLogin", "SEVENDAYUI", "SEVENDAYMASSREWARD"}},
    {"activityTreasure", {"ui/activity/ActivityOnepiece"}},
    {"qublichouse", {"QUBLICHOUSEUI"}},
    {"firstCharge", {"FIRSTCHARGE"}},
    // A hunt's stage is fought from the formation screen, wherever its road starts: a port's hunt panel, or a cell
    // that names the hunt as the source of a material.
    {"jiaofei", {"ORDINARYANDHARDINSTSELECTPANEL"}, {}, {}, false, &data::GameData::BattleTypes::instance},
    {"mopUp", {"ui/instanceMapUI/MopTip", "MOPUPRESULTUI"}},
    {"activity", {"ACTIVITYUI"}},
    {"arenaShop", {"SHOPUI1"}},
    {"mingjiang", {"MINGJIANG"}},
    {"dailyQuest", {"MISSIONUI"}, "panel/Button_1"},
    {"faction", {"PALACE", "NEWPALACEUI", "FACTIONL", "CREATEFACTIONUI"}},
    // The port war's lane map is the scene of the great sea battle; the sea battle screen is the player's view of one
    // port's battle, and the battle field's fleet lists are its information.
    // The popups of a port's battle are its own: sending fleets, a fleet beside the enemy's and the battle's result.
    // The withdrawal is not: its "성전으로 이동" is a road into the battle, which waits for the battle's level. The
    // hub's pages that have no level of their own, the overview and the treasure boxes, open with the hub.
    {"factionWar",
     {"FACTIONINFO", "DECLAREWARUI", "CITYWARMAP", "CITYWARSETUPUI", "GROUPSINBATTLEFIELDUI", "ADJUSTARMYUI",
      "ENEMYINFOVSUI", "CITYWARGATERESULTUI", "ui/faction/CityBattleOverviewUI",
      "ui/faction/FactionTreasure", "FACTIONTREASURESHOW"},
     {},
     {},
     true},
    // Giving up a port is the territory's, a member's page of the guild: from its button or from a port's card.
    {"faction", {"ABANDONCITY", "COUNTRYREWARDANDINFO1"}, {}, {}, true},
    // The member menu's post chooser is the post system's.
    {"position", {"MEMBEROPERATIONUI"}, {}, "panel/Image_1_Copy"},
    {"shop", {"SHOPUI"}},
    {"buttonBusiness", {"BUSINESSROUTEUI"}},
    {"businessTrade", {"BUSINESSTRADEUI"}},
    {"event", {"LAYERCARTOON"}},
    {"qiecuo", {"QIECUOUI", "AUTOVISITFIGHTUI"}},
    {"threeDayDes", {"THREEDAYDES"}},
    {"heroTrial", {"HEROTRIALUI"}},
    {"mainRank", {"MAINRANK"}},
    {"lvUpShop", {"LVUPSHOP"}},
    {"classicBat", {"CLASSICBATSELECTUI"}},
    // The camp's lists of target guilds choose whose ports its sorties attack.
    {"junfu", {"JUNFUUI", "ui/faction/JunFu", "TAOFALIST", "JUNFUTAOFALIST"}, {}, {}, true},
    {"dashasifang", {"ui/faction/Dashasifang", "DASHASIFANG"}, {}, {}, true},
    {"commandInfo", {"ui/faction/GroupInfoUI"}, {}, {}, true},
    // The popups of the main ship's cabins: the captain's cabin with its ship's appearances, the stores and the
    // production buildings, and the research cabins. The harbour itself stays on show below the manor's level, as the
    // player's home port; only its buildings refuse.
    {"manor", {"BUILDLIST", "FARMBUILDINFO", "LANEBUILDINFO", "BOATHUANHUA"}},
    {"heroPractice", {"PLAYERSYS"}},
    // The pages of the player-system frame.
    {"equip", {"ui/home/PlayerSysEquip"}},
    // The equipment's shop and the gem shop sell its materials and gems, and are reached from its pages: they open with
    // it, on the market's rows too.
    {"equip", {"SHOPEQUIP", "SHOPGEMS"}},
    // The equipment page's refine and recycle tabs.
    {"equipLvUp", {"ui/home/PlayerSysEquip"}, "Button_i3"},
    {"equipDecompose", {"ui/home/PlayerSysEquip"}, "Button_i4"},
    {"beauty", {"ui/home/PlayerSysBeauty"}},
    {"trea", {"ui/home/PlayerSysTreasure"}},
    {"refineSoul", {"ui/home/PlayerSysRefineSoul"}},
    {"zhangu", {"ui/home/PlayerSysZhangu"}},
    {"saddle", {"ui/home/PlayerSysSaddle"}},
    {"jobAdvance", {"ui/home/PlayerSysJobAdvanceNode"}},
    // The promotion's results: the last training of a rank promotes the captain.
    {"heroRankUp", {"ui/heroui/HeroRankUpSuccess", "ui/heroui/RankUpResultUI"}},
    // The captain detail's pages of growth.
    {"heroLvUp", {"ui/heroui/NodeLvUp"}},
    {"starUp", {"ui/heroui/NodeStarUp"}},
    // A bond's upgrade is the bonds' page's, whichever list of bonds its row stands in.
    {"jiban", {"ui/heroui/HeroJiBan", "ui/heroui/HeroYuan"}},
    {"shenqi", {"ui/heroui/Shenqi"}},
    {"heroTalent", {"ui/heroui/HeroTalent"}},
    {"tupo", {"ui/heroui/HeroTupo"}},
    {"inn", {"INNMAIN"}},
    {"fourSideWar", {"EXPEDITIONPOINTUI"}},
    // The cross-server shop sells for the expedition's gold: it opens with the expedition's shop.
    {"yuanzheng", {"SHOPKUAFU"}},
    {"dianfeng", {"HEROVSHERO"}},
    // The storm realm's shop sells for the coins that its floors pay.
    {"tower", {"TOWERCHALLENGE", "SHOPTOWER"}},
    {"qijinqichu", {"QIJINQICHUMAIN", "QIJINQICHUCHALLENGE"}},
    {"kingdomFortress", {"KINGDOMFORTRESS"}},
    {"legend", {"LEGENDBATTLEMAP"}},
    {"rotla", {"ROTLAINFOUI"}},
    // The main screen's switch puts the world map on show in place of the harbour.
    {"buttonChange", {"ui/worldMapUI/WorldMapUI"}, {}, "map"},
    // The main screen's switch puts the world map on show in place of the harbour.
    {"buttonChange", {"worldMap/WorldMap"}},
    // The developer tools that the login's debug controls open, and the two that a setting of their own switches.
    {"showPrint", {"ADJUSTSKILANI", "ui/login/register3", "CREATORMAP", "EDITARMYUI", "FILELIST", "CALLBOARDEDITOR"}},
    {"editMapItem", {"ui/login/register3"}},
    {"editCallBoard", {"CALLBOARDEDITOR"}},
    // The privilege card's switch of the game constants: while it is off, the card is not offered on any road.
    {"tequanka", {"PRIVILEGECARD"}},
    // The value packs' switch: the gift shop, whose title is the value packs' word, and the value pack's popup.
    {"chaozhilibao", {"GIFTSHOP", "BUYVALUEGIFTBAG"}},
    // Recharge's and VIP's switches: the VIP and recharge screen is the one screen of both, and its header shows in
    // both views the VIP level with the recharge that the next one needs, so either switch off withholds it.
    {"chongzhi", {"VIPANDPAY"}},
    {"vip", {"VIPANDPAY"}},
    // The privilege card opens at its own level, which the game constants give beside its privileges.
    {data::kPrivilegeCardFeature, {"PRIVILEGECARD"}},
};

/// A feature's switch of the game constants, where it has one: the privilege card's, the value packs', recharge's and
/// VIP's, which gate their features by themselves, and the war goddess's, which stands beside her open level.
std::optional<int> switchOf(data::Tables& tables, std::string_view name) {
  const data::GameData::SpecialSystems& switches = tables.load(data::Config_GameData).specialSysOpen;
  if (name == "tequanka") return switches.tequanka;
  if (name == "chaozhilibao") return switches.chaozhilibao;
  if (name == "chongzhi") return switches.chongzhi;
  if (name == "vip") return switches.vip;
  if (name == "zhangu") return switches.zhangu;
  return std::nullopt;
}

/// The features that a switch of the game constants gates by itself, with no open level.
bool isSwitch(std::string_view feature) {
  return feature == "tequanka" || feature == "chaozhilibao" || feature == "chongzhi" || feature == "vip";
}

bool settingOn(data::Tables& tables, std::string_view name) {
  if (isSwitch(name)) return switchOf(tables, name) == 1;
  const data::SystemSettings& settings = tables.load(data::Config_Sys);
  if (name == "showPrint") return settings.showPrint > 0;
  if (name == "editMapItem") return settings.editMapItem;
  return settings.editCallBoard != 0;
}

/// The layout of a screen, or none where the catalogue in use lacks it.
std::string layoutOrNone(const Preview& preview, std::string_view screen) {
  try {
    return preview.layoutOf(screen);
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace

std::span<const FeatureScreens> featureScreens() { return kFeatures; }

bool isGatingSetting(std::string_view feature) {
  return feature == "showPrint" || feature == "editMapItem" || feature == "editCallBoard" || isSwitch(feature);
}

bool switchedOn(Preview& preview, std::string_view feature) {
  const std::optional<int> on = switchOf(preview.tables(), feature);
  return !on || *on == 1;
}

bool featureLevelReached(Preview& preview, std::string_view feature) {
  const auto opening = preview.tables().load(data::Config_GameData).opening(feature);
  return !opening || preview.sample().player.level >= opening->lv;
}

bool featureOpen(Preview& preview, std::string_view feature) {
  if (isGatingSetting(feature)) return settingOn(preview.tables(), feature);
  return featureReached(preview, feature);
}

bool screenReached(Preview& preview, std::string_view screen) {
  const std::string layout = layoutOrNone(preview, screen);
  return std::ranges::none_of(kFeatures, [&](const FeatureScreens& covered) {
    if (!covered.tab.empty() || !covered.part.empty()) return false;
    const bool own = std::ranges::any_of(covered.screens, [&](std::string_view member) {
      return layoutOrNone(preview, member) == layout;
    });
    if (!own) return false;
    return isGatingSetting(covered.feature) ? !settingOn(preview.tables(), covered.feature)
                                            : !featureLevelReached(preview, covered.feature);
  });
}

bool mayOpen(Preview& preview, std::string_view screen) {
  const std::string layout = layoutOrNone(preview, screen);
  const std::vector<std::string> open = preview.openLayouts();
  const std::string from = open.empty() ? "" : open.back();
  for (const FeatureScreens& covered : kFeatures) {
    if (!covered.tab.empty() || !covered.part.empty()) continue;  // the screen itself keeps the tab or the part
    const auto isOwn = [&](const std::string& wanted) {
      return !wanted.empty() && std::ranges::any_of(covered.screens, [&](std::string_view own) {
        return layoutOrNone(preview, own) == wanted;
      });
    };
    // Within a feature its screens lead to one another: whoever stands on one has reached it.
    if (!isOwn(layout) || isOwn(from)) continue;
    if (!featureOpen(preview, covered.feature)) return false;
    if (covered.members && !preview.sample().guild.joined) {
      if (layout != layoutOrNone(preview, kGuildEntry) && mayOpen(preview, kGuildEntry)) preview.open(kGuildEntry);
      return false;
    }
  }
  // The great sea battle is fought within its hours of the server's day, on whichever road the player comes to it.
  if (!layout.empty() && layout == layoutOrNone(preview, kSeaBattle) &&
      !data::seaBattleHour(preview.tables().load(data::Config_GameData).faction, preview.sample().events.hourOfDay)) {
    showMessage(preview, {data::dialogs::kOutsideWarHours, {}});
    return false;
  }
  return true;
}

const FeatureScreens* sortieFeature(Preview& preview, int battleType) {
  const data::GameData::BattleTypes& types = preview.tables().load(data::Config_GameData).batType;
  const auto found = std::ranges::find_if(
      kFeatures, [&](const FeatureScreens& covered) { return covered.sorties && types.*covered.sorties == battleType; });
  return found == kFeatures.end() ? nullptr : &*found;
}

bool sortieMayStart(Preview& preview, int battleType) {
  const FeatureScreens* covered = sortieFeature(preview, battleType);
  if (covered == nullptr) return true;
  // From one of the feature's own screens the player has reached it already.
  const std::vector<std::string> open = preview.openLayouts();
  const bool within = !open.empty() && std::ranges::any_of(covered->screens, [&](std::string_view own) {
    return layoutOrNone(preview, own) == open.back();
  });
  return within || featureOpen(preview, covered->feature);
}

}  // namespace keel::app
