#include <sched.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/commands.h"
#include "support/fixtures.h"

namespace keel::app {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

struct Outcome {
  int status;
  std::string out;
  std::string errors;
};

Outcome run(const std::vector<std::string>& arguments) {
  std::ostringstream out;
  std::ostringstream errors;
  const int status = runCommandLine(arguments, test::dataFolder(), out, errors);
  return {status, out.str(), errors.str()};
}

std::string contentOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

/// Every file below a folder, by its path from there, with its bytes.
std::map<std::string, std::string> filesBelow(const std::string& folder) {
  std::map<std::string, std::string> files;
  if (!fs::exists(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files[fs::relative(entry.path(), folder).string()] = contentOf(entry.path());
  }
  return files;
}

/// Runs a command held to one core, as the thread that runs it is.
Outcome onOneCore(const std::vector<std::string>& arguments) {
  cpu_set_t all;
  EXPECT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
  cpu_set_t one;
  CPU_ZERO(&one);
  for (int core = 0; core < CPU_SETSIZE; ++core) {
    if (CPU_ISSET(core, &all)) {
      CPU_SET(core, &one);
      break;
    }
  }
  EXPECT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
  Outcome outcome = run(arguments);
  EXPECT_EQ(sched_setaffinity(0, sizeof all, &all), 0);
  return outcome;
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
    text.replace(at, from.size(), to);
  return text;
}

// Many screens are drawn on every core at once, each thread with its own canvas and text context: the pictures, the
// lines printed and a fault are those of a run on one core, also for a fault in a screen past the first few.
TEST(Render, DrawsOnEveryCoreWhatOneCoreDraws) {
  cpu_set_t all;
  ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
  if (CPU_COUNT(&all) < 2) GTEST_SKIP() << "there is only one core to draw on";

  const test::TempFolder folder;
  // A picture too large to draw, in a group that the thirteenth layout of the shop is the first to draw from.
  folder.write("art/ui/kuafuzhan/kuafuzhan.png",
               std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x75\x30\0\0\x75\x30", 24));
  folder.write("art/ui/kuafuzhan/kuafuzhan.pnl",
               R"({"image": "kuafuzhan.png", "frames": {"kuafuzhan_huangjin.png": [0, 0, 9, 9]}})");
  const struct {
    std::vector<std::string> arguments;
    int status;
  } cases[] = {
      {{"render", "ui/shop"}, 0},
      {{"--assets", folder.path() + "/art", "render", "ui/shop"}, 1},
  };
  for (const auto& [arguments, status] : cases) {
    const std::string one = folder.path() + "/one";
    const std::string every = folder.path() + "/every";
    std::vector<std::string> toOne = arguments;
    toOne.insert(toOne.end(), {"-o", one});
    std::vector<std::string> toEvery = arguments;
    toEvery.insert(toEvery.end(), {"-o", every});

    const Outcome single = onOneCore(toOne);
    const Outcome parallel = run(toEvery);
    EXPECT_EQ(single.status, status) << single.errors;
    EXPECT_EQ(parallel.status, status) << parallel.errors;
    EXPECT_EQ(parallel.errors, single.errors);
    EXPECT_EQ(replaced(parallel.out, every, one), single.out);
    const auto drawnOnOne = filesBelow(one);
    const auto drawnOnEvery = filesBelow(every);
    EXPECT_EQ(drawnOnEvery.size(), drawnOnOne.size());
    for (const auto& [name, bytes] : drawnOnOne) {
      const auto found = drawnOnEvery.find(name);
      EXPECT_TRUE(found != drawnOnEvery.end() && found->second == bytes) << name << " differs";
    }
    // Two sheets, and the pictures before the one that fails.
    EXPECT_EQ(std::ranges::count(single.out, '\n'), status == 0 ? 20 : 13);
    fs::remove_all(one);
    fs::remove_all(every);
  }
}

// Every file that one run writes has a name of its own, or the run writes nothing.
TEST(Render, RefusesTwoPicturesOfOneFile) {
  const test::TempFolder folder;
  folder.copyShippedData();
  const std::string entry = R"(, "needAction": false, "res": "", "hasLogic": true},)";
  const auto registryKey = [&](const std::string& key) {
    return "\n  \"" + key + "\": {\"name\": \"" + key + "\", \"csb\": \"ui/common/Icon.lua\"" + entry;
  };
  folder.replace("Config_UI.json", "{", "{" + registryKey("contact-01") + registryKey("ui/common/Icon.png/x"));
  const std::string output = folder.path() + "/out";

  const std::pair<std::vector<std::string>, std::string> refused[] = {
      {{"contact-01", "MESSAGEBOX"}, R"("contact-01" and the contact sheet would both be written to contact-01.png)"},
      {{"ui/common/Icon", "ui/common/Icon.png/x"},
       R"("ui/common/Icon" would be written to ui/common/Icon.png, which "ui/common/Icon.png/x" needs as a folder)"},
  };
  for (const auto& [screens, message] : refused) {
    std::vector<std::string> arguments{"--data", folder.path(), "render"};
    arguments.insert(arguments.end(), screens.begin(), screens.end());
    arguments.insert(arguments.end(), {"-o", output});
    const Outcome outcome = run(arguments);
    EXPECT_EQ(outcome.status, 1) << message;
    EXPECT_THAT(outcome.errors, HasSubstr(message));
    EXPECT_EQ(outcome.out, "");
    EXPECT_FALSE(fs::exists(output));
  }

  // A screen named twice is drawn once.
  const Outcome twice = run({"render", "MESSAGEBOX", "MESSAGEBOX", "-o", output});
  EXPECT_EQ(twice.status, 0) << twice.errors;
  EXPECT_EQ(twice.out, output + "/MESSAGEBOX.png\n");
}

// Without a font for the edition's script every text would be an empty box, so nothing is drawn. Fonts are found once
// a process, so this is tried in a process of its own, that sees only an empty font configuration.
TEST(Render, FailsWithoutAFontForTheEditionsScript) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const test::TempFolder folder;
  const std::string fonts = folder.write("fonts.conf", "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n");
  const std::string output = folder.path() + "/out";
  EXPECT_EXIT(
      {
        setenv("FONTCONFIG_FILE", fonts.c_str(), 1);
        const Outcome outcome = run({"render", "MESSAGEBOX", "-o", output});
        std::cerr << outcome.errors << outcome.out;
        std::exit(fs::exists(output) ? 3 : outcome.status);
      },
      testing::ExitedWithCode(1), "keel: render: no font for Korean \\(ko-kr\\) was found");
}

}  // namespace
}  // namespace keel::app
