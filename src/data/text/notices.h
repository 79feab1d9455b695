#pragma once

// The lines of the announcement strip, and the hints.

#include "data/encoded.h"
#include "data/table.h"
#include "data/text/markup.h"

namespace keel::data {

/// The place of one of the values that the server sends with a notice.
struct NoticeValue {
  int param;                                  ///< Which value, from 1.
  std::optional<Encoded<parseColour>> color;  ///< None for the strip's own colour.

  void check() const;
};
KEEL_FIELDS(NoticeValue, param, color);

struct NoticeTemplate {
  int id;
  int priority;  ///< 0 or 1.
  int showTime;  ///< How long the strip shows it.
  /// The segments of one line, drawn as one text.
  std::vector<std::variant<std::string, NoticeValue>> con;

  /// Refuses a line whose texts come to more than a screen draws of a text.
  void check() const;
};
KEEL_FIELDS(NoticeTemplate, id, priority, showTime, con);

/// What the server broadcasts, by naming a row and sending its values.
inline constexpr Table<NoticeTemplate> Config_Notice{"Config_Notice", &NoticeTemplate::id};
/// Hints for the same strip; they take no values.
inline constexpr Table<NoticeTemplate> Config_Tips{"Config_Tips", &NoticeTemplate::id};

/// The runs of a notice's line. `grade` stands for the bare word "param", which the notices of a captain won hold.
/// Too few values throw DataError. A value is shown as it was sent: nothing in it is read as a placeholder or markup.
std::vector<MarkupRun> noticeLine(const NoticeTemplate& notice, const std::vector<std::string>& values = {},
                                  std::string_view grade = {});

struct PlainHint {
  int id;
  std::string con;
};
KEEL_FIELDS(PlainHint, id, con);

inline constexpr Table<PlainHint> Config_BroadTips{"Config_BroadTips", &PlainHint::id};

}  // namespace keel::data
