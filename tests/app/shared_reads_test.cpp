// A game may read the loaded tables from several threads at once. What the library makes on first use, it makes once,
// and every thread gets the same.

#include <array>
#include <thread>
#include <vector>

#include "app/skill_trial.h"
#include "data/config/mount_lookups.h"
#include "data/skill/description.h"
#include "data/startup.h"
#include "support/fixtures.h"

namespace keel::app {
namespace {

constexpr int kThreads = 8;

struct QuietLogger final : data::Logger {
  void throwError(std::string_view) override {}
  void out(std::string_view) override {}
};

TEST(SharedReads, AMountFieldListIsMadeOnceWhileThreadsAskForIt) {
  const std::array<std::string_view, 4> names{"checkArrId", "name", "itemArr", "speed"};
  data::Tables tables(test::dataFolder());
  const data::GameData& game = tables.load(data::Config_GameData);
  std::vector<std::array<const std::vector<data::MixedKey>*, names.size()>> lists(kThreads);
  {
    std::vector<std::jthread> threads;
    for (auto& got : lists) {
      threads.emplace_back([&game, &got, &names] {
        QuietLogger logger;
        for (std::size_t at = 0; at < names.size(); ++at) got[at] = &data::getMountDataInfo(game, names[at], logger);
      });
    }
  }
  for (const auto& got : lists) EXPECT_EQ(got, lists.front());
  EXPECT_EQ(lists.front()[0]->size(), 26U);
  EXPECT_TRUE(lists.front()[3]->empty());
}

// A skill row put in after the book was made moves the rows, and the book finds each formula's row again on its next
// use: several threads using it at once find the same rows, and run the same formulas.
TEST(SharedReads, TheFormulaBookFindsMovedRowsOnceWhileThreadsUseIt) {
  data::Tables tables(test::dataFolder());
  data::startUp(tables);
  const std::vector<int> ids = SkillTrial(tables, {}).book().ids();
  std::vector<std::string> alone;
  {
    SkillTrial trial(tables, {});
    for (const int id : ids)
      alone.push_back(data::skill::describe(trial.book().skills().at(id), trial.evaluate(id, 10)));
  }
  auto& rows = tables.edit(data::Config_HeroSkill);
  rows.put(999'999'999, rows.at(ids.front()));
  std::vector<std::vector<std::string>> together(kThreads);
  {
    std::vector<std::jthread> threads;
    for (auto& described : together) {
      threads.emplace_back([&tables, &ids, &described] {
        SkillTrial trial(tables, {});
        for (const int id : ids)
          described.push_back(data::skill::describe(trial.book().skills().at(id), trial.evaluate(id, 10)));
      });
    }
  }
  for (const auto& described : together) EXPECT_EQ(described, alone);
}

}  // namespace
}  // namespace keel::app
