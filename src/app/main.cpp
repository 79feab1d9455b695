#include <cstdio>
#include <string>

#include "data/startup.h"

int main(int argc, char** argv) try {
  using namespace keel::data;
  const TableInfo* table = argc == 3 && std::string(argv[1]) == "table" ? findTable(argv[2]) : nullptr;
  if (!table) return 2;
  Tables tables(KEEL_SOURCE_DIR "/data");
  startUp(tables);
  JsonWriter out(1);
  tables.write(*table, out);
  std::puts(out.str().c_str());
} catch (const std::exception& error) {
  std::fprintf(stderr, "%s\n", error.what());
  return 1;
}
