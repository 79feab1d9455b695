/*
 * Checks the rules for guilds, port wars, rankings, the court and spectator seats, mostly on the
 * shipped tables. Rules that need one table are given that table, while those that follow a link
 * from one table to another take the whole set from `shippedTables()`. A missing row is expected
 * as an empty result, a null pointer or `kNone`, whereas a malformed text or an unknown post must
 * raise an error. The wording tests compare whole Korean lines or telling parts of them, so a
 * change to a text or to a figure it quotes has to be made here too.
 */
#include <limits>

#include <fmt/format.h>

#include "data/text/language.h"
#include "data/world/constellation.h"
#include "data/world/court.h"
#include "data/world/cross_server.h"
#include "data/world/guild.h"
#include "data/world/port_exchange.h"
#include "data/world/port_war_fleets.h"
#include "data/world/port_war_rewards.h"
#include "data/world/territory_rules.h"
#include "support/rows.h"

namespace keel::data {
namespace {

using test::errorOf;
using test::rowId;
using test::shipped;
using test::shippedTables;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

// The rankings share the idea of a band but not its end. At rank 10000000 two of them still answer
// with their last band, while the cross king ranking has run out and the port ranking already did
// so after rank 500. Rank 0, an unranked player, is in no band of any of them.
TEST(WarRankings, EachEndsInItsOwnWay) {
  struct Case {
    int rank, crossKill, crossKing, portKill, constellation;
  };
  // The list's type is written out because bare braces give the loop no type to deduce.
  for (const Case& c : std::initializer_list<Case>{{0, kNone, kNone, kNone, kNone},
                                                   {10, 10, 10, 10, 10},
                                                   {30, 11, 12, 30, 11},
                                                   {31, 12, 12, 31, 31},
                                                   {500, 14, 16, 201, 201},
                                                   {501, 15, 17, kNone, 501},
                                                   {999999, 15, 18, kNone, 5001},
                                                   {10000000, 15, kNone, kNone, 5001}}) {
    // Adds the rank to the message of any failure below, since the four checks do not print it
    // themselves.
    SCOPED_TRACE(c.rank);
    EXPECT_EQ(rowId(crossKillBand(shipped(Config_CsKillRankingReward), c.rank)), c.crossKill);
    EXPECT_EQ(rowId(crossKingBand(shipped(Config_CrossKingRanking), c.rank)), c.crossKing);
    EXPECT_EQ(rowId(portKillBand(shipped(Config_CityRankReward), c.rank)), c.portKill);
    EXPECT_EQ(rowId(constellationBand(shipped(Config_FactionStarRank), c.rank)), c.constellation);
  }
}

// The rules line says what the bands past the cells pay, from the first band left out to the last; with every band in
// a cell, it says nothing.
TEST(ConstellationRanking, TheRulesLineSpansTheBandsPastTheCells) {
  const auto& bands = shipped(Config_FactionStarRank);
  // Ten bands have cells, so the line starts at the eleventh. Its figures are the pay of the first
  // and the last band left out, not a lowest and highest found by searching.
  EXPECT_EQ(constellationRulesText(bands, 10, "선장 경험치"),
            "11위 이하 구간 보상: 선장 경험치 5000~2000개, 은화 310000~100000");
  // There are 18 bands. With 17 in cells only the last is left over, so it is both ends of the
  // span and each figure appears twice.
  EXPECT_EQ(constellationRulesText(bands, 17, "X"), "5001위 이하 구간 보상: X 2000~2000개, 은화 100000~100000");
  EXPECT_EQ(constellationRulesText(bands, 18, "X"), "");
}

// Each part of a band is read by its type and id, wherever it stands: the item is what the first band pays beside its
// silver, and a part that a band left out does not pay is not said.
TEST(ConstellationRanking, TheRulesLineReadsEachRewardByItsType) {
  // Builds three bands, the last two with the same rewards, so both ends of the span agree and
  // only the choice of parts is under test. The doubled braces are how `fmt` writes a plain brace;
  // the single pairs take the text.
  const auto bandsOf = [](std::string_view later) {
    return Config_FactionStarRank.parse(fmt::format(R"([
      {{"id": 1, "maxId": 1, "rank": "1위", "reward": "3_30013_15000"}},
      {{"id": 2, "maxId": 10, "rank": "2~10", "reward": "{}"}},
      {{"id": 11, "maxId": 9999999, "rank": "11+", "reward": "{}"}}])",
                                                    later, later),
                                        "file");
  };
  EXPECT_EQ(constellationRulesText(bandsOf("2_1_5,3_30013_7"), 1, "X"), "2위 이하 구간 보상: X 7~7개, 은화 5~5");
  EXPECT_EQ(constellationRulesText(bandsOf("2_1_5"), 1, "X"), "2위 이하 구간 보상: 은화 5~5");
  // Item 30014 stands first, yet it is not the item that band 1 pays, so it is passed over. With
  // no silver in the band either, only the item part remains, and in the next line nothing remains
  // and the whole line is empty.
  EXPECT_EQ(constellationRulesText(bandsOf("3_30014_5,3_30013_7"), 1, "X"), "2위 이하 구간 보상: X 7~7개");
  EXPECT_EQ(constellationRulesText(bandsOf("3_30014_5"), 1, "X"), "");
  // The first band now lists silver ahead of the item. Taking the first reward as the item would
  // break here.
  const auto silverFirst = Config_FactionStarRank.parse(R"([
    {"id": 1, "maxId": 1, "rank": "1위", "reward": "2_1_9,3_30013_8"},
    {"id": 2, "maxId": 9999999, "rank": "2+", "reward": "3_30013_6,2_1_4"}])",
                                                        "file");
  // Stops the test on a null pointer, which the next line would otherwise follow.
  ASSERT_NE(constellationRankItem(silverFirst), nullptr);
  EXPECT_EQ(constellationRankItem(silverFirst)->id, 30013);
  EXPECT_EQ(constellationRulesText(silverFirst, 1, "X"), "2위 이하 구간 보상: X 6~6개, 은화 4~4");
}

TEST(GranaryBoxes, FollowTheWorldLevelWithinTheirKind) {
  const auto& boxes = shipped(Config_CsBoxReward);
  EXPECT_EQ(granaryBoxAt(boxes, 2, 0), nullptr);
  // A box serves from its own world level up to the next one's: 74 still gets the lower box and 75
  // the next. World level 0 is below the first box of this kind, so there is none.
  EXPECT_THAT(granaryBoxAt(boxes, 2, 74)->dropGroups(0), ElementsAre(75002, 75003));
  // `dropGroups` is given its number from outside, which lets the test fix the outcome. A group
  // that comes up twice stays in the list twice and must not be merged.
  EXPECT_THAT(granaryBoxAt(boxes, 2, 75)->dropGroups(0.8), ElementsAre(75004, 75005, 75005));
}

TEST(Court, GrantsGoOnlyToTheFiveOffices) {
  const auto king = courtGrantOf(shippedTables(), 1);
  EXPECT_EQ(king->title, "황제");
  EXPECT_THAT(king->rewards, ElementsAre(Reward{RewardType::Gold, 1, 200}, Reward{RewardType::Item, 30057, 6000}));
  // 0 is not one of the offices, so the result is empty instead of a grant with no rewards.
  EXPECT_FALSE(courtGrantOf(shippedTables(), 0));
}

TEST(Court, ExperiencePairsUpFromLevelSeven) {
  // The figures sampled here fit 18 plus three quarters of the level, rounded up. Level 7 gives
  // 23.25 and so 24, level 8 gives exactly 24, and level 10 gives 25.5 and so 26.
  for (const auto& [lv, exp] : {std::pair{6, 23}, {7, 24}, {8, 24}, {10, 26}, {60, 63}, {100, 93}, {120, 108}}) {
    EXPECT_EQ(shipped(Config_PalaceExpMoney).at(lv).exp, exp) << lv;
  }
  // Compares the formula with every row. The fixed figures above are still needed: without them,
  // the table and the formula could change together unnoticed.
  for (const CourtLevel& level : shipped(Config_PalaceExpMoney)) {
    EXPECT_EQ(level.exp, courtLevelExp(level.lv)) << level.lv;
    EXPECT_EQ(level.money, 1) << level.lv;
  }
  // The loop above would also pass on a table with rows missing, so the count is checked
  // separately.
  EXPECT_EQ(shipped(Config_PalaceExpMoney).size(), 120U);
}

TEST(PortWar, StrengthGoesThroughTheNpcLevel) {
  Tables& tables = shippedTables();
  const auto& raiders = shipped(Config_CityAtkNpc);
  const auto& garrisons = shipped(Config_CityDefenseNpc);
  EXPECT_EQ(rowId(raidingFleet(raiders, 4, 3)), 12);
  EXPECT_EQ(raidingFleet(raiders, 1, 4), nullptr);

  EXPECT_EQ(portWarFleetStrength(tables, raiders.at(12), 10, 3), 32);
  EXPECT_EQ(portWarFleetStrength(tables, garrisons.at(4), 10, 2), 22);
  // When a step on the way to the strength finds no row, the result is empty. A 0 instead would
  // look like a very weak fleet.
  EXPECT_EQ(portWarFleetStrength(tables, garrisons.at(999), 10, 2), std::nullopt);
  EXPECT_EQ(portWarFleetStrength(tables, garrisons.at(1), 10, 6), std::nullopt);
  EXPECT_EQ(portWarFleetStrength(tables, garrisons.at(1), 1000, 1), std::nullopt);
}

TEST(PortWar, AFightPaysByEnemyAndOutcome) {
  PortKillReward row = shipped(Config_CityKillOneArmyReward).at(2);
  // The two losing figures are made different so that a mix-up shows: a loss to an NPC must give
  // 2, and a 1 would mean that the player's column was read.
  row.genFailExp = 1;
  row.npcFailExp = 2;
  EXPECT_EQ(row.against(PortWarEnemy::Player, true), (PortFightReward{11, 50, 150, 6, 0, kNone}));
  EXPECT_EQ(row.against(PortWarEnemy::Npc, false), (PortFightReward{2, 100, 300, 12, 0, kNone}));
}

TEST(PortWar, DailyStepsAreClaimedInOrder) {
  const auto& steps = shipped(Config_CityCumuReward);
  EXPECT_FALSE(nextDailyKillStep(steps, 0)->isReached(9));
  // The second argument counts the steps already claimed, so 0 leads to the first step, which
  // needs 10 kills. After nine claims the tenth is next, and after ten there is none.
  EXPECT_TRUE(nextDailyKillStep(steps, 0)->isReached(10));
  EXPECT_EQ(nextDailyKillStep(steps, 9)->needKillNum, 300);
  EXPECT_EQ(nextDailyKillStep(steps, 10), nullptr);
}

TEST(PortWar, TheSpecialPortAddsNoFund) {
  EXPECT_EQ(dailyGuildFund(shippedTables(), std::array{2, 5, 1}), 120000);
  // Ports that bring no fund add up to 0, which is a valid answer and not an error.
  EXPECT_EQ(dailyGuildFund(shippedTables(), std::array{6, 81}), 0);
}

// The trends word each event kind, the post by the member list's name, and say when in hours, then in days.
TEST(Guild, EventsAreWordedByTheirKind) {
  const GameData::Guild& guild = shipped(Config_GameData).faction;
  EXPECT_EQ(guildEventText(guild, {.kind = GuildEvent::Kind::LevelUp, .number = 3}), "길드가 3레벨로 승급했습니다.");
  EXPECT_EQ(guildEventText(guild, {.kind = GuildEvent::Kind::Renamed, .name = "남해 함대"}),
            "길드 이름이 바뀌었습니다: 남해 함대");
  EXPECT_EQ(guildEventText(guild, {.kind = GuildEvent::Kind::FlagChanged}), "길드 깃발이 바뀌었습니다.");
  // The expected post comes from `guildPostName`, so the event must use the very name that the
  // member list shows. The other events leave out the fields that they do not need.
  EXPECT_EQ(guildEventText(guild, {.kind = GuildEvent::Kind::PostGiven, .name = "바다늑대", .number = 2}),
            "바다늑대님이 " + guildPostName(guild, 2) + "에 임명되었습니다.");
  // An unknown post is an error in the data. It must not slip into the text as a bare number.
  EXPECT_THROW(guildEventText(guild, {.kind = GuildEvent::Kind::PostGiven, .name = "바다늑대", .number = 9}),
               DataError);
  // Parts of an hour or a day are dropped: 18.5 hours read as 18, and 75 hours are 3 days and 3
  // hours, so 3 days. A negative time and a NaN both read as just now. NaN fails every ordered
  // comparison and cannot be converted to an integer, so it has to be caught before that.
  const std::pair<double, const char*> times[] = {
      {0, "방금"},         {0.99, "방금"},       {1, "1시간 전"},
      {18.5, "18시간 전"}, {23.99, "23시간 전"}, {24, "1일 전"},
      {75, "3일 전"},      {-3, "방금"},         {std::numeric_limits<double>::quiet_NaN(), "방금"},
  };
  for (const auto& [hours, said] : times) EXPECT_EQ(guildEventTime(hours), said) << hours;
}

// The silver invested in an exchange is what its levels' investments cost, from the first level up to its own.
TEST(PortExchange, TheInvestmentSumsTheLevelsPassed) {
  EXPECT_EQ(silverInvested(kFirstExchangeLevel), 0);
  EXPECT_EQ(silverInvested(2), 20000);
  // Level 2 costs 20000 and level 3 another 40000, which makes 60000 in all. Levels past the top
  // add nothing more, and those below the first give 0.
  EXPECT_EQ(silverInvested(3), 60000);
  EXPECT_EQ(silverInvested(kTopExchangeLevel), 900000);
  EXPECT_EQ(silverInvested(kTopExchangeLevel + 5), 900000);
  EXPECT_EQ(silverInvested(-1), 0);
}

TEST(Guild, LevelsCapPortsAndEndAtTen) {
  const auto& levels = shipped(Config_FactionLv);
  EXPECT_EQ(levels.at(9).portCap(PortClass::Large), 9);
  EXPECT_EQ(levels.at(9).portCap(PortClass::Small), 12);
  // No cap is given for the special class. The empty result keeps that apart from a cap of 0.
  EXPECT_EQ(levels.at(9).portCap(PortClass::Special), std::nullopt);
  EXPECT_EQ(guildLevelUpCost(levels, 1), 1600000);
  EXPECT_EQ(guildLevelUpCost(levels, 10), std::nullopt);
  EXPECT_FALSE(shipped(Config_FactionOfficial).at(4).isActive(9));
  EXPECT_TRUE(shipped(Config_FactionOfficial).at(4).isActive(10));
  EXPECT_EQ(shipped(Config_FactionOfficial).at(3).activationTip(), "활성화 조건: 도성 6개 점령");
}

// The level-up popup's bar: the fund against the cost of the next level, full once the fund covers it.
TEST(Guild, FundProgressFillsTowardsTheNextLevel) {
  const auto& levels = shipped(Config_FactionLv);
  // The bar stops at 100 percent, but the line still shows the true fund, as in 2000000/1600000. A
  // fund below zero is shown as 0 in both. The last case meets the cost exactly and is already
  // full.
  const struct {
    int lv;
    long long fund;
    std::string line;
    double percent;
  } cases[] = {
      {1, 800000, "800000/1600000", 50},    {1, 0, "0/1600000", 0},
      {1, 2000000, "2000000/1600000", 100}, {1, -5, "0/1600000", 0},
      {2, 4940000, "4940000/4940000", 100},
  };
  for (const auto& c : cases) {
    const auto progress = guildFundProgress(levels, c.lv, c.fund);
    ASSERT_TRUE(progress) << c.lv << " " << c.fund;
    EXPECT_EQ(progress->line, c.line);
    EXPECT_DOUBLE_EQ(progress->percent, c.percent) << c.lv << " " << c.fund;
  }
  // Level 10 is the last, so there is no next cost to measure against and no bar.
  EXPECT_EQ(guildFundProgress(levels, 10, 100), std::nullopt);
}

// The guild's screens count their rows from the largest class down, against the order of `cityType`.
TEST(Guild, TerritoryRowsRunFromTheLargestClassDown) {
  EXPECT_EQ(guildRowPortClass(1), PortClass::Large);
  EXPECT_EQ(guildRowPortClass(3), PortClass::Small);
  EXPECT_EQ(guildRowPortClass(4), std::nullopt);
  const auto& levels = shipped(Config_FactionLv);
  const struct {
    int lv, row, held;
    const char* shown;
  } cases[] = {{1, 1, 0, "0/1"}, {1, 2, 0, "0/3"}, {1, 3, 0, "0/3"}, {10, 1, 2, "2/10"}, {10, 3, 0, "0/15"}};
  for (const auto& c : cases)
    EXPECT_EQ(territoryQuota(levels.at(c.lv), c.row, c.held), c.shown) << c.lv << " " << c.row;
  // An unknown row is treated in two ways: asking for its class gives an empty answer, as above,
  // while asking for its quota is an error.
  EXPECT_THAT(errorOf([&] { territoryQuota(levels.at(1), 0, 0); }), HasSubstr("rows are 1 to 3"));
}

// The territory's help words the caps of the guild's level, from the largest class down, and what each class brings,
// from the income rows; a class without a row is left out, and the declaration list's help counts the level's slots.
TEST(Guild, TerritoryHelpWordsTheLevelsCapsAndTheClassesIncome) {
  const auto& incomes = shipped(Config_CityReward);
  const std::string level1 = territoryRules(shipped(Config_FactionLv).at(1), incomes);
  EXPECT_THAT(level1, HasSubstr("1.길드 레벨 1에서는 대형 항구 1개, 중형 항구 3개, 소형 항구 3개까지"));
  EXPECT_THAT(level1, HasSubstr("길드 자금을 보냅니다: 대형 항구 80000, 중형 항구 40000, 소형 항구 20000."));
  EXPECT_THAT(territoryRules(shipped(Config_FactionLv).at(10), incomes),
              HasSubstr("1.길드 레벨 10에서는 대형 항구 10개, 중형 항구 15개, 소형 항구 15개까지"));
  EXPECT_THAT(
      heldPortsRules(incomes),
      HasSubstr(": 대형 항구 은화 20000, 공훈 80, 중형 항구 은화 10000, 공훈 40, 소형 항구 은화 5000, 공훈 20."));

  // Holds the small ports' row alone, so the large and medium classes must vanish from the
  // sentence instead of showing as 0. With no rows at all the sentence ends before the list.
  Rows<PortIncome> smallOnly;
  smallOnly.put(1, incomes.at(1));
  EXPECT_THAT(territoryRules(shipped(Config_FactionLv).at(1), smallOnly),
              HasSubstr("길드 자금을 보냅니다: 소형 항구 20000."));
  EXPECT_THAT(heldPortsRules(Rows<PortIncome>{}), HasSubstr("은화와 공훈을 줍니다.\n"));

  // Every shipped level allows three slots, so a number fixed in the text would pass unnoticed. A
  // changed copy shows that the help reads the level.
  GuildLevel twoSlots = shipped(Config_FactionLv).at(1);
  twoSlots.declareWar = 2;
  EXPECT_THAT(declarationRules(twoSlots, "08:00 ~ 23:00"), HasSubstr("선전포고 칸 2개"));
  EXPECT_THAT(declarationRules(twoSlots, "08:00 ~ 23:00"), HasSubstr("대해전 시간(08:00 ~ 23:00)"));
}

// Joining is refused in the order of the rules: too many requests, then too soon after leaving, then a full guild.
TEST(Guild, JoinRequestsKeepToTheirThreeRules) {
  const GuildLevel& first = shipped(Config_FactionLv).at(1);
  // The member counts below, 29, 30 and 31, make sense only around this limit. If the table
  // changes, the test stops here with a clear reason.
  ASSERT_EQ(first.perNum, 30);
  // A request holds the requests already pending, the hours since leaving a guild, if any, and the
  // guild's members. Two pending pass and three do not; 24 hours pass and 23.5 do not. Where
  // several rules are broken, the earliest in the order is named: three pending, one hour and a
  // full guild give `maxApplyTip`.
  const struct {
    JoinRequest request;
    std::optional<std::string_view> refusal;
  } cases[] = {
      {{0, std::nullopt, 29}, std::nullopt},
      {{2, 24.0, 0}, std::nullopt},
      {{3, std::nullopt, 0}, "maxApplyTip"},
      {{0, 23.5, 0}, "wmsj"},
      {{0, std::nullopt, 30}, "jtym"},
      {{3, 1.0, 30}, "maxApplyTip"},
      {{1, 0.0, 31}, "wmsj"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(joinRefusal(first, c.request), c.refusal) << c.request.pendingRequests << " " << c.request.members;
  const auto full = joinRefusal(first, {0, std::nullopt, 30});
  ASSERT_TRUE(full);
  // A refusal is a key into the language table, not the text itself. Looking one up shows that the
  // key leads to a real message.
  EXPECT_EQ(textOf(shipped(Config_Language), std::string(*full)), "길드원이 최대에 도달했습니다!");
}

TEST(Guild, PostsAreNamedNeverNumbered) {
  const GameData::Guild& guild = shipped(Config_GameData).faction;
  EXPECT_EQ(guildPostName(guild, guild.position.FACTION_MASTER), "길드장");
  EXPECT_EQ(guildPostName(guild, guild.position.FACTION_DUDU), "간부");
  EXPECT_EQ(guildPostName(guild, guild.position.FACTION_MASSES), "일반 멤버");
  // The numbers just outside the posts, on either side, raise an error instead of being shown as
  // they are.
  for (const int post : {0, 6}) EXPECT_THAT(errorOf([&] { guildPostName(guild, post); }), HasSubstr("no post"));
}

// The list always shows three cards; those beyond the level's allowance are locked.
TEST(Guild, DeclarationSlotsBeyondTheAllowanceAreLocked) {
  for (const GuildLevel& level : shipped(Config_FactionLv)) {
    EXPECT_EQ(level.declareWar, 3) << level.lv;
    EXPECT_FALSE(level.isDeclarationSlotLocked(3)) << level.lv;
  }
  // No shipped level locks a slot, so the lock can be seen only on a copy with a smaller
  // allowance. Slots count from 1: with two allowed, the second is open and the third locked.
  GuildLevel two = shipped(Config_FactionLv).at(1);
  two.declareWar = 2;
  EXPECT_FALSE(two.isDeclarationSlotLocked(2));
  EXPECT_TRUE(two.isDeclarationSlotLocked(3));
}

TEST(Guild, ATitleAddsRevivesToTheVipAllowance) {
  // A null title stands for a player who holds none, and the allowance stays as it was. Otherwise
  // the title's revives are added to it: 3 for title 1 and 1 for title 10.
  EXPECT_EQ(seaBattleRevives(5, nullptr), 5);
  EXPECT_EQ(seaBattleRevives(5, &shipped(Config_FactionCityJob).at(1)), 8);
  EXPECT_EQ(seaBattleRevives(5, &shipped(Config_FactionCityJob).at(10)), 6);
}

TEST(Guild, TitleBonusesAgreeWithTheirSummary) {
  const std::vector<std::string> labels{"영지 은화 수입 +param%", "영지 식빵 수입 +param%", "대해전 부활 횟수 +param"};
  const auto slots = titleSlotsOf(shipped(Config_FactionCityJob), 1);
  // Makes sure that there are titles to compare, since the loop below would pass on an empty list.
  ASSERT_EQ(slots.size(), 15U);
  for (const NobleTitle* title : slots) {
    // Each label's `param` is replaced by the bonus figure, and the joined lines must equal the
    // summary stored in the same row. A changed bonus therefore needs its summary changed as well.
    const auto lines = title->bonusLines(labels);
    EXPECT_EQ(lines.at(0) + ", " + lines.at(1) + ", " + lines.at(2), title->desc);
  }
  // The table holds a fraction and the result is in percent. In a double, 0.29 times 100 comes out
  // just below 29, so cutting off the decimals would give 28; it has to be rounded.
  EXPECT_EQ(parseIncomeBonus("1_0.29_0").value, 29);
  EXPECT_THAT(errorOf([] { parseCountBonus("0_1"); }), HasSubstr("is not a bonus type"));
}

TEST(Guild, ATechnologyLevelHoldsAllItsEffects) {
  const auto& techs = shipped(Config_FactionTech);
  EXPECT_THAT(techs.at(1).effectsAt(2)->skills, ElementsAre(SkillAtLevel{3030, 1}, SkillAtLevel{3031, 1}));
  EXPECT_THAT(techs.at(3).effectsAt(10)->values, ElementsAre(Pair(6, 20), Pair(7, 20), Pair(8, 20)));
  EXPECT_EQ(techs.at(1).effectsAt(0), nullptr);
  EXPECT_EQ(techs.at(1).effectsAt(11), nullptr);
  EXPECT_EQ(techs.at(1).lastLevel(), 10);
  // Costs are listed from level 1, so level 2 reads the second entry, 7. A level past the end has
  // no cost, which is not the same as costing nothing.
  EXPECT_EQ(guildTechCost(std::array{5, 7}, 2), 7);
  EXPECT_EQ(guildTechCost(std::array{5, 7}, 3), std::nullopt);
  // Each of these has a part too few, a part too many or a form that fits no effect. They are
  // refused outright and not read as far as they go.
  for (const char* text : {"1_3030", "2_5_1", "2", "2_5,2_6"}) {
    EXPECT_THAT(errorOf([&] { parseTechEffects(text); }), HasSubstr("is not")) << text;
  }
}

TEST(Guild, TheBuffIsTheSkillsOfItsTechnologiesAtTheirLevels) {
  const auto& techs = shipped(Config_FactionTech);
  // A level's entry is complete in itself, so level 4 gives its own list and does not add up
  // levels 1 to 4. Skill 3030 appears once, at 2, although level 2 of the same technology gives it
  // at 1.
  EXPECT_THAT(guildBuffSkills(techs, {{1, 4}}),
              ElementsAre(SkillAtLevel{3030, 2}, SkillAtLevel{3031, 2}, SkillAtLevel{3032, 1}));
  // The other two technologies hold values, not skills; a level of none, a level past the last and a missing row add
  // none.
  EXPECT_THAT(guildBuffSkills(techs, {{1, 0}, {2, 10}, {3, 5}, {9, 1}}), IsEmpty());
  EXPECT_THAT(guildBuffSkills(techs, {{1, 11}}), IsEmpty());
}

TEST(Constellations, StagesAreReachedByPointsAndClaimedInOrder) {
  const auto& stages = shipped(Config_FactionStarReward);
  EXPECT_EQ(constellationStageReached(stages, 5, 749), nullptr);
  // 749 points are one short of the first stage. The ids seen here fit eight rows for each
  // constellation: 33 is 4 times 8 plus 1, and 24 is the last of the third.
  EXPECT_EQ(rowId(constellationStageReached(stages, 5, 750)), 33);
  EXPECT_EQ(rowId(constellationStageReached(stages, 3, 999999)), 24);

  // The last argument is the number of stages already claimed, and the next one is offered only if
  // the points reach it. 12000 points are enough for the third stage, row 11, but not for the
  // fourth. With all eight claimed, no amount of points helps.
  EXPECT_EQ(rowId(claimableConstellationStage(stages, 2, 12000, 0)), 9);
  EXPECT_EQ(rowId(claimableConstellationStage(stages, 2, 12000, 2)), 11);
  EXPECT_EQ(claimableConstellationStage(stages, 2, 12000, 3), nullptr);
  EXPECT_EQ(claimableConstellationStage(stages, 2, 999999, 8), nullptr);
}

// The seats pay more further up, a stand counts the player who sits in it, and its dot calls to a better free seat.
TEST(SpectatorSeats, RatesCountsAndTheSeatWorthTaking) {
  EXPECT_EQ(spectatorRateText(0), "2.0배 경험치");
  EXPECT_EQ(spectatorRateText(1), "1.2배 경험치");
  EXPECT_EQ(spectatorRateText(3), "1.8배 경험치");
  EXPECT_EQ(standCountText(1, 5, false), "5/20");
  EXPECT_EQ(standCountText(1, 5, true), "6/20");
  // The stand is already full with the ten others, so counting the player as well must not give
  // 11/10.
  EXPECT_EQ(standCountText(3, 10, true), "10/10");
  // `watched` is the seat that the player has now. It is optional because 0 is a real place, the
  // box, and cannot also mean none.
  struct Case {
    int stand, others;
    std::optional<int> watched;
    bool worth;
  } cases[] = {
      {1, 5, std::nullopt, true},    // watching from nowhere, any free stand
      {3, 10, std::nullopt, false},  // full
      {2, 5, 2, false},              // the seat already taken
      {2, 5, 1, true},               // further up
      {1, 5, 2, false},              // further down
      {3, 5, 0, false},              // the box pays the most
      {0, 0, std::nullopt, false},   // the box has no dot
  };
  for (const Case& c : cases) {
    EXPECT_EQ(standWorthTaking(c.stand, c.others, c.watched), c.worth)
        << "stand " << c.stand << " with " << c.others << " others, watching " << c.watched.value_or(-1);
  }
}

}  // namespace
}  // namespace keel::data
