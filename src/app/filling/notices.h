#pragma once

// Toasts and the announcement strip. They show over every screen and dialog, take no touches and go by themselves.

#include "app/preview.h"
#include "data/reward.h"
#include "data/text/notices.h"

namespace keel::app {

/// Shows one line, in place of the toast before it.
scene::Node& showToast(Preview& preview, std::string_view line);
/// Shows something just gained, in place of the gain before it.
scene::Node& showGain(Preview& preview, const data::Reward& gain);

void fillToast(Preview& preview, scene::Node& toast, std::string_view line);
void fillGain(Preview& preview, scene::Node& toast, const data::Reward& gain);

/// Runs a row of Config_Notice or Config_Tips through the strip, once, in its `showTime` seconds. While one runs the
/// others wait, those of the higher priority first. The last two arguments are those of `noticeLine`.
void announce(Preview& preview, const data::NoticeTemplate& notice, const std::vector<std::string>& values = {},
              std::string_view grade = {});

/// Has a strip run the hints of Config_Tips without end.
void fillStripWithHints(Preview& preview, scene::Node& strip);

}  // namespace keel::app
