// What holds in every edition: the four languages, and the platforms and ways of paying that choose what is sold.

#include <set>
#include <sstream>

#include "app/commands.h"
#include "data/config/edition.h"
#include "data/config/game_data.h"
#include "data/config/screens.h"
#include "data/economy/recharge.h"
#include "data/economy/sign_in.h"
#include "data/startup.h"
#include "data/text/dialogs.h"
#include "data/text/language.h"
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

// The rows that an edition reads by key: each taken out, and each text made a list, the edition's switch either does
// without it or names the file and the row.
TEST(Editions, ARowThatAnEditionReadsIsNamedWhenItIsMissingOrNotAText) {
  const data::Tables& shipped = test::shippedTables();
  const auto& texts = shipped.require(data::Config_Language);
  const auto& dialogs = shipped.require(data::Config_Message);

  // The switch on tables of which one is damaged; "" if it goes through.
  const auto switched = [&](const data::Edition& edition, auto damage) {
    data::Tables tables(test::dataFolder(), edition);
    tables.share(shipped, [](std::string_view name) { return name == data::Config_GameData.name(); });
    tables.put(data::Config_UI, shipped.require(data::Config_UI));
    tables.put(data::Config_SevenLogin, shipped.require(data::Config_SevenLogin));
    tables.put(data::Config_Recharge, shipped.require(data::Config_Recharge));
    data::TextTable ownTexts = texts;
    data::DialogTable ownDialogs = dialogs;
    damage(ownTexts, ownDialogs);
    tables.put(data::Config_Language, std::move(ownTexts));
    tables.put(data::Config_Message, std::move(ownDialogs));
    return test::errorOf([&] { data::setInitMultiVersion(tables); });
  };
  const auto without = []<class Row>(const data::Table<Row, data::MixedKey>& table,
                                     const data::Rows<Row, data::MixedKey>& rows, const data::MixedKey& key) {
    data::Rows<Row, data::MixedKey> kept(table.name());
    for (const Row& row : rows) {
      if (rows.keyOf(row) != key) kept.put(rows.keyOf(row), row, rows.isDraft(row));
    }
    return kept;
  };

  for (const data::Edition& edition : editions) {
    SCOPED_TRACE(named(edition));
    std::size_t named = 0;
    const auto expectNamed = [&](const std::string& error, const data::TableInfo& table, const data::MixedKey& key) {
      if (error.empty()) return;
      ++named;
      const auto* text = std::get_if<std::string>(&key);
      const std::string row = text ? "\"" + *text + "\"" : std::to_string(std::get<int>(key));
      EXPECT_THAT(error, testing::StartsWith(shipped.fileOf(table) + ": row " + row + ": "));
    };
    for (const data::TextRow& row : texts) {
      expectNamed(
          switched(edition, [&](data::TextTable& own, auto&) { own = without(data::Config_Language, own, row.key); }),
          data::Config_Language, row.key);
      if (!std::holds_alternative<std::string>(row.value)) continue;
      expectNamed(switched(edition,
                           [&](data::TextTable& own, auto&) {
                             own.put(row.key, {row.key, data::TextList{"a list"}}, texts.isDraft(row));
                           }),
                  data::Config_Language, row.key);
    }
    for (const data::DialogRow& row : dialogs) {
      expectNamed(
          switched(edition, [&](auto&, data::DialogTable& own) { own = without(data::Config_Message, own, row.key); }),
          data::Config_Message, row.key);
    }
    // The traditional Chinese edition reads the membership card's texts and dialogs; the others read none.
    EXPECT_EQ(named > 0, edition.language == "zh-tw") << named;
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
