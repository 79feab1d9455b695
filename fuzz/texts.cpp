// The first line of an input is a shown text, and each further line a value for its placeholders.

#include "data/encoded.h"
#include "data/text/markup.h"
#include "data/text/placeholders.h"
#include "input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  using namespace keel;
  const std::vector<std::string_view> lines = data::split(fuzz::textOf(bytes, size), '\n');
  const std::vector<std::string> values(lines.begin() + 1, lines.end());

  fuzz::mayRefuse([&] { data::parseColorMarkup(data::fillPositional(lines.front(), values)); });
  fuzz::mayRefuse([&] { data::parseColorMarkup(data::fillDialog(lines.front(), values)); });
  data::parseColorMarkup(data::fillParam(lines.front(), lines.back()));
  return 0;
}
