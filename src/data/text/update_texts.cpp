/*
 * Picks update texts by the edition's platform and by whether a size is given.
 */
#include "data/text/update_texts.h"

#include "data/text/placeholders.h"

namespace keel::data {
namespace {

const Listed listed{&Config_LanguageForUpdate};

}  // namespace

const UpdateStatusTexts& UpdateTexts::status(const Edition& edition) const {
  return edition.platform == "ios" ? ios : default_;
}

std::string UpdateTexts::consumePrompt(std::optional<double> megabytes) const {
  // numberText drops trailing zeros, so 12.5 fills the prompt as "12.5".
  return megabytes ? fillPositional(consume, {numberText(*megabytes)}) : consumeDefault;
}

}  // namespace keel::data
