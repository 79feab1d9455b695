#pragma once

// The fixed rules of a guild: its levels, badges, noble titles, calls, technologies and shop.

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/attributes.h"
#include "data/config/game_data.h"
#include "data/world/ports.h"
#include "data/world/row_forms.h"

namespace keel::data {

struct GuildLevel {
  int lv;
  int perNum;       ///< The most members.
  int duCityNum;    ///< The most large ports held.
  int xianCityNum;  ///< The most medium ports.
  int checkpoint;   ///< The most small ports.
  int declareWar;   ///< How many war-declaration slots it has.
  int upCost;       ///< The guild fund that rising to this level costs.
  int maintenCost;  ///< The upkeep, in guild fund.
  int storeBuyTimes;

  /// How many ports of a class the guild may hold; the special port has no cap.
  std::optional<int> portCap(PortClass portClass) const;
  /// Whether the guild has reached its member cap and takes nobody more.
  bool isFull(int members) const { return members >= perNum; }
  /// The declaration slots are numbered from 1; those above `declareWar` stay locked.
  bool isDeclarationSlotLocked(int slot) const { return slot > declareWar; }
};
KEEL_FIELDS(GuildLevel, lv, perNum, duCityNum, xianCityNum, checkpoint, declareWar, upCost, maintenCost, storeBuyTimes);

inline constexpr Table<GuildLevel> Config_FactionLv{"Config_FactionLv", &GuildLevel::lv};

/// The class of a row on the guild's screens, which list the classes from the largest down: row 1 large, row 3 small;
/// nothing for another row.
std::optional<PortClass> guildRowPortClass(int row);

/// A territory quota as the guild's screens word it: the ports held of the row's class, a slash and the cap of the
/// guild's level, as "0/3".
std::string territoryQuota(const GuildLevel& level, int row, int held);

/// The name of a guild post, 1 the master to 5 a plain member, as the member list shows it.
const std::string& guildPostName(const GameData::Guild& guild, int post);

/// An event of a guild's history, as its trends list it: a level reached, a new name, a new flag, a post given.
struct GuildEvent {
  enum class Kind { LevelUp, Renamed, FlagChanged, PostGiven };
  Kind kind = Kind::LevelUp;
  std::string name;  ///< The guild's new name, or the member given the post.
  int number = 0;    ///< The level reached, or the post given.
  double hoursAgo = 0;
  bool operator==(const GuildEvent&) const = default;
};

/// The most events that a guild's trends keep, the newest first; an older one leaves as a new one comes.
inline constexpr std::size_t kGuildEventsKept = 20;

/// The words of a guild event on its trends row. No table words them: "길드가 3레벨로 승급했습니다.", "길드 이름이
/// 바뀌었습니다: 남해 함대", "길드 깃발이 바뀌었습니다.", "바다늑대님이 부회장에 임명되었습니다." (the post's name as
/// the member list gives it).
std::string guildEventText(const GameData::Guild& guild, const GuildEvent& event);

/// When a guild event happened, as its row's time label says it: "방금" within the hour, then "18시간 전" in whole
/// hours, and from a day on "2일 전" in whole days.
std::string guildEventTime(double hoursAgo);

/// Whether a member of a post may give and take the guild's noble titles: the master alone does.
bool givesTitles(const GameData::Guild& guild, int post);

/// Whether a member of a post may edit the guild's notice: the master and the deputy do.
bool editsNotice(const GameData::Guild& guild, int post);

/// The guild's affairs that a post decides: the master alone raises the guild's level, renames it and changes its
/// flag; the master and the deputy send its mass mail.
enum class GuildAffair { LevelUp, MassMail, Rename, Flag };
/// Whether a member of a post may run an affair of the guild.
bool runsAffair(const GameData::Guild& guild, int post, GuildAffair affair);

/// Whether the great sea battle is fought at an hour of the day, 0 to 23: from `canStartWarTimeBegin` o'clock until
/// `canStartWarTimeEnd` o'clock, when it ends.
bool seaBattleHour(const GameData::Guild& guild, int hour);
/// The great sea battle's hours as its screen's second timer line gives them: "08:00 ~ 23:00".
std::string seaBattleHours(const GameData::Guild& guild);
/// What is left of the day's great sea battle at the start of an hour within it, as the first timer line counts it
/// down: "13:00:00" at 10 o'clock; nothing outside its hours.
std::optional<std::string> seaBattleTimeLeft(const GameData::Guild& guild, int hour);
/// A port garrison's remaining share of its full strength, in percent from 0 to 100; 0 for a port with no garrison.
double garrisonShare(int left, int full);

/// Where a player stands when asking to join a guild.
struct JoinRequest {
  int pendingRequests;                      ///< Requests already waiting on other guilds.
  std::optional<double> hoursSinceLeaving;  ///< Nothing for a player who never left a guild.
  int members;                              ///< The guild's members now.
};

/// The key in Config_Language of the text that refuses a join request, or nothing when the request may go: at most
/// three requests at once, a day's wait after leaving a guild, and no room in a full guild.
std::optional<std::string_view> joinRefusal(const GuildLevel& level, const JoinRequest& request);

/// The guild fund that rising from a level costs; nothing at the top level.
std::optional<int> guildLevelUpCost(const Rows<GuildLevel>& levels, int lv);

/// How far the guild fund goes towards rising from a level, as the level-up popup shows it.
struct GuildFundProgress {
  std::string line;  ///< The fund, a slash and the cost: "750/2000".
  double percent;    ///< Of the cost, from 0 to 100: a fund beyond the cost fills the bar and no more.
};

/// Nothing at the top level, which has no cost to rise from.
std::optional<GuildFundProgress> guildFundProgress(const Rows<GuildLevel>& levels, int lv, long long fund);

struct GuildBadge {
  int id;
  int needMoney;  ///< The gold that switching to it costs.
};
KEEL_FIELDS(GuildBadge, id, needMoney);

inline constexpr Table<GuildBadge> Config_FactionEnsign{"Config_FactionEnsign", &GuildBadge::id};

/// A grade of the noble titles, each with its own tree of title slots.
struct NobleGrade {
  int id;
  std::string name;
  int condition;  ///< How many large ports the guild must hold.

  bool isActive(int largePortsHeld) const { return largePortsHeld >= condition; }
  /// The condition as the titles page words it.
  std::string activationTip() const;
};
KEEL_FIELDS(NobleGrade, id, name, condition);

inline constexpr Table<NobleGrade> Config_FactionOfficial{"Config_FactionOfficial", &NobleGrade::id};

/// Also the place of the bonus's label in Config_Language.factionjobReward.
enum class TitleBonusType : int { SilverIncome = 1, FoodIncome = 2, Revives = 3, DailyGold = 4 };

struct TitleBonus {
  TitleBonusType type;
  int value;  ///< As shown: a percentage for an income, otherwise a count.

  bool operator==(const TitleBonus&) const = default;
};

/// "1_0.56_0.14": a type and two fractions, of which only the sum is shown, here as 70.
TitleBonus parseIncomeBonus(std::string_view text);
/// "3_3": a type and a count.
TitleBonus parseCountBonus(std::string_view text);

/// A slot of a grade's title tree.
struct NobleTitle {
  int id;
  int type;   ///< Its grade, a key of Config_FactionOfficial.
  int level;  ///< Its tier in the tree, 1 at the top.
  std::string name;
  Encoded<parseList<parseIncomeBonus>> attribute;
  Encoded<parseList<parseCountBonus>> attribute1;
  std::string desc;  ///< All bonuses in one line.

  std::vector<TitleBonus> bonuses() const;
  /// One line for each bonus, from the labels of Config_Language.factionjobReward.
  std::vector<std::string> bonusLines(std::span<const std::string> labels) const;
};
KEEL_FIELDS(NobleTitle, id, type, level, name, attribute, attribute1, desc);

inline constexpr Table<NobleTitle> Config_FactionCityJob{"Config_FactionCityJob", &NobleTitle::id};

/// The slots of the court's title tree, and the grades that a slot has a frame for, 1 to 4: `official.grade` gives
/// each slot one of them.
inline constexpr int kCourtSlots = 15;
inline constexpr int kCourtGrades = 4;

/// The tier of a slot of the title tree, 1 at the top, as `official.grade` lists it from slot 1; 0 for a slot that it
/// does not list.
int tierOfSlot(const GameData::NobleTitles& official, int slot);

/// The titles of a grade's tree, slot 1 first.
std::vector<const NobleTitle*> titleSlotsOf(const Rows<NobleTitle>& titles, int grade);

/// What a title adds to the silver that trade routes earn, in percent: its silver-income bonuses together; none
/// without a title.
int tradeIncomeBonus(const NobleTitle* title);

/// A player's captain revives in the great sea battle: `cityWarReviveTimes` of Config_Vip, and what a title adds.
int seaBattleRevives(int vipAllowance, const NobleTitle* title);

/// The three costs of a guild's n-th call.
struct GuildCall {
  int id;
  int p1, p2, p3;
};
KEEL_FIELDS(GuildCall, id, p1, p2, p3);

inline constexpr Table<GuildCall> Config_FactionOpenCall{"Config_FactionOpenCall", &GuildCall::id};

/// All that a technology does at one level. It replaces the level below and does not add to it.
struct TechEffects {
  std::vector<SkillAtLevel> skills;  ///< The entries of kind 1.
  std::map<int, int> values;         ///< The value of every other kind.
};

TechEffects parseTechEffects(std::string_view text);

/// "1_3030_2,4_3": each entry begins with its kind; kind 1 goes on with a skill and its level, the others with a value.
using TechEffectList = Encoded<parseTechEffects>;

struct GuildTech {
  int id;
  int icon;
  std::string name;
  std::string desc;
  TechEffectList lv1, lv2, lv3, lv4, lv5, lv6, lv7, lv8, lv9, lv10;

  /// Null for a level that it does not have.
  const TechEffects* effectsAt(int level) const;
  /// The highest level to which the guild can raise it.
  int lastLevel() const;
};
KEEL_FIELDS(GuildTech, id, icon, name, desc, lv1, lv2, lv3, lv4, lv5, lv6, lv7, lv8, lv9, lv10);

inline constexpr Table<GuildTech> Config_FactionTech{"Config_FactionTech", &GuildTech::id};

/// The guild buff, which the guild's screen shows beside its level: the skills that the guild's technologies hold at
/// the levels to which it has raised them (their entries of kind 1), technology by technology in key order. A
/// technology at level 0, at a level that it lacks or missing from the table adds none.
std::vector<SkillAtLevel> guildBuffSkills(const Rows<GuildTech>& technologies, const std::map<int, int>& levels);

/// The guild fund that a technology's level costs, out of Config_GameData.faction.upTechNeedFund.
std::optional<int> guildTechCost(std::span<const int> upTechNeedFund, int level);

inline constexpr Table<ShopGoodsRow> Config_FactionShopDropItem{"Config_FactionShopDropItem", &ShopGoodsRow::id};

/// The gift that a player gains on joining a guild, or founding one, offered to a player in none: 100 gold and 50,000
/// silver, the founding's own gift to its members' first days. No table prices it.
std::vector<Reward> guildJoinGift();

}  // namespace keel::data
