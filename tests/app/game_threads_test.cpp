// A game's threads may each hold tables and build screens of their own, and make their first calls into the library
// together. What the library makes on first use it makes once and whole, whichever threads ask first, and memory that
// one thread's nodes took comes back wherever they are dropped.

#include <fmt/core.h>
#include <malloc.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <barrier>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "data/config/items.h"
#include "data/config/player_levels.h"
#include "data/skill/book.h"
#include "data/skill/mount_effects.h"
#include "data/startup.h"
#include "layout/catalogue.h"
#include "support/fixtures.h"

namespace keel {
namespace {

using layout::image;
using layout::nested;
using layout::node;
using layout::numbered;
using layout::screen;

constexpr int kThreads = 8;

/// Calls `use` on kThreads threads let go together, each with its place, and waits for them.
template <class Use>
void together(Use use) {
  std::barrier start(kThreads);
  std::vector<std::jthread> threads;
  for (int place = 0; place < kThreads; ++place) {
    threads.emplace_back([&start, &use, place] {
      start.arrive_and_wait();
      use(place);
    });
  }
}

struct Ran {
  int status;  ///< The exit status; 124 for a run stopped after a minute, 128 and the signal for one that crashed.
  std::vector<std::string> lines;
};

/// The program that links the library alone (`tests/first_calls`): beside this one, or where the build made it, for
/// this one may be run from a copy elsewhere.
std::string firstCallsProgram() {
  namespace fs = std::filesystem;
  const fs::path beside = fs::read_symlink("/proc/self/exe").parent_path() / "keel_first_calls";
  std::error_code error;
  if (fs::is_regular_file(beside, error)) return beside.string();
  if (fs::is_regular_file(KEEL_FIRST_CALLS, error)) return KEEL_FIRST_CALLS;
  throw std::runtime_error(
      fmt::format("keel_first_calls is neither beside the tests, at {}, nor where the build made "
                  "it, at {}",
                  beside.string(), KEEL_FIRST_CALLS));
}

/// Runs the program that links the library alone, whose first calls into it its threads make together.
Ran firstCalls(const std::string& words) {
  const std::string program = firstCallsProgram();
  FILE* pipe = popen(("timeout -s KILL 60 '" + program + "' " + words + " 2>&1").c_str(), "r");
  if (!pipe) throw std::runtime_error("cannot run " + program);
  std::string out;
  std::array<char, 4096> chunk{};
  while (const std::size_t got = std::fread(chunk.data(), 1, chunk.size(), pipe)) out.append(chunk.data(), got);
  const int status = pclose(pipe);
  Ran ran{WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), {}};
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) ran.lines.push_back(line);
  return ran;
}

// The catalogue of layouts is filled on first use. Each thread finds every layout, as does the rest of the run.
TEST(GameThreads, ThreadsThatFirstAskForTheLayoutsTogetherAllFindEveryOne) {
  const std::vector<std::string> every(kThreads + 1, std::to_string(layout::layouts().paths().size()));
  for (int run = 0; run < 30; ++run) {
    const Ran ran = firstCalls("layouts");
    ASSERT_EQ(ran.status, 0) << "run " << run;
    ASSERT_EQ(ran.lines, every) << "run " << run;
  }
}

// The list of tables by name is filled on first use.
TEST(GameThreads, ThreadsStartUpTablesOfTheirOwnTogether) {
  for (int run = 0; run < 30; ++run) {
    const Ran ran = firstCalls("startUp '" + test::dataFolder() + "'");
    ASSERT_EQ(ran.status, 0) << "run " << run;
    ASSERT_EQ(ran.lines, std::vector<std::string>(kThreads, "started")) << "run " << run;
  }
}

// A game that breaks the rule, and loads a registry's tables on some threads while another starts it up, is told so in
// words by those refused, and loses nothing: the registry, started up again, holds every table.
TEST(GameThreads, ThreadsThatUseARegistryWhileAnotherStartsItUpAreRefusedInWords) {
  constexpr std::string_view kRefused = "the tables are being loaded or changed on another thread";
  for (int run = 0; run < 30; ++run) {
    const Ran ran = firstCalls("shared '" + test::dataFolder() + "'");
    ASSERT_EQ(ran.status, 0) << "run " << run;
    ASSERT_EQ(ran.lines.size(), kThreads + 1U) << "run " << run;
    for (std::size_t line = 0; line < kThreads; ++line) {
      const std::string& said = ran.lines[line];
      EXPECT_TRUE(said == "started" || said == "loaded" || said.find(kRefused) != std::string::npos)
          << "run " << run << ": " << said;
    }
    ASSERT_EQ(ran.lines.back(), "whole") << "run " << run;
  }
}

// While one thread holds a registry, as a start-up does, another that asks it for its edition, or whether it was
// switched to it, is refused in words, as for any other call, rather than reading what the start-up changes.
TEST(GameThreads, TheEditionIsRefusedToAnotherThreadWhileOneHoldsTheRegistry) {
  data::Tables tables(test::dataFolder());
  const data::Tables::Hold held(tables);
  std::string edition, switched;
  std::thread other([&] {
    try {
      static_cast<void>(tables.edition());
    } catch (const std::exception& error) {
      edition = error.what();
    }
    try {
      static_cast<void>(tables.switchedToEdition());
    } catch (const std::exception& error) {
      switched = error.what();
    }
  });
  other.join();
  EXPECT_THAT(edition, testing::HasSubstr("on another thread"));
  EXPECT_THAT(switched, testing::HasSubstr("on another thread"));
}

// A registry started up by one thread is then read by several together: the formula book with it, which the first
// thread to ask for it would otherwise load while the others read the skills' row that its load rewrites.
TEST(GameThreads, ThreadsShareARegistryStartedUpByOne) {
  data::Tables tables(test::dataFolder());
  data::startUp(tables);
  std::vector<std::string> errors(kThreads);
  together([&](int place) {
    try {
      if (place % 2 == 0) {
        static_cast<void>(tables.load(data::Config_SkillUpgrade).ids());
      } else {
        static_cast<void>(data::skill::mountEffectsOf(tables.load(data::Config_HeroSkill).at(8101)));
      }
    } catch (const std::exception& error) {
      errors[static_cast<std::size_t>(place)] = error.what();
    }
  });
  EXPECT_EQ(errors, std::vector<std::string>(kThreads));
}

// The tests may be run from a copy of their program in another folder, without the program beside it.
TEST(GameThreads, ACopyOfTheTestsRunElsewhereFindsTheProgramThatTheyRun) {
  namespace fs = std::filesystem;
  const test::TempFolder folder;
  const fs::path copy = fs::path(folder.path()) / "keel_tests";
  fs::copy_file(fs::read_symlink("/proc/self/exe"), copy);
  const std::string command = fmt::format(
      "'{}' --gtest_brief=1 --gtest_filter=GameThreads.ThreadsStartUpTablesOfTheirOwnTogether 2>&1", copy.string());
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string out;
  std::array<char, 4096> chunk{};
  while (const std::size_t got = std::fread(chunk.data(), 1, chunk.size(), pipe)) out.append(chunk.data(), got);
  EXPECT_EQ(pclose(pipe), 0) << out;
}

/// A screen of 150 nested panels, each with a ring of its own: it builds in steps, each of which finds nested layouts.
class FirstBuild : public testing::Test {
 protected:
  static void fill(layout::Catalogue& catalogue) {
    catalogue.add("panel", [] { return node({image("bg", "common_bg_5.png").size(40, 40)}); });
    catalogue.add("big", [] {
      return screen({layout::each(1, 150, [](int n) {
        return nested(numbered("cell", n), "panel").at(n, 0).children({image("ring", "paiming1.png")});
      })});
    });
  }
};

TEST_F(FirstBuild, ThreadsThatFirstBuildALayoutTogetherAllGetItWhole) {
  std::size_t alone = 0;
  {
    layout::Catalogue catalogue;
    fill(catalogue);
    ASSERT_GT(catalogue.at("big").continuationSteps(), 0U);
    scene::walk(*catalogue.create("big"), [&alone](scene::Node&) { ++alone; });
  }
  for (int round = 0; round < 40; ++round) {
    layout::Catalogue catalogue;
    fill(catalogue);
    std::vector<std::size_t> built(kThreads);
    together([&catalogue, &built](int place) {
      scene::walk(*catalogue.create("big"), [&built, place](scene::Node&) { ++built[place]; });
    });
    ASSERT_EQ(built, std::vector<std::size_t>(kThreads, alone)) << "round " << round;
  }
}

/// A folder of one small table, for the tests that move and share registries among threads.
void writeOneTable(const test::TempFolder& folder) {
  folder.write("Config_ExpAddRate.json", R"([{"id": 1, "minLv": 1, "maxLv": 5, "rate": 20}])");
}

// A game reloads a registry that another thread reads by moving a fresh one into it. The reader meanwhile finds the
// tables, old or new, whole, and the rows that it took before the reloads still read as they did.
TEST(GameThreads, ARegistryReloadedByAMoveWhileAnotherThreadReadsItServesThatThreadWhole) {
  data::Tables shared(test::dataFolder());
  const std::size_t items = shared.load(data::Config_Item).size();
  std::atomic<bool> taken = false;
  std::atomic<bool> stop = false;
  std::vector<std::string> faults;
  std::size_t heldItems = 0;
  std::jthread reader([&] {
    try {
      const auto& held = shared.load(data::Config_Item);
      taken = true;
      while (!stop) {
        if (!shared.isLoaded(data::Config_Item) || shared.load(data::Config_Item).size() != items) {
          faults.emplace_back("a read between reloads found no table or another one");
        }
      }
      heldItems = held.size();
    } catch (const std::exception& error) {
      faults.emplace_back(error.what());
    }
  });
  while (!taken) std::this_thread::yield();
  for (int reload = 0; reload < 300; ++reload) {
    data::Tables fresh(test::dataFolder());
    fresh.load(data::Config_Item);
    shared = std::move(fresh);
  }
  stop = true;
  reader.join();
  EXPECT_EQ(faults, std::vector<std::string>());
  EXPECT_EQ(heldItems, items);
}

// A loading thread reloads the registry that the main thread made and alone reads: the rows that the main thread
// took before still read as they did. Rows are compared whole, after the old tables would have been dropped.
TEST(GameThreads, ARegistryReloadedByAMoveOnAnotherThreadKeepsTheRowsThatItsMakerTook) {
  data::Tables shared(test::dataFolder());
  const auto& rows = shared.load(data::Config_Item);
  std::vector<const data::Item*> held;
  std::vector<std::string> names;
  for (const data::Item& item : rows) {
    held.push_back(&item);
    names.push_back(item.name);
  }
  for (int reload = 0; reload < 3; ++reload) {
    std::jthread([&shared] {
      data::Tables fresh(test::dataFolder());
      fresh.load(data::Config_Item);
      shared = std::move(fresh);
    }).join();
    // What the loading thread freed, were it freed, would be taken again by what this thread makes now.
    std::vector<std::string> churn(held.size(), std::string(40, 'x'));
    for (std::size_t at = 0; at < held.size(); ++at) ASSERT_EQ(held[at]->name, names[at]) << "reload " << reload;
  }
  EXPECT_EQ(shared.load(data::Config_Item).size(), held.size());
}

// Registries that read within the bytes of others, each on its thread, while one of them is also looked at by the
// other's thread, for two seconds: each call is made whole or refused in words.
TEST(GameThreads, ThreadsThatSetBudgetsAmongRegistriesTogetherAreMadeOrRefusedInWords) {
  const test::TempFolder folder;
  writeOneTable(folder);
  data::Tables first(folder.path());
  data::Tables second(folder.path());
  constexpr std::string_view kRefused = "the tables are being loaded or changed on another thread";
  std::array<std::vector<std::string>, 2> faults;
  std::array<int, 2> made{};
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  const auto tryOut = [&](std::size_t side, const auto& call) {
    while (std::chrono::steady_clock::now() < until) {
      try {
        call();
        ++made[side];
      } catch (const std::exception& error) {
        if (std::string_view(error.what()).find(kRefused) == std::string_view::npos)
          faults[side].emplace_back(error.what());
      }
    }
  };
  {
    std::jthread resetting([&] {
      tryOut(0, [&] {
        const data::Tables other(folder.path());
        first.readWithin(other);
      });
    });
    std::jthread joining([&] { tryOut(1, [&] { second.readWithin(first); }); });
  }
  EXPECT_EQ(faults[0], std::vector<std::string>());
  EXPECT_EQ(faults[1], std::vector<std::string>());
  EXPECT_GT(made[0], 0);
  EXPECT_GT(made[1], 0);
  // What the second reads from now on counts against the budget that the first reads within.
  EXPECT_EQ(second.load(data::Config_ExpAddRate).size(), 1U);
}

// A game's own catalogue takes layouts on a loading thread while its main thread already looks them up and builds
// them: every lookup finds a whole layout or none, and in the end every one added is there.
TEST(GameThreads, ACatalogueOfTheGamesOwnTakesLayoutsWhileAnotherThreadLooksThemUp) {
  constexpr int kAdded = 3000;
  for (int round = 0; round < 5; ++round) {
    layout::Catalogue catalogue;
    std::atomic<bool> done = false;
    std::jthread adding([&] {
      for (int added = 0; added < kAdded; ++added) {
        catalogue.add(fmt::format("ui/game/L{}", added), [] { return screen({image("bg", "common_bg_5.png")}); });
      }
      done = true;
    });
    std::size_t seen = 0;
    bool built = false;
    while (!done) {
      const std::vector<std::string> paths = catalogue.paths();
      ASSERT_GE(paths.size(), seen) << "round " << round;
      seen = paths.size();
      ASSERT_TRUE(std::is_sorted(paths.begin(), paths.end())) << "round " << round;
      if (const layout::LayoutModule* found = catalogue.find("ui/game/L10"); found && !built) {
        built = found->create() != nullptr;
      }
    }
    adding.join();
    EXPECT_EQ(catalogue.paths().size(), std::size_t{kAdded}) << "round " << round;
    EXPECT_TRUE(built || catalogue.create("ui/game/L10")) << "round " << round;
  }
}

/// Bytes in use on the heap, over every thread's arena.
std::size_t heapInUse() { return mallinfo2().uordblks; }

// 2,000 screens built on loading threads and dropped on this one: were this thread to keep all their memory for nodes
// that it never builds, it would hold some 140 MB more.
TEST(GameThreads, NodesBuiltOnALoadingThreadGiveTheirMemoryBackWhereTheyAreDropped) {
  const layout::LayoutModule& screen = layout::layouts().at("ui/huangcheng/huangChengMain");
  screen.create();  // What is made once is made before the count.
  const std::size_t before = heapInUse();
  for (int round = 0; round < 20; ++round) {
    std::vector<std::unique_ptr<scene::Node>> loaded;
    std::jthread([&screen, &loaded] {
      for (int made = 0; made < 100; ++made) loaded.push_back(screen.create());
    }).join();
    loaded.clear();
  }
  EXPECT_LT(heapInUse(), before + (std::size_t{4} << 20));
}

// Short-lived loading threads that keep their screens in a cache of their own for the thread's life: the cache is
// made before the thread's first node, so it is dropped after the thread's spare memory for nodes has gone. Those
// nodes' memory still comes back: were it lost, 20 threads would hold some 14 MB.
TEST(GameThreads, NodesDroppedAsTheirThreadEndsGiveTheirMemoryBack) {
  const layout::LayoutModule& screen = layout::layouts().at("ui/huangcheng/huangChengMain");
  screen.create();
  const std::size_t before = heapInUse();
  for (int round = 0; round < 20; ++round) {
    std::jthread([&screen] {
      thread_local std::vector<std::unique_ptr<scene::Node>> cache;
      cache.reserve(16);
      for (int made = 0; made < 10; ++made) cache.push_back(screen.create());
    }).join();
  }
  EXPECT_LT(heapInUse(), before + (std::size_t{4} << 20));
}

}  // namespace
}  // namespace keel
