#include <cmath>
#include <limits>
#include <tuple>

#include "data/attributes.h"
#include "data/reward.h"
#include "data/text/markup.h"
#include "data/text/placeholders.h"
#include "support/fixtures.h"

namespace keel::data {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

TEST(Rewards, AreReadInTheOrderShown) {
  EXPECT_THAT(*RewardSpec("1_1_50,3_30014_2000,-2_1_5"),
              ElementsAre(Reward{RewardType::Gold, 1, 50}, Reward{RewardType::Item, 30014, 2000},
                          Reward{RewardType::ExpeditionToken, 1, 5}));
  EXPECT_THAT(*RewardSpec("-1"), IsEmpty());
  EXPECT_THAT(*RewardSteps("1_1_40,3_30003_4|1_1_40|"), ElementsAre(SizeIs(2), SizeIs(1), IsEmpty()));

  const RewardThresholds stars("5|3_30000_1,2_1_5000;10|7_1_5000");
  ASSERT_EQ(stars.size(), 2U);
  EXPECT_EQ(stars[1].threshold, 10);
  EXPECT_THAT(stars[0].rewards, SizeIs(2));
}

TEST(Rewards, MalformedTextsAreRefused) {
  for (const char* text : {"2_1", "2_1_5_5", "2_1_x", "2_1_5, 2_1_5", "2_1_1.5", "2__5", "3_99999999999_1"}) {
    EXPECT_THROW(RewardSpec{text}, DataError) << text;
  }
  EXPECT_THROW(RewardThresholds("2_1_5"), DataError);
}

TEST(Attributes, ListsStagesAndSkillLevels) {
  const AttribStages stages("atk_563,def_262|atk_1408");
  ASSERT_EQ(stages.size(), 2U);
  EXPECT_THAT(stages[0], ElementsAre(AttribBonus{"atk", 563}, AttribBonus{"def", 262}));
  EXPECT_THAT(*SkillLevelRef("5600_100,5601_50"), ElementsAre(SkillAtLevel{5600, 100}, SkillAtLevel{5601, 50}));
  EXPECT_TRUE(AttribList("-1").empty());
  for (const char* text : {"", "atk", "_5", "atk_nan"}) EXPECT_THROW(AttribList{text}, DataError) << text;
}

TEST(Placeholders, AreFilledInOnePass) {
  EXPECT_EQ(fillPositional("x%s배 %d%% 5%", {"%s", "3.9"}), "x%s배 3% 5%");
  EXPECT_EQ(fillParam("경험치 +param%", "param"), "경험치 +param%");
  EXPECT_EQ(fillDialog("%param2, %param1를 %param", {"%param2", "b"}), "b, %param2를 %param2");
  EXPECT_EQ(fillPositional("%n %x", {}), "%n %x");
}

// A number reads in plain digits wherever a field of whole numbers could hold it: an int64's ends, a whole double past
// 10^14, a fraction as small as a hundred-millionth; a fraction keeps fourteen significant digits. Past a 64-bit whole
// number, infinity among them, a number is held at that number's end, below its inverse it is 0, and so is what is not
// a number: never an exponent, "inf" or "nan".
TEST(Placeholders, NumbersAreWrittenInPlainDigits) {
  const std::pair<double, std::string_view> cases[] = {
      {0, "0"},
      {-0.0, "0"},
      {-2147483648.0, "-2147483648"},
      {99999999999999, "99999999999999"},
      {1e14, "100000000000000"},
      {-1e15, "-1000000000000000"},
      {-966367641600000, "-966367641600000"},
      {-9223372036854775807.0, "-9223372036854775808"},
      {9223372036854774784.0, "9223372036854774784"},
      {9223372036854775807.0, "9223372036854775807"},
      {9007199254740993.0, "9007199254740992"},
      {123456789012345.5, "123456789012350"},
      {0.5, "0.5"},
      {1.0 / 3, "0.33333333333333"},
      {-0.00001, "-0.00001"},
      {1.25e-8, "0.0000000125"},
      {2.000000000000001, "2"},
      {1.7976931348623157e308, "9223372036854775807"},
      {-1.7976931348623157e308, "-9223372036854775808"},
      {HUGE_VAL, "9223372036854775807"},
      {-HUGE_VAL, "-9223372036854775808"},
      {std::nan(""), "0"},
      {-std::nan(""), "0"},
      {0x1p-63, "0.00000000000000000010842021724855"},
      {5e-324, "0"},
      {-1e-300, "0"},
  };
  for (const auto& [number, text] : cases) EXPECT_EQ(numberText(number), text) << number;
}

// A computed share or amount rounded for a screen is held within a 64-bit whole number, as a rounded whole amount is:
// a share of a table at its ends writes as that number's end, never "inf" or an exponent, and two screens that round
// one share to different places agree at the ends.
TEST(Placeholders, RoundedSharesStayWithinTheirType) {
  constexpr double kMost = std::numeric_limits<double>::max();
  const std::tuple<double, int, std::string> cases[] = {
      {0.125, 2, "12.5%"},
      {0.1, 0, "10%"},
      {-0.1, 2, "-10%"},
      {0.00005, 2, "0.01%"},
      {-0.000001, 2, "0%"},
      {1e17, 2, "9223372036854775807%"},
      {1e17, 0, "9223372036854775807%"},
      {1e305, 2, "9223372036854775807%"},
      {kMost, 6, "9223372036854775807%"},
      {-kMost, 2, "-9223372036854775808%"},
      {HUGE_VAL, 2, "9223372036854775807%"},
      {-HUGE_VAL, 0, "-9223372036854775808%"},
      {std::nan(""), 2, "0%"},
      {5e-324, 2, "0%"},
  };
  for (const auto& [share, places, text] : cases) EXPECT_EQ(percentText(share, places), text) << share;
  EXPECT_EQ(roundedText(0.125, 2), "0.13");
  EXPECT_EQ(roundedText(-0.125, 2), "-0.13");
  EXPECT_EQ(roundedText(1e307, 2), "9223372036854775807");
  EXPECT_EQ(roundedText(-HUGE_VAL, 2), "-9223372036854775808");
  EXPECT_EQ(withSign(percentText(-0.5, 0)), "-50%");
  EXPECT_EQ(withSign(percentText(kMost, 0)), "+9223372036854775807%");
}

// A "+" that a text writes before a value gives way to the value's own sign; a value of 0 or more keeps it.
TEST(Placeholders, APlusBeforeANegativeValueGivesWayToItsSign) {
  EXPECT_EQ(fillPositional("공격 +%s, HP +%d%%, +%s", {"-5", "-7.5", "3"}), "공격 -5, HP -7%, +3");
  EXPECT_EQ(fillPositional("+%s+%s", {"-0.5", "-1"}), "-0.5-1");
}

TEST(Placeholders, TooFewValuesAreAnError) {
  EXPECT_THROW(fillPositional("%s %s", {"a"}), DataError);
  EXPECT_THROW(fillDialog("%param", {}), DataError);
  EXPECT_THROW(fillDialog("%param0", {"a"}), DataError);
}

TEST(Markup, EveryUnderscoreCuts) {
  EXPECT_THAT(parseColorMarkup("a_#FF6405,120%__#A8410E,+300_#A8410E,b_#12345G,c"),
              ElementsAre(MarkupRun{"a"}, MarkupRun{"120%", 0xFF6405}, MarkupRun{"+300", 0xA8410E},
                          MarkupRun{"b", 0xA8410E}, MarkupRun{"#12345G,c"}));
  EXPECT_NO_THROW(requireColorMarkup("a_#FF6405,120%__#A8410E,+300_#A8410E,b_#12345G,c"));
  EXPECT_NO_THROW(requireColorMarkup("plain"));
  // An underscore that opens no coloured run and closes none would be dropped.
  for (const char* dropped : {"a_b", "_#FF6405,a_b_c", "x__y", "_"}) {
    EXPECT_THAT(test::errorOf([&] { requireColorMarkup(dropped); }), testing::HasSubstr("an underscore stands outside"))
        << dropped;
  }
}

}  // namespace
}  // namespace keel::data
