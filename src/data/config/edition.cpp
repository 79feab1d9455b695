#include "data/config/edition.h"

#include <fmt/core.h>

#include "data/config/game_data.h"
#include "data/config/screens.h"
#include "data/economy/recharge.h"
#include "data/economy/sign_in.h"
#include "data/text/dialogs.h"
#include "data/text/language.h"
#include "data/text/placeholders.h"

namespace keel::data {
namespace {

void setText(TextTable& texts, const MixedKey& key, std::string text) { texts.put(key, {key, std::move(text)}); }

/// A text that the edition reads; one that is missing, or is not a text, is refused in its file and row.
const std::string& neededText(const Tables& tables, const TextTable& texts, const MixedKey& key) {
  const std::string where = fmt::format("{}: row {}: value", tables.fileOf(Config_Language), detail::keyShown(key));
  if (!texts.contains(key)) {
    throw DataError(
        fmt::format("{}: the {} edition reads this text, and there is none", where, tables.edition().language));
  }
  try {
    return textOf(texts, key);
  } catch (const DataError& error) {
    throw DataError(fmt::format("{}: {}", where, error.what()));
  }
}

/// A dialog that the edition rewrites; a missing one is refused in its file and row.
DialogRow& neededDialog(const Tables& tables, DialogTable& dialogs, const MixedKey& key) {
  if (DialogRow* row = dialogs.find(key)) return *row;
  throw DataError(fmt::format("{}: row {}: the {} edition rewrites this dialog, and there is none",
                              tables.fileOf(Config_Message), detail::keyShown(key), tables.edition().language));
}

void useOwnVipScreen(ScreenRegistry& screens) {
  ScreenEntry entry{};
  entry.csb = "ui/home/VipAndPay_tw.lua";
  entry.hasLogic = std::string("VIPANDPAY_TW");
  entry.name = "VIPANDPAY";
  entry.needAction = true;
  entry.keyBackClosed = true;
  screens.insert_or_assign("VIPANDPAY", std::move(entry));
}

void useOwnTexts(const Tables& tables, TextTable& texts) {
  for (const std::string key : {"ykts", "fukuTip2", "xywjvip", "xyvip"})
    setText(texts, key, neededText(tables, texts, key + "_tw"));
  setText(texts, "yuan_head", neededText(tables, texts, "nt"));
}

/// A text with every occurrence of a word replaced; one that would grow past what a screen draws of a text is refused
/// in its file, row and field.
std::string replacedIn(const std::string& file, const MixedKey& key, std::string_view field, std::string_view text,
                       std::string_view word, std::string_view replacement) {
  try {
    std::string replaced = replaceAll(text, word, replacement);
    detail::checkedPlainText(replaced);
    return replaced;
  } catch (const DataError& error) {
    throw DataError(fmt::format("{}: row {}: {}: {}", file, detail::keyShown(key), field, error.what()));
  }
}

/// This edition sells a membership card where the others say VIP.
void renameVip(Tables& tables, TextTable& texts, DialogTable& dialogs) {
  const std::string card = neededText(tables, texts, "zuanKa");
  const std::string textFile = tables.fileOf(Config_Language);
  setText(texts, 50, replacedIn(textFile, 50, "value", neededText(tables, texts, 50), "VIP", card));
  for (const char* key : {"csbz", "enterVipStandsFail", "vipNotEnough"}) {
    setText(texts, key, replacedIn(textFile, key, "value", neededText(tables, texts, key), "Vip", card));
  }

  const std::string dialogFile = tables.fileOf(Config_Message);
  const auto rename = [&](const MixedKey& key, std::string_view field, std::string& text) {
    text = replacedIn(dialogFile, key, field, text, "Vip", card);
  };
  for (const MixedKey& key : {MixedKey(106), MixedKey(1061), MixedKey("gmcs")}) {
    DialogRow& dialog = neededDialog(tables, dialogs, key);
    rename(key, "title", dialog.title);
    rename(key, "desc", dialog.desc);
  }
  for (const char* key : {"farmvip", "farmvip1"}) rename(key, "desc", neededDialog(tables, dialogs, key).desc);
}

bool isMarkedSm(const RechargeProduct& product) {
  const std::string channelId = product.otherChannelId();
  const std::vector<std::string_view> parts = split(channelId, '.');
  return parts.size() >= 5 && parts[4] == "sm";
}

/// The products that a package's way of paying can sell, keyed by product id.
Rows<RechargeProduct> productsOnSale(const Rows<RechargeProduct>& products, const Edition& edition) {
  const bool otherChannel = edition.payType == 1;
  const bool android = !otherChannel && edition.platform == "android";
  const bool googleStore = android && edition.payType == 2;
  const bool sellsAll = android && !googleStore;

  Rows<RechargeProduct> onSale(Config_Recharge.name());
  for (const RechargeProduct& product : products) {
    if (otherChannel && product.otherChannelId() == "-1") continue;
    if (!sellsAll && isMarkedSm(product)) continue;
    onSale.put(product.proId, product, products.isDraft(product));
    if (googleStore) onSale.at(product.proId).iosStr = product.googleStr;
  }
  return onSale;
}

void switchToTraditionalChinese(Tables& tables) {
  useOwnVipScreen(tables.edit(Config_UI));
  for (SevenLoginDay& day : tables.edit(Config_SevenLogin)) day.reward = day.twreward;
  useOwnTexts(tables, tables.edit(Config_Language));
  renameVip(tables, tables.edit(Config_Language), tables.edit(Config_Message));
  tables.edit(Config_Recharge) = productsOnSale(tables.require(Config_Recharge), tables.edition());
}

void switchToVietnamese(Tables& tables) {
  TextTable& texts = tables.edit(Config_Language);
  setText(texts, "yuan_head", "$");
  setText(texts, "yuan", "USD");
}

}  // namespace

void setInitMultiVersion(Tables& tables) {
  // Done twice, the card's name would replace the word again inside the names it put in.
  if (tables.switchedToEdition()) return;
  const GameData::Languages& languages = tables.require(Config_GameData).multiLanguage;
  if (tables.edition().language == languages.tw) switchToTraditionalChinese(tables);
  if (tables.edition().language == languages.vietnam) switchToVietnamese(tables);
  tables.markSwitchedToEdition();
}

}  // namespace keel::data
