// A picture's size is read from its head and held against the caps before a pixel of it is decoded.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <tuple>
#include <utility>
#include <vector>
// clang-format off
#include <cstdio>
#include <jpeglib.h>
#include <zlib.h>
// clang-format on

#include "platform/art/assets.h"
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

/// A JPEG of one colour, 64×48; a progressive one takes each coefficient whole in its scan, so that its last scan
/// may be repeated without breaking the progression, as a hostile file does to make the decoder go over the picture
/// again and again.
std::string jpeg(bool progressive, int components, int repeats = 0) {
  jpeg_compress_struct jpeg{};
  jpeg_error_mgr errors{};
  jpeg.err = jpeg_std_error(&errors);
  jpeg_create_compress(&jpeg);
  unsigned char* out = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&jpeg, &out, &size);
  jpeg.image_width = 64;
  jpeg.image_height = 48;
  jpeg.input_components = components;
  jpeg.in_color_space = components == 3 ? JCS_RGB : JCS_GRAYSCALE;
  jpeg_set_defaults(&jpeg);
  jpeg_scan_info scans[4] = {{components, {0, 1, 2}, 0, 0, 0, 0}};
  for (int i = 0; i < components; ++i) scans[i + 1] = {1, {i}, 1, 63, 0, 0};
  if (progressive) {
    jpeg.scan_info = scans;
    jpeg.num_scans = components + 1;
  }
  jpeg_start_compress(&jpeg, TRUE);
  std::vector<unsigned char> pixels(64 * components);
  for (int x = 0; x < 64; ++x) {
    for (int c = 0; c < components; ++c) pixels[x * components + c] = static_cast<unsigned char>(c == 0 ? 200 : 40);
  }
  while (jpeg.next_scanline < jpeg.image_height) {
    JSAMPROW line = pixels.data();
    jpeg_write_scanlines(&jpeg, &line, 1);
  }
  jpeg_finish_compress(&jpeg);
  jpeg_destroy_compress(&jpeg);
  std::string bytes(reinterpret_cast<const char*>(out), size);
  std::free(out);

  const std::size_t last = bytes.rfind("\xFF\xDA");
  const std::string scan = bytes.substr(last, bytes.size() - 2 - last);
  for (int i = 0; i < repeats; ++i) bytes.insert(bytes.size() - 2, scan);
  return bytes;
}

unsigned firstPixel(const Surface& surface) {
  return *reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface.get()));
}

TEST(JpegDecoding, ReadsWholePicturesAndRefusesCutOnesAndUnboundedWork) {
  const int scans = 4;  // the DC scan and one for each component
  for (const auto& [bytes, shade] : {std::pair(jpeg(false, 3), 0xFFC82828u),
                                     {jpeg(true, 3), 0xFFC82828u},
                                     {jpeg(true, 3, kMostJpegScans - scans), 0xFFC82828u},
                                     {jpeg(false, 1), 0xFFC8C8C8u}}) {
    const Surface decoded = decodePicture(bytes, "ok.jpg");
    EXPECT_EQ(cairo_image_surface_get_width(decoded.get()), 64);
    // A little off the stored colour, as JPEG is.
    for (const int shift : {16, 8, 0}) EXPECT_NEAR(firstPixel(decoded) >> shift & 255, shade >> shift & 255, 3);
    EXPECT_EQ(firstPixel(decoded) >> 24, 255u);
  }

  const std::string baseline = jpeg(false, 3);
  const std::pair<std::string, std::string> refused[] = {
      {baseline.substr(0, baseline.size() / 3), "bad.jpg: not a readable picture: Premature end of JPEG file"},
      {jpeg(true, 3).substr(0, jpeg(true, 3).size() - 40), "bad.jpg: not a readable picture: "},
      {jpeg(true, 3, kMostJpegScans - scans + 1), "bad.jpg: the JPEG has more scans than a picture may have (50)"},
      {jpeg(true, 1, 10000), "bad.jpg: the JPEG has more scans than a picture may have"},
  };
  for (const auto& [bytes, message] : refused) {
    EXPECT_THAT(errorOf([&] { decodePicture(bytes, "bad.jpg"); }), HasSubstr(message)) << message;
  }
}

std::string pngChunk(std::string_view type, const std::string& data) {
  const std::string typed = std::string(type) + data;
  const auto crc = crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()));
  return bigEndian(static_cast<unsigned>(data.size()), 4) + typed + bigEndian(static_cast<unsigned>(crc), 4);
}

std::string deflated(const std::string& bytes) {
  std::string out(compressBound(bytes.size()), '\0');
  uLongf size = out.size();
  compress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
  return out.substr(0, size);
}

/// An 8×8 PNG of opaque grey, with `pixels` for its image data and `before` between its head and its data.
std::string png(const std::string& pixels, const std::string& before = "") {
  return std::string("\x89PNG\r\n\x1a\n", 8) +
         pngChunk("IHDR", bigEndian(8, 4) + bigEndian(8, 4) + std::string("\x08\x06\0\0\0", 5)) + before +
         pngChunk("IDAT", deflated(pixels)) + pngChunk("IEND", "");
}

TEST(PngDecoding, InflatesNoMoreThanItsSizeHolds) {
  std::string rows;
  for (int y = 0; y < 8; ++y) rows += '\0' + std::string(32, '\x80');
  // Text that inflates to 8 MB a chunk, which the pixels do not need.
  const std::string text = pngChunk("zTXt", std::string("k\0\0", 3) + deflated(std::string(8000000, ' ')));
  std::string texts;
  for (int i = 0; i < 200; ++i) texts += text;
  for (const std::string& bytes : {png(rows), png(rows, texts)}) {
    const Surface decoded = decodePicture(bytes, "ok.png");
    EXPECT_EQ(firstPixel(decoded), 0x80404040u);  // half opaque, premultiplied
  }
  EXPECT_THAT(errorOf([&] { decodePicture(png(rows + std::string(1 << 24, '\0')), "bad.png"); }),
              HasSubstr("bad.png: its image data inflate to more than its 8×8 pixels hold"));
  EXPECT_THAT(errorOf([&] { decodePicture(png(rows).substr(0, 45), "cut.png"); }), HasSubstr("cut.png: "));
}

TEST(PngDecoding, RefusesAChunkThatStatesMoreThanTheFileHoldsButReadsNothingPastTheEnd) {
  std::string rows;
  for (int y = 0; y < 8; ++y) rows += '\0' + std::string(32, '\x80');
  // A text chunk that states two gigabytes in a file of a hundred bytes, before and after the image data.
  const std::string stated = bigEndian(0x7E00000D, 4) + "zTXt" + std::string(20, 'k');
  const std::string whole = png(rows);
  for (const std::string& bytes : {png(rows, stated), whole.substr(0, whole.size() - 12) + stated}) {
    EXPECT_THAT(errorOf([&] { decodePicture(bytes, "bad.png"); }), HasSubstr("bad.png: the PNG's chunk at byte "));
  }
  EXPECT_EQ(firstPixel(decodePicture(whole + stated, "tail.png")), 0x80404040u);  // what follows the end is not read
}

TEST(PngDecoding, ADamagedPictureHasOneMessageAndTheLibraryPrintsNone) {
  std::string rows;
  for (int y = 0; y < 8; ++y) rows += '\0' + std::string(32, '\x80');
  std::string damaged = png(rows);
  damaged[damaged.find("IEND") - 9] ^= 1;  // the check sum at the end of the image data
  testing::internal::CaptureStderr();
  const std::string message = errorOf([&] { decodePicture(damaged, "bad.png"); });
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_THAT(message, HasSubstr("bad.png: not a readable picture: IDAT: incorrect data check"));
}

// An art folder of large pictures is drawn by fewer pools side by side, each able to keep two of its largest, so that
// none decodes them again and again with a copy of its own; a picture that leads out of the folder, or whose head is
// damaged, counts for nothing.
TEST(ArtFolder, IsDrawnByFewerPoolsTheLargerItsLargestPicture) {
  const test::TempFolder outside;
  const std::string huge = outside.write("huge.png", pngHead(4096, 4096));
  const std::tuple<std::vector<std::pair<std::string, std::string>>, std::size_t, std::size_t> cases[] = {
      {{}, 0, 12},
      {{{"ui/common/common.png", pngHead(4096, 4096)}}, std::size_t{64} << 20, 2},
      {{{"ui/common/common.png", pngHead(2048, 2048)}, {"pic/a.JPG", jpegHead(1024, 1024)}}, std::size_t{16} << 20, 8},
      {{{"ui/common/common.png", pngHead(8192, 8192)}, {"ui/b/b.png", pngHead(512, 512)}}, std::size_t{1} << 20, 12},
      {{{"ui/common/common.png", pngHead(4096, 4096).substr(0, 20)}, {"notes.txt", pngHead(4096, 4096)}}, 0, 12},
  };
  for (const auto& [files, largest, pools] : cases) {
    const test::TempFolder art;
    for (const auto& [name, bytes] : files) art.write(name, bytes);
    std::filesystem::create_directories(art.path() + "/ui/linked");
    std::filesystem::create_symlink(huge, art.path() + "/ui/linked/linked.png");
    EXPECT_EQ(largestPictureBytes(art.path()), largest) << files.size();
    EXPECT_EQ(poolsForPictures(12, largest), pools) << largest;
  }
  EXPECT_EQ(poolsForPictures(1, std::size_t{64} << 20), 1);
  EXPECT_EQ(poolsForPictures(12, std::size_t{200} << 20), 1);
}

}  // namespace
}  // namespace keel::platform
