#pragma once

// The texts of the update step, which runs before the other tables are loaded.

#include "data/table.h"

namespace keel::data {

struct UpdateStatusTexts {
  std::string check;
  std::string exit;  ///< The question before quitting.
  std::string load;
  std::string strError;
  std::string wait;
};
KEEL_FIELDS(UpdateStatusTexts, check, exit, load, strError, wait);

struct UpdateTexts {
  std::string cancel, confirm, continue_, exit, try_;  ///< Button labels.
  std::string consume;                                 ///< "%s" takes the download's size in megabytes.
  std::string consumeDefault;
  std::string download;
  std::string entry;
  std::string mobNet;
  std::string netError;
  std::string new_;
  std::string retry;
  UpdateStatusTexts ios;       ///< Words the step as loading resources.
  UpdateStatusTexts default_;  ///< Words it as updating the version.

  /// The set that fits the device.
  const UpdateStatusTexts& status(const Edition& edition) const;
  /// The question before a download over mobile data, whose size may be unknown.
  std::string consumePrompt(std::optional<double> megabytes) const;
};
KEEL_FIELDS(UpdateTexts, cancel, confirm, consume, consumeDefault, continue_, download, entry, exit, mobNet, netError,
            new_, retry, try_, ios, default_);

struct UpdateLanguage {
  UpdateTexts strUpdate;
};
KEEL_FIELDS(UpdateLanguage, strUpdate);

inline constexpr Document<UpdateLanguage> Config_LanguageForUpdate{"Config_LanguageForUpdate"};

}  // namespace keel::data
