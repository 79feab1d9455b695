// The first line of an input names a table, and the rest is its file.

#include <cstdlib>

#include "data/table.h"
#include "data/text/utf8.h"
#include "input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  using namespace keel;
  const std::string_view input = fuzz::textOf(bytes, size);
  const std::size_t cut = input.find('\n');
  const data::TableInfo* table = data::findTable(input.substr(0, cut));
  if (!table || cut == std::string_view::npos) return 0;

  fuzz::mayRefuse([&] {
    data::JsonWriter out;
    table->write(table->read(input.substr(cut + 1), "input").get(), out);
    if (!data::isUtf8(out.str())) std::abort();
  });
  return 0;
}
