/*
 * Checks each dialog row by itself, then fills in two descriptions from other tables, and counts
 * down to the button that a timed dialog answers with. The countdown keeps its state between calls
 * to advance, which hands back a button number when the time is used up.
 */
#include "data/text/dialogs.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "data/config/game_data.h"
#include "data/text/placeholders.h"
#include "data/world/buildings.h"

namespace keel::data {
namespace {

const Listed listed{&Config_Message};

constexpr int kWarHoursDialog = 116;

}  // namespace

void DialogRow::check() const {
  // Equal flags mean both are set or neither is, and either way the row is refused.
  if (btn1Text.has_value() == btn1.has_value()) throw DataError("btn1Text: a dialog needs either it or btn1");
  if (btn2Text && btn2) throw DataError("btn2: it stands in place of btn2Text, not beside it");
  if (time.has_value() != timeOutCall.has_value()) throw DataError("timeOutCall: it and time go together");
  if (time && *time < 1) throw DataError("time: a countdown lasts a second or more");
  if (timeOutCall && (*timeOutCall < 1 || *timeOutCall > buttonCount())) {
    throw DataError(fmt::format("timeOutCall: the dialog has no button {}", *timeOutCall));
  }
}

void completeDialogs(DialogTable& dialogs, Tables& tables) {
  const GameData::Guild& guild = tables.load(Config_GameData).faction;
  std::string& warHours = dialogs.at(kWarHoursDialog, "its desc takes the hours of guild wars").desc;
  warHours =
      fillPositional(warHours, {std::to_string(guild.canStartWarTimeBegin), std::to_string(guild.canStartWarTimeEnd)});
  std::string& homeHint = dialogs.at("HomeHint", "its desc is the captain's cabin's explain").desc;
  // Loading here, rather than requiring, spares the caller from having loaded Config_Build first.
  homeHint =
      tables.load(Config_Build).at(kCaptainsCabin, "its explain is the desc of Config_Message row HomeHint").explain;
}

std::string resultCodeKey(std::string_view operation, int code) { return fmt::format("{}_result{}", operation, code); }

// Rounded up, so 0.2 seconds left still shows as 1, and 0 appears only once the time is gone.
int DialogCountdown::secondsLeft() const { return static_cast<int>(std::ceil(left_)); }

std::optional<int> DialogCountdown::advance(double seconds) {
  if (!running()) return std::nullopt;
  left_ = std::max(left_ - seconds, 0.0);
  // The exchange empties button_ as it returns it, so one expiry yields its number once.
  return left_ > 0 ? std::nullopt : std::exchange(button_, std::nullopt);
}

}  // namespace keel::data
