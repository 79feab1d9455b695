/*
 * Holds skill formulas to given results. The Formulas fixture writes a case's parameters into the
 * skill rows, evaluates the skill through a new SkillTrial and compares the numbers of the part
 * that comes back with the expected text. Engine goes past the trial: it plays the scene, the
 * battle and the random draws itself and calls the book directly, recording what the formulas ask
 * of it. Parameters stay in the fixture's tables until the test ends, so a later case with none of
 * its own sees those of an earlier one.
 */
#include <fmt/core.h>

#include "app/skill_trial.h"
#include "data/encoded.h"
#include "data/skill/book.h"
#include "support/fixtures.h"

namespace keel::data::skill {
namespace {

using app::parseUnitSheet;
using app::TrialUnit;

struct Case {
  int id;
  int lv;
  // An empty list leaves the row as it stands and does not clear it.
  std::vector<double> params;
  /// Numbers that the effect must hold, as "value=-631 note1=102"; "!value" for a key that it must lack.
  std::string expected;
  // Null means that there is no such unit, "" a unit with nothing set. The difference counts: 4045
  // gives a morale of 500 with a defender of "" and 0 with none.
  const char* attacker = nullptr;
  const char* defender = nullptr;
  const char* owner = nullptr;
  const char* adder = nullptr;
  std::optional<double> count = {};
  std::optional<int> battleType = {};
};

class Formulas : public testing::Test {
 protected:
  Formulas() { tables.load(Config_HeroSkill); }

  /// A state's are those of its skill.
  void setParams(int id, const std::vector<double>& params) {
    // For the state 20041 this is row 2004, so a case can set a skill's parameters under the
    // state's id.
    const int row = tables.load(Config_SkillUpgrade).paramsRowOf(id);
    tables.edit(Config_HeroSkill).at(row).params.assign(params.begin(), params.end());
  }

  /// The permanent part if there is one, or else the other.
  EffectPart run(const Case& c) {
    const auto unit = [](const char* text) { return text ? std::optional(parseUnitSheet(text)) : std::nullopt; };
    if (!c.params.empty()) setParams(c.id, c.params);
    const SkillEffect effect = app::SkillTrial(tables, {unit(c.attacker), unit(c.defender), unit(c.owner),
                                                        unit(c.adder), c.count, c.battleType})
                                   .evaluate(c.id, c.lv);
    // A skill with neither part makes value() throw. Where both are present the state part is not
    // looked at, so its keys cannot be expected in a case.
    return effect.permanentIncAttr ? *effect.permanentIncAttr : effect.stateAttrInc.value();
  }

  void expectAll(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(fmt::format("skill {} at level {}", c.id, c.lv));
      const EffectPart part = run(c);
      std::map<std::string_view, double> numbers;
      for (const Key key : part.numberKeys()) numbers[nameOf(key)] = *part.number(key);
      for (const std::string_view entry : split(c.expected, ' ')) {
        const auto sides = split(entry, '=');
        if (entry.starts_with('!')) {
          EXPECT_FALSE(numbers.contains(entry.substr(1))) << entry;
        } else {
          // Without this, operator[] would add a missing key as 0, and a case that expects 0 would
          // pass. A failure here leaves expectAll, so the cases after it do not run.
          ASSERT_TRUE(numbers.contains(sides[0])) << entry;
          EXPECT_NEAR(numbers[sides[0]], parseNumber(sides[1]), 1e-9) << entry;
        }
      }
    }
  }

  Tables tables{test::dataFolder()};
};

TEST_F(Formulas, CaptainSkillsGiveTheWorkedValues) {
  // A share of attack, a flat amount and its growth for each level after the first. Skill 1069 at
  // level 10 has 31 + 3.2 * 9 = 59.8 flat; attack 2000 less defence 1200 gives 0.6 * 800 = 480,
  // and 539.8 is cut to 539. With attack 1000 the difference is held at 0 and 59 is left.
  const std::vector<double> strike{0.6, 31, 3.2};
  // For 2001 the chance is 0.1 + 0.001 * 99 = 0.199 at level 100 and stops there. At level 101 a
  // strike joins it, one step of 0.1 larger: 0.5 * 1.1 = 0.55 and 200 * 1.1 = 220, so attack 1000
  // gives 550 + 220 = 770. Other skills put the same five numbers to other uses.
  const std::vector<double> chance{0.1, 0.001, 0.5, 200, 0.1};
  // With hp 349 of 1000, 20121 counts the six whole tenths lost, 6 * 10 = 60, and 20371 the three
  // whole tenths left, 3 * 10 = 30. 21761 takes the adder's attack less the owner's, 800 - 500 =
  // 300, and defence likewise, 0 - 50 = -50. 2187 cuts 10.7 to 10 before it turns the sign;
  // flooring -10.7 would give -11.
  expectAll({
      {1001, 1, {}, "value=-631 note1=102 note2=52", "atk=1000,inte=100", "def=0"},
      {1001, 11, {}, "value=-363", "atk=1000", "def=1250"},
      {.id = 1048,
       .lv = 1,
       .params = strike,
       .expected = "value=-820.3 delayTime=0.8",
       .attacker = "atk=1000",
       .count = 2},
      {1900, 50, {0.5, 10}, "value=-510 !note1", "atk=1000"},
      {1045, 2, {2, 0.5}, "time=2000 note=2.5"},
      {10371, 1, {0, 0, 0, 0.5, 10, 1}, "atkSpd=-0.63 atk=60", "atkSpd=1.25,def=100"},
      {10111, 1, strike, "value=15470", "def=100,inte=100"},
      {10521, 1, {0.001}, "summonedId=5008 factor=2", "atk=1000"},
      {1052, 2, {1, 2, 3, 0.001, 4, 5, 6, 0.002}, "factor1=2 factor2=3 note3=12 note4=24 note6=36", "atk=1000"},
      {1069, 10, strike, "damage=-539", "atk=2000", "def=1200"},
      {1069, 10, strike, "damage=-59", "atk=1000", "def=1200"},
      {1069, 1, {0.57, 0, 0}, "note1=57"},
      {1088, 1, {0.57, 0, 0, 0, 0, 0}, "note1=56.99"},
      {2001, 100, chance, "rate=0.199 note=19.9 !value !note1", "atk=1000"},
      {2001, 101, chance, "rate=0.199 value=-770 note1=19.9 note2=55 note3=220 !note", "atk=1000"},
      {2038, 111, chance, "rate=0.21 note1=19.9"},
      {2045, 111, chance, "rate=0.199 note1=21"},
      {2041, 101, {0.1, 0, 0.5, 100, 0, 1}, "value=1200 note2=100 note3=200", "atk=1000,inte=100", "inte=0"},
      {2043, 101, {0.1, 0, 0.5, 100, 0, 1}, "value=1200 note2=170 note3=340", "atk=1000,inte=100", "inte=0"},
      {20041, 100, chance, "!value"},
      {2057, 100, chance, "value=-150"},
      {2057, 101, chance, "value=-200.5"},
      {20031, 1, {7.6, 0}, "inte=7 cmd=7 force=7"},
      {20081, 1, {0.25, 0}, "atkSpd=-0.8", "atkSpd=1.8"},
      {20341, 1, chance, "atkSpd=0.2 moveSpd=-15", "atkSpd=1.5", "moveSpd=100"},
      {20341, 1, chance, "atkSpd=0.2 moveSpd=0", "atkSpd=1.5"},
      {20121, 1, {10, 0}, "atk=60", nullptr, "maxHp=1000,hp=349"},
      {20371, 1, {10, 0}, "atk=30", nullptr, "maxHp=1000,hp=349"},
      {2120, 1, {500, 0, 0.1, 0}, "maxHp=500", nullptr, nullptr, "npcId=5003"},
      {2120, 1, {500, 0, 0.1, 0}, "maxHp=0 note1=500", nullptr, nullptr, "npcId=5008"},
      {21301, 1, {10, 0, 20, 0, 30, 0, 0.5}, "atk=10"},
      {.id = 21301, .lv = 1, .params = {10, 0, 20, 0, 30, 0, 0.5}, .expected = "atk=20 def=40 maxHp=60", .count = 3},
      {2135, 1, {1, 0, 0, 0.001}, "value=160 note1=100", "atk=100,morale=400"},
      {2151, 31, {10, 0.5}, "value=-5"},
      {21761, 1, {0.2, 0}, "atk=300 def=-50 Per=0.2 !per", nullptr, nullptr, "atk=500,def=50", "atk=800"},
      // Above level 100 the fraction stops and a heal joins it; the defence of 2104 grows on while its chance stops.
      {2004, 101, {0.1, 0.001, 2, 100, 0.5}, "percent=0.199 note1=19.9 note2=450", nullptr, "def=100"},
      {20041, 100, {0.1, 0.001, 2, 100, 0.5}, "!value", nullptr, "def=100"},
      {20041, 101, {0.1, 0.001, 2, 100, 0.5}, "value=450", nullptr, "def=100"},
      {2104, 101, {10, 1, 0.2, 0.01, 1}, "def=220 note1=220 note2=119"},
      {21041, 101, {10, 1, 0.2, 0.01, 1}, "rate=1.19"},
      {2141, 101, chance, "per=0.199 value=-770 note1=19.9 note2=55 note3=220 !rate", "atk=1000", "def=0"},
      {2128, 150, {0.1, 0.001, 5, 2}, "rate=0.249 note2=105"},
      {21281, 100, {0.1, 0.001, 5, 2}, "def=-5"},
      {2187, 1, {0, 10.7, 0}, "damage=-10"},
      {1053, 2, {0.57, 10, 1, 0.2}, "baseValue=11 per=0.2 note1=57 note2=11 note3=20"},
      {10802,
       1,
       {0.25, 0},
       "atk=350 atkSpd=-0.7",
       "atk=1003,atkSpd=1.5,party=2",
       "atk=403,atkSpd=2,party=2",
       "party=1",
       nullptr,
       {},
       1},
  });
}

TEST_F(Formulas, TalentsAndBonusesGiveTheWorkedValues) {
  // The level picks the entry, counted from 1, and past the end the last one holds: 200001 gives
  // 0.1 at level 2 and 0.15 at level 9. Level 0 is not uniform: 200001 and 5003 give 0, while 5000
  // and 6002 give the last entry, 0.15.
  const std::vector<double> byLevel{0.05, 0.1, 0.15};
  constexpr int kInstance = 1, kArena = 4, kGuildWar = 5;
  // Rounding differs from skill to skill, so a result must not be carried over to a neighbour:
  // half of 999 is 499.5 for 4011 and 499 for 4016, and 0.57 as a percentage is 57 for 4508 and
  // 56.99 for 4086.
  expectAll({
      {3030, 5, {0.01}, "atkPer=0 note1=5"},
      {4508, 1, {0.57}, "atkPer=0.57 note1=57"},
      {3005, 1, {2.55, 0}, "dodgeValue=2.55 note=2.5"},
      {4011, 1, {0.5}, "atk=499.5 note1=50", nullptr, "atk=999", "", nullptr, {}, kInstance},
      {4011, 1, {0.5}, "atk=0 note1=50", nullptr, "atk=999", "", nullptr, {}, kArena},
      {4016, 1, {0.5}, "maxHp=499", nullptr, "maxHp=999", "", nullptr, {}, kArena},
      {4039, 1, {0.5}, "atk=50", nullptr, "atk=100", "party=1", nullptr, {}, kGuildWar},
      {4042, 1, {0.5}, "atk=0", nullptr, "atk=100", "party=1", nullptr, {}, kGuildWar},
      {4018, 1, {0.5}, "atk=50", nullptr, "atk=100,job=4"},
      {4018, 1, {0.5}, "atk=0", nullptr, "atk=100,job=5"},
      {4045, 1, {0.5}, "morale=500", nullptr, ""},
      {4045, 1, {0.5}, "morale=0"},
      {4077, 1, {0.57, 0}, "note1=57"},
      {4051, 1, {0.125}, "per=0.125 note=0.12"},
      {4506, 1, {0.123}, "per=0.123 note=12.3"},
      {4303, 1, {0.1, 0.5}, "rate=0.1 damage=0 note2=0"},
      {3002, 3, {10.5, 1, 10, 1, 0, 0}, "atk=12.5 def=-12 note1=12.5 note2=12"},
      {3033, 10, {}, "moraleIncSpd=109 note1=109"},
      {3035, 1, {0, 0, 0.0299, 0, 0.0299, 0}, "criValue=0.0299 note1=0 note2=0.02 note3=0.02"},
      {4086, 1, {0.57}, "note1=56.99"},
      {40851, 10, {0.05}, "def=0"},
      {4097, 2, {1, 0.1, 30}, "value=-160 time=2", nullptr, nullptr, "atk=500"},
      {4116, 1, {0.1, 1.5}, "atk=300 moraleIncSpd=3", "", "", "atk=1005", nullptr, {}, kInstance},
      {41291, 1, {0.1}, "atk=300 atkSpd=-0.6 maxHp=9999999", nullptr, nullptr, "atk=500,atkSpd=1.6", "atk=800"},
      {4302, 1, {0.1, 0.5}, "damage=-166.5", nullptr, nullptr, "atk=333"},
      {5000, 2, byLevel, "def=-10 note2=10", "def=100"},
      {5000, 0, byLevel, "per=0.15"},
      {5003, 0, byLevel, "per=0"},
      {5003, 7, byLevel, "per=0.15 maxHp=149", nullptr, "maxHp=999"},
      {5004, 4, {}, "def=320 note1=64", "def=500"},
      {5001, 2, {0.1}, "def=-0.2 maxHp=-199", nullptr, "maxHp=999"},
      {5005, 10, {2.5}, "atk=1025 note1=25", nullptr, "atk=1000"},
      {5103, 1, {0.123, 0.123}, "note1=13 note2=12"},
      {5602, 450000, {}, "maxHp=450000"},
      {6001, 18, {}, "atk=72 def=36 maxHp=720"},
      {6001, 0, {}, "atk=0"},
      {7024, 1, {0.2, 0, 0, 0}, "rate=0.2 note1=27", nullptr, "cmd=100"},
      {7103, 4, {0.1, 0.1, 0.02}, "healPer=-0.02"},
      {7022, 2, {0.5, 0.05, 0.005}, "note1=50 note2=5.5"},
      // 8001 grows by the level itself, 8002 from level 1 on.
      {8001, 1, {0.3, 0.1, 0.05}, "rate=0.3 note1=30 note2=15"},
      {8002, 1, {0.3, 0.1, 0.05}, "value=0.1 note2=10"},
      {6002, 0, byLevel, "def=0 per=0.15 note1=15 note2=15"},
      {9002, 40, {2}, "morale=80 note1=80"},
      {9000, 4, {0.25}, "note=100 !morale"},
      {300000, 7, {0.25}, "hitValuePer=0.25 note1=25"},
      {8802, 1, {0.25, 0, 0}, "atkSpd=-0.2"},
      {8802, 1, {0.1, 0, 0}, "atkSpd=-0.14", "atkSpd=1.5"},
      {8101, 2, {}, "maxHp=0 healExt=0 atkPer=0", nullptr, "maxHp=12345"},
      {8101, 12, {}, "maxHp=1234 moraleIncSpdPer=0.1 criDmgToughRate=0.15", nullptr, "maxHp=12345"},
      {8101, 12, {}, "maxHp=0 moraleIncSpdPer=0 atkPer=0.1"},
      {400013, 7, {0.5}, "moraleIncSpd=10 note=10"},
      {300001, 9, {12.7}, "hitValue=12.7 note1=12"},
      {200001, 0, byLevel, "atkPer=0"},
      {200001, 2, byLevel, "atkPer=0.1 defPer=0.1 note=10"},
      {200001, 9, byLevel, "atkPer=0.15"},
  });
}

TEST_F(Formulas, EquipmentGrowsInBands) {
  // Growth per level, one entry for each band of 50 levels. Level 51 gives 50 * 3 + 5 = 155, and
  // level 151 gives 150 + 250 + 350 + 9 = 759.
  const std::vector<double> bands{3, 5, 7, 9};
  expectAll({
      {9106, 0, bands, "!maxHp !note"},
      {9106, 50, bands, "maxHp=150 note=150"},
      {9106, 51, bands, "maxHp=155"},
      {9106, 151, bands, "maxHp=759"},
      {9201, 0, {}, "per=0"},
      {9201, 5, {}, "per=0.1 note=1000"},
      {9208, 45, {}, "per=1.75"},
      {9301, 30, {}, "def=7500"},
      {9401, 9, {}, "atk=7200"},
      {9501, 8, {}, "maxHp=33000"},
      {9602, 3, {10, 4, 0, 2}, "atk=60 hitValue=24 note1=60 note2=24"},
      {9603, 3, {10, 4, 2}, "def=60 !note2"},
      // The sixth kind of item goes by the parameters of 9206.
      {9206, 5, {5}, "per=0.25"},
      {100078, 1, {100, 1000}, "atk=125 hitValue=1250", "skillLv=5"},
  });
}

TEST_F(Formulas, ZeroAndAbsentUnitsDivideNothingByZero) {
  // The cast gives both entries one type, without which the list's type could not be deduced. Zero
  // divided by zero would be NaN, which EXPECT_NEAR never accepts.
  for (const char* unit : {"", static_cast<const char*>(nullptr)}) {
    expectAll({
        {1001, 1, {}, "value=-31 note1=60", unit, unit},
        {20121, 1, {}, "atk=0", unit, unit},
        {20261, 1, {}, "atk=0", unit, unit},
        {20371, 1, {}, "atk=0", unit, unit},
        {20541, 1, {}, "def=0", unit, unit},
        {20841, 1, {}, "def=0", unit, unit},
        {20861, 1, {}, "atkSpd=0", "atkSpd=2", unit},
        {21341, 1, {}, "moraleIncSpd=0", unit, unit},
        {4055, 1, {0.1}, "value=0 note=10", unit},
        {400008, 1, {}, "value=0", unit},
        {41041, 1, {}, "atk=0", unit, unit, unit},
        {10802, 1, {}, "atk=0 atkSpd=0", unit, unit, unit},
    });
  }
}

TEST_F(Formulas, TheOrderOfOperationsIsKeptToTheLastPlace) {
  // (0.1 + 0.2) + 0.3 is not 0.1 + (0.2 + 0.3).
  EXPECT_EQ(run({1008, 2, {0.1, 0.2, 0.3}, "", "atk=1"}).number(Key::value), 0.6000000000000001);
  // The share is multiplied by the level first and by 100 last: 0.01 * 7 * 100 leaves the trailing
  // 1, while 0.01 * 100 * 7 is exactly 7. The 1e-9 tolerance of expectAll would let both pass.
  EXPECT_EQ(run({6500, 7, {0.01}}).number(Key::note1), 7.000000000000001);
  EXPECT_EQ(run({7104, 3, {0.1}}).number(Key::note), 30.000000000000004);
}

TEST_F(Formulas, StagesListTheirStepsAndTotals) {
  const std::string rest = ",toughValue+0,criValue+0,hitValue+0,dodgeValue+0,criDmgRate+0";
  // note2 lists the step of one stage, note4 and intArr the total over the level: 2, 1 and 30
  // double to 4, 2 and 60 at level 2.
  const EffectPart mount = run({8916, 2});
  EXPECT_EQ(*mount.text(Key::note2), "atk+2,def+1,maxHp+30" + rest);
  EXPECT_EQ(*mount.text(Key::note4), "atk+4,def+2,maxHp+60" + rest);
  EXPECT_EQ(*mount.amounts(Key::intArr), (StageAmounts{4, 2, 60}));
  EXPECT_EQ(*run({8100, 0}).text(Key::note4), "atk+0,def+0,maxHp+0" + rest);

  const EffectPart goddess = run({6003, 4});
  EXPECT_THAT(*goddess.text(Key::note1), testing::StartsWith("atk+0.05,def+0.05,maxHp+0.05,"));
  EXPECT_EQ(*goddess.text(Key::note3), "");
  EXPECT_EQ(goddess.amounts(Key::perArr)->front(), 0.15);
}

/// What the command line cannot set up: units that are dead or the same, scenes, draws and the flags of a search.
class Engine : public Formulas, public BattleContext, public CurrentScene, public BattleRandom {
 protected:
  // Grown and total values differ from each other and from the sheet's, so a result shows which of
  // the three a formula read.
  struct Ship : TrialUnit {
    using TrialUnit::TrialUnit;
    double getGrowAttribValue(Attribute, const SkillInstance*) const override { return 20; }
    double getTotalAttribValue(Attribute, const SkillInstance*) const override { return 300; }
    bool isAlive() const override { return alive; }
    bool alive = true;
  };

  int batType() const override { return battleType; }
  Group findFriendGroup(const BattleUnit&, const FriendSearch& search) const override {
    // Keeps the last search only; the field is mutable because this method is const.
    asked = search;
    return fleet;
  }
  Group findEnemyGroup(const BattleUnit&) const override { return {}; }
  bool isBattleScene() const override { return onScreen; }
  // The first draw of a test hits and all later ones miss, since the fixture is built anew for
  // each test.
  bool isHit(double) override { return ++draws == 1; }

  /// The ship is all four units at once.
  SkillEffect cast(int id, const BattleUnit* unit) {
    return tables.load(Config_SkillUpgrade).evaluate({id, 1, unit, unit}, unit, unit, {tables, *this, *this});
  }
  double inBattle(int id, Key key) { return cast(id, &ship).stateAttrInc.value().number(key).value(); }
  double lasting(int id, Key key) { return cast(id, &ship).permanentIncAttr.value().number(key).value(); }

  Ship ship{parseUnitSheet("atk=1000,def=80,maxHp=5000,hitValue=30,atkSpd=2,moveSpd=90,id=2031,country=2,job=5"), this};
  std::vector<const BattleUnit*> fleet{&ship, &ship};
  mutable FriendSearch asked;
  int battleType = 1;
  bool onScreen = true;
  int draws = 0;
};

TEST_F(Engine, EachSearchPassesItsOwnFlags) {
  const std::map<int, FriendSearch> searches{{2053, {{}, true}},
                                             {40581, {{}, false}},
                                             {41041, {{}, true, false, true}},
                                             {4116, {{}, false, true, true}},
                                             {4119, {{}, false, false}},
                                             {5102, {{}, false, false}},
                                             {8901, {3}}};
  for (const auto& [id, search] : searches) {
    // Cleared so that a skill that makes no search is not credited with the one before it.
    asked = {};
    cast(id, &ship);
    EXPECT_EQ(asked, search) << id;
  }
}

TEST_F(Engine, OnlyLivingFriendsGiveTheirBonus) {
  for (const int id : {2053, 4119}) setParams(id, {7, 0});
  for (const bool alive : {true, false}) {
    ship.alive = alive;
    EXPECT_EQ(inBattle(2053, Key::maxHp), alive ? 7 : 0);
    EXPECT_EQ(inBattle(4119, Key::moraleIncSpd), alive ? 7 : 0);
  }
}

TEST_F(Engine, AStateKnowsItsApplier) {
  setParams(40931, {0.1});
  EXPECT_EQ(inBattle(40931, Key::maxHp), 500);
  EXPECT_EQ(inBattle(20341, Key::moveSpd), 0);
  // The same numbers on two separate units give 0: what counts is that bearer and applier are one
  // unit, not that their values agree. The empty list keeps the 0.1 set above.
  expectAll({{40931, 1, {}, "maxHp=0", nullptr, nullptr, "maxHp=5000", "maxHp=5000"}});
}

TEST_F(Engine, TalentsTakeGrownValuesAndPracticeTotals) {
  for (const int id : {4011, 4014, 5005}) setParams(id, {0.5});
  // 5005 starts from the total of 300, and 4011 takes half of the grown 20; the sheet's attack of
  // 1000 enters neither.
  EXPECT_EQ(lasting(5005, Key::atk), 300);
  EXPECT_EQ(lasting(4011, Key::atk), 10);
  // Only the talents against players hold while another scene is shown.
  onScreen = false;
  EXPECT_EQ(lasting(4011, Key::atk), 0);
  battleType = 4;
  EXPECT_EQ(lasting(4014, Key::atk), 10);
}

TEST_F(Engine, CripplingDrawsOnceAndOnlyWithAnOwner) {
  EXPECT_EQ(cast(10551, nullptr).stateAttrInc->number(Key::def), 0);
  EXPECT_EQ(draws, 0);
  // The first draw hits and takes the whole defence of 80, the second misses and takes the whole
  // hit value of 30, so swapping these two lines breaks both.
  EXPECT_EQ(inBattle(10551, Key::def), -80);
  EXPECT_EQ(inBattle(10551, Key::hitValue), -30);
  EXPECT_EQ(draws, 2);
}

TEST(AttackSpeed, GoesToTheNearerHundredthAndHalvesUpward) {
  const auto cut = [](const char* unit, double percent) {
    // The cut is the interval less the interval divided by 1 + percent: 2 - 2 / 1.3 is 0.4615,
    // which goes to 0.46.
    return calAtkSpd(TrialUnit(parseUnitSheet(unit), nullptr), {}, percent);
  };
  EXPECT_EQ(cut("atkSpd=2", 0.3), 0.46);
  EXPECT_EQ(cut("atkSpd=1.2", 0.15), 0.16);
  // 0.625 - 0.5 is exactly 0.125, a half, and goes up to 0.13.
  EXPECT_EQ(cut("atkSpd=0.625", 0.25), 0.13);
  // 0.375 - 0.5 is -0.125; upward means toward zero here, so -0.12 and not -0.13.
  EXPECT_EQ(cut("atkSpd=0.375", -0.25), -0.12);
}

}  // namespace
}  // namespace keel::data::skill
