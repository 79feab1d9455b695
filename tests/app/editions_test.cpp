// What holds in every edition: the four languages, and the platforms and ways of paying that choose what is sold.

#include <set>
#include <sstream>

#include "app/commands.h"
#include "data/config/screens.h"
#include "data/startup.h"
#include "support/catalogue.h"
#include "support/player.h"

namespace keel::app {
namespace {

data::Edition editions[] = {
    {.language = "ko-kr"},
    {.language = "zh-cn"},
    {.language = "vi-vn"},
    {.language = "zh-tw"},
    {.language = "zh-tw", .platform = "android", .payType = 2},
    {.language = "zh-tw", .platform = "ios", .payType = 1},
    {.language = "ko-kr", .platform = "windows"},
};

std::string named(const data::Edition& edition) {
  return edition.language + " " + edition.platform.value_or("-") + " " +
         (edition.payType ? std::to_string(*edition.payType) : "-");
}

// `check` builds every layout, opens every screen and tries every wire of the wiring, taps included.
TEST(Editions, EachChecksWithoutAFault) {
  for (const data::Edition& edition : editions) {
    SCOPED_TRACE(named(edition));
    std::ostringstream out;
    EXPECT_THAT(checkCommand({.dataFolder = test::dataFolder(), .edition = edition}, out), testing::IsEmpty());
  }
}

// Every screen that the edition registers or that a wire opens, opened as a player would find it, over another.
TEST(Editions, EachOpensEveryScreen) {
  for (const std::string language : {"ko-kr", "zh-cn", "vi-vn", "zh-tw"}) {
    data::Tables tables(test::dataFolder(), {.language = language});
    data::startUp(tables);
    const std::set<std::string> screens = test::everyScreen(tables.load(data::Config_UI));
    test::Player player(tables);
    player.preview.open("MAINUI");
    for (const std::string& screen : screens) {
      EXPECT_EQ(test::errorOf([&] { player.preview.close(player.preview.open(screen)); }), "")
          << language << " " << screen;
    }
  }
}

// The zh-tw edition registers a VIP screen of its own, which has no privileges tab to open.
TEST(Editions, ThePrivilegesButtonOpensTheEditionsVipScreen) {
  for (const auto& [language, opened] : {std::pair{"ko-kr", "ui/home/VipAndPay"}, {"zh-tw", "ui/home/VipAndPay_tw"}}) {
    data::Tables tables(test::dataFolder(), {.language = language});
    data::startUp(tables);
    test::Player player(tables);
    player.preview.open("ui/PlayerInfo/PlayerInfoNode1");
    player.tap("Button_Tequan");
    EXPECT_EQ(player.screen(), opened) << language;
  }
}

}  // namespace
}  // namespace keel::app
