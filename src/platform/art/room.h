#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace keel::platform {

// Under a limit on the addresses that the process may take (`ulimit -v`, a container's or a CI runner's), or on its
// data memory (`ulimit -d`), the font library crashes where an allocation of its own fails, and the text library ends
// the process where it cannot start a thread of its own. So drawing keeps some room free for them, and refuses its own
// work first.

/// Work refused because it would leave too little memory for drawing; it ends the run rather than one screen.
class NoRoom : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// What the process is held to, and what it takes of it.
struct AddressRoom {
  std::size_t limit;
  std::size_t taken;
  std::string_view of;  ///< What the limit counts: "addresses" or "data memory".
};

/// The process's memory, if it is held to a limit on its addresses or on its data memory: of the two, the one that
/// leaves the less room.
std::optional<AddressRoom> addressRoom();

/// Keeps `bytes` of addresses free for the drawing and font libraries, from now on; 0 keeps none.
void keepForLibraries(std::size_t bytes);
/// The bytes kept free.
std::size_t keptForLibraries();

/// What is short, where taking `bytes` more would leave less than the room kept.
std::optional<std::string> shortOfRoom(std::size_t bytes);
/// Under a limit on the addresses, the limit and what is taken of it, in words; empty without a limit.
std::string addressesTaken();
/// What to say where memory has run out: under a limit on the addresses, the limit and what is taken of it.
std::string outOfMemory();
/// An error's words, where memory has run out those of `outOfMemory` rather than the library's name for it.
std::string wordsOf(const std::exception& error);

/// Refuses, with a NoRoom that names `work` and what is short, work that would take `bytes` more where that would
/// leave less than the room kept.
void requireRoom(std::size_t bytes, std::string_view work);

}  // namespace keel::platform
