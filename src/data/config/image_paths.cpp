/*
 * Finds a guild post's tag by its number, counted from 1, and puts numbers into frame name
 * patterns.
 */
#include "data/config/image_paths.h"

#include <utility>

#include "data/text/placeholders.h"

namespace keel::data {
namespace {

const Listed listed{&Config_UIPath};

}  // namespace

const std::string* guildPostTag(const ImagePaths& paths, int post) {
  const std::vector<std::string>& tags = paths.factionOfficial.positionTag;
  // cmp_greater compares the signed post with the unsigned size by value, without converting
  // either.
  if (post < 1 || std::cmp_greater(post, tags.size())) return nullptr;
  return &tags[static_cast<std::size_t>(post - 1)];
}

std::string numberedFrame(std::string_view pattern, int number) {
  return fillPositional(pattern, {std::to_string(number)});
}

}  // namespace keel::data
