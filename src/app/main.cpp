#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <new>

#include "app/commands.h"
#include "platform/art/room.h"

namespace {

/// The data folder beside the build folder, or failing that the one of the sources that this was built from.
std::string ownDataFolder() {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path beside = fs::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "data";
  return !error && fs::exists(beside / "Config_UI.json", error) ? beside.string() : KEEL_SOURCE_DIR "/data";
}

/// Under a low memory limit the program's own tables, made before `main`, may find no memory: that is said as keel
/// says any shortage, rather than by the standard library's abort. Anything else left uncaught aborts as ever.
[[noreturn]] void endUncaught() {
  try {
    if (const std::exception_ptr error = std::current_exception()) std::rethrow_exception(error);
  } catch (const std::bad_alloc&) {
    try {
      std::cerr << "keel: " << keel::platform::outOfMemory() << '\n';
    } catch (...) {
      std::fputs("keel: too little memory is left\n", stderr);
    }
    std::_Exit(1);
  } catch (...) {
  }
  std::abort();
}

/// Under a limit on its addresses a process's stack grows only while addresses are left. Once the heap has taken the
/// last of them, the unwinding that carries a failed allocation up to its message, and the first binding of the
/// standard library's handlers, would find no room to grow the stack into and crash. So the stack takes that room
/// first, and keeps it: a stack never gives back what it has grown to.
[[gnu::noinline]] void growStackAhead() {
  constexpr std::size_t kRoom = 512 * 1024;
  constexpr std::size_t kPage = 4096;
  volatile char room[kRoom];
  for (std::size_t at = 0; at < kRoom; at += kPage) room[at] = 0;
  room[kRoom - 1] = 0;
  asm volatile("" : : "r"(room) : "memory");
}

/// Set before any other of the program's tables is made.
struct EndsUncaughtItself {
  EndsUncaughtItself() {
    std::set_terminate(endUncaught);
    growStackAhead();
  }
};
__attribute__((init_priority(101))) const EndsUncaughtItself endsUncaughtItself;

}  // namespace

int main(int argc, char** argv) {
  try {
    return keel::app::runCommandLine({argv + 1, argv + argc}, ownDataFolder(), std::cout, std::cerr);
  } catch (const std::bad_alloc&) {
    // Before a command ran, or while its refusal was said.
    std::cerr << "keel: " << keel::platform::outOfMemory() << '\n';
    return 1;
  }
}
