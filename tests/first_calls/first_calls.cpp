// A game's first calls into the library, made by several threads let go together: the program that links only the
// library, so that these calls are the first of its run. Each thread prints a line: what it found, or the error that it
// met. `keel_tests` runs it many times.
//
//   keel_first_calls layouts         each thread counts the layouts; then the rest of the run counts them again
//   keel_first_calls startUp FOLDER  each thread starts up tables of its own from that folder
//   keel_first_calls shared FOLDER   one thread starts up a registry while the others load its tables by name; then
//                                    the registry, started up again if it was refused, loads every table

#include <atomic>
#include <barrier>
#include <cstdio>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "data/startup.h"
#include "layout/catalogue.h"

namespace {

constexpr int kThreads = 8;

void together(const std::function<std::string()>& call) {
  std::vector<std::string> seen(kThreads);
  {
    std::barrier start(kThreads);
    std::vector<std::jthread> threads;
    for (std::string& saw : seen) {
      threads.emplace_back([&start, &call, &saw] {
        start.arrive_and_wait();
        try {
          saw = call();
        } catch (const std::exception& error) {
          saw = error.what();
        }
      });
    }
  }
  for (const std::string& line : seen) std::printf("%s\n", line.c_str());
}

}  // namespace

int main(int count, char** words) {
  const std::vector<std::string_view> args(words + 1, words + count);
  if (args.size() == 1 && args[0] == "layouts") {
    const auto countLayouts = [] { return std::to_string(keel::layout::layouts().paths().size()); };
    together(countLayouts);
    std::printf("%s\n", countLayouts().c_str());
    return 0;
  }
  if (args.size() == 2 && args[0] == "startUp") {
    const std::string folder(args[1]);
    together([&folder] {
      keel::data::Tables tables(folder);
      keel::data::startUp(tables);
      return std::string("started");
    });
    return 0;
  }
  if (args.size() == 2 && args[0] == "shared") {
    keel::data::Tables tables{std::string(args[1])};
    const std::vector<std::string_view> names = keel::data::tableNames();
    std::atomic<int> next = 0;
    together([&] {
      if (next++ == 0) {
        keel::data::startUp(tables);
        return std::string("started");
      }
      for (const std::string_view name : names) {
        try {
          tables.load("data." + std::string(name));
        } catch (const keel::data::NotLoadedYet&) {
          // one that needs a table after it in this order, as with a single thread
        }
      }
      return std::string("loaded");
    });
    try {
      keel::data::startUp(tables);
      for (const std::string_view name : names) tables.load("data." + std::string(name));
      std::printf("whole\n");
    } catch (const std::exception& error) {
      std::printf("%s\n", error.what());
    }
    return 0;
  }
  std::fprintf(stderr, "usage: keel_first_calls layouts | startUp FOLDER | shared FOLDER\n");
  return 2;
}
