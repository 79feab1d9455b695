// Numbers that do not fit their type are refused wherever they are written, and named with their place.

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "data/attributes.h"
#include "data/captain/equipment.h"
#include "data/captain/fleet_bonuses.h"
#include "data/economy/shops.h"
#include "data/economy/sign_in.h"
#include "data/reward.h"
#include "data/saturated.h"
#include "data/text/utf8.h"
#include "data/world/expedition.h"
#include "data/world/land.h"
#include "data/world/world_boss.h"
#include "support/fixtures.h"

namespace keel::data {
namespace {

using test::errorOf;
using test::shipped;
using testing::AnyOf;
using testing::HasSubstr;

TEST(Numbers, EveryEncodedFormRefusesWhatItsTypeCannotHold) {
  // A fraction where a whole number belongs, a number past its type, NaN and infinity, and forms that only some
  // readers of numbers take.
  const std::pair<void (*)(std::string_view), const char*> cases[] = {
      {[](std::string_view text) { parseInt(text); }, "30023.9"},
      {[](std::string_view text) { parseInt(text); }, "1e308"},
      {[](std::string_view text) { parseInt(text); }, "2147483648"},
      {[](std::string_view text) { parseInt(text); }, "+5"},
      {[](std::string_view text) { parseInt(text); }, "0x10"},
      {[](std::string_view text) { parseInt64(text); }, "9223372036854775808"},
      {[](std::string_view text) { parseNumber(text); }, "nan"},
      {[](std::string_view text) { parseNumber(text); }, "inf"},
      {[](std::string_view text) { parseNumber(text); }, "1e400"},
      {[](std::string_view text) { parseItemChances(text); }, "1e308_1"},
      {[](std::string_view text) { parseItemChances(text); }, "30023.9_1"},
      {[](std::string_view text) { parseValueChances(text); }, "1_nan"},
      {[](std::string_view text) { parseRewards(text); }, "3_30023.9_1"},
      {[](std::string_view text) { parseRewards(text); }, "3_1_1e19"},
      {[](std::string_view text) { parseList<parseAttribBonus>(text); }, "atk_inf"},
      {[](std::string_view text) { parseList<parseSkillAtLevel>(text); }, "5600_1.5"},
      {[](std::string_view text) { parseList<parseWeightedCount>(text); }, "80_2147483648"},
      {[](std::string_view text) { parseList<parseInt>(text); }, "137,-2147483649"},
  };
  for (const auto& [parse, text] : cases) {
    EXPECT_THAT(errorOf([&] { parse(text); }),
                AnyOf(HasSubstr(" is not "), HasSubstr(" is a whole number out of range (")))
        << text;
  }
  // The stored forms that the tables use still read.
  EXPECT_EQ(parseInt("-1"), -1);
  EXPECT_EQ(parseItemChances("30023_0.8,30024_0.2")[1].itemId, 30024);
}

// Whole numbers of up to 18 digits are read by a quicker road than longer ones, fractions and exponents, and read as
// std::from_chars reads them; any other text is left to the full reading.
TEST(Numbers, AShortWholeNumberReadsAsTheFullReadingReadsIt) {
  const std::pair<std::string_view, std::optional<std::int64_t>> cases[] = {
      {"0", 0},    {"-0", 0},   {"007", 7},   {"-40", -40}, {"123456789012345678", 123456789012345678},
      {"", {}},    {"-", {}},   {"--1", {}},  {"+5", {}},   {"-123456789012345678", -123456789012345678},
      {" 5", {}},  {"5 ", {}},  {"9a", {}},   {"1.5", {}},  {"1234567890123456789", {}},
      {"1e5", {}}, {"0x1", {}}, {"\xD9", {}},
  };
  for (const auto& [text, expected] : cases) {
    std::int64_t whole = -7;
    const bool quick = shortWhole(text, whole);
    EXPECT_EQ(quick ? std::optional(whole) : std::nullopt, expected) << text;
    std::int64_t full = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), full);
    if (quick) {
      EXPECT_TRUE(error == std::errc() && stop == text.data() + text.size() && full == whole) << text;
    }
  }
  EXPECT_TRUE(std::signbit(parseNumber("-0")));
  EXPECT_EQ(parseNumber("007"), 7);
  EXPECT_EQ(parseNumber("1234567890123456789"), 1234567890123456789.0);
  EXPECT_THAT(errorOf([] { parseNumber("-"); }), HasSubstr(" is not "));
}

TEST(Numbers, AreRefusedInTheirRowAndField) {
  // Once the id of a chance list was cut to an int, and the check then reported a row that no file names.
  const std::string level =
      R"([{"lv": 1, "exp": 0, "perFood": 1, "perAcqExp": 1, "perNeedItem": "-1", "perAcqItemRate": 1, "timeFood": 1,
           "timeAcqExp": 1, "timeAcqItemRate": 1, "timeAcqItemStr": "ID_1", "forciFood": 1}])";
  const std::pair<std::string, std::string> cases[] = {
      {"1e308", R"(file: row 1: timeAcqItemStr: "1e308_1" is not id_probability)"},
      {"30023.9", R"(row 1: timeAcqItemStr: "30023.9_1" is not id_probability)"},
  };
  for (const auto& [id, message] : cases) {
    std::string json = level;
    json.replace(json.find("ID"), 2, id);
    EXPECT_THAT(errorOf([&] { Config_LandLv.parse(json, "file"); }), HasSubstr(message)) << id;
  }
  for (const char* number : {"1e308", "30023.9", "2147483648", "-2147483649", "5.0"}) {
    std::string json = level;
    json.replace(json.find(R"("perFood": 1)"), 12, std::string(R"("perFood": )") + number);
    json.replace(json.find("ID"), 2, "30023");
    EXPECT_THAT(errorOf([&] { Config_LandLv.parse(json, "file"); }), HasSubstr("row 1: perFood: ")) << number;
  }

  // A count that sizes a list is bounded.
  const std::string chests = R"([{"needWorldLv": 1, "genDropId": 1, "bigDropId": 2, "bigNumber": "100_2000000000"}])";
  EXPECT_THAT(errorOf([&] { Config_BossBoxReward.parse(chests, "file"); }),
              HasSubstr("row 1: bigNumber: 2000000000 rolls are more than 1000"));
}

TEST(Numbers, ComputedAmountsThatLeaveTheirTypeAreErrors) {
  EXPECT_EQ(roundedInt(2.5, "food"), 3);
  EXPECT_EQ(roundedInt(-2147483648.4, "food"), -2147483647 - 1);
  EXPECT_EQ(roundedInt64(-9223372036854775808.0, "exp"), INT64_MIN);
  for (const double number : {2147483647.5, -2147483649.0, 1e300, std::nan(""), HUGE_VAL}) {
    EXPECT_THAT(errorOf([&] { roundedInt(number, "food"); }), HasSubstr("food: ")) << number;
  }
  for (const double number : {9223372036854775808.0, -1e300, std::nan("")}) {
    EXPECT_THAT(errorOf([&] { roundedInt64(number, "exp"); }), HasSubstr("exp: ")) << number;
  }
  EXPECT_THAT(errorOf([] { checkedInt(std::int64_t{1} << 40, "a price"); }), HasSubstr("a price: 1099511627776"));
}

// A factor of a table may be as large as a double holds, or as small: an amount computed with it holds at the limits of
// its type, as a sum does, and names no place that it cannot know.
TEST(Numbers, AmountsComputedWithAFactorAtItsEndsHoldAtTheLimitsOfTheirType) {
  constexpr double kMost = std::numeric_limits<double>::max();
  constexpr double kTiny = std::numeric_limits<double>::denorm_min();
  constexpr int kInts[] = {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
  const std::pair<double, int> cases[] = {
      {2.5, 3},
      {-2.5, -3},
      {kTiny, 0},
      {kMost, kInts[1]},
      {-kMost, kInts[0]},
      {HUGE_VAL, kInts[1]},
      {2147483647.4, kInts[1]},
      {2147483647.5, kInts[1]},
      {-2147483648.4, kInts[0]},
      {-2147483649.0, kInts[0]},
      {std::nan(""), 0},
  };
  for (const auto& [number, rounded] : cases) EXPECT_EQ(saturatedRound<int>(number), rounded) << number;
  EXPECT_EQ(saturatedRound<std::int64_t>(9223372036854775808.0), INT64_MAX);
  EXPECT_EQ(saturatedRound<std::int64_t>(9223372036854774784.0), 9223372036854774784);
  EXPECT_EQ(saturatedRound<std::int64_t>(-kMost), INT64_MIN);

  const auto& levels = shipped(Config_FourSidesWarBattleReward);
  ExpeditionStage stage = shipped(Config_FourSidesWarInst).at(12);
  stage.baseExp = kMost;
  stage.baseSliver = kTiny;
  EXPECT_EQ(expeditionPay(levels, stage, 8), (ExpeditionPay{INT64_MAX, 0}));
  stage.baseExp = -kMost;
  EXPECT_EQ(expeditionPay(levels, stage, 8)->exp, INT64_MIN);

  LandSettings land = landSettings(shipped(Config_LandInfo));
  land.perCulLandFoodRate = ChanceList("1.7976931348623157e308_1");
  EXPECT_EQ(shipped(Config_LandLv).at(2).cultivationFood(land, 0.5), kInts[1]);
}

// A level or id at an end of its type has no next or previous: counted past the end, it would wrap round to the other
// end and find the row there.
TEST(Numbers, LevelsAtTheEndsOfTheirTypeHaveNothingPastThem) {
  const auto resonances = Config_EquipLegion.parse(
      R"([{"id": 1, "type": 1, "level": -2147483648, "needLv": 90, "attr": "def_1", "baseSkill": "9301_1", "skill": "9001_1"},
          {"id": 2, "type": 1, "level": 2147483647, "needLv": 10, "attr": "def_2", "baseSkill": "9301_2", "skill": "9001_2"}])",
      "file");
  std::array<int, kEquipmentParts> parts{};
  parts.fill(10);
  const ResonanceStanding standing = equipResonance(resonances, ResonanceKind::Strengthening, parts);
  ASSERT_NE(standing.reached, nullptr);
  EXPECT_EQ(standing.reached->id, 2);
  EXPECT_EQ(standing.next, nullptr);

  const auto ranks = Config_Wusheng.parse(
      R"([{"id": -2147483648, "lv": 0, "needCombatPower": 1, "needTotalPower": 9000000000, "atk": 1, "def": 1, "maxHp": 1},
          {"id": 1, "lv": 2147483647, "needCombatPower": 1, "needTotalPower": 10, "atk": 1, "def": 1, "maxHp": 1}])",
      "file");
  const PowerStanding power = powerStanding(ranks, 100);
  ASSERT_NE(power.reached, nullptr);
  EXPECT_EQ(power.next, nullptr);

  const auto goddess = Config_Zhangu.parse(
      R"([{"id": -2147483648, "name": "a", "costGold": 0, "batPower": 1, "perValue": {"atk": 0.1}, "intValue": {"atk": 30}},
          {"id": 2147483647, "name": "b", "costGold": 0, "batPower": 1, "perValue": {"atk": 0.5}, "intValue": {"atk": 90}}])",
      "file");
  const WarGoddessLevel& first = goddess.at(-2147483647 - 1);
  const WarGoddessIncrease increase = warGoddessIncrease(goddess, first);
  EXPECT_EQ(increase.perValue, first.perValue);
  EXPECT_EQ(increase.intValue, first.intValue);

  // The extra of a multiplier at the least is counted in 64 bits.
  SignInDay day{};
  day.num = 2;
  day.vTimes = -2147483647 - 1;
  EXPECT_EQ(signInExtraCount(day), std::int64_t{2} * (std::int64_t{-2147483647} - 2));
}

TEST(Messages, ShowEveryByteOfAnEchoedText) {
  const std::pair<std::string, std::string> cases[] = {
      {std::string("a\0b", 3), R"(a\u0000b)"},
      {"a\nb\tc\r", R"(a\nb\tc\r)"},
      {"\x7f\x1b", R"(\u007f\u001b)"},
      {"\xC2\x85", R"(\u0085)"},
      {"\xff\xC3", R"(\xff\xc3)"},
      {"a\\b", R"(a\\b)"},
      {"항구 ü", "항구 ü"},
  };
  for (const auto& [text, escaped] : cases) EXPECT_EQ(shown(text), escaped);

  const std::string json = R"([{"lv": 1, "ex\u0000p\n": 0}])";
  EXPECT_THAT(errorOf([&] { Config_LandLv.parse(json, "file"); }), HasSubstr(R"(row 1: ex\u0000p\n: unknown field)"));
  EXPECT_THAT(errorOf([] {
                parseInt(
                    std::string("4\0"
                                "2",
                                3));
              }),
              HasSubstr(R"("4\u00002" is not)"));
}

}  // namespace
}  // namespace keel::data
