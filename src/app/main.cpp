#include <filesystem>
#include <iostream>

#include "app/commands.h"

namespace {

/// The data folder beside the build folder, or failing that the one of the sources that this was built from.
std::string ownDataFolder() {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path beside = fs::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "data";
  return !error && fs::exists(beside / "Config_UI.json", error) ? beside.string() : KEEL_SOURCE_DIR "/data";
}

}  // namespace

int main(int argc, char** argv) {
  return keel::app::runCommandLine({argv + 1, argv + argc}, ownDataFolder(), std::cout, std::cerr);
}
