/*
 * Checks how an edition's language, platform and way of paying rewrite the texts, dialogs, a
 * screen, sign-in rewards and recharge products. Tests either load the tables by hand and call
 * setInitMultiVersion, which leaves room to edit rows first, or run startUp and look at the
 * result. The shipped tables serve as the unswitched baseline for comparison. Each test works on
 * Tables of its own, because the switch changes them.
 */
#include "data/config/edition.h"

#include "data/config/screens.h"
#include "data/economy/recharge.h"
#include "data/economy/sign_in.h"
#include "data/startup.h"
#include "data/text/dialogs.h"
#include "data/text/language.h"
#include "data/world/ports.h"
#include "support/fixtures.h"

namespace keel::data {
namespace {

using test::shipped;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Just the tables that the switch works on, not switched yet.
Tables beforeTheSwitch(Edition edition) {
  Tables tables(test::dataFolder(), std::move(edition));
  tables.load(Config_UI);
  tables.load(Config_City);
  tables.load(Config_SevenLogin);
  tables.load(Config_Recharge);
  tables.load(Config_Language);
  tables.load(Config_Message);
  return tables;
}

// Runs the whole start-up with only a language given, so platform and way of paying are left
// unset.
Tables started(const std::string& language) {
  Tables tables(test::dataFolder(), {language, {}, {}});
  startUp(tables);
  return tables;
}

// Keys come out in the table's own row order, which the exact lists in the tests rely on.
std::vector<MixedKey> changedTexts(const Tables& tables) {
  std::vector<MixedKey> keys;
  for (const TextRow& row : tables.require(Config_Language)) {
    if (row.value != shipped(Config_Language).at(row.key).value) keys.push_back(row.key);
  }
  return keys;
}

std::vector<MixedKey> changedDialogs(const Tables& tables) {
  std::vector<MixedKey> keys;
  for (const DialogRow& row : tables.require(Config_Message)) {
    // The shipped row is the Korean baseline; a dialog is listed once even if both its title and
    // its description differ.
    const DialogRow& korean = shipped(Config_Message).at(row.key);
    if (row.title != korean.title || row.desc != korean.desc) keys.push_back(row.key);
  }
  return keys;
}

TEST(EditionSwitch, MostEditionsChangeNothing) {
  // The capital spelling "ZH-TW" is not taken for "zh-tw", so it must leave the tables alone too.
  for (const char* language : {"zh-cn", "ko-kr", "ZH-TW"}) {
    // With "zh-tw", android and way of paying 1 drop products, so the unchanged size below shows
    // that the language is asked first.
    Tables tables = beforeTheSwitch({language, "android", 1});
    setInitMultiVersion(tables);
    EXPECT_THAT(changedTexts(tables), IsEmpty());
    EXPECT_THAT(changedDialogs(tables), IsEmpty());
    EXPECT_EQ(textOf(tables.require(Config_Language), "yuan_head"), "");
    EXPECT_EQ(tables.require(Config_Recharge).size(), shipped(Config_Recharge).size());
  }
}

TEST(EditionSwitch, TheVietnameseEditionChangesOnlyTheCurrency) {
  const Tables tables = started("vi-vn");
  EXPECT_THAT(changedTexts(tables), ElementsAre(MixedKey("yuan"), MixedKey("yuan_head")));
  EXPECT_EQ(textOf(tables.require(Config_Language), "yuan_head"), "$");
  EXPECT_EQ(textOf(tables.require(Config_Language), "yuan"), "USD");
  EXPECT_THAT(changedDialogs(tables), IsEmpty());
}

TEST(EditionSwitch, TheTraditionalChineseEditionHasItsOwnTextsScreenAndRewards) {
  const Tables tables = started("zh-tw");
  const TextTable& texts = tables.require(Config_Language);
  const std::vector<MixedKey> ownTexts{50,        "csbz", "enterVipStandsFail", "fukuTip2", "vipNotEnough", "xyvip",
                                       "xywjvip", "ykts", "yuan_head"};
  EXPECT_EQ(changedTexts(tables), ownTexts);
  EXPECT_EQ(changedDialogs(tables), (std::vector<MixedKey>{106, 1061, "farmvip", "farmvip1", "gmcs"}));
  EXPECT_EQ(textOf(texts, "xyvip"), textOf(texts, "xyvip_tw"));
  EXPECT_EQ(textOf(texts, "yuan_head"), textOf(texts, "nt"));
  EXPECT_THAT(textOf(texts, 50), HasSubstr("더 높은 " + textOf(texts, "zuanKa") + "등급"));

  const ScreenEntry& vip = *findScreen(tables.require(Config_UI), "VIPANDPAY");
  EXPECT_EQ(vip.layoutPath(), "ui/home/VipAndPay_tw");
  EXPECT_EQ(std::get<std::string>(vip.hasLogic), "VIPANDPAY_TW");
  for (const SevenLoginDay& day : tables.require(Config_SevenLogin)) EXPECT_EQ(day.reward, day.twreward);
}

TEST(EditionSwitch, VipIsRenamedEverywhereInATextButOnlyInItsExactSpelling) {
  Tables tables = beforeTheSwitch({"zh-tw", {}, {}});
  // Both references are read again after the switch, so they hold only as long as it edits the
  // rows in place.
  TextTable& texts = tables.edit(Config_Language);
  DialogTable& dialogs = tables.edit(Config_Message);
  // Both spellings appear twice, which shows which one a row replaces and that it replaces every
  // occurrence: row 50 gives up "VIP", csbz and dialog 1061 give up "Vip", and the title of
  // farmvip keeps both.
  const std::string spellings = "VIP Vip VIP Vip";
  texts.at("zuanKa").value = "card";
  texts.at(50).value = texts.at("csbz").value = spellings;
  dialogs.at(1061).title = dialogs.at("farmvip").title = spellings;
  setInitMultiVersion(tables);
  EXPECT_EQ(textOf(texts, 50), "card Vip card Vip");
  EXPECT_EQ(textOf(texts, "csbz"), "VIP card VIP card");
  EXPECT_EQ(dialogs.at(1061).title, "VIP card VIP card");
  EXPECT_EQ(dialogs.at("farmvip").title, spellings);
}

// A game that starts up again on the same tables finds them as the first start-up left them, even where the card's
// name holds the word that it replaces.
TEST(EditionSwitch, AStartUpAgainSwitchesNothingAgain) {
  Tables tables = beforeTheSwitch({"zh-tw", {}, {}});
  // The new name contains "Vip" itself, so a second switch would turn "Vip card" into "Vip card
  // card".
  tables.edit(Config_Language).at("zuanKa").value = "Vip card";
  tables.edit(Config_Message).at(1061).title = "Vip";
  for (int time = 1; time <= 3; ++time) {
    startUp(tables);
    EXPECT_EQ(tables.require(Config_Message).at(1061).title, "Vip card") << time;
  }
}

TEST(EditionSwitch, TheWayOfPayingChoosesTheRechargeProducts) {
  // One product for each form of channel id: none, "-1", and ids of three, five and six dotted
  // parts, which become proId 10 to 50 in that order.
  const std::optional<std::string> channelIds[] = {std::nullopt, "-1", "a.b.sm", "a.b.c.d.sm", "a.b.c.d.e.sm"};
  Rows<RechargeProduct> products;
  for (const auto& channelId : channelIds) {
    const int row = static_cast<int>(products.size()) + 1;
    RechargeProduct product{};
    product.proId = row * 10;
    product.iosStr = "ios";
    product.googleStr = "google";
    product.otherStr = channelId;
    products.put(row, product);
  }

  struct Case {
    std::optional<std::string> platform;
    std::optional<int> payType;
    std::vector<int> retained;
    std::string storeId;
  };
  // Way of paying 1 keeps only the three-part and six-part ids. Way 2 drops just the five-part
  // one, as does any case here off android other than way 1. Android with way 3 or none keeps all
  // five. Only android with way 2 puts the google id into iosStr.
  const Case cases[] = {
      {"android", 1, {30, 50}, "ios"},
      {"ios", 1, {30, 50}, "ios"},
      {"android", 2, {10, 20, 30, 50}, "google"},
      {"android", 3, {10, 20, 30, 40, 50}, "ios"},
      {"android", {}, {10, 20, 30, 40, 50}, "ios"},
      {"ios", 2, {10, 20, 30, 50}, "ios"},
      {{}, {}, {10, 20, 30, 50}, "ios"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(&c - cases);
    Tables tables = beforeTheSwitch({"zh-tw", c.platform, c.payType});
    // The made-up products must replace the loaded ones before the switch, which filters whatever
    // the table holds then.
    tables.put(Config_Recharge, products);
    setInitMultiVersion(tables);
    // The products went in under rows 1 to 5 but come back keyed by proId, so row 3 is found as
    // 30.
    EXPECT_EQ(tables.load(Config_Recharge).keys(), c.retained);
    for (const RechargeProduct& product : tables.load(Config_Recharge)) EXPECT_EQ(product.iosStr, c.storeId);
  }
}

}  // namespace
}  // namespace keel::data
