/*
 * Tests the book of skill formulas on the skill rows of the data folder, from single numbers up to
 * filled descriptions and the skill command. The Book fixture holds its own Tables, row edits a
 * skill in them, and show evaluates a skill through a SkillTrial, which gets the book from those
 * tables. Formulas read the rows when they are evaluated, so an edit takes effect at the next
 * call; a changed mount skill is followed by a load instead. The command tests run without the
 * fixture.
 */
#include "data/skill/book.h"

#include <fmt/core.h>

#include <cmath>
#include <set>
#include <sstream>

#include "app/skill_command.h"
#include "data/config/constants.h"
#include "data/skill/description.h"
#include "data/skill/mount_effects.h"
#include "support/allocations.h"
#include "support/fixtures.h"

namespace keel::data::skill {
namespace {

using app::SkillTrial;
using test::errorOf;
using testing::ElementsAre;
using testing::HasSubstr;

class Book : public testing::Test {
 protected:
  Book() { tables.load(Config_HeroSkill); }

  HeroSkill& row(int id) { return tables.edit(Config_HeroSkill).at(id); }
  SkillEffect show(int id, int level) { return SkillTrial(tables, {}).evaluate(id, level); }
  std::string description(int id, int level) { return describe(row(id), show(id, level)); }

  Tables tables{test::dataFolder()};
};

TEST_F(Book, HoldsItsCensus) {
  SkillTrial trial(tables, app::sampleBattle());
  // Keyed by which parts are present, the state part first. The expected groups of 576, 289 and 19
  // add up to the 884 ids, so no skill lacks both.
  std::map<std::pair<bool, bool>, int> byParts;
  std::map<Key, std::set<int>> users;
  int states = 0;
  for (const int id : trial.book().ids()) {
    // Counts an id as a state when dropping its last digit gives another id of the book: 10521
    // belongs to 1052. Ids ending in 0 and those from 100000 to 1000000 are kept out.
    states += trial.book().contains(id / 10) && id % 10 != 0 && (id < 100000 || id > 1000000);
    for (const int level : {100, 101}) {
      const SkillEffect effect = trial.evaluate(id, level);
      // Parts are counted at level 100 alone, so that each skill counts once; users gathers over
      // both levels, since some keys appear only on one side of 100.
      if (level == 100) ++byParts[{effect.stateAttrInc.has_value(), effect.permanentIncAttr.has_value()}];
      if (!effect.stateAttrInc || id == 5501) continue;  // 5501 is 5500 again.
      for (const Key key : effect.stateAttrInc->numberKeys()) users[key].insert(id);
    }
  }
  EXPECT_EQ(trial.book().ids().size(), 884);
  EXPECT_EQ(states, 195);
  // Forty of these repeat another's formula: 39 permanent ones, and 5501.
  EXPECT_EQ(byParts, (decltype(byParts){{{true, false}, 576}, {{false, true}, 250 + 39}, {{true, true}, 18 + 1}}));
  EXPECT_EQ(users.size(), 80);
  const std::map<Key, std::size_t> counts{
      {Key::value, 164}, {Key::damage, 29}, {Key::per, 66},    {Key::Per, 8},
      {Key::rate, 111},  {Key::time, 11},   {Key::atk, 53},    {Key::def, 60},
      {Key::maxHp, 15},  {Key::inte, 14},   {Key::atkSpd, 26}, {Key::moraleIncSpd, 17},
      {Key::note, 129},  {Key::note1, 304}, {Key::note2, 239}, {Key::note3, 83}};
  for (const auto& [key, count] : counts) EXPECT_EQ(users[key].size(), count) << nameOf(key);
}

TEST_F(Book, FollowsItsRowsWhenOthersArePutInOrTheyAreAssignedAnew) {
  const SkillEffect before = show(1006, 20);
  Rows<HeroSkill>& skills = tables.edit(Config_HeroSkill);
  // Rows put in before it move it, and past the room kept for them, all rows move.
  for (int id = 1; id <= 1000; ++id) skills.put(id, skills.at(1006));
  EXPECT_EQ(show(1006, 20).stateAttrInc->number(Key::note3), before.stateAttrInc->number(Key::note3));

  // A changed copy is moved in over the whole table, so anything that still held on to the old
  // rows would give the old numbers.
  Rows<HeroSkill> changed = skills;
  const std::vector<double> doubled{1.2, 62, 6.4, 40, 8};
  changed.at(1006).params.assign(doubled.begin(), doubled.end());
  tables.edit(Config_HeroSkill) = std::move(changed);
  EXPECT_NE(show(1006, 20).stateAttrInc->number(Key::note3), before.stateAttrInc->number(Key::note3));
}

/// The numbers of an effect, key by key, to tell whether an edit moved them.
std::string numbersOf(const SkillEffect& effect) {
  std::string out;
  for (const auto& part : {effect.stateAttrInc, effect.permanentIncAttr}) {
    // A missing part shows as "-" and an empty one as "{}", so that the two differ.
    out += part ? "{" : "-";
    if (!part) continue;
    for (const Key key : part->numberKeys()) out += fmt::format("{}={} ", nameOf(key), *part->number(key));
    out += "}";
  }
  return out;
}

/// Every number of a row's parameter list moved, each by a different amount.
void moveParams(HeroSkill& row) {
  // The added term moves a zero too, and its size depends on the place: 0 in the first place
  // becomes 0.01, 1 in the second 1.52. Texts are left as they are.
  for (std::size_t at = 0; at < row.params.size(); ++at) {
    if (auto* number = std::get_if<double>(&row.params[at]))
      *number = *number * 1.5 + 0.01 * static_cast<double>(at + 1);
  }
}

// A state works on its skill's parameters: an edit of the skill's row moves the state, on either side of level 100,
// and an edit of the state's own row moves nothing. The two summons of 1052 and the mount skill's state read their own
// rows instead, and follow those.
TEST_F(Book, EveryStateFollowsItsSkillsParameters) {
  // Counsellors on both sides, so that the states that count counsellor friends have some to count.
  app::TrialSetup counsellors = app::sampleBattle();
  for (auto* sheet : {&counsellors.attacker, &counsellors.defender, &counsellors.owner, &counsellors.adder}) {
    (*sheet)->job = Const_Job::COUNSELLOR;
  }
  SkillTrial trial(tables, counsellors);
  const FormulaBook& book = trial.book();
  const std::set<int> readsNoParameter = {
      // Markers, which carry no number.
      10441, 10461, 10501, 20131, 20611, 20781, 21011, 21061, 21101, 21201, 21241, 21251, 21261, 21271, 21311, 80031,
      // Fixed shares of a unit's own values, and a fixed speed.
      20981, 21031, 40561, 40641, 70272,
      // One attribute or the other, drawn at even odds.
      10551,
      // Maximum HP only for a bearer that applied the state itself, which two units of a trial never are.
      40931};
  const std::set<int> ownRows = {10521, 10522, 81015};
  // A copy, not a reference: it must keep the loaded values while the loop edits the table.
  const Rows<HeroSkill> shipped = tables.load(Config_HeroSkill);
  // Some formulas change form past level 100, so both sides go into one text, and a move on either
  // one is seen.
  const auto numbersAt = [&](int id) {
    return numbersOf(trial.evaluate(id, 10)) + " / " + numbersOf(trial.evaluate(id, 110));
  };
  int states = 0;
  for (const int id : book.ids()) {
    if (!book.isState(id)) continue;
    ++states;
    SCOPED_TRACE(id);
    const int skill = id / 10;
    EXPECT_EQ(book.paramsRowOf(id), ownRows.contains(id) ? id : skill);
    if (readsNoParameter.contains(id)) continue;
    const std::string before = numbersAt(id);
    moveParams(row(id));
    EXPECT_EQ(numbersAt(id) != before, ownRows.contains(id)) << "after an edit of its own row";
    // Put back before the skill's row is moved, or the second check could pass on the first edit.
    row(id) = shipped.at(id);
    moveParams(row(skill));
    EXPECT_EQ(numbersAt(id) != before, !ownRows.contains(id)) << "after an edit of skill " << skill;
    // Several states can share one skill, as 10521 and 10522 do, so the next one must start from
    // unchanged values.
    row(skill) = shipped.at(skill);
  }
  EXPECT_EQ(states, 195);
}

TEST_F(Book, EveryFormulaIsFiniteWithAndWithoutUnits) { EXPECT_THAT(app::formulaFaults(tables), testing::IsEmpty()); }

TEST_F(Book, TheCheckNamesEachBrokenRow) {
  row(1001).params.pop_back();
  row(2002).desc = "%s %s";
  row(9101).params.pop_back();
  // The state 40621 reads this row, so the fault is reported under its id and not under 4062.
  row(4062).params = {-1.0};
  // ElementsAre also fixes the order and the number of the faults: an extra one from an untouched
  // row fails the test.
  EXPECT_THAT(app::formulaFaults(tables), ElementsAre("Config_HeroSkill: skill 1001: params: no number at place 3",
                                                      HasSubstr("2002: desc has 2 places"), HasSubstr("skill 9101"),
                                                      HasSubstr("40621: atkSpd is not finite")));
}

TEST_F(Book, NumbersAloneTakeNoHeapMemory) {
  SkillTrial trial(test::shippedTables(), app::sampleBattle());
  for (const int id : trial.book().ids()) {
    const std::size_t before = test::allocationCount();
    const SkillEffect effect = trial.evaluate(id, 110);
    // Read before the assertion, which may allocate memory itself.
    const bool allocated = test::allocationCount() != before;
    // Holds both ways: only skills whose permanent part has intArr may allocate, and those must.
    EXPECT_EQ(allocated, effect.permanentIncAttr && effect.permanentIncAttr->amounts(Key::intArr)) << id;
  }
}

TEST_F(Book, SaysWhatItLacks) {
  const FormulaBook& book = tables.load(Config_SkillUpgrade);
  for (const int id : {5108, 5109, 10011}) EXPECT_FALSE(book.contains(id));
  EXPECT_EQ(errorOf([&] { show(10011, 1); }), "skill 10011 has no formula");
  // A marker state has a formula whose part is present but empty, unlike an id without a formula,
  // which throws.
  EXPECT_TRUE(show(21271, 1).stateAttrInc.value().empty());
  row(200001).params.clear();
  EXPECT_THAT(errorOf([&] { show(200001, 1); }), HasSubstr("skill 200001"));

  EXPECT_TRUE(book.checkIsActiveSkill(1001));
  EXPECT_FALSE(book.checkIsActiveSkill(3001));
  EXPECT_FALSE(book.checkIsActiveSkill(7));
}

TEST_F(Book, LoadsAfterTheSkillRowsAndBringsTheConstants) {
  // The fixture's tables already hold the skill rows, so the refusal needs a set with nothing
  // loaded.
  Tables fresh(test::dataFolder());
  EXPECT_EQ(errorOf([&] { fresh.load("data.Config_SkillUpgrade"); }), "Config_HeroSkill must be loaded first");
  tables.load("data.Config_SkillUpgrade");
  EXPECT_TRUE(tables.isLoaded(Config_ConstantDefine));
}

TEST_F(Book, SplitsTheMountSkillOnceAndRefusesAMalformedOne) {
  // In turn: too few values, no pair in the fifth place, a pair in the first place, and a letter
  // inside a pair.
  for (const char* text : {"1,2,3", "1,2,3,4,5,7,8,9,10_11,12,13,14", "1_1,2,3,4,5_6,7,8,9,10_11,12,13,14",
                           "1,2,3,4,5_6,7,8,9,10_x,12,13,14"}) {
    row(kMountSkill).params = {text};
    EXPECT_THAT(errorOf([&] { tables.load(Config_SkillUpgrade); }), HasSubstr("skill 8101")) << text;
  }
  row(kMountSkill).params = {"1,2,3,4,5_6,7,8,9,10_11,12,13,14"};
  // The row is split here by hand, and the load that follows must accept it as already split.
  unpackMountEffects(row(kMountSkill));
  tables.load(Config_SkillUpgrade);

  // Fourteen values also show that `note10` comes after `note9`.
  EXPECT_THAT(displayValues(show(kMountSkill, 1)), ElementsAre("100", "200", "300", "400", "500", "600", "700", "800",
                                                               "900", "1000", "1100", "1200", "1300", "1400"));
}

TEST_F(Book, FillsDescriptions) {
  EXPECT_EQ(description(1001, 1), "적 전체에 _#FF6405,60%__#FF6405,+31_ 피해를 입히며 3초 동안 기절시킵니다.");

  row(7104).params = {0.1};
  // Only "%s" takes a value. "%%" becomes one percent sign, so "%%s" ends as a literal "%s", while
  // "%d" and a lone "%" stay as they are.
  row(7104).desc = "%s%% %%s %d 5%";
  EXPECT_EQ(description(7104, 3), "30% %s %d 5%");

  row(2001).params = {0.1, 0.0, 0.5, 200.0, 0.0};
  row(2001).desc = "%s %s %s";
  row(2001).desc2 = "only %s";
  EXPECT_EQ(description(2001, 101), "10 50 200");
  EXPECT_EQ(description(2001, 100), "only 10");
  row(2001).desc2 = "";
  // With desc2 empty, desc serves up to level 100 as well; that level gives one value, and the
  // places left over get 0.
  EXPECT_EQ(description(2001, 100), "10 0 0");

  // A "+" before a place gives way to a value's own sign, and a value past a 64-bit whole number is held at its end.
  row(2001).desc = "공격 +%s +%s, HP +%s";
  row(2001).params = {-0.1, 0.0, 0.5, -200.0, 0.0};
  EXPECT_EQ(description(2001, 101), "공격 -10 +50, HP -200");
  row(2001).params = {-HUGE_VAL, 0.0, 0.5, 1e300, 0.0};
  EXPECT_EQ(description(2001, 101), "공격 -9223372036854775808 +50, HP +9223372036854775807");
}

TEST_F(Book, EveryRowHasAPlaceForEachDisplayValue) {
  SkillTrial trial(tables, {});
  for (const int id : trial.book().ids()) {
    const HeroSkill& skill = row(id);
    // A spare place would print 0 instead of failing, so the rows are held to an exact count here.
    EXPECT_EQ(placesIn(skill.desc), displayValues(trial.evaluate(id, 101)).size()) << id;
    EXPECT_EQ(placesIn(skill.desc2.empty() ? skill.desc : skill.desc2), displayValues(trial.evaluate(id, 1)).size())
        << id;
  }
}

struct Outcome {
  // 1 for a skill that cannot be evaluated, 2 for a wrong call.
  int status;
  std::string out;
  std::string errors;
};

Outcome keelSkill(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "skill");
  std::ostringstream out, errors;
  const int status = app::runCommandLine(arguments, test::dataFolder(), out, errors);
  return {status, out.str(), errors.str()};
}

TEST(SkillCommand, PrintsThePartsThatArePresent) {
  const Outcome strike =
      keelSkill({"1001", "--level", "11", "--attacker", "atk=1000,force=5", "--defender", "def=1250"});
  EXPECT_THAT(strike.out, HasSubstr(R"("stateAttrInc": {"note1": 60, "note2": 63, "value": -363})"));
  EXPECT_THAT(strike.out, HasSubstr(R"("description": "적 전체에 _#FF6405,60%__#FF6405,+63_)"));
  EXPECT_THAT(strike.out, testing::Not(HasSubstr("permanentIncAttr")));
  EXPECT_THAT(keelSkill({"9101", "--level", "0"}).out, HasSubstr(R"("permanentIncAttr": {})"));
  EXPECT_THAT(keelSkill({"8100"}).out, HasSubstr(R"("intArr": {"atk": 2, "def": 1, "maxHp": 30, "toughValue": 0,)"));
  EXPECT_THAT(keelSkill({"--list"}).out, testing::StartsWith("[1001, 1002, "));
}

TEST(SkillCommand, TellsAFailureFromAWrongUse) {
  EXPECT_EQ(keelSkill({"5108"}).errors, "keel: skill 5108 has no formula\n");
  EXPECT_EQ(keelSkill({"5108"}).status, 1);
  // 1e200 is itself a finite number; what is worked out from it is not, so the message names value
  // and not the argument.
  EXPECT_EQ(keelSkill({"1001", "--attacker", "atk=1e200"}).errors,
            "keel: skill 1001: value is not finite at level 1\n");
  const std::vector<std::vector<std::string>> wrongUses{
      {}, {"1001", "--list"}, {"1001", "--level", "-1"}, {"1001", "--owner", "attack=5"}, {"1001", "--owner", "atk=x"}};
  for (const auto& arguments : wrongUses)
    EXPECT_EQ(keelSkill(arguments).status, 2) << testing::PrintToString(arguments);
}

}  // namespace
}  // namespace keel::data::skill
