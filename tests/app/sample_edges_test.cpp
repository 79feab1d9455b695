// The two edges of the sample state follow the tables that they are made from.

#include "app/sample_edges.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <tuple>

#include "data/captain/hero_growth.h"
#include "data/captain/heroes.h"
#include "data/config/player_levels.h"
#include "data/economy/count_ladders.h"
#include "data/economy/quests.h"
#include "data/economy/recharge_rewards.h"
#include "data/economy/season.h"
#include "data/economy/sign_in.h"
#include "data/economy/treasure_draws.h"
#include "data/world/adventure_book.h"
#include "data/world/level_battles.h"
#include "data/world/port_war_rewards.h"
#include "data/world/ports.h"
#include "data/world/storm_tower.h"
#include "platform/scene/widgets.h"
#include "support/catalogue.h"
#include "support/player.h"

namespace keel::app {
namespace {

TEST(SampleEdges, StandAtTheFirstAndLastRowsOfTheTables) {
  data::Tables& tables = test::shippedTables();
  const Sample beginning = beginningOf(tables);
  const Sample end = endOf(tables);
  const auto& levels = tables.load(data::Config_PlayerExp).keys();
  EXPECT_EQ(beginning.player.level, levels.front());
  EXPECT_EQ(end.player.level, levels.back());
  EXPECT_TRUE(beginning.items.empty());
  EXPECT_TRUE(beginning.otherCaptains.empty());
  EXPECT_TRUE(beginning.events.claimed.empty());
  EXPECT_EQ(end.ports.size(), tables.load(data::Config_City).keys().size());
  EXPECT_EQ(end.captain.star, tables.load(data::Config_HeroStar).keys().back());
  EXPECT_EQ(end.otherCaptains.size() + 1, tables.load(data::Config_Hero).keys().size());
  EXPECT_TRUE(end.events.claimed.contains({"Config_PlayerExp", levels.back()}));
}

TEST(SampleEdges, MoveWithAnEditOfTheTables) {
  data::Tables tables(test::dataFolder());
  tables.load(data::Config_PlayerExp);
  auto& levels = tables.edit(data::Config_PlayerExp);
  const int last = levels.keys().back();
  data::PlayerLevel further = levels.at(last);
  further.lv = last + 1;
  levels.put(last + 1, further);
  EXPECT_EQ(endOf(tables).player.level, last + 1);
  EXPECT_TRUE(endOf(tables).events.claimed.contains({"Config_PlayerExp", last + 1}));
}

// The end's drinking rounds are those of the last step of the ladder that the contest runs, its first row's: a ladder
// of another team, however long, does not raise them.
TEST(SampleEdges, AtTheEndTheDrinkingRoundsAreThoseOfTheContestsLadder) {
  data::Tables tables(test::dataFolder());
  tables.load(data::Config_Doujiu);
  auto& rounds = tables.edit(data::Config_Doujiu);
  const int last = rounds.keys().back();
  const int runs = endOf(tables).events.drinkingRounds;
  data::GroupedCountStep other = rounds.at(last);
  other.id = last + 1;
  other.teamId += 1;
  other.times = runs * 10;
  rounds.put(last + 1, other);
  EXPECT_EQ(endOf(tables).events.drinkingRounds, runs);
}

// At the end the storm realm is cleared to its last battle floor, which a floor added to the course moves; the tower
// shop's readout shows it.
TEST(SampleEdges, AtTheEndTheTowerIsClearedToItsLastBattleFloor) {
  data::Tables tables(test::dataFolder());
  tables.load("data.RequireAllConfig");
  {
    test::Player player{test::State::end, tables};
    EXPECT_EQ(test::textAt(player.preview.open("SHOPTOWER"), "panel/Text_MaxPass"), "200");
  }
  auto& floors = tables.edit(data::Config_dimNormal);
  data::TowerFloor further = floors.at(239);
  further.id = 241;
  further.level = 201;
  floors.put(241, further);
  EXPECT_EQ(endOf(tables).arena.towerFloorCleared, 201);
}

// At the end no star and no level lie ahead: a captain's fragments read what is held over a full bar, and the
// battle's result shows the experience of the last level over a full bar, where the templates' counts stood.
TEST(SampleEdges, AtTheEndTheCountsTowardTheNextStepReadWhatIsHeld) {
  test::Player player(test::State::end);
  Sample& sample = player.preview.sample();
  const int fragment = test::shippedTables().load(data::Config_Hero).at(sample.captain.id).needSoul;
  const std::string held = std::to_string(sample.items.at(fragment));
  EXPECT_EQ(test::textAt(player.preview.open("GETHEROSOUL"), "panel/Text_24"), held);
  scene::Node& preview = player.preview.open("HEROINFO");
  EXPECT_EQ(test::textAt(preview, "node_top/process"), held);
  EXPECT_EQ(preview.at<scene::ProgressBarNode>("node_top/LoadingBar_11").percent, 100);
  scene::Node& result = player.preview.open("BATTLERESULT");
  EXPECT_EQ(test::textAt(result, "panel/img_bar/playerExpText"), std::to_string(sample.player.levelExp));
  EXPECT_EQ(result.at<scene::ProgressBarNode>("panel/img_bar/playerExp_bar").percent, 100);
}

// At the end the next step's values go where there is none: the talents' cost, the refining's next level, the pet's
// next column, a bond's costs; the status bar reads the experience gained, and the port prompt names the last port
// opened.
TEST(SampleEdges, AtTheEndTheNextStepsValuesGo) {
  test::Player player(test::State::end);
  const Sample& sample = player.preview.sample();
  EXPECT_FALSE(player.preview.open("ui/heroui/HeroTalent").at("goldcost").visible);
  EXPECT_FALSE(player.preview.open("ui/home/PlayerSysRefineSoul").at("Text_73_Copy").visible);
  scene::Node& pet = player.preview.open("ui/home/PlayerSysSaddle");
  EXPECT_FALSE(pet.at("Text_E21").visible);
  EXPECT_TRUE(pet.at("Text_E11").visible);
  scene::Node& bond = player.preview.open("HEROYUAN");
  EXPECT_FALSE(bond.at("panel/gold").visible);
  EXPECT_FALSE(bond.at("panel/ownmaterialNum1").visible);
  EXPECT_FALSE(bond.at<scene::ButtonNode>("panel/Button_2").enabled);
  EXPECT_EQ(test::textAt(player.preview.open("ui/common/CommonBack"), "node_top/Text_1"),
            std::to_string(sample.player.levelExp));
  EXPECT_EQ(test::textAt(player.preview.open("CITYOPENPROMPT"), "panel/CityName"),
            test::shippedTables().load(data::Config_City).at(*sample.ports.rbegin()).name);
}

/// A count that the screens hold against a ladder of steps: what it stands at, the last step of its table, and whether
/// every step of the ladder is claimed.
struct Ladder {
  std::string name;
  std::function<std::int64_t(const Sample&)> count;
  std::function<std::int64_t(data::Tables&)> lastStep;
  std::function<bool(const Sample&, data::Tables&)> allClaimed = {};
};

template <class Row, class Field>
std::int64_t highest(const data::Rows<Row>& rows, Field field) {
  std::int64_t last = 0;
  for (const Row& row : rows) last = std::max<std::int64_t>(last, row.*field);
  return last;
}

std::vector<Ladder> ladders() {
  return {
      {"the drinking contest's rounds", [](const Sample& s) { return s.events.drinkingRounds; },
       [](data::Tables& t) {
         const auto& steps = t.load(data::Config_Doujiu);
         std::int64_t last = 0;
         if (steps.begin() != steps.end()) {
           for (const auto* step : data::countLadder(steps, steps.begin()->teamId))
             last = std::max<std::int64_t>(last, step->times);
         }
         return last;
       }},
      {"the war god's bouts", [](const Sample& s) { return s.events.warGodBouts; },
       [](data::Tables& t) { return highest(t.load(data::Config_Junshen), &data::CountStep::times); }},
      {"the day's recharge", [](const Sample& s) { return s.events.rechargedToday; },
       [](data::Tables& t) { return highest(t.load(data::Config_DailyreCharge), &data::RechargeTier::needMoney); }},
      {"the login days of the seven-day login", [](const Sample& s) { return s.events.loginDays; },
       [](data::Tables& t) { return highest(t.load(data::Config_SevenLogin), &data::SevenLoginDay::id); }},
      {"the login days of the adventure log", [](const Sample& s) { return s.events.loginDays; },
       [](data::Tables& t) { return highest(t.load(data::Config_ShenjiangLogin), &data::AdventureLoginDay::day); }},
      {"the hero contest's stages won", [](const Sample& s) { return s.events.contestStagesWon; },
       [](data::Tables& t) {
         std::int64_t last = 0;
         for (const data::LevelBattleTier& tier : t.load(data::Config_BattleOfLevel))
           last = std::max<std::int64_t>(last, static_cast<std::int64_t>(tier.instance.size()));
         return last;
       }},
      {"the port assault's kills", [](const Sample& s) { return s.guild.killsToday; },
       [](data::Tables& t) { return highest(t.load(data::Config_CityCumuReward), &data::DailyKillStep::needKillNum); },
       [](const Sample& s, data::Tables& t) {
         return data::nextDailyKillStep(t.load(data::Config_CityCumuReward), s.guild.lastKillStepClaimed) == nullptr;
       }},
      {"the treasure house's explores", [](const Sample& s) { return s.treasureHouse.explores; },
       [](data::Tables& t) { return highest(t.load(data::Config_AncTreaProReward), &data::CountStep::times); },
       [](const Sample& s, data::Tables& t) {
         return std::ranges::all_of(t.load(data::Config_AncTreaProReward), [&](const data::GroupedCountStep& step) {
           return s.treasureHouse.claimedSteps.contains(step.id);
         });
       }},
      {"the season's draws", [](const Sample& s) { return s.events.seasonDraws; },
       [](data::Tables&) { return std::int64_t{data::kSeasonLastChestDraws}; }},
      {"the adventure books' exchanges made",
       [](const Sample& s) {
         std::int64_t made = 0;
         for (const auto& [exchange, times] : s.recruitment.exchangesMade) made += times;
         return made;
       },
       [](data::Tables& t) {
         std::int64_t times = 0;
         for (const data::AdventureExchange& exchange : t.load(data::Config_ShenjiangExchange)) times += exchange.times;
         return times;
       },
       [](const Sample& s, data::Tables& t) {
         return std::ranges::all_of(t.load(data::Config_ShenjiangExchange), [&](const data::AdventureExchange& row) {
           const auto made = s.recruitment.exchangesMade.find(row.id);
           return made != s.recruitment.exchangesMade.end() && row.timesLeft(made->second) == 0;
         });
       }},
      {"the red packets' recharge", [](const Sample& s) { return s.events.rechargedInEvent; },
       [](data::Tables&) { return std::int64_t{Sample{}.redPackets.milestones.back()}; },
       [](const Sample& s, data::Tables&) { return s.redPackets.taken.size() == s.redPackets.milestones.size(); }},
  };
}

// Every count that a ladder of steps is measured against stands at nothing at the beginning, and at the end reaches
// the ladder's last step, which is claimed: no step stands unreached beside the claims.
TEST(SampleEdges, EveryLaddersCountRunsFromNothingToItsLastStep) {
  data::Tables& tables = test::shippedTables();
  const Sample beginning = beginningOf(tables);
  const Sample end = endOf(tables);
  for (const Ladder& ladder : ladders()) {
    SCOPED_TRACE(ladder.name);
    const std::int64_t last = ladder.lastStep(tables);
    ASSERT_GT(last, 0);
    EXPECT_GE(ladder.count(end), last);
    if (ladder.allClaimed) {
      EXPECT_TRUE(ladder.allClaimed(end, tables));
      EXPECT_FALSE(ladder.allClaimed(beginning, tables));
    }
  }
  // Every day's quest claimed at the end is done to its count, and none is begun at the beginning.
  for (const data::DailyOrStoryQuest& quest : tables.load(data::Config_Mission)) {
    const auto progress = end.events.questProgress.find(quest.id);
    EXPECT_GE(progress == end.events.questProgress.end() ? 0 : progress->second, quest.times) << "quest " << quest.id;
  }
  EXPECT_TRUE(beginning.events.questProgress.empty());
  // The login days count from the first day, which the beginning stands on; the others count from none.
  EXPECT_EQ(beginning.events.loginDays, 1);
  for (const Ladder& ladder : ladders()) {
    if (ladder.name.find("login") == std::string::npos) {
      EXPECT_EQ(ladder.count(beginning), 0) << ladder.name;
    }
  }
  // The drill's streak runs up to the best streak won, and from none at the beginning.
  EXPECT_EQ(beginning.drill.winStreak, 0);
  for (const Sample& s : {beginning, Sample{}, end}) EXPECT_LE(s.drill.winStreak, s.drill.bestStreak);
}

// At the beginning nothing is held that a shop, an exchange or a dot reads: every currency stands at nothing, and the
// player has given the guild nothing yet.
TEST(SampleEdges, AtTheBeginningNoCurrencyIsHeld) {
  const Sample s = beginningOf(test::shippedTables());
  const std::pair<std::string_view, std::int64_t> currencies[] = {
      {"gold", s.player.gold},
      {"silver", s.player.silver},
      {"food", s.player.food},
      {"merit", s.player.merit},
      {"command tokens", s.player.commandTokens},
      {"universal stones", s.universalStones},
      {"the guild's fund", s.guild.fund},
      {"the player's contribution to the guild", s.guild.contribution},
      {"the new year's currency", s.nianExchange.currencyHeld},
      {"the expedition's gold", s.crossServer.expeditionGold},
      {"the flowers", s.flowerCatching.held},
      {"the limited draw's points", s.recruitment.limitedDrawPoints},
  };
  for (const auto& [name, held] : currencies) EXPECT_EQ(held, 0) << name;
  EXPECT_TRUE(s.items.empty());
}

/// The edges at which a screen may look as it does at the sample state.
enum class Edge { beginning, end, both };

/// Why a screen looks at an edge as it does at the sample state.
enum class Why {
  /// It shows what the server sends: other players, rankings, mail and chat, a draw, a result, a timer.
  Server,
  /// It belongs to a battle, which the preview does not fight.
  Battle,
  /// It shows its tables' words and rows, or a form to fill, and nothing of the player's progress.
  TablesOnly,
  /// Not yet read against its feature: the edges may leave that feature's state as the sample has it, which is to be
  /// mended rather than kept here.
  Unread,
};

struct SameAtAnEdge {
  Edge edge;
  Why why;
};

// clang-format off
const std::map<std::string, SameAtAnEdge, std::less<>> kSameAtAnEdge = {
    // Rankings, mail, chat, the contest's and the wars' standings, results and rewards handed over: the server's.
    {"ACQUIREHERO", {Edge::beginning, Why::Server}},
    {"ACQUIREITEMS", {Edge::both, Why::Server}},
    {"ACQUIREITEMSFIRSTPASS", {Edge::end, Why::Server}},
    {"ACQUIREITEMSSIMPLE", {Edge::end, Why::Server}},
    {"APPLYMEM", {Edge::beginning, Why::Server}},
    {"APPOINTENEMY", {Edge::both, Why::Server}},
    {"BOSSBOXINFO", {Edge::both, Why::Server}},
    {"BOSSMAP", {Edge::both, Why::Server}},
    {"BOSSMAP1", {Edge::both, Why::Server}},
    {"BOSSRANK", {Edge::both, Why::Server}},
    {"CAOCHUANJIEJIANRANK", {Edge::end, Why::Server}},
    {"CAOCHUANRESULT", {Edge::end, Why::Server}},
    {"CHATNODE", {Edge::both, Why::Server}},
    {"CHATPOPK", {Edge::both, Why::Server}},
    {"CHATPOPK1", {Edge::both, Why::Server}},
    {"CHATSEARCH", {Edge::both, Why::Server}},
    {"CITYRACEFINALRANK", {Edge::both, Why::Server}},
    {"CITYRACEFINALRANK1", {Edge::both, Why::Server}},
    {"CITYRACERANK", {Edge::both, Why::Server}},
    {"CITYWARGATERESULTUI", {Edge::both, Why::Server}},
    {"FACTIONAFFAIRMAIL", {Edge::both, Why::Server}},
    {"FACTIONTRENDS", {Edge::end, Why::Server}},
    {"HUANGCHENGEND", {Edge::both, Why::Server}},
    {"KUAFUINFO", {Edge::both, Why::Server}},
    {"KUAFUMAP", {Edge::both, Why::Server}},
    {"KUAFURANK", {Edge::both, Why::Server}},
    {"KUAFUSHIQI", {Edge::both, Why::Server}},
    {"MAILMEMBER", {Edge::beginning, Why::Server}},
    {"MAILPERSONAL", {Edge::both, Why::Server}},
    {"MAILRECEIVE", {Edge::beginning, Why::Server}},
    {"MAILSYS", {Edge::both, Why::Server}},
    {"NIANSHOUPAIHANGBANG", {Edge::end, Why::Server}},
    {"PLAYERGETHONGBAO", {Edge::both, Why::Server}},
    {"PLAYERSENDHONGBAOINFO", {Edge::both, Why::Server}},
    {"RANKREDBAG", {Edge::both, Why::Server}},
    {"REDBAGPOP", {Edge::both, Why::Server}},
    {"SANGUOINFO", {Edge::both, Why::Server}},
    {"SANGUORANK", {Edge::both, Why::Server}},
    {"SANGUOZHANKUANG", {Edge::both, Why::Server}},
    {"SHEJIANRANK", {Edge::both, Why::Server}},
    {"STANCES", {Edge::both, Why::Server}},
    {"YWBATTLEREPORTUI", {Edge::end, Why::Server}},
    {"YWBATTLERESULT", {Edge::end, Why::Server}},
    {"YWRANK", {Edge::both, Why::Server}},
    // Screens of a battle, which the preview does not fight.
    {"BATTLEDATAVIEW", {Edge::both, Why::Battle}},
    {"BATTLEINCIDENTANI", {Edge::both, Why::Battle}},
    {"BATTLELOADING", {Edge::beginning, Why::Battle}},
    {"BATTLEREWARD", {Edge::beginning, Why::Battle}},
    {"BATTLEREWARD2", {Edge::beginning, Why::Battle}},
    {"HEROVSHERO", {Edge::both, Why::Battle}},
    {"NODESKILL", {Edge::both, Why::Battle}},
    {"RECOVERTERRITORY", {Edge::beginning, Why::Battle}},
    {"STARTBATTLEANI", {Edge::beginning, Why::Battle}},
    {"USESKILLUI", {Edge::both, Why::Battle}},
    {"YWOPENBATTLERESULT", {Edge::both, Why::Battle}},
    {"ui/battle/NodeSanJun", {Edge::both, Why::Battle}},
    // Start-up, log-in, rules, prompts and developer tools: their tables' words and a form.
    {"ADJUSTSKILANI", {Edge::both, Why::TablesOnly}},
    {"CALLBOARD", {Edge::both, Why::TablesOnly}},
    {"CALLBOARDEDITOR", {Edge::both, Why::TablesOnly}},
    {"CAOCHUANJIEJIANHELP", {Edge::both, Why::TablesOnly}},
    {"CHANGESERVER", {Edge::both, Why::TablesOnly}},
    {"CONNECTINGUI", {Edge::both, Why::TablesOnly}},
    {"CREATORMAP", {Edge::both, Why::TablesOnly}},
    {"FILELIST", {Edge::both, Why::TablesOnly}},
    {"KUAFUTIPS", {Edge::both, Why::TablesOnly}},
    {"LAYERCARTOON", {Edge::both, Why::TablesOnly}},
    {"LISTDESP", {Edge::both, Why::TablesOnly}},
    {"LOADING", {Edge::both, Why::TablesOnly}},
    {"LOGIN", {Edge::both, Why::TablesOnly}},
    {"LOGOUI", {Edge::both, Why::TablesOnly}},
    {"LOGOUT", {Edge::both, Why::TablesOnly}},
    {"MESSAGEBOX", {Edge::both, Why::TablesOnly}},
    {"SANGUOSHAINTRO", {Edge::both, Why::TablesOnly}},
    {"SHUOMING", {Edge::both, Why::TablesOnly}},
    {"TALKBOX", {Edge::both, Why::TablesOnly}},
    {"UPDATELAYERNOPERSON", {Edge::both, Why::TablesOnly}},
    {"YWRULE", {Edge::both, Why::TablesOnly}},
    {"ui/login/register", {Edge::both, Why::TablesOnly}},
    {"ui/login/register1", {Edge::both, Why::TablesOnly}},
    {"ui/login/register3", {Edge::both, Why::TablesOnly}},
    // Still to read against what their features hold.
    {"ACTIVITYMOUNT", {Edge::both, Why::Unread}},
    {"BAIGUANNODE", {Edge::beginning, Why::Unread}},
    {"BATTLEOFLEVELUI", {Edge::both, Why::Unread}},
    {"BOATHUANHUA", {Edge::both, Why::Unread}},
    {"BOSSMAPINFO", {Edge::beginning, Why::Unread}},
    {"BUILDLIST", {Edge::beginning, Why::Unread}},
    {"BUSINESSEVENT", {Edge::both, Why::Unread}},
    {"BUSINESSOPENLINETIP", {Edge::both, Why::Unread}},
    {"BUYITEMS", {Edge::both, Why::Unread}},
    {"BUYTIMES", {Edge::beginning, Why::Unread}},
    {"BUYVALUEGIFTBAG", {Edge::both, Why::Unread}},
    {"CANBAIHUANGDI", {Edge::beginning, Why::Unread}},
    {"CANBAIHUANGDI2", {Edge::both, Why::Unread}},
    {"CAOCHUANJIEJIANSHOP", {Edge::end, Why::Unread}},
    {"CHANGENAME", {Edge::both, Why::Unread}},
    {"CHARIOT2", {Edge::both, Why::Unread}},
    {"CITYBATTLENODE1", {Edge::beginning, Why::Unread}},
    {"CITYOPENPROMPT", {Edge::beginning, Why::Unread}},
    {"CITYRACE", {Edge::both, Why::Unread}},
    {"CLASSICBATSELECTUI", {Edge::both, Why::Unread}},
    {"COSTCONFIRMUI", {Edge::both, Why::Unread}},
    {"COSTSTARSTAGETIP", {Edge::both, Why::Unread}},
    {"COUNTRYREWARDANDINFO1", {Edge::end, Why::Unread}},
    {"COUNTRYWARINFO", {Edge::end, Why::Unread}},
    {"CREATEFACTIONUI", {Edge::beginning, Why::Unread}},
    {"EDITARMYUI", {Edge::both, Why::Unread}},
    {"EXPEDITIONPOINTUI", {Edge::both, Why::Unread}},
    {"FACTIONAFFAIRCHANGEFLAG", {Edge::both, Why::Unread}},
    {"FACTIONCHANGENAMEORDISMISS", {Edge::both, Why::Unread}},
    {"FACTIONL", {Edge::beginning, Why::Unread}},
    {"FACTIONNOTICE", {Edge::both, Why::Unread}},
    {"FACTIONOFFICIALINFO", {Edge::end, Why::Unread}},
    {"FACTIONOFFICIALMEMBER", {Edge::beginning, Why::Unread}},
    {"FACTIONTREASURESHOW", {Edge::end, Why::Unread}},
    {"FARMBUILDINFO", {Edge::beginning, Why::Unread}},
    {"FIRSTCHARGE", {Edge::beginning, Why::Unread}},
    {"FUNCTIONACTIVITYUI", {Edge::both, Why::Unread}},
    {"FUNCTIONACTIVITYUI2", {Edge::both, Why::Unread}},
    {"GETEXPBOOK", {Edge::both, Why::Unread}},
    {"GIFT", {Edge::both, Why::Unread}},
    {"GIFTSHOP", {Edge::both, Why::Unread}},
    {"GROUPSINBATTLEFIELDUI", {Edge::end, Why::Unread}},
    {"HANDBOOK", {Edge::both, Why::Unread}},
    {"HAOLI", {Edge::both, Why::Unread}},
    {"HEROATTRIBDETAIL", {Edge::beginning, Why::Unread}},
    {"HEROATTRIBDETAIL_UI", {Edge::beginning, Why::Unread}},
    {"HEROHANDBOOKUI", {Edge::both, Why::Unread}},
    {"HEROSTARSTAGE", {Edge::both, Why::Unread}},
    {"HEROTALENTINFO", {Edge::beginning, Why::Unread}},
    {"HEROTRIALUI", {Edge::both, Why::Unread}},
    {"HEROZHUANJINGATTRIBUTE", {Edge::both, Why::Unread}},
    {"HEROZHUANJINGLVUP", {Edge::beginning, Why::Unread}},
    {"JUNFUTAOFALIST", {Edge::both, Why::Unread}},
    {"LANEBUILDINFO", {Edge::beginning, Why::Unread}},
    {"LEGENDBATTLEMAP", {Edge::both, Why::Unread}},
    {"LEGIONUP", {Edge::beginning, Why::Unread}},
    {"LUCKYBAG", {Edge::both, Why::Unread}},
    {"MAPITEMBUILDUI", {Edge::both, Why::Unread}},
    {"MAPITEMBUILDUPGRADEUI", {Edge::both, Why::Unread}},
    {"MEETMINGMEN", {Edge::both, Why::Unread}},
    {"MEMBEROPERATIONUI", {Edge::both, Why::Unread}},
    {"MODIFYNAME", {Edge::both, Why::Unread}},
    {"MOPUPRESULTUI", {Edge::end, Why::Unread}},
    {"NEWHEROGETEQUIP", {Edge::beginning, Why::Unread}},
    {"NODEWORLDMAPMINI", {Edge::both, Why::Unread}},
    {"NVWANGBAOKUHUAFEIXIANGQING", {Edge::both, Why::Unread}},
    {"PLAYERSYSMOUNTCHANGE", {Edge::beginning, Why::Unread}},
    {"PLAYERSYSSELECTGEMS", {Edge::beginning, Why::Unread}},
    {"PORTFRAME", {Edge::beginning, Why::Unread}},
    {"PRIVILEGECARD", {Edge::both, Why::Unread}},
    {"QIJINQICHUCHALLENGE", {Edge::beginning, Why::Unread}},
    {"QIJINQICHUMAIN", {Edge::beginning, Why::Unread}},
    {"ROTLAINFOUI", {Edge::both, Why::Unread}},
    {"SACRIFICE", {Edge::beginning, Why::Unread}},
    {"SANJUNYANWU", {Edge::end, Why::Unread}},
    {"SELLRUBBISH", {Edge::both, Why::Unread}},
    {"SHEJIAN", {Edge::both, Why::Unread}},
    {"SHENJIANG", {Edge::beginning, Why::Unread}},
    {"SHENJIANGYULAN", {Edge::both, Why::Unread}},
    {"SHOPGEMS", {Edge::end, Why::Unread}},
    {"SHOPKUAFU", {Edge::end, Why::Unread}},
    {"SHOWCOUNTRYWARINFO", {Edge::both, Why::Unread}},
    {"SHUANGBEI", {Edge::both, Why::Unread}},
    {"SIGNINFO", {Edge::both, Why::Unread}},
    {"SIGNR", {Edge::end, Why::Unread}},
    {"TAOFALIST", {Edge::both, Why::Unread}},
    {"TIMEFOOD", {Edge::beginning, Why::Unread}},
    {"TIMELIMITBAG", {Edge::both, Why::Unread}},
    {"TIMELIMITSHENJIANGTISHI", {Edge::both, Why::Unread}},
    {"TOWERCHALLENGE", {Edge::both, Why::Unread}},
    {"WORLDMAP", {Edge::beginning, Why::Unread}},
    {"WUHUNLVUP", {Edge::beginning, Why::Unread}},
    {"XUNYOUBOX", {Edge::both, Why::Unread}},
    {"YWWINPRIZES", {Edge::end, Why::Unread}},
    {"ZHANGURECHARGEINFO", {Edge::both, Why::Unread}},
    {"ui/faction/EnemyInfoUI", {Edge::both, Why::Unread}},
    {"ui/heroui/HeroSelectZhuanJing", {Edge::both, Why::Unread}},
};
// clang-format on

// Every screen moves with the state that it shows: opened at the beginning and at the end, it looks other than at the
// sample state, unless what it shows is not the player's own progress. A screen that looks the same at an edge shows a
// feature whose state that edge never sets. The screens that may look alike are listed with their reason, and an
// entry that no longer holds is stale.
TEST(SampleEdges, EveryScreenLooksOtherAtEachEdgeThanAtTheSample) {
  std::string unlisted, stale;
  for (const std::string& screen : test::everyScreen()) {
    std::string looks[3];
    for (const test::State state : test::kStates) {
      looks[static_cast<int>(state)] = test::looksOf(test::Player(state).preview.open(screen));
    }
    const bool sameAtBeginning = looks[1] == looks[0];
    const bool sameAtEnd = looks[2] == looks[0];
    const auto listed = kSameAtAnEdge.find(screen);
    const bool listedAtBeginning = listed != kSameAtAnEdge.end() && listed->second.edge != Edge::end;
    const bool listedAtEnd = listed != kSameAtAnEdge.end() && listed->second.edge != Edge::beginning;
    for (const auto& [edge, same, allowed] : {std::tuple{"the beginning", sameAtBeginning, listedAtBeginning},
                                              std::tuple{"the end", sameAtEnd, listedAtEnd}}) {
      if (same && !allowed) unlisted += screen + " at " + edge + "\n";
      if (!same && allowed) stale += screen + " at " + edge + "\n";
    }
  }
  EXPECT_EQ(unlisted, "") << "These screens look at an edge as they do at the sample state";
  EXPECT_EQ(stale, "") << "These screens are listed as looking alike, but no longer do";
}

}  // namespace
}  // namespace keel::app
