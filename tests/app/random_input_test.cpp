#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "app/preview.h"
#include "data/config/screens.h"
#include "data/startup.h"
#include "support/player.h"
#include "support/restless.h"

namespace keel::app {
namespace {

using test::RestlessPlayer;

TEST(RandomInput, NoScreenBreaksUnderIt) {
  const test::BackKeyOn backKey;  // so that the back key is tried too
  platform::Canvas canvas;
  const platform::Surface frame = platform::makeSurface(133, 75);
  std::vector<std::string> screens;
  for (const Wiring& wiring : allWiring()) screens.push_back(wiring.layout);
  for (const data::ScreenEntry* entry : screenEntries(test::shipped(data::Config_UI))) screens.push_back(entry->name);

  for (const std::string& screen : screens) {
    const std::string fault = test::errorOf([&] {
      Preview preview(test::shippedTables(), canvas);
      preview.open(screen);
      RestlessPlayer player(preview);
      for (int step = 0; step < 40; ++step) {
        if (preview.finished()) preview.open(screen);
        player.act();
      }
      preview.draw(frame.get());
    });
    EXPECT_EQ(fault, "") << screen;
  }
}

/// The shipped tables with every count, price, cost and experience of every row at one value. The keys that two
/// tables count by, the sockets that a part may have, which are refused past three, and the day's recharge tiers, which
/// are refused past the four figures that their rows draw, keep theirs.
void setEveryCountAndPrice(const test::TempFolder& folder, const std::string& value) {
  const std::set<std::string> kept = {"Config_EquipSkills.json", "Config_QijinRefreshMoney.json",
                                      "Config_QijinBuyMoney.json", "Config_DailyreCharge.json"};
  const std::regex counts(
      "(\"[A-Za-z_0-9]*(num|Num|count|Count|[tT]imes|Exp|exp|[cC]ost|[pP]rice|[mM]oney|[sS]ilver|"
      "[gG]old|[rR]eward|fund|[fF]ood)\": )-?[0-9]+\\b");
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    const std::string name = entry.path().filename().string();
    if (kept.contains(name)) continue;
    std::stringstream content;
    content << std::ifstream(entry.path()).rdbuf();
    folder.write(name, std::regex_replace(content.str(), counts, "$01" + value));
  }
}

// With every count and price of the tables at a limit of its type, tapping every screen makes no sum, difference or
// product wrap, which the sanitizers stop at, and no step or list runs without bound.
TEST(RandomInput, NoScreenBreaksUnderItWithEveryCountAndPriceAtALimit) {
  platform::Canvas canvas;
  for (const std::string value : {"2147483647", "-2147483648"}) {
    const test::TempFolder folder;
    folder.copyShippedData();
    setEveryCountAndPrice(folder, value);
    data::Tables tables(folder.path());
    // Below zero, a count, price or income is refused as its table loads.
    if (value.starts_with('-')) {
      EXPECT_THAT(test::errorOf([&] { data::startUp(tables); }), testing::HasSubstr("is not a count, price or income"));
      continue;
    }
    data::startUp(tables);
    for (const Wiring& wiring : allWiring()) {
      const std::string fault = test::errorOf([&] {
        Preview preview(tables, canvas);
        preview.open(wiring.layout);
        RestlessPlayer player(preview);
        for (int step = 0; step < 40; ++step) {
          if (preview.finished()) preview.open(wiring.layout);
          player.act();
        }
      });
      EXPECT_EQ(fault, "") << wiring.layout << " at " << value;
    }
  }
}

}  // namespace
}  // namespace keel::app
