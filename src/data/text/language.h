#pragma once

// The shown texts that belong to no layout and to no row of another table.

#include "data/table.h"

namespace keel::data {

using TextList = std::vector<std::string>;
using TextRecord = std::map<std::string, std::variant<std::string, TextList>, std::less<>>;

/// A key that ends in "_tw" holds the "zh-tw" edition's text for the key without that ending.
struct TextRow {
  MixedKey key;
  std::variant<std::string, TextList, TextRecord> value;
};
KEEL_FIELDS(TextRow, key, value);

using TextTable = Rows<TextRow, MixedKey>;

/// The port of Config_City whose clearing opens the battle speed-up, which the notice `xytgpy` names.
inline constexpr int kSpeedUpPort = 2;

void nameSpeedUpPort(TextTable& texts, Tables& tables);

/// Config_City must be loaded first: `xytgpy` names the port that opens the battle speed-up.
inline constexpr Table<TextRow, MixedKey> Config_Language{"Config_Language", &TextRow::key, nameSpeedUpPort};

/// The text under a key; null if there is no row, or the row is a list or a record.
const std::string* findText(const TextTable& texts, const MixedKey& key);

// What must be there, in that form; otherwise DataError.

const std::string& textOf(const TextTable& texts, const MixedKey& key);
const std::string& textOf(const TextTable& texts, const MixedKey& key, std::string_view member);
const TextList& textListOf(const TextTable& texts, const MixedKey& key);
const TextList& textListOf(const TextTable& texts, const MixedKey& key, std::string_view member);

}  // namespace keel::data
