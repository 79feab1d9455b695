// Values worked out apart from the book, held to the last place. Each case sits where two forms that look alike part:
// the plain floor and mathFloor, a growth added term by term and as one number, a percentage formed as x * 10000 / 100
// and as x * 100, a half hundredth of a second below zero.

#include <fmt/core.h>

#include "app/skill_trial.h"
#include "data/encoded.h"
#include "data/skill/book.h"
#include "support/fixtures.h"

namespace keel::data::skill {
namespace {

using app::parseUnitSheet;

struct Case {
  int id;
  int lv;
  std::vector<double> params;
  /// The numbers of one part, exactly, as "value=-56 note1=56.99".
  std::string expected;
  const char* attacker = nullptr;
  const char* owner = nullptr;
  bool permanent = false;
};

class CrossCheck : public testing::Test {
 protected:
  CrossCheck() { tables.load(Config_HeroSkill); }

  void expectAll(const std::vector<Case>& cases) {
    const auto unit = [](const char* text) { return text ? std::optional(parseUnitSheet(text)) : std::nullopt; };
    for (const Case& c : cases) {
      SCOPED_TRACE(fmt::format("skill {} at level {}", c.id, c.lv));
      // A state's parameters are its skill's.
      const int row = tables.load(Config_SkillUpgrade).paramsRowOf(c.id);
      tables.edit(Config_HeroSkill).at(row).params.assign(c.params.begin(), c.params.end());
      const SkillEffect effect =
          app::SkillTrial(tables, {unit(c.attacker), std::nullopt, unit(c.owner), std::nullopt, {}, {}})
              .evaluate(c.id, c.lv);
      const std::optional<EffectPart>& part = c.permanent ? effect.permanentIncAttr : effect.stateAttrInc;
      ASSERT_TRUE(part.has_value());
      std::map<std::string_view, double> numbers;
      for (const Key key : part->numberKeys()) numbers[nameOf(key)] = *part->number(key);
      for (const std::string_view entry : split(c.expected, ' ')) {
        const auto sides = split(entry, '=');
        ASSERT_TRUE(numbers.contains(sides[0])) << entry;
        EXPECT_EQ(numbers[sides[0]], parseNumber(sides[1])) << entry;
      }
    }
  }

  Tables tables{test::dataFolder()};
};

TEST_F(CrossCheck, PlainFloorsKeepWhatFallsJustBelowAWholeNumber) {
  // 0.57 * 100 is 56.99999999999999: the plain floor gives 56, mathFloor would give 57.
  expectAll({
      {1088, 1, {0.57, 0, 0, 0, 0, 0}, "damage=-56 note1=56.99", "atk=100"},
      {2231, 1, {0.57, 0, 0.0007, 0, 0, 0.5}, "note1=56.99 note2=0.07 note4=50"},
      {22311, 1, {0, 0, 0, 0, 0, 0.57}, "moraleIncSpd=-56", nullptr, "moraleIncSpd=100"},
      {2232, 1, {0.57, 0, 0, 0.1, 0.01}, "value=-56 note1=56.99 note3=10", "atk=100"},
      {2233, 1, {0.57, 0, 0, 0.1, 0.01}, "value=-56 rate=0.1 note1=56.99", "atk=100"},
  });
}

TEST_F(CrossCheck, LevelGrowthIsAddedTermByTerm) {
  // (0.1 + 0.2) + 0.7 is 1, while 0.1 + (0.2 + 0.7) is 0.9999999999999999; as a factor the growth is one number.
  expectAll({
      {1088, 2, {0.1, 0.2, 0.7, 0, 0, 0}, "damage=-1 note2=0", "atk=1"},
      {2232, 2, {0.1, 0.2, 0.7, 0, 0}, "value=-1 note2=0", "atk=1"},
  });
}

TEST_F(CrossCheck, PercentagesKeepTheirOwnForm) {
  // 0.29 * 100 is 28.999999999999996, while 0.29 * 10000 / 100 is 29.
  expectAll({
      {2149, 1, {0.1, 0, 0.29}, "rate=0.1 note1=10 note2=29"},
      {.id = 9201, .lv = 1, .params = {0.29, 0, 0, 0, 0, 0}, .expected = "per=0.0029 note=29", .permanent = true},
      {8001, 1, {0.29, 0.1, 0.05}, "note1=29 note2=15.000000000000002"},
      {.id = 4502, .lv = 1, .params = {0.29}, .expected = "note=28.999999999999996", .permanent = true},
      {.id = 9000, .lv = 1, .params = {0.29}, .expected = "note=28.999999999999996", .permanent = true},
      {.id = 8202,
       .lv = 1,
       .params = {0.0007, 0.29, 10.9},
       .expected = "rate=0.0007 note1=0.07 note2=0.29 note3=10",
       .permanent = true},
  });
}

TEST_F(CrossCheck, AttackIntervalsRoundHalvesUpward) {
  // A cut of -12.5 hundredths is -0.12, so a slower rate shortens nothing by 0.13.
  expectAll({
      {21772, 1, {-0.25, 0}, "atkSpd=0.12", nullptr, "atkSpd=0.375"},
      {22321, 1, {0, 0, 0, 0.25, 0}, "atkSpd=0.13", nullptr, "atkSpd=0.625"},
      {10801, 2, {0.2, 0.05}, "atk=-250 atkSpd=0.13", nullptr, "atk=1001,atkSpd=0.625"},
  });
}

}  // namespace
}  // namespace keel::data::skill
