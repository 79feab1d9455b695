/*
 * Ties the game's constants to their field names and derives from the mount catalogue the lists
 * that are in no file. The codec and the field lists settle how the document is read and written,
 * and finishGameData then fills the derived lists. The functions after that answer questions about
 * the finished constants, such as where a feature opens or what the next purchase costs, and
 * change nothing. Other files reach the document only through the reference Config_GameData, since
 * the object itself is local to this one.
 */
#include "data/config/game_data.h"
#include "data/text/utf8.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/captain/heroes.h"
#include "data/config/sprites.h"

namespace keel::data {

// Lets a file omit the derived lists. This and the codec below must stay ahead of GameData's field
// list, because a template has to be specialised before its first use.
template <>
inline constexpr bool detail::kOptional<DerivedIds> = true;

template <>
class CodecOf<DerivedIds> final : public Codec {
  std::string expected() const override { return "left out, as it is derived"; }
  // The slot is empty whatever the token, so no value is taken for a derived list, and expected()
  // words what should be there instead.
  Slot open(void*, Token) const override { return {}; }
  // Writing differs from reading: the derived ids are put out as a list, although open() takes
  // none.
  void write(const void* value, JsonWriter& out) const override {
    detail::writeList(detail::as<DerivedIds>(value), out);
  }
};

// These stand here and not in the header, so that the many readers of a constant do not each compile them.
KEEL_FIELDS(MountModel, type, name, itemArr, checkArrId, avtIds, uiAvtIds);
KEEL_FIELDS(GameData::SdkRelated, payType);
KEEL_FIELDS(GameData::LocalPlayer, defaultHeadId);
KEEL_FIELDS(GameData::SpecialSystems, chaozhilibao, chongzhi, tequanka, vip, zhangu);
KEEL_FIELDS(GameData::GlobalOrder, damageValue, wushuangManifesto, factionCamp, talkBox, messageBox);
KEEL_FIELDS(GameData::LocalOrder::Activity, xunbaoEffect, xunbaoBox);
KEEL_FIELDS(GameData::LocalOrder::CommonBack, headBg, border, imgLv, txtLv);
KEEL_FIELDS(GameData::LocalOrder::Manor, bg, farmInfo, menu, floatText, floatBuild, effect);
KEEL_FIELDS(GameData::LocalOrder::NewbieHelper, mask, touch);
KEEL_FIELDS(GameData::LocalOrder::HeroAttr, activeTreasure);
// Nested types are listed before the type that holds them, here and below, with GameData last.
// Keep that order when adding one.
KEEL_FIELDS(GameData::LocalOrder, connecting, messageBox, hongbao, activity, commonBack, manor, newbieHelper, heroAttr);
KEEL_FIELDS(GameData::ArtFonts, bigRed, bigGreen, bigYellow, littleYellow, bigInterval, defaultInterval, littleInterval,
            normal);
KEEL_FIELDS(GameData::Languages, default_, korean, tw, vietnam);
KEEL_FIELDS(GameData::BattleTypes, instance, classic, heroTrial, expedition, arena, factionWar, qiecuo, dengjizhanyi,
            shenjiang, dianfeng, qijinqichu, wushuang, wushuangjinjie, palaceBatRobPosition, dim, sanjun, rotla, kuafu,
            business, mapItem, kingdomFortress, legend, bossOrKuafu);
KEEL_FIELDS(GameData::BattleSides, atk, def);
KEEL_FIELDS(GameData::Battle, maxMoral);
KEEL_FIELDS(GameData::Countries, WU);
KEEL_FIELDS(GameData::Bank, coinCost, foodCost);
KEEL_FIELDS(GameData::Towers, buyNormalTimes, buyEliteTimes, buyResetTimes);
KEEL_FIELDS(GameData::Mail::GiftTypes, none, get, unclaimed);
KEEL_FIELDS(GameData::Mail::TypeNames, personal, system, battle, army);
KEEL_FIELDS(GameData::Mail::TypeCodes, personal, system, battle, army);
KEEL_FIELDS(GameData::Mail, getNoReadNumInterval, giftType, mailType, mailTypeInt);
KEEL_FIELDS(GameData::Guild::Posts, FACTION_MASTER, FACTION_VICE_MASSES, FACTION_DUDU, FACTION_JINGYIN, FACTION_MASSES);
KEEL_FIELDS(GameData::Guild, MemebersNumByLv, createNeedGold, createNeedVip, declareWarNeedFund, declareWarNeedMember,
            canStartWarTimeBegin, canStartWarTimeEnd, changeNameCost, upTechNeedFund, treasureCost, materialId, job,
            position);
KEEL_FIELDS(GameData::NobleTitles, id, key, grade);
KEEL_FIELDS(GameData::WorldWar, heroTrialMaxTime, heroTrialNormalCostAp, heroTrialHardCostAp);
KEEL_FIELDS(GameData::Captains::Potential, normal, silver);
KEEL_FIELDS(GameData::Captains, tarvek, potential, buySpCost);
KEEL_FIELDS(GameData::Instances, hardMaxMopupTimes, visitFightMaxFree, drinkTimesOneDay, drinkCost, buyMopupNeedMoney,
            buyVisitFight);
KEEL_FIELDS(GameData::TalentLimit, lv, star);
KEEL_FIELDS(GameData::Equipment, equipLevelType, equipRankType, equipQualityType, max, maxLvRatio);
KEEL_FIELDS(GameData::Feature, lv, name);
KEEL_FIELDS(GameData::Tutorial, allowAutoBattleLv, tipToGoWorldBeforeLv, lejinId, openLvs);
KEEL_FIELDS(GameData::SpecialTutorials, HEROTRIAL, WUSHENG, JUNFU, WUSHUANG);
KEEL_FIELDS(GameData::LevelUp::Announcement, level, title, desc);
KEEL_FIELDS(GameData::LevelUp::Points, ap, talent);
KEEL_FIELDS(GameData::LevelUp, start, reward, openTip, opened, openLvs);
KEEL_FIELDS(GameData::ManorRules::Form, name, func, resPath);
KEEL_FIELDS(GameData::ManorRules::BuildingIds, guandi, liangcang, yinku, nongtian, minhu, shangpu, muchang);
KEEL_FIELDS(GameData::ManorRules, max, removeTime, guandiIndex, colorNum, title, trainLv, buildId, form, color,
            queueCost);
KEEL_FIELDS(GameData::DoubleDropKinds, jiaofei, shilian, fuku, yuanzheng, kingdomFortress, activityId);
KEEL_FIELDS(GameData::PrivilegeCard, openLv, fourSidesMopup, oriFourSidesMopup, innHeroFreeTimes, manorFreeTimes,
            manorMaxNumRate);
KEEL_FIELDS(GameData::EventScreens, BUSINESSEVENT, KINGDOMFORTRESS);
KEEL_FIELDS(GameData::PortWar::Bubble, per, talk);
KEEL_FIELDS(GameData::PortWar, normal, guozhan, huangCheng, kuaFu, talkBubble);
KEEL_FIELDS(GameData::RoleCity, id, name, type);
// mountFieldCache is not listed, as its lists are made on first asking and are not data of the
// document. The three DerivedIds members are listed, which is why they need a codec of their own.
KEEL_FIELDS(GameData, worldCity1, yysdkEnabled, kuaFuTime, factionWarDebuffId, sdkRelated, localPlayer, specialSysOpen,
            heroBagMaxNum, junfuHangTimes, oldPlayerStandard, timeFood, weaponOpenLv, gZorder, lZorder, defaultFont,
            defaultFontSize, font, artFonts, multiLanguage, batType, subBatType, pvpBattle, battle, country, needItemId,
            needItemNum, oneTimesNeedGold, tenTimesNeedGold, genCoolTime, goldCoolTime, arenaFightTimes, arenaCoolTime,
            arenaPurchaseTimeInc, arenaPurchasePrice, fuku, shopRefreshNeedGold, shopRefreshTimes, buyTrialCost,
            buyClassicBattleTimeCost, towers, dimReset, buyHufuCost, mail, faction, official, worldWar, hero, instance,
            heroPotential, heroShowPotential, heroTalentLimit, equipNew, jobAdvancedSkill, jobNameImg, newBie,
            newbieSpecialId, levelUp, Manor, doubleDrop, privilege, businessInsId, eventUIType, bossInspire,
            bossInspireBuffAdd, bossReviveGold, bossReviveTime, cityWar, guojia, guojiahuangdi, guojiaming,
            sanGuoShaCity, sanGuoName, sanGuoName1, sanGuoName2, sanGuoShaWinDes, sanGuoShaWin, mountEffects,
            gameMountDataCache, mountSkins, mountIds, mountSpecial);

namespace {

// Goes through the catalogue once and appends, so it relies on the three lists being empty at the
// start. They keep catalogue order, and mountSkins[i] and mountIds[i] belong to the same mount.
// Normal (item 21, screen model 11), Special (item 22), Normal (item 23, screen model 12) give
// mountSkins 11, 12, mountIds 21, 23 and mountSpecial 22.
void finishGameData(GameData& game, Tables& tables) {
  // The loop reads neither table; they are loaded because the header promises them along with this
  // one.
  tables.load(Config_SpriteData);
  tables.load(Config_Hero);
  for (const MountModel& mount : game.gameMountDataCache) {
    if (mount.type == MountModel::Type::Normal) {
      game.mountSkins.push_back(mount.uiAvtIds);
      game.mountIds.push_back(mount.itemArr);
    } else if (mount.type == MountModel::Type::Special) {
      game.mountSpecial.push_back(mount.itemArr);
    }
  }
}

constexpr Document<GameData> kGameData{"Config_GameData", finishGameData};

const Listed listed{&kGameData};

}  // namespace

// With constinit the reference is bound before any dynamic initialisation, so static objects in
// other files can use it whatever order they are built in.
constinit const TableOf<GameData>& Config_GameData = kGameData;

// With pvpBattle {5: 1, 6: 0}, type 5 gives true, while 6, an unlisted 7 and no type at all give
// false.
bool GameData::isPvpBattle(std::optional<int> battleType) const {
  const auto found = battleType ? pvpBattle.find(*battleType) : pvpBattle.end();
  return found != pvpBattle.end() && found->second == 1;
}

// The reference points into newBie.openLvs and lasts as long as that entry. Where a key may be
// absent, use opening(), which returns nothing instead of throwing.
const GameData::Feature& GameData::feature(std::string_view key) const {
  const auto found = newBie.openLvs.find(key);
  if (found == newBie.openLvs.end()) throw DataError(fmt::format("Config_GameData has no feature \"{}\"", brief(key)));
  return found->second;
}

std::optional<GameData::Feature> GameData::opening(std::string_view key) const {
  // Tested first, so an entry of the same key in openLvs would not be used. The feature is built
  // on the spot, hence the return by value.
  if (key == kPrivilegeCardFeature) return Feature{privilege.openLv, std::string(kPrivilegeCardName)};
  const auto found = newBie.openLvs.find(key);
  if (found == newBie.openLvs.end()) return std::nullopt;
  return found->second;
}

void GameData::check() const {
  if (gameMountDataCache.empty()) throw DataError("gameMountDataCache: there must be a first mount to fall back on");
}

// An empty optional is unequal to any number, so no skill gives true.
bool needNotBeAttackedAndDamage(std::optional<int> skillId) { return skillId != 40811; }

// Prices 10, 20, 50 give 10 for none bought, 50 for two and still 50 for seven.
int nextPrice(const GameData::Prices& prices, int bought) {
  // Must come first: on an empty list size() - 1 would wrap round to a huge index.
  if (prices.empty()) throw DataError("a list of prices is empty");
  // Negative counts are raised to 0 before the cast; cast as they are, they would become huge and
  // pick the last price, not the first.
  return prices[std::min(static_cast<std::size_t>(std::max(bought, 0)), prices.size() - 1)];
}

}  // namespace keel::data
