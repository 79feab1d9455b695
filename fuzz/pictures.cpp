#include "input.h"
#include "platform/art/surface.h"

// Every head is sized; one that states a small picture is decoded too, which checks the head against the pixels.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  using namespace keel;
  constexpr std::int64_t kDecodedPixels = 256 * 256;
  const std::string_view input = fuzz::textOf(bytes, size);
  fuzz::mayRefuse<platform::ArtError>([&] {
    const platform::PictureHeader header = platform::readPictureHeader(input);
    if (std::int64_t{header.width} * header.height <= kDecodedPixels) platform::decodePicture(input, "input");
  });
  return 0;
}
