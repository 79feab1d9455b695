/*
 * Builds a notice's line from fixed texts and numbered values, one run for each segment that is
 * not empty. The check methods bound what a row may hold, and noticeLine relies on them: runOf
 * tests a value's number only against the upper end.
 */
#include "data/text/notices.h"

#include <fmt/core.h>

#include "data/text/placeholders.h"
#include "data/text/utf8.h"

namespace keel::data {
namespace {

const Listed listed{&Config_Notice, &Config_Tips, &Config_BroadTips};

MarkupRun runOf(const NoticeValue& value, const std::vector<std::string>& values) {
  const auto number = static_cast<std::size_t>(value.param);
  // NoticeValue::check has refused numbers below 1, so the subtraction below cannot wrap. With two
  // values sent, 2 takes the last and 3 throws.
  if (number > values.size()) {
    throw DataError(fmt::format("a notice shows value {}, but {} were sent", number, values.size()));
  }
  MarkupRun run{values[number - 1], std::nullopt};
  if (value.color) run.rgb = **value.color;
  return run;
}

}  // namespace

void NoticeValue::check() const {
  if (param < 1) throw DataError("param: values are counted from 1");
}

void NoticeTemplate::check() const {
  std::size_t characters = 0;
  for (const auto& segment : con) {
    // Only the fixed texts count towards the limit, since the values arrive later.
    if (const auto* text = std::get_if<std::string>(&segment)) characters += characterCount(*text);
  }
  if (characters > kLongestText) {
    throw DataError(fmt::format("con: the line comes to {} characters, more than the {} that a screen draws of a text",
                                characters, kLongestText));
  }
}

std::vector<MarkupRun> noticeLine(const NoticeTemplate& notice, const std::vector<std::string>& values,
                                  std::string_view grade) {
  std::vector<MarkupRun> runs;
  for (const auto& segment : notice.con) {
    const auto* text = std::get_if<std::string>(&segment);
    MarkupRun run =
        text ? MarkupRun{fillParam(*text, grade), std::nullopt} : runOf(std::get<NoticeValue>(segment), values);
    if (!run.text.empty()) runs.push_back(std::move(run));
  }
  return runs;
}

}  // namespace keel::data
