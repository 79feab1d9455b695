#pragma once

// The game's constants. A list of prices holds what the first, the second and each further purchase costs.

#include <array>
#include <mutex>
#include <optional>

#include "data/table.h"

namespace keel::data {

/// A mount, as it is owned, ridden and drawn.
struct MountModel {
  enum class Type { Normal = 1, Special = 2 };

  Type type;
  std::string name;
  int itemArr;     ///< Its item.
  int checkArrId;  ///< The skill that a captain carries while riding it.
  int avtIds;      ///< Its sprite model in battle.
  int uiAvtIds;    ///< Its sprite model on screens.
};
/// A mount of neither type would be in no window of mounts.
constexpr std::array<MountModel::Type, 2> membersOf(MountModel::Type) {
  return {MountModel::Type::Normal, MountModel::Type::Special};
}

/// A list that is derived as its table loads, and so is in no file.
struct DerivedIds : std::vector<int> {};

/// Lists made from a catalogue on first asking, one under each name, and kept where they are for as long as the cache.
/// Threads may ask at once: each list is made once. A copy starts empty, to make its lists from its own catalogue.
class ListCache {
 public:
  using List = std::vector<MixedKey>;

  ListCache() = default;
  ListCache(const ListCache&) {}
  ListCache& operator=(const ListCache& other) {
    if (this != &other) {
      const std::scoped_lock lock(mutex_);
      lists_.clear();
    }
    return *this;
  }
  ~ListCache() = default;

  /// The list under a name; `make` makes it if there is none yet.
  template <class Make>
  const List& under(std::string_view name, Make make) const {
    const std::scoped_lock lock(mutex_);
    if (const auto found = lists_.find(name); found != lists_.end()) return found->second;
    return lists_.emplace(name, make()).first->second;
  }

 private:
  mutable std::mutex mutex_;
  mutable std::map<std::string, List, std::less<>> lists_;
};

struct GameData {
  template <class Value>
  using Named = std::map<std::string, Value, std::less<>>;
  using Prices = std::vector<int>;

  int worldCity1;  ///< The highest port id.
  bool yysdkEnabled;
  int kuaFuTime;  ///< How long the cross-server war lasts, in seconds.
  int factionWarDebuffId;
  struct SdkRelated {
    std::string payType;
  } sdkRelated;
  struct LocalPlayer {
    int defaultHeadId;
  } localPlayer;
  /// Switches; 1 is on.
  struct SpecialSystems {
    int chaozhilibao;  ///< Value packs.
    int chongzhi;      ///< Recharge.
    int tequanka;      ///< The privilege card.
    int vip;
    int zhangu;  ///< The war goddess.
  } specialSysOpen;
  int heroBagMaxNum;  ///< The most captains a player can hold.
  int junfuHangTimes;
  int oldPlayerStandard;  ///< The level that makes an old player.
  std::vector<int> timeFood;
  std::vector<int> weaponOpenLv;  ///< By stage of the exclusive weapon.

  // Drawing orders: the larger is drawn above.

  struct GlobalOrder {
    int damageValue;
    int wushuangManifesto;
    std::array<int, 2> factionCamp, talkBox, messageBox;
  } gZorder;
  struct LocalOrder {
    int connecting;
    int messageBox;
    int hongbao;  ///< The red-packet overlay.
    struct Activity {
      int xunbaoEffect, xunbaoBox;
    } activity;
    /// The head frame of the main status bar.
    struct CommonBack {
      int headBg, border, imgLv, txtLv;
    } commonBack;
    struct Manor {
      int bg, farmInfo, menu, floatText, floatBuild, effect;
    } manor;
    /// The tutorial.
    struct NewbieHelper {
      int mask, touch;
    } newbieHelper;
    struct HeroAttr {
      int activeTreasure;
    } heroAttr;
  } lZorder;

  // Fonts and editions.

  std::string defaultFont;
  int defaultFontSize;
  Named<int> font;
  /// Bitmap number fonts, and the spacing of their characters.
  struct ArtFonts {
    std::string bigRed, bigGreen, bigYellow, littleYellow;
    int bigInterval, defaultInterval, littleInterval, normal;
  } artFonts;
  struct Languages {
    std::string default_, korean, tw, vietnam;
  } multiLanguage;

  // Battles.

  struct BattleTypes {
    int instance, classic, heroTrial, expedition, arena, factionWar, qiecuo, dengjizhanyi, shenjiang, dianfeng,
        qijinqichu, wushuang, wushuangjinjie, palaceBatRobPosition, dim, sanjun, rotla, kuafu, business, mapItem,
        kingdomFortress, legend, bossOrKuafu;
  } batType;
  struct BattleSides {
    int atk, def;
  } subBatType;
  std::map<int, int> pvpBattle;  ///< 1 for each battle type that is fought against a player.
  struct Battle {
    int maxMoral;
  } battle;
  struct Countries {
    int WU;
  } country;

  // Recruitment and the arena.

  int needItemId;  ///< The item that pays for a draw.
  int needItemNum;
  int oneTimesNeedGold;
  int tenTimesNeedGold;
  int genCoolTime;   ///< Of the ordinary draw.
  int goldCoolTime;  ///< Of the gold draw.
  int arenaFightTimes;
  int arenaCoolTime;
  int arenaPurchaseTimeInc;
  int arenaPurchasePrice;

  // Purchases.

  /// The bank's exchange.
  struct Bank {
    Prices coinCost, foodCost;
  } fuku;
  Prices shopRefreshNeedGold;
  std::vector<int> shopRefreshTimes;
  Prices buyTrialCost;
  Prices buyClassicBattleTimeCost;
  struct Towers {
    Prices buyNormalTimes, buyEliteTimes, buyResetTimes;
  } towers;
  std::vector<Prices> dimReset;  ///< By stage.
  Prices buyHufuCost;

  struct Mail {
    int getNoReadNumInterval;  ///< Between two asks for the unread count.
    /// No attachment, claimed, not claimed yet.
    struct GiftTypes {
      int none, get, unclaimed;
    } giftType;
    struct TypeNames {
      std::string personal, system, battle, army;
    } mailType;
    struct TypeCodes {
      int personal, system, battle, army;
    } mailTypeInt;
  } mail;

  // Guilds.

  struct Guild {
    std::vector<int> MemebersNumByLv;  ///< The member cap, from guild level 1.
    int createNeedGold;
    int createNeedVip;
    Prices declareWarNeedFund;
    int declareWarNeedMember;
    int canStartWarTimeBegin;  ///< The hours of the day between which the great sea battle may be started.
    int canStartWarTimeEnd;
    int changeNameCost;
    std::vector<int> upTechNeedFund;  ///< From technology level 1.
    int treasureCost;
    int materialId;
    std::vector<std::string> job;  ///< The names of the posts, from post 1.
    struct Posts {
      int FACTION_MASTER, FACTION_VICE_MASSES, FACTION_DUDU, FACTION_JINGYIN, FACTION_MASSES;
    } position;
  } faction;
  struct NobleTitles {
    Named<int> id;                   ///< A title's grade.
    std::map<int, std::string> key;  ///< A grade's title.
    std::vector<int> grade;          ///< From title post 1.
  } official;

  // Captains and instances.

  /// The voyage trial: its attempts, and the action points of one.
  struct WorldWar {
    int heroTrialMaxTime, heroTrialNormalCostAp, heroTrialHardCostAp;
  } worldWar;
  struct Captains {
    int tarvek;  ///< A captain id.
    struct Potential {
      int normal, silver;
    } potential;
    Prices buySpCost;
  } hero;
  struct Instances {
    int hardMaxMopupTimes;
    int visitFightMaxFree;
    int drinkTimesOneDay;
    int drinkCost;
    Prices buyMopupNeedMoney;  ///< Sweeps.
    Prices buyVisitFight;
  } instance;
  std::vector<int> heroPotential;
  std::vector<int> heroShowPotential;  ///< What each grade of heroPotential is shown as.
  struct TalentLimit {
    int lv, star;
  };
  std::vector<TalentLimit> heroTalentLimit;
  struct Equipment {
    int equipLevelType, equipRankType, equipQualityType, max, maxLvRatio;
  } equipNew;
  std::map<int, std::string> jobAdvancedSkill;  ///< The attribute that each ship-type advancement skill raises.
  std::array<std::string, 5> jobNameImg;        ///< From ship type 1.

  // What the player's level opens.

  struct Feature {
    int lv;
    std::string name;
  };
  struct Tutorial {
    int allowAutoBattleLv;
    int tipToGoWorldBeforeLv;
    int lejinId;
    Named<Feature> openLvs;
  } newBie;
  struct SpecialTutorials {
    int HEROTRIAL, WUSHENG, JUNFU, WUSHUANG;
  } newbieSpecialId;
  struct LevelUp {
    struct Announcement {
      int level;
      std::string title, desc;
    };
    int start;
    /// Action points and talent points.
    struct Points {
      int ap, talent;
    } reward;
    std::string openTip;  ///< "%d" takes the level.
    std::string opened;
    std::vector<Announcement> openLvs;  ///< In level order.
  } levelUp;

  struct ManorRules {
    /// What a building stores or produces; the captain's cabin does neither.
    struct Form {
      std::string name;
      std::optional<std::string> func;     ///< The label.
      std::optional<std::string> resPath;  ///< The resource's icon.
    };
    int max;
    int removeTime;
    int guandiIndex;
    int colorNum;
    std::string title;    ///< The pattern of a building's level line.
    std::string trainLv;  ///< The pattern of a training level.
    struct BuildingIds {
      int guandi, liangcang, yinku, nongtian, minhu, shangpu, muchang;
    } buildId;
    std::vector<Form> form;                 ///< From building 1.
    std::vector<std::array<int, 3>> color;  ///< Red, green and blue, from quality 1.
    Prices queueCost;
  } Manor;

  // Features.

  struct DoubleDropKinds {
    int jiaofei, shilian, fuku, yuanzheng, kingdomFortress;
    int activityId;  ///< The activity that carries the double drop.
  } doubleDrop;
  struct PrivilegeCard {
    int openLv;
    int fourSidesMopup;     ///< Expedition sweeps with the card.
    int oriFourSidesMopup;  ///< And without it.
    int innHeroFreeTimes;
    int manorFreeTimes;
    int manorMaxNumRate;
  } privilege;
  std::vector<int> businessInsId;  ///< The instances of trade battles.
  struct EventScreens {
    int BUSINESSEVENT, KINGDOMFORTRESS;
  } eventUIType;

  // The world boss.

  Prices bossInspire;
  double bossInspireBuffAdd;  ///< The bonus of one inspire.
  int bossReviveGold;
  int bossReviveTime;

  // Wars over ports.

  struct PortWar {
    struct Bubble {
      int per;                        ///< The chance, in percent, that one of the lines is said.
      std::vector<std::string> talk;  ///< "%s" takes the speaker's name.
    };
    int normal;
    int guozhan;  ///< The royal city, under both its names.
    int huangCheng;
    int kuaFu;                 ///< Across servers.
    Named<Bubble> talkBubble;  ///< By battle event.
  } cityWar;
  Named<std::string> guojia;         ///< The flag of each cross-server camp, by its letter.
  Named<std::string> guojiahuangdi;  ///< Its crown mark.
  Named<std::string> guojiaming;     ///< Its name.

  // The five-city role battle. The roles are king, knight, usurper and spy.

  struct RoleCity {
    int id;
    std::string name;
    int type;
  };
  std::array<RoleCity, 5> sanGuoShaCity;
  std::array<std::string, 5> sanGuoName;                    ///< The cities' names, not in the order of their ids.
  std::array<std::string, 5> sanGuoName1;                   ///< One-syllable marks, in the order of sanGuoName.
  Named<std::string> sanGuoName2;                           ///< The names by letter.
  std::array<std::vector<std::string>, 4> sanGuoShaWinDes;  ///< Each role's goal.
  std::array<std::array<std::string, 3>, 4> sanGuoShaWin;   ///< Each role's complete victory, narrow victory, defeat.

  // Mounts.

  std::vector<std::string> mountEffects;
  std::vector<MountModel> gameMountDataCache;  ///< The catalogue; never empty.
  DerivedIds mountSkins;                       ///< The screen models of the normal mounts.
  DerivedIds mountIds;                         ///< The items of the normal mounts.
  DerivedIds mountSpecial;                     ///< The items of the special mounts.
  ListCache mountFieldCache;                   ///< Filled by getMountDataInfo.

  bool isPvpBattle(std::optional<int> battleType) const;
  /// The feature under a key of newBie.openLvs; DataError if there is none.
  const Feature& feature(std::string_view key) const;
  /// Where a feature opens: a key of newBie.openLvs, or `kPrivilegeCardFeature`, the privilege card, which opens at
  /// privilege.openLv and is named in its refusal as its activation notice names it. None for another key.
  std::optional<Feature> opening(std::string_view key) const;

  void check() const;
};

/// The captain filter shows each of heroShowPotential's aptitudes in a row of its own, and has this many rows.
inline constexpr std::size_t kAptitudeFilterRows = 5;
/// The key under which the privilege card opens at its own level, `privilege.openLv`.
inline constexpr std::string_view kPrivilegeCardFeature = "privilege";
/// The card's name in a refusal, the words of its activation notice.
inline constexpr std::string_view kPrivilegeCardName = "특권 카드";

/// Loading it loads Config_SpriteData and Config_Hero too.
extern const TableOf<GameData>& Config_GameData;

/// False for the healing skill 40811 alone.
bool needNotBeAttackedAndDamage(std::optional<int> skillId);

/// What a purchase costs after `bought` earlier ones. Past the end of the list the last price stays.
int nextPrice(const GameData::Prices& prices, int bought);

}  // namespace keel::data
