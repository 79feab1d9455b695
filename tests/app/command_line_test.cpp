#include <rapidjson/document.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/commands.h"
#include "support/fixtures.h"

namespace keel::app {
namespace {

using testing::HasSubstr;

struct Outcome {
  int status;
  std::string out;
  std::string errors;

  rapidjson::Document json() const {
    rapidjson::Document document;
    EXPECT_FALSE(document.Parse(out.c_str()).HasParseError()) << errors;
    return document;
  }
};

Outcome run(const std::vector<std::string>& arguments) {
  std::ostringstream out;
  std::ostringstream errors;
  const int status = runCommandLine(arguments, test::dataFolder(), out, errors);
  return {status, out.str(), errors.str()};
}

TEST(CommandLine, PrintsLayoutsAndTablesAsJson) {
  const auto layouts = run({"layout", "ui/common/ItemIcon1"}).json();
  const auto& head = layouts["ui/common/ItemIcon1"]["root"]["children"][1];
  EXPECT_STREQ(head["kind"].GetString(), "NestedLayout");
  EXPECT_STREQ(head["layout"].GetString(), "ui/common/HeroHeadSimple2");
  EXPECT_TRUE(head["children"].Empty());

  EXPECT_STREQ(run({"table", "Config_Item"}).json()["21003"]["data"].GetString(), "200");
  EXPECT_STREQ(run({"--language", "zh-tw", "table", "Config_UI"}).json()["VIPANDPAY"]["hasLogic"].GetString(),
               "VIPANDPAY_TW");
}

TEST(CommandLine, RendersSeveralLayoutsWithAContactSheet) {
  const test::TempFolder folder;
  EXPECT_EQ(run({"render", "MESSAGEBOX", "ui/common/Icon", "-o", folder.path()}).status, 0);
  for (const char* file : {"/MESSAGEBOX.png", "/ui/common/Icon.png", "/contact-01.png"}) {
    EXPECT_TRUE(std::filesystem::exists(folder.path() + file)) << file;
  }
}

TEST(CommandLine, FailsWithAMessageAndNoOutput) {
  const test::TempFolder folder;
  const std::string file = folder.write("file", "");
  const std::tuple<std::vector<std::string>, int, std::string> cases[] = {
      {{}, 2, "subcommand"},
      {{"layout"}, 2, "--all"},
      {{"render", "--all"}, 2, "--output"},
      {{"--language", "xx", "check"}, 2, "xx"},
      {{"layout", "ui/No/Such"}, 1, "ui/No/Such"},
      {{"table", "../data/Config_Item"}, 1, "../data/Config_Item"},
      {{"show", "NOSUCH"}, 1, "NOSUCH"},
      {{"render", "ui/common/Icon", "NOSUCH", "-o", folder.path()}, 1, "NOSUCH"},
      {{"render", "ui/common/Icon", "-o", file}, 1, "cannot be written"},
      {{"--data", folder.path(), "table", "Config_Item"}, 1, ".json"},
      {{"--assets", file, "render", "ui/common/Icon", "-o", folder.path()}, 1, "no such folder"},
  };
  for (const auto& [arguments, status, message] : cases) {
    const Outcome outcome = run(arguments);
    EXPECT_EQ(outcome.status, status) << message;
    EXPECT_THAT(outcome.errors, HasSubstr(message));
    EXPECT_EQ(outcome.out, "");
  }
}

TEST(CommandLine, CheckReportsEveryDamagedTable) {
  const test::TempFolder folder;
  folder.copyShippedData();
  folder.write("Config_Drop.json", R"([{"id": 3}])");
  folder.write("Config_Vip.json", "[");
  const Outcome outcome = run({"--data", folder.path(), "check"});
  EXPECT_EQ(outcome.status, 1);
  EXPECT_THAT(outcome.errors, HasSubstr("Config_Drop.json: row 3: dropId: missing field"));
  EXPECT_THAT(outcome.errors, HasSubstr("Config_Vip.json: line 1: "));
}

// A registry key becomes the name of a picture, so a key that is a path must not lead the picture out of its folder.
TEST(CommandLine, WritesNothingOutsideTheFolderItIsGiven) {
  const test::TempFolder folder;
  folder.copyShippedData();
  const std::string outside = folder.path() + "/outside";
  std::string registry = folder.write("Config_UI.json", "");
  {
    std::ifstream shipped(test::dataFolder() + "/Config_UI.json");
    std::string text((std::istreambuf_iterator<char>(shipped)), {});
    const std::string entry = R"(, "needAction": false, "res": "", "hasLogic": true},)";
    text.insert(text.find('{') + 1, "\n  \"../outside\": {\"name\": \"../outside\", \"csb\": \"ui/common/Icon.lua\"" +
                                        entry + "\n  \"" + outside + "\": {\"name\": \"" + outside +
                                        "\", \"csb\": \"ui/common/Icon.lua\"" + entry +
                                        "\n  \"UP\": {\"name\": \"UP\", \"csb\": \"ui/../common/Icon.lua\"" + entry);
    std::ofstream(registry) << text;
  }
  const std::string output = folder.path() + "/out";
  const auto rendered = [&](const std::vector<std::string>& more) {
    std::vector<std::string> arguments{"--data", folder.path(), "render"};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return run(arguments);
  };

  const std::pair<std::vector<std::string>, std::string> refused[] = {
      {{"../outside", "-o", output}, R"("../outside" holds "..")"},
      {{"ui/common/Icon", outside, "-o", output}, "is absolute"},
      {{"ui/common/Icon", "-o", ""}, "the output folder is empty"},
  };
  for (const auto& [arguments, message] : refused) {
    const Outcome outcome = rendered(arguments);
    EXPECT_EQ(outcome.status, 1) << message;
    EXPECT_THAT(outcome.errors, HasSubstr(message));
  }
  EXPECT_FALSE(std::filesystem::exists(outside + ".png"));
  EXPECT_FALSE(std::filesystem::exists(output));
  EXPECT_FALSE(std::filesystem::exists("Icon.png"));

  const Outcome checked = run({"--data", folder.path(), "check"});
  EXPECT_EQ(checked.status, 1);
  EXPECT_THAT(checked.errors, HasSubstr(R"(Config_UI.json: "../outside": the key holds "..")"));
  EXPECT_THAT(checked.errors, HasSubstr("the key is absolute"));
  EXPECT_THAT(checked.errors, HasSubstr(R"(Config_UI.json: "UP": csb: "ui/../common/Icon.lua" holds "..")"));
}

}  // namespace
}  // namespace keel::app
