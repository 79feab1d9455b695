/*
 * Measures how near the process is to its limits on addresses and data memory, and turns work away
 * before it eats into the room kept for libraries. One shared number holds that room, and while it
 * is 0 `shortOfRoom` and `requireRoom` let all work through. Each check reads the limits and /proc
 * afresh and reserves nothing, so its answer holds only for that moment.
 */
#include "platform/art/room.h"

#include <fmt/core.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <new>

namespace keel::platform {
namespace {

std::atomic<std::size_t> kept{0};

// Rounds to the nearest megabyte by adding half of one first: 1.5 MB gives 2, 1.4 MB gives 1.
std::size_t megabytes(std::size_t bytes) { return (bytes + (std::size_t{1} << 19)) >> 20; }

}  // namespace

namespace {

/// The process's data memory in bytes, as its limit counts it: "VmData" of its status.
std::size_t dataTaken() {
  std::size_t kilobytes = 0;
  if (FILE* status = std::fopen("/proc/self/status", "r")) {
    char line[256];
    while (std::fgets(line, sizeof line, status)) {
      unsigned long long read = 0;
      if (std::sscanf(line, "VmData: %llu kB", &read) == 1) {
        kilobytes = static_cast<std::size_t>(read);
        break;
      }
    }
    std::fclose(status);
  }
  // The status counts in units of 1024 bytes; without the file or the line this is 0.
  return kilobytes << 10;
}

}  // namespace

std::optional<AddressRoom> addressRoom() {
  std::optional<AddressRoom> tightest;
  const auto consider = [&tightest](AddressRoom room) {
    // A limit can be lowered below what is already taken; the unsigned difference would then wrap
    // to a huge room.
    const auto left = [](const AddressRoom& of) { return of.limit > of.taken ? of.limit - of.taken : 0; };
    // On a tie the limit on addresses stays, as it is considered first.
    if (!tightest || left(room) < left(*tightest)) tightest = room;
  };
  rlimit limit{};
  if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
    // The first number is the size of the address space in pages.
    unsigned long pages = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
      if (std::fscanf(statm, "%lu", &pages) != 1) pages = 0;
      std::fclose(statm);
    }
    consider({static_cast<std::size_t>(limit.rlim_cur),
              static_cast<std::size_t>(pages) * static_cast<std::size_t>(sysconf(_SC_PAGESIZE)), "addresses"});
  }
  // A limit on data memory (`ulimit -d`) counts the heap, the threads' stacks and every private mapping that may be
  // written: all that drawing takes.
  if (getrlimit(RLIMIT_DATA, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
    consider({static_cast<std::size_t>(limit.rlim_cur), dataTaken(), "data memory"});
  }
  return tightest;
}

void keepForLibraries(std::size_t bytes) { kept = bytes; }

std::size_t keptForLibraries() { return kept; }

std::optional<std::string> shortOfRoom(std::size_t bytes) {
  // Read once, so that the test and the message agree if another thread changes it.
  const std::size_t keep = kept;
  if (keep == 0) return std::nullopt;
  const std::optional<AddressRoom> room = addressRoom();
  if (!room) return std::nullopt;
  const std::size_t left = room->limit > room->taken ? room->limit - room->taken : 0;
  // Subtracting in two steps avoids a sum that could overflow. With 100 MB left and 64 kept, 40
  // more are refused, as 60 would remain.
  if (left >= bytes && left - bytes >= keep) return std::nullopt;
  return fmt::format(
      "too little memory is left: the process may take {} MB of {}, has taken {} MB, and would need {} MB more to "
      "draw on",
      megabytes(room->limit), room->of, megabytes(room->taken), megabytes(bytes + keep));
}

std::string addressesTaken() {
  const std::optional<AddressRoom> room = addressRoom();
  if (!room) return {};
  return fmt::format("the process may take {} MB of {} and has taken {} MB", megabytes(room->limit), room->of,
                     megabytes(room->taken));
}

std::string outOfMemory() {
  const std::string taken = addressesTaken();
  return taken.empty() ? "the system gives no more memory" : "too little memory is left: " + taken;
}

std::string wordsOf(const std::exception& error) {
  // The cast also matches types derived from `bad_alloc`, and gives null for other errors.
  return dynamic_cast<const std::bad_alloc*>(&error) ? outOfMemory() : error.what();
}

void requireRoom(std::size_t bytes, std::string_view work) {
  if (const std::optional<std::string> shortage = shortOfRoom(bytes)) {
    throw NoRoom(fmt::format("{}: {}", work, *shortage));
  }
}

}  // namespace keel::platform
