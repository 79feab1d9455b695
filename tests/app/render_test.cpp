#include <fmt/core.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <thread>

#include "app/commands.h"
#include "layout/catalogue.h"
#include "platform/art/surface.h"
#include "support/fixtures.h"

namespace keel::app {
namespace {

namespace fs = std::filesystem;
using testing::AnyOf;
using testing::HasSubstr;
using testing::Not;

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

/// The cores that this thread may run on.
std::vector<int> coresOfThisThread() {
  cpu_set_t all;
  EXPECT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
  std::vector<int> cores;
  for (int core = 0; core < CPU_SETSIZE; ++core) {
    if (CPU_ISSET(core, &all)) cores.push_back(core);
  }
  return cores;
}

/// The frames that the layouts draw, as their descriptions name them.
std::set<std::string> framesDrawn() {
  const Outcome layouts = run({"layout", "--all"});
  EXPECT_EQ(layouts.status, 0) << layouts.errors;
  std::set<std::string> frames;
  const std::string& text = layouts.out;
  for (std::size_t end = 0; (end = text.find(".png\"", end)) != std::string::npos; ++end) {
    const std::size_t start = text.rfind('"', end) + 1;
    std::string name = text.substr(start, end + 4 - start);
    if (name.starts_with('#')) name.erase(0, 1);
    if (name.find('/') == std::string::npos && name.find('_') != std::string::npos) frames.insert(name);
  }
  return frames;
}

/// An art folder in which every frame that the layouts draw stands in the sheet of the next group too, at another
/// place of another picture, and every other frame stands only there: what a screen draws for a frame, if anything,
/// depends on which sheets are loaded, and in what order.
void writeCrossedArt(const test::TempFolder& folder) {
  std::map<std::string, std::vector<std::string>> byGroup;
  for (const std::string& frame : framesDrawn()) byGroup[frame.substr(0, frame.find('_'))].push_back(frame);
  std::vector<std::string> groups;
  for (const auto& [group, frames] : byGroup) groups.push_back(group);
  ASSERT_GT(groups.size(), 20U);

  std::map<std::string, std::string> sheets;  // the frames of each group's sheet, as JSON
  const auto add = [&](const std::string& group, const std::string& frame, std::size_t quarter) {
    sheets[group] += fmt::format(R"({}"{}": [{}, {}, 8, 8])", sheets[group].empty() ? "" : ", ", frame, quarter % 2 * 8,
                                 quarter / 2 % 2 * 8);
  };
  std::size_t count = 0;
  for (std::size_t at = 0; at < groups.size(); ++at) {
    const std::string& next = groups[(at + 1) % groups.size()];
    for (const std::string& frame : byGroup[groups[at]]) {
      if (++count % 2 == 0) add(groups[at], frame, count);
      add(next, frame, count + 1);
    }
  }
  for (std::size_t at = 0; at < groups.size(); ++at) {
    const std::string& group = groups[at];
    // Four quarters of four colours, each with a rim, so that a frame cut or stretched otherwise draws otherwise.
    const platform::Surface image = platform::makeSurface(16, 16);
    const platform::Context cairo(cairo_create(image.get()));
    for (int quarter = 0; quarter < 4; ++quarter) {
      const double x = quarter % 2 * 8, y = quarter / 2 % 2 * 8;
      const auto shade = [&](int step) { return static_cast<double>((at * 7 + quarter * 3 + step) % 11) / 10; };
      cairo_set_source_rgba(cairo.get(), shade(0), shade(4), shade(8), 1);
      cairo_rectangle(cairo.get(), x, y, 8, 8);
      cairo_fill(cairo.get());
      cairo_set_source_rgba(cairo.get(), shade(5), shade(1), shade(2), 0.5);
      cairo_rectangle(cairo.get(), x + 2, y + 2, 4, 4);
      cairo_fill(cairo.get());
    }
    cairo_surface_flush(image.get());
    folder.write(fmt::format("art/ui/{0}/{0}.png", group), platform::encodePng(image.get()));
    folder.write(fmt::format("art/ui/{0}/{0}.pnl", group),
                 fmt::format(R"({{"image": "{}.png", "frames": {{{}}}}})", group, sheets[group]));
  }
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
  // A picture too large to draw, in a group that the eleventh layout of the shop, the cross-server shop's cell, is the
  // first to draw from.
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
    EXPECT_EQ(std::ranges::count(single.out, '\n'), status == 0 ? 20 : 11);
    fs::remove_all(one);
    fs::remove_all(every);
  }
}

// A screen's picture depends on that screen and the art alone. With art whose frames stand in other groups' sheets,
// every layout is drawn byte for byte alike: among all the others on every core; among others on one core, in the
// reverse order, on each core a share of them; and alone.
TEST(Render, DrawsEveryScreenAloneAsAmongOthers) {
  const test::TempFolder folder;
  writeCrossedArt(folder);
  const std::string art = folder.path() + "/art";
  const std::string every = folder.path() + "/every";
  const Outcome all = run({"--assets", art, "render", "--all", "-o", every});
  ASSERT_EQ(all.status, 0) << all.errors;
  const std::map<std::string, std::string> drawn = filesBelow(every);
  const std::vector<std::string> paths = layout::layouts().paths();

  const std::vector<int> cores = coresOfThisThread();
  std::vector<std::vector<std::string>> faults(cores.size());
  const auto drawsAlike = [&](std::size_t share) {
    std::vector<std::string>& found = faults[share];
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(cores[share], &one);
    if (sched_setaffinity(0, sizeof one, &one) != 0) return found.push_back("cannot be held to one core");
    const auto compare = [&](const std::string& output, const std::string& path, const std::string& how) {
      const auto expected = drawn.find(path + ".png");
      if (expected == drawn.end() || contentOf(output + "/" + path + ".png") != expected->second) {
        found.push_back(path + " " + how);
      }
    };
    const std::string amongOthers = fmt::format("{}/among-{}", folder.path(), share);
    std::vector<std::string> arguments{"--assets", art, "render"};
    for (std::size_t place = paths.size(); place-- > 0;) {
      if (place % cores.size() == share) arguments.push_back(paths[place]);
    }
    arguments.insert(arguments.end(), {"-o", amongOthers});
    if (const Outcome outcome = run(arguments); outcome.status != 0) return found.push_back(outcome.errors);
    for (std::size_t place = share; place < paths.size(); place += cores.size()) {
      compare(amongOthers, paths[place], "differs among others on one core");
      const std::string alone = fmt::format("{}/alone-{}", folder.path(), place);
      if (const Outcome outcome = run({"--assets", art, "render", paths[place], "-o", alone}); outcome.status != 0) {
        found.push_back(outcome.errors);
        continue;
      }
      compare(alone, paths[place], "differs alone");
      fs::remove_all(alone);
    }
  };
  std::vector<std::thread> threads;
  for (std::size_t share = 0; share < cores.size(); ++share) threads.emplace_back(drawsAlike, share);
  for (std::thread& thread : threads) thread.join();

  std::set<std::string> differ;
  for (const std::vector<std::string>& each : faults) differ.insert(each.begin(), each.end());
  EXPECT_THAT(differ, testing::IsEmpty()) << differ.size() << " of " << 2 * paths.size();
}

// The frames that a screen may load are counted for the sheets that it loads, not for those that screens drawn before
// it loaded: two screens whose sheets hold 120,000 frames each are drawn one after the other on one core.
TEST(Render, CountsTheFramesOfEachScreensOwnSheets) {
  const test::TempFolder folder;
  const platform::Surface image = platform::makeSurface(4, 4);
  for (const std::string group : {"palace", "shop"}) {
    std::string frames;
    for (int at = 0; at < 120000; ++at)
      frames += fmt::format(R"({}"{}_{}.png": [0, 0, 1, 1])", at ? ", " : "", group, at);
    folder.write(fmt::format("art/ui/{0}/{0}.png", group), platform::encodePng(image.get()));
    folder.write(fmt::format("art/ui/{0}/{0}.pnl", group),
                 fmt::format(R"({{"image": "{}.png", "frames": {{{}}}}})", group, frames));
  }
  const Outcome outcome = onOneCore({"--assets", folder.path() + "/art", "render", "ui/palace/Palace",
                                     "ui/shop/ShopUI1", "-o", folder.path() + "/out"});
  EXPECT_EQ(outcome.status, 0) << outcome.errors;
  EXPECT_EQ(std::ranges::count(outcome.out, '\n'), 3);
}

// The bytes of tables that a run may read are the run's, not each thread's: tables that pass them are refused alike on
// one core and on every core, here by a table that only a shop's screen reads.
TEST(Render, ReadsNoMoreTablesOnEveryCoreThanOnOne) {
  const test::TempFolder folder;
  folder.copyShippedData();
  const auto padTo = [&](const std::string& table, std::uintmax_t bytes) {
    const std::string file = folder.path() + "/" + table + ".json";
    std::ofstream(file, std::ios::app) << std::string(bytes - fs::file_size(file), ' ');
  };
  // Some 29 MiB that start-up reads, and 3.5 MiB more for the shop.
  for (const char* table : {"Config_HeroSkill", "Config_Item", "Config_Hero", "Config_NpcData",
                            "Config_SoldierMasteryLv", "Config_EquipLevelUp", "Config_City", "Config_InstanceData"}) {
    padTo(table, (std::uintmax_t{36} << 20) / 10);
  }
  padTo("Config_ArenaShopDropItem", std::uintmax_t{7} << 19);
  const std::vector<std::string> arguments{"--data", folder.path(), "render", "ui/shop/ShopUI1", "MESSAGEBOX", "-o"};
  const auto refused = [&](const Outcome& outcome) {
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.errors,
                HasSubstr("Config_ArenaShopDropItem.json: the tables read come to more than 33554432 bytes"));
    EXPECT_EQ(outcome.out, "");
  };
  const test::TempFolder output;
  std::vector<std::string> toOne = arguments;
  toOne.push_back(output.path() + "/one");
  refused(onOneCore(toOne));
  std::vector<std::string> toEvery = arguments;
  toEvery.push_back(output.path() + "/every");
  refused(run(toEvery));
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

// The data and the art are only read: an output folder that holds either is refused whole, so that no picture takes
// the place of one of their files, as one inside either is.
TEST(Render, RefusesAPictureThatWouldBeWrittenInsideTheDataOrTheArt) {
  const test::TempFolder folder;
  const std::string output = folder.path() + "/out";
  const std::string art = output + "/ui/common";
  fs::create_directories(art);
  folder.write("out/ui/common/MessageBox.png", "the art's own picture");
  fs::copy(test::dataFolder(), output + "/ui", fs::copy_options::recursive);
  const std::string picture = output + "/ui/common/MessageBox.png";
  const std::pair<std::vector<std::string>, std::string> refused[] = {
      {{"--assets", art}, "would be written to " + picture + ", inside the art folder " + art},
      {{"--data", output + "/ui"}, "would be written to " + picture + ", inside the data folder " + output + "/ui"},
  };
  for (const auto& [options, message] : refused) {
    std::vector<std::string> arguments = options;
    arguments.insert(arguments.end(), {"render", "ui/common/MessageBox", "-o", output});
    const Outcome outcome = run(arguments);
    EXPECT_EQ(outcome.status, 1) << message;
    EXPECT_THAT(outcome.errors, HasSubstr(message));
    EXPECT_EQ(outcome.out, "");
    std::ifstream kept(picture);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "the art's own picture");
  }
  // A data folder that the output folder holds, beside the pictures, as a project's own folder holds both.
  fs::copy(test::dataFolder(), output + "/data", fs::copy_options::recursive);
  const Outcome beside = run({"--data", output + "/data", "render", "MESSAGEBOX", "-o", output});
  EXPECT_EQ(beside.status, 0) << beside.errors;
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

/// Renders the shop's layouts on every core in a process of its own, held by `limit` to `most` (past what it takes
/// already, for the bytes of its addresses), as the user `user` if one is given; ends with the status of the run, or
/// 3 if it wrote other than every picture.
[[noreturn]] void renderLimited(int limit, rlim_t most, std::optional<uid_t> user, const std::string& output) {
  if (limit == RLIMIT_AS) {
    long pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    most += static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
  }
  const rlimit held{most, most};
  if (setrlimit(limit, &held) != 0 || (user && setuid(*user) != 0)) std::exit(4);
  const Outcome outcome = run({"render", "ui/shop", "-o", output});
  std::cerr << outcome.errors;
  if (outcome.status == 0 && std::ranges::count(outcome.out, '\n') != 20) std::exit(3);
  std::exit(outcome.status);
}

// Where the system refuses threads, or the room for them, a render draws on those that it can have; where it can have
// none, it says so. The text library ends the process where it cannot start a thread of its own, so none is started
// past what the system allows.
TEST(Render, DrawsOnTheThreadsThatTheSystemAllows) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const test::TempFolder folder;
  fs::permissions(folder.path(), fs::perms::all);
  const std::string output = folder.path() + "/out";
#if !defined(__SANITIZE_ADDRESS__)
  // Room for a few threads alone, past what the process takes.
  EXPECT_EXIT(renderLimited(RLIMIT_AS, rlim_t{600} << 20, std::nullopt, output), testing::ExitedWithCode(0), "");
#endif
  // The system does not hold its administrator to a count of threads.
  if (geteuid() != 0) GTEST_SKIP() << "only the administrator can run as a user whose threads are few";
  constexpr uid_t kNobody = 65534;
  EXPECT_EXIT(renderLimited(RLIMIT_NPROC, 12, kNobody, output + "-few"), testing::ExitedWithCode(0), "");
  EXPECT_EXIT(renderLimited(RLIMIT_NPROC, 1, kNobody, output + "-none"), testing::ExitedWithCode(1),
              "keel: render: the system starts none of the threads that drawing texts needs");
  // Some started, too few to draw on: the message says how many.
  EXPECT_EXIT(renderLimited(RLIMIT_NPROC, 5, kNobody, output + "-some"), testing::ExitedWithCode(1),
              "keel: render: the system starts [1-7] of the 8 threads that drawing texts needs at the least");
}

/// Runs `show` with no display in `folder`, as a user whose threads the system holds to one; ends with its status, or 3
/// if it wrote any picture.
[[noreturn]] void showWithNoThreads(const std::string& folder) {
  constexpr uid_t kNobody = 65534;
  const rlimit held{1, 1};
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(name);
  if (chdir(folder.c_str()) != 0 || setrlimit(RLIMIT_NPROC, &held) != 0 || setuid(kNobody) != 0) std::exit(4);
  const Outcome outcome = run({"show", "LOGIN"});
  std::cerr << outcome.errors;
  std::exit(fs::exists("keel-screens") ? 3 : outcome.status);
}

// `show` with no display renders its screens, and is held to the system's threads as `render` is: where none can be
// started it says so in keel's words, where the text library ended it by its abort (status 133).
TEST(Render, ShowWithoutADisplayEndsWithItsOwnMessageWhereNoThreadCanBeStarted) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  if (geteuid() != 0) GTEST_SKIP() << "only the administrator can run as a user whose threads are few";
  const test::TempFolder folder;
  fs::permissions(folder.path(), fs::perms::all);
  EXPECT_EXIT(showWithNoThreads(folder.path()), testing::ExitedWithCode(1),
              "keel: show: the system starts none of the threads that drawing texts needs");
}

/// A display of its own for a test, on a virtual X server, ended with the test; none where there is no such server.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    if (std::system("command -v Xvfb >/dev/null 2>&1") != 0) return;
    const int number = 100 + static_cast<int>(getpid() % 800);
    server_ = fork();
    if (server_ == 0) {
      const std::string name = ":" + std::to_string(number);
      execlp("Xvfb", "Xvfb", name.c_str(), "-screen", "0", "1600x1000x24", "-nolisten", "tcp",
             static_cast<char*>(nullptr));
      std::_Exit(127);
    }
    const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
    for (int wait = 0; wait < 100 && !fs::exists(socket); ++wait)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (fs::exists(socket)) name_ = ":" + std::to_string(number);
  }
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;
  ~VirtualDisplay() {
    if (server_ <= 0) return;
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
  }
  /// Its name, ":123"; empty where it did not start.
  const std::string& name() const { return name_; }

 private:
  pid_t server_ = -1;
  std::string name_;
};

/// Runs `show LOGIN` in a window on `display` for four seconds, held to a limit (`--as=300000000`, as `prlimit` takes
/// it), as the user nobody if `asNobody` is set; gives its status, 124 where the window was still open at the end, and
/// what it wrote to standard error.
std::pair<int, std::string> showHeld(const std::string& display, const std::string& limit, bool asNobody) {
  const test::TempFolder here;
  fs::permissions(here.path(), fs::perms::all);
  const std::string command =
      fmt::format("cd '{}' && exec env DISPLAY={} timeout 4 prlimit {} {} '{}' show LOGIN 2>&1 >/dev/null", here.path(),
                  display, limit, asNobody ? "setpriv --reuid=65534 --regid=65534 --clear-groups" : "", KEEL_PROGRAM);
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) throw std::runtime_error("cannot run " + command);
  std::string out;
  std::array<char, 4096> chunk{};
  while (const std::size_t got = std::fread(chunk.data(), 1, chunk.size(), pipe)) out.append(chunk.data(), got);
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), out};
}

// A window needs no graphics driver, whose threads the text library could then not have and which crashed where
// memory ran short: under a low limit on memory or on threads, `show` opens its window or ends with keel's message,
// never by the text library's abort (133), a crash (139) or the X library's error.
TEST(Render, ShowInAWindowOpensOrSaysWhyUnderLowLimits) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "the sanitizers take addresses by the terabyte";
#endif
  const VirtualDisplay display;
  if (display.name().empty()) GTEST_SKIP() << "there is no virtual X server to open a window on";
  std::vector<std::pair<std::string, bool>> limits = {
      {"--as=300000000", false}, {"--as=450000000", false}, {"--as=500000000", false}};
  // The system holds its administrator to no count of threads, so a user is asked for whose threads are few.
  if (geteuid() == 0 && std::system("command -v setpriv >/dev/null 2>&1") == 0) {
    for (const char* threads : {"--nproc=12", "--nproc=16", "--nproc=24"}) limits.emplace_back(threads, true);
  }
  for (const auto& [limit, asNobody] : limits) {
    const auto [status, errors] = showHeld(display.name(), limit, asNobody);
    if (status == 124) continue;
    EXPECT_EQ(status, 1) << limit << ": " << errors;
    EXPECT_THAT(errors, testing::StartsWith("keel: show: ")) << limit;
  }
}

/// How a run of the built program ended: its status, or 128 and the signal that ended it; and the last line that it
/// wrote.
struct Ended {
  int status;
  std::string lastLine;
};

/// What a limit counts: the process's addresses (`ulimit -v`) or its data memory (`ulimit -d`).
enum class Held : char { Addresses = 'v', Data = 'd' };

/// Runs the built program with `words`, held to `megabytes` of addresses or of data memory.
Ended runHeldTo(int megabytes, const std::string& words, Held held = Held::Addresses) {
  // In a folder of its own, for `show` writes where it runs, and with no display.
  const test::TempFolder here;
  const std::string command = fmt::format(
      "cd '{}' && ulimit -{} {}; exec env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER '{}' {} 2>&1 >/dev/null",
      here.path(), static_cast<char>(held), megabytes * 1024, KEEL_PROGRAM, words);
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) throw std::runtime_error("cannot run " + command);
  std::string out;
  std::array<char, 4096> chunk{};
  while (const std::size_t got = std::fread(chunk.data(), 1, chunk.size(), pipe)) out.append(chunk.data(), got);
  const int status = pclose(pipe);
  while (out.ends_with('\n')) out.pop_back();
  return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), out.substr(out.rfind('\n') + 1)};
}

// Under a limit on the addresses, the threads that draw are counted with the room that the art's largest pictures take,
// so that a run draws what one core draws: here the shop's screens from sheets of 4096×4096, within 600 MB, which
// on four cores once stopped at the first screen.
TEST(Render, DrawsLargeArtUnderALimitAsOneCoreDoes) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "the sanitizers take addresses by the terabyte";
#endif
  const test::TempFolder folder;
  std::map<std::string, std::string> sheets;
  for (const std::string& frame : framesDrawn()) {
    std::string& frames = sheets[frame.substr(0, frame.find('_'))];
    frames += fmt::format(R"({}"{}": [0, 0, 8, 8])", frames.empty() ? "" : ", ", frame);
  }
  std::string png;
  {
    const platform::Surface image = platform::makeSurface(4096, 4096);
    png = platform::encodePng(image.get());
  }
  for (const auto& [group, frames] : sheets) {
    folder.write(fmt::format("art/ui/{0}/{0}.png", group), png);
    folder.write(fmt::format("art/ui/{0}/{0}.pnl", group),
                 fmt::format(R"({{"image": "{}.png", "frames": {{{}}}}})", group, frames));
  }
  const std::string output = folder.path() + "/out";
  const Ended ended = runHeldTo(600, fmt::format("--assets '{}/art' render ui/shop -o '{}'", folder.path(), output));
  EXPECT_EQ(ended.status, 0) << ended.lastLine;
  std::size_t drawn = 0;
  for (const auto& entry : fs::recursive_directory_iterator(output, fs::directory_options::none)) {
    drawn += entry.path().extension() == ".png";
  }
  EXPECT_EQ(drawn, 20U);
}

// Under a limit on the addresses that the process may take, a run ends by itself at any limit and on any number of
// cores, with keel's own message where it ends short: the font library crashed (status 139), and the text library
// ended the process (133), where an allocation of theirs failed first.
TEST(Render, EndsWithItsOwnMessageWhereMemoryRunsShort) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "the sanitizers take addresses by the terabyte";
#endif
  const test::TempFolder folder;
  const auto endsByItself = [](const std::string& words, int from, int to, int step, std::string_view message) {
    for (int megabytes = from; megabytes <= to; megabytes += step) {
      const Ended ended = runHeldTo(megabytes, words);
      // Below some 50 MB the system's loader cannot map the libraries, and says so before the program runs.
      if (ended.status == 127 && ended.lastLine.find("error while loading shared libraries") != std::string::npos)
        continue;
      EXPECT_TRUE(ended.status == 0 || ended.status == 1) << words << " at " << megabytes << " MB: " << ended.status;
      if (ended.status == 1) {
        EXPECT_THAT(ended.lastLine, HasSubstr(message)) << words << " at " << megabytes << " MB";
        // Memory is what is short here, not threads, and it is said in keel's words.
        EXPECT_THAT(ended.lastLine, Not(AnyOf(HasSubstr("bad_alloc"), HasSubstr("the system starts"))))
            << words << " at " << megabytes << " MB";
      }
    }
  };
  endsByItself("check", 52, 64, 4, "keel: ");  // the program's own tables are made before any command runs
  endsByItself("check", 100, 150, 50, "keel: check: too little memory is left");
  endsByItself("check", 150, 198, 4, "keel: check: ");
  endsByItself(fmt::format("render ui/common/MessageBox -o '{}/alone'", folder.path()), 60, 150, 45,
               "keel: render: too little memory is left");
  endsByItself(fmt::format("render ui/activity -o '{}/out'", folder.path()), 160, 240, 8, "keel: render: ");
  // `show` with no display renders as `render` does, so memory is said to be short where it is, not threads.
  endsByItself(fmt::format("--data '{}' show LOGIN", test::dataFolder()), 160, 250, 10, "keel: ");
}

// A limit on data memory counts the heap and the threads' stacks as one on the addresses counts them: a render that
// cannot start its threads under it says that memory is short, and one that can draws on as many threads as the room
// holds, so that it draws on four cores what it draws on one.
TEST(Render, UnderALimitOnDataMemoryDrawsAsOneCoreDoesOrSaysThatMemoryIsShort) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "the sanitizers take memory by the terabyte";
#endif
  const test::TempFolder folder;
  for (const int megabytes : {60, 80, 100, 120}) {
    const Ended ended =
        runHeldTo(megabytes, fmt::format("render ui/worldMap/NodeCloud1 -o '{}/alone'", folder.path()), Held::Data);
    EXPECT_EQ(ended.status, 1) << megabytes << " MB";
    EXPECT_THAT(ended.lastLine, HasSubstr("keel: render: too little memory is left to start the threads"))
        << megabytes << " MB";
    EXPECT_THAT(ended.lastLine, HasSubstr("MB of data memory")) << megabytes << " MB";
  }
  const Ended ended = runHeldTo(235, fmt::format("render ui/worldMap -o '{}/map'", folder.path()), Held::Data);
  EXPECT_EQ(ended.status, 0) << ended.lastLine;
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path() + "/map/ui/worldMap"), fs::directory_iterator()), 80);
}

}  // namespace
}  // namespace keel::app
