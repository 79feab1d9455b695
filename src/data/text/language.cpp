/*
 * Hands out shown texts in the form a caller asks for: a string, a list, or either of these inside
 * a record. The getters that must succeed go through valueOf or memberOf to inForm, which turns a
 * wrong form into a DataError, while findText answers null instead. nameSpeedUpPort writes a
 * port's name into one row of the table.
 */
#include "data/text/language.h"
#include "data/text/utf8.h"

#include <fmt/core.h>

#include "data/text/placeholders.h"
#include "data/world/ports.h"

namespace keel::data {
namespace {

const Listed listed{&Config_Language};

template <class Form, class Value>
const Form& inForm(const Value& value, const std::string& place) {
  if (const Form* form = std::get_if<Form>(&value)) return *form;
  throw DataError(fmt::format("Config_Language: {} is not {}", place, codecOf<Form>().expected()));
}

template <class Form>
const Form& valueOf(const TextTable& texts, const MixedKey& key) {
  return inForm<Form>(texts.at(key).value, detail::keyShown(key));
}

template <class Form>
const Form& memberOf(const TextTable& texts, const MixedKey& key, std::string_view member) {
  const TextRecord& record = valueOf<TextRecord>(texts, key);
  const std::string place = fmt::format("{}.{}", detail::keyShown(key), brief(member));
  // TextRecord compares with std::less<>, so the view is looked up without building a string.
  const auto found = record.find(member);
  if (found == record.end()) throw DataError(fmt::format("Config_Language has no {}", place));
  return inForm<Form>(found->second, place);
}

}  // namespace

void nameSpeedUpPort(TextTable& texts, Tables& tables) {
  const std::string& port =
      tables.require(Config_City).at(kSpeedUpPort, "its name fills Config_Language row xytgpy").name;
  TextRow& line = texts.at("xytgpy", "the name of Config_City row 2 fills it");
  try {
    // The filled text is a new string, complete before the assignment, so a failed fill leaves the
    // row as it was. A row that holds a list or a record also throws here, and the handler adds
    // the file and the row to either message.
    line.value = fillPositional(textOf(texts, "xytgpy"), {port});
  } catch (const DataError& error) {
    throw DataError(fmt::format("{}: row xytgpy: value: {}", tables.fileOf(Config_Language), error.what()));
  }
}

const std::string* findText(const TextTable& texts, const MixedKey& key) {
  const TextRow* row = texts.find(key);
  return row ? std::get_if<std::string>(&row->value) : nullptr;
}

const std::string& textOf(const TextTable& texts, const MixedKey& key) { return valueOf<std::string>(texts, key); }

const std::string& textOf(const TextTable& texts, const MixedKey& key, std::string_view member) {
  return memberOf<std::string>(texts, key, member);
}

const TextList& textListOf(const TextTable& texts, const MixedKey& key) { return valueOf<TextList>(texts, key); }

const TextList& textListOf(const TextTable& texts, const MixedKey& key, std::string_view member) {
  return memberOf<TextList>(texts, key, member);
}

}  // namespace keel::data
