#include "data/config/image_paths.h"

#include "data/text/placeholders.h"

namespace keel::data {
namespace {

const Listed listed{&Config_UIPath};

}  // namespace

std::string numberedFrame(std::string_view pattern, int number) {
  return fillPositional(pattern, {std::to_string(number)});
}

}  // namespace keel::data
