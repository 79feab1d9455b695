/*
 * Gives each input to the sheet parser; an `ArtError` is an accepted refusal.
 */
#include "input.h"
#include "platform/art/sheet.h"
#include "platform/art/surface.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  using namespace keel;
  fuzz::mayRefuse<platform::ArtError>([&] { platform::parseSheet(fuzz::textOf(bytes, size), "input"); });
  return 0;
}
