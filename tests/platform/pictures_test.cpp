// A picture's size is read from its head and held against the caps before a pixel of it is decoded.

#include <string>

#include "platform/art/surface.h"
#include "support/fixtures.h"

namespace keel::platform {
namespace {

using test::errorOf;
using testing::HasSubstr;

std::string bigEndian(unsigned number, int bytes) {
  std::string out;
  for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8) out += static_cast<char>(number >> shift & 0xFF);
  return out;
}

/// The head of a PNG up to its size; the decoder would check the rest.
std::string pngHead(unsigned width, unsigned height, std::string_view chunk = "IHDR") {
  return std::string("\x89PNG\r\n\x1a\n", 8) + bigEndian(13, 4) + std::string(chunk) + bigEndian(width, 4) +
         bigEndian(height, 4) + std::string("\x08\x06\0\0\0", 5);
}

/// A JPEG with an application segment before its frame header.
std::string jpegHead(unsigned width, unsigned height, char frame = '\xC0') {
  return std::string("\xFF\xD8\xFF\xE0", 4) + bigEndian(16, 2) + std::string(14, 'J') + "\xFF\xFF" + frame +
         bigEndian(11, 2) + '\x08' + bigEndian(height, 2) + bigEndian(width, 2) + std::string("\x01\x01\x11\x00", 4);
}

TEST(PictureHeader, StatesTheFormatAndSize) {
  const std::tuple<std::string, PictureFormat, int, int> cases[] = {
      {pngHead(64, 48), PictureFormat::Png, 64, 48},
      {pngHead(8192, 2048), PictureFormat::Png, 8192, 2048},
      {jpegHead(640, 480), PictureFormat::Jpeg, 640, 480},
      {jpegHead(4096, 4096, '\xC2'), PictureFormat::Jpeg, 4096, 4096},  // progressive
  };
  for (const auto& [bytes, format, width, height] : cases) {
    const PictureHeader header = readPictureHeader(bytes);
    EXPECT_EQ(header.format, format);
    EXPECT_EQ(header.width, width);
    EXPECT_EQ(header.height, height);
  }
}

TEST(PictureHeader, RefusesOtherFormatsDamageAndSizesPastTheCaps) {
  const std::string jpeg = jpegHead(640, 480);
  const std::pair<std::string, std::string> cases[] = {
      {pngHead(30000, 30000), "30000×30000 pixels are more than a picture may have"},
      {pngHead(8193, 1), "8193×1 pixels are more"},
      {pngHead(5000, 5000), "5000×5000 pixels are more"},
      {pngHead(0x80000000, 1), "the PNG states no size"},
      {pngHead(0, 5), "the PNG states no size"},
      {pngHead(5, 5, "IDAT"), "no IHDR chunk"},
      {pngHead(5, 5).substr(0, 20), "no IHDR chunk"},
      {jpegHead(30000, 30000, '\xC1'), "30000×30000 pixels are more"},
      {jpegHead(0, 480), "the JPEG states no size"},
      {jpeg.substr(0, 28), "the JPEG's frame header is cut short"},
      {jpeg.substr(0, 6), "no frame header"},
      {std::string("\xFF\xD8\xFF\xDA", 4) + bigEndian(8, 2), "no frame header"},
      {std::string("\xFF\xD8\xFF\xE0", 4) + bigEndian(1, 2), "a malformed segment"},
      {std::string("\xFF\xD8\x00", 3), "no frame header"},
      {"GIF89a\x10\0\x10\0", "not a PNG or JPEG picture"},
      {"BM", "not a PNG or JPEG picture"},
      {"", "not a PNG or JPEG picture"},
  };
  for (const auto& [bytes, message] : cases) {
    EXPECT_THAT(errorOf([&] { readPictureHeader(bytes); }), HasSubstr(message)) << message;
  }
}

}  // namespace
}  // namespace keel::platform
