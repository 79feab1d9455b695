#include "platform/canvas/canvas.h"

#include <fmt/core.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "layout/catalogue.h"
#include "platform/art/assets.h"
#include "platform/scene/widgets.h"
#include "support/fixtures.h"

namespace keel::platform {
namespace {

using namespace layout;
using test::errorOf;
using testing::HasSubstr;

constexpr unsigned kBlack = 0x000000;
constexpr unsigned kRed = 0xFF0000;
constexpr unsigned kGreen = 0x00FF00;
constexpr unsigned kWhite = 0xFFFFFF;
constexpr int kSide = 100;

/// A folder with one sheet: "t_box.png", 6×6, is green with a red rim of 2, and "t_white.png" beside it is 4×6.
class RealArt : public testing::Test {
 protected:
  RealArt() {
    const Surface image = makeSurface(10, 6);
    const Context cairo(cairo_create(image.get()));
    for (const auto& [rgb, box] :
         {std::pair(kWhite, scene::Rect{6, 0, 4, 6}), {kRed, {0, 0, 6, 6}}, {kGreen, {2, 2, 2, 2}}}) {
      Paint::hex(rgb).use(cairo.get());
      cairo_rectangle(cairo.get(), box.x, box.y, box.width, box.height);
      cairo_fill(cairo.get());
    }
    writePng(image.get(), art + "/ui/t/t.png");
    sheet(R"({"image": "t.png", "frames": {"t_box.png": [0, 0, 6, 6], "t_white.png": [6, 0, 4, 6]}})");
  }

  void sheet(std::string_view json) { folder.write("art/ui/t/t.pnl", json); }

  static std::unique_ptr<scene::Node> built(const Elements& children) {
    Catalogue catalogue;
    catalogue.add("inner", [] { return node({container("deep").children({white(kSide, kSide)})}); });
    catalogue.add("it", [&] { return node(children); });
    return catalogue.create("it");
  }

  static Element white(double width, double height) {
    return image("white", "t_white.png").nineSlice(1, 1, 2, 4).size(width, height).anchor(0, 0);
  }

  void draw(const scene::Node& root) { drawn = Canvas(art).render(root, {0, 0, kSide, kSide}); }
  void draw(const Elements& children) { draw(*built(children)); }

  unsigned pixel(int x, int y) const {
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(drawn.get()));
    return pixels[(kSide - 1 - y) * kSide + x] & 0xFFFFFF;
  }

  int count(unsigned rgb, scene::Rect box) const {
    int found = 0;
    for (int i = 0; i < kSide * kSide; ++i) {
      const int x = i % kSide, y = i / kSide;
      found += box.contains({x + 0.5, y + 0.5}) && pixel(x, y) == rgb;
    }
    return found;
  }

  test::TempFolder folder;
  std::string art = folder.path() + "/art";
  Surface drawn;
};

TEST_F(RealArt, APlainPictureKeepsItsOwnSizeAndANineSliceItsCorners) {
  draw({image("plain", "t_box.png").size(40, 40).anchor(0, 0),
        image("sliced", "t_box.png").nineSlice(2, 2, 2, 2).size(40, 40).anchor(0, 0).at(50, 50),
        image("absent", "t_absent.png").size(100, 100)});
  EXPECT_EQ(count(kRed, {0, 0, 40, 40}), 6 * 6 - 4);
  EXPECT_EQ(count(kGreen, {50, 50, 40, 40}), 36 * 36);
  EXPECT_EQ(count(kRed, {50, 50, 40, 40}), 40 * 40 - 36 * 36);
}

TEST_F(RealArt, ANineSliceSqueezedPastItsCornersStillDraws) {
  // Squeezing leaves the middle slice a rounding residue thick at some sizes; turned, that once failed the drawing.
  for (int hundredths = 1; hundredths < 500; ++hundredths) {
    const double side = hundredths / 100.0;
    const Element line = image("line", "t_box.png").nineSlice(2, 2, 1, 1).rotated(123.8);
    EXPECT_EQ(errorOf([&] { draw({line.size(60, side).at(50, 50), line.size(side, 60).at(50, 50)}); }), "") << side;
  }
}

TEST_F(RealArt, TintClippingAndBars) {
  draw({panel("window").clipping().size(20, 20).children({white(100, 100).colour(0, 255, 0)}),
        progressBar("bar", "t_white.png").nineSlice().fromRight().percent(30).size(100, 10).anchor(0, 0).at(0, 90)});
  EXPECT_EQ(count(kGreen, {0, 0, 100, 100}), 20 * 20);
  EXPECT_EQ(count(kWhite, {70, 90, 30, 10}), 30 * 10);
  EXPECT_EQ(pixel(69, 95), kBlack);
}

TEST_F(RealArt, OpacityReachesChildrenOnlyThroughANestedLayout) {
  draw({white(1, 1).opacity(0).children({white(kSide, kSide)})});
  EXPECT_EQ(pixel(50, 50), kWhite);
  draw({nested("faded", "inner").opacity(128)});
  EXPECT_EQ(pixel(50, 50), 0x808080U);
}

TEST_F(RealArt, ATextWrapsInItsBoxAndKeepsItsColouredRuns) {
  const auto root = built({text("words").fontSize(30).box(100, 100).align(HAlign::Right).anchor(0, 0)});
  auto& words = root->at<scene::TextNode>("words");
  words.append("■■ ");
  words.append("■■", Colour{255, 0, 0});
  draw(*root);
  EXPECT_GT(count(kWhite, {25, 65, 75, 35}), 500);
  EXPECT_GT(count(kRed, {25, 30, 75, 35}), 500);
  EXPECT_EQ(count(kBlack, {0, 0, 25, 100}), 25 * 100);
}

// Pango shapes what is left of a word again at each place where it tries to break it: a word of 80,000 letters, which
// a table may well hold, took 21 seconds to set, and one of 300,000 coloured runs over five minutes. A word longer
// than any box still wraps in its box, and its colours stay on their letters.
TEST_F(RealArt, AWordLongerThanAnyBoxIsSetInTimeAndWrapsInItsBox) {
  const auto root = built({text("words").fontSize(30).box(100, 100).anchor(0, 0)});
  root->at<scene::TextNode>("words").append(std::string(100000, 'a'));
  const auto started = std::chrono::steady_clock::now();
  draw(*root);
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
  EXPECT_GT(count(kWhite, {0, 70, 50, 30}), 100);
  EXPECT_GT(count(kWhite, {50, 70, 50, 30}), 100);

  // 20 squares a line, and a break after the 256th: lines 1 to 12 and 14 and 15 full, 13 of 16, and 16 of 4 white
  // squares and then red.
  const auto small = built({text("words").fontSize(5).box(100, 100).anchor(0, 0)});
  auto& squares = small->at<scene::TextNode>("words");
  std::string white;
  for (int i = 0; i < 300; ++i) white += "■";
  squares.append(white);
  squares.append("■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■■", Colour{255, 0, 0});
  draw(*small);
  const double line = 5 * 1.15;
  EXPECT_EQ(count(kRed, {0, 100 - 15 * line + 1, 100, 15 * line - 1}), 0);
  EXPECT_GT(count(kWhite, {0, 100 - 15 * line + 1, 100, 15 * line - 1}), 1000);
  const double sixteenth = 100 - 16 * line + 1;
  EXPECT_EQ(count(kRed, {0, sixteenth, 19, line - 2}), 0);
  EXPECT_GT(count(kWhite, {0, sixteenth, 19, line - 2}), 20);
  EXPECT_GT(count(kRed, {21, sixteenth, 79, line - 2}), 100);
}

// Pango moves the glyphs of a whole line once for each colour that changes in it: a skill's description of 250,000
// coloured words, which a table may hold, took over ten minutes to draw. What is drawn is as much as a screen shows.
TEST_F(RealArt, AFewPagesOfATextOfManyColoursAreDrawnInTime) {
  for (const bool boxed : {false, true}) {
    auto words = text("words").fontSize(30).anchor(0, 0);
    const auto root = built({boxed ? words.box(100, 100) : words});
    auto& coloured = root->at<scene::TextNode>("words");
    for (int i = 0; i < 250000; ++i) {
      coloured.append("■", Colour{255, 0, 0});
      coloured.append(" ");
    }
    const auto started = std::chrono::steady_clock::now();
    draw(*root);
    // The fault took minutes; a sanitized build on a busy machine takes some twenty seconds when sound.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    constexpr std::chrono::seconds kInTime{60};
#else
    constexpr std::chrono::seconds kInTime{10};
#endif
    EXPECT_LT(std::chrono::steady_clock::now() - started, kInTime) << boxed;
    EXPECT_GT(count(kRed, {0, 0, 25, 100}), 200) << boxed;
  }
}

// A field of several lines is typed from its top and wraps there; a field of one line keeps to its middle.
TEST_F(RealArt, AWrappingFieldTypesFromTheTopDown) {
  for (const bool wraps : {true, false}) {
    scene::Node root(scene::NodeRecord{.name = "root"});
    root.add(
        std::make_unique<scene::TextField>(scene::NodeRecord{.name = "field", .size = scene::Size{100, 100}},
                                           scene::TextFieldRecord{.text = "■■ ■■", .fontSize = 30, .wraps = wraps}));
    draw(root);
    EXPECT_EQ(count(kWhite, {0, 70, 100, 30}) > 200, wraps) << wraps;
    EXPECT_EQ(count(kWhite, {0, 0, 100, 25}), 0) << wraps;
  }
}

// A centred field keeps its line, and its prompt, in the middle of its box, until the line outgrows the box.
TEST_F(RealArt, ACentredFieldTypesInTheMiddle) {
  for (const bool prompting : {false, true}) {
    scene::Node root(scene::NodeRecord{.name = "root"});
    const std::string line = "■";
    root.add(std::make_unique<scene::TextField>(
        scene::NodeRecord{.name = "field", .size = scene::Size{100, 100}},
        scene::TextFieldRecord{.text = prompting ? "" : line, .prompt = line, .fontSize = 30, .centred = true}));
    draw(root);
    EXPECT_EQ(count(kBlack, {0, 0, 25, 100}), 25 * 100) << prompting;
    EXPECT_EQ(count(kBlack, {75, 0, 25, 100}), 25 * 100) << prompting;
    EXPECT_LT(count(kBlack, {25, 0, 50, 100}), 50 * 100 - 200) << prompting;
  }
}

TEST_F(RealArt, DamageIsReportedWithItsFile) {
  const std::pair<std::string, std::string> cases[] = {
      {R"({"image": "t.png", "frames")", "t.pnl: byte "},
      {std::string(200000, '['), "t.pnl: byte "},
      {R"({"image": 5, "frames": {}})", "t.pnl: image: "},
      {R"({"image": "t.png", "frames": {"t_box.png": [0, 0, -6, 6]}})", "t.pnl: frames: t_box.png: "},
      {R"({"image": "t.png", "frames": {"t_box.png": [8, 0, 6, 6]}})", "t_box.png: lies outside the image"},
      {R"({"image": "gone.png", "frames": {}})", "its image gone.png is missing"},
      {R"({"image": "t.pnl", "frames": {"t_box.png": [0, 0, 6, 6]}})", "t.pnl: not a PNG or JPEG picture"},
      {R"({"image": "huge.png", "frames": {"t_box.png": [0, 0, 6, 6]}})", "huge.png: 30000×30000 pixels are more"},
      {R"({"image": "t.png", "frames": {"t_\n\u0000": [0, 0, -6, 6]}})", R"(frames: t_\n\u0000: expected)"},
      {std::string(kMostSheetBytes + 1, ' '), "t.pnl: 4194305 bytes are more than a sheet may have"},
      {R"({"image": "../../../secret.png", "frames": {}})", "leads out of"},
      {R"({"image": "t.png\u0000x", "frames": {"t_box.png": [0, 0, 6, 6]}})",
       R"(t.pnl: image: t.png\u0000x: the name holds a NUL character)"},
      // No layout can name a frame past a NUL, and a message would end at it.
      {R"({"image": "t.png", "frames": {"t_box.png": [0, 0, 6, 6], "t_box.png\u0000x": [0, 0, 6, 6]}})",
       R"(t.pnl: frames: t_box.png\u0000x: the name holds a NUL character)"},
      {R"({"image": "t.png", "frames": {"t_box.png": [0, 0, 6, 6], "t_box.png": [0, 0, 3, 3]}})",
       "t.pnl: frames: t_box.png: named twice, with two rectangles"},
      // A member given twice would be taken at its first, whichever the artist meant.
      {R"({"image": "t.png", "image": "gone.png", "frames": {"t_box.png": [0, 0, 6, 6]}})",
       "t.pnl: image: given twice"},
      {R"({"image": "t.png", "frames": {"t_box.png": [0, 0, 6, 6]}, "frames": {}})", "t.pnl: frames: given twice"},
  };
  // A PNG whose head claims 30000×30000 pixels, which once took gigabytes before it failed.
  std::ifstream png(art + "/ui/t/t.png", std::ios::binary);
  std::string huge(std::istreambuf_iterator<char>(png), {});
  huge.replace(16, 8, std::string("\0\0\x75\x30\0\0\x75\x30", 8));
  folder.write("art/ui/t/huge.png", huge);
  for (const auto& [json, message] : cases) {
    sheet(json);
    EXPECT_THAT(errorOf([&] { draw({image("it", "t_box.png").size(6, 6)}); }), HasSubstr(message));
  }
}

TEST_F(RealArt, NoPathOrLinkLeadsOutOfTheFolder) {
  const std::string outside = folder.write("art2/secret.png", "");
  std::filesystem::create_symlink(outside, art + "/link.png");
  for (const std::string& path : {std::string("../art2/secret.png"), outside, std::string("link.png")}) {
    EXPECT_THAT(errorOf([&] { draw({imageFile("it", path).size(6, 6)}); }), HasSubstr("leads out of"));
  }
}

TEST_F(RealArt, AnEntryThatIsNoFileIsReportedAsSuch) {
  std::filesystem::create_directories(art + "/needLoad/folder.png");
  std::filesystem::create_symlink(art + "/needLoad/gone.png", art + "/needLoad/dangling.png");
  ASSERT_EQ(mkfifo((art + "/needLoad/pipe.png").c_str(), 0600), 0);
  const std::pair<std::string, std::string> cases[] = {
      {"needLoad/folder.png", "folder.png: is a folder, not a file that can be read"},
      {"needLoad/pipe.png", "pipe.png: is a pipe, not a file that can be read"},
      {"needLoad/dangling.png", "dangling.png: is a link that leads to nothing"},
  };
  for (const auto& [path, message] : cases) {
    EXPECT_THAT(errorOf([&] { draw({imageFile("it", path).size(6, 6)}); }), HasSubstr(message));
  }
  sheet(R"({"image": "../../needLoad/folder.png", "frames": {"t_box.png": [0, 0, 6, 6]}})");
  EXPECT_THAT(errorOf([&] { draw({image("it", "t_box.png").size(6, 6)}); }), HasSubstr("is a folder"));
  EXPECT_EQ(errorOf([&] { draw({imageFile("it", "needLoad/absent.png").size(6, 6)}); }), "");
}

// Pictures that are let go are read again from their files, so removing the files shows which were kept.
TEST_F(RealArt, KeepsTheDrawingsPicturesAndThoseUsedLastWithinItsBytes) {
  const Surface image = makeSurface(32, 32);  // 4 KiB
  for (const std::string group : {"a", "b", "c", "d"}) {
    writePng(image.get(), fmt::format("{}/ui/{}/{}.png", art, group, group));
    folder.write(
        fmt::format("art/ui/{0}/{0}.pnl", group),
        fmt::format(R"({{"image": "{0}.png", "frames": {{"{0}_1.png": [0, 0, 8, 8], "{0}_2.png": [8, 0, 8, 8]}}}})",
                    group));
    writePng(image.get(), fmt::format("{}/needLoad/{}.png", art, group));
  }
  const auto texture = [](const std::string& name) {
    return scene::Texture{name,
                          name.starts_with("needLoad") ? scene::Texture::Source::File : scene::Texture::Source::Frame};
  };
  const auto removeAll = [&] {
    for (const std::string group : {"a", "b", "c", "d"}) {
      std::filesystem::remove(fmt::format("{}/ui/{}/{}.png", art, group, group));
      std::filesystem::remove(fmt::format("{}/needLoad/{}.png", art, group));
    }
  };

  // Room for two images: the one used least recently goes, not all.
  Assets kept(art, 2 * 4096);
  for (const std::string name : {"needLoad/a.png", "needLoad/b.png", "needLoad/a.png", "needLoad/c.png"}) {
    ASSERT_TRUE(kept.picture(texture(name)));
  }
  removeAll();
  EXPECT_TRUE(kept.picture(texture("needLoad/a.png")));
  EXPECT_TRUE(kept.picture(texture("needLoad/c.png")));
  EXPECT_FALSE(kept.picture(texture("needLoad/b.png")));
  for (const std::string group : {"a", "b", "c", "d"}) {
    writePng(image.get(), fmt::format("{}/ui/{}/{}.png", art, group, group));
    writePng(image.get(), fmt::format("{}/needLoad/{}.png", art, group));
  }

  // A drawing that takes from four images in turn, and draws a picture whole twice, with room for two images.
  Assets drawing(art, 2 * 4096);
  std::vector<scene::Texture> first, second;
  for (const std::string group : {"a", "b", "c", "d"}) first.push_back(texture(group + "_1.png"));
  for (const std::string group : {"a", "b", "c", "d"}) second.push_back(texture(group + "_2.png"));
  first.push_back(texture("needLoad/d.png"));
  second.push_back(texture("needLoad/d.png"));
  std::vector<scene::Texture> all = first;
  all.insert(all.end(), second.begin(), second.end());
  drawing.beginDrawing(all);
  for (const scene::Texture& each : first) ASSERT_TRUE(drawing.picture(each)) << each.name;
  removeAll();
  for (const scene::Texture& each : second) {
    const std::optional<Picture> picture = drawing.picture(each);
    ASSERT_TRUE(picture) << each.name;
    EXPECT_EQ(picture->rect.width, each.name.starts_with("needLoad") ? 32 : 8);
  }
  drawing.endDrawing();
  // The frames cut out stay for the drawings that follow.
  drawing.beginDrawing(first);
  EXPECT_TRUE(drawing.picture(texture("a_1.png")));
}

// A sheet at its caps holds 100,000 frames. Each drawing goes over the frames that it draws, not over all of them
// (a thousand drawings of one frame each took some ten seconds), and frames cut out past the kept bytes are let go
// a good many at a time, not each after a pass over all the others (one drawing took 47 seconds).
TEST_F(RealArt, DrawsTheFramesOfABigSheetWithoutGoingOverAllOfThemAgainAndAgain) {
  const Surface image = makeSurface(1000, 1000);
  writePng(image.get(), art + "/ui/t/t.png");
  std::string frames;
  for (int i = 0; i < 100000; ++i) {
    frames += fmt::format(R"({}"t_{}.png": [{}, {}, 1, 1])", i ? "," : "", i, i % 1000, i / 1000);
  }
  folder.write("art/ui/t/t.pnl", R"({"image": "t.png", "frames": {)" + frames + "}}");

  Assets assets(art);
  const auto started = std::chrono::steady_clock::now();
  for (int i = 0; i < 1000; ++i) {
    const scene::Texture texture{fmt::format("t_{}.png", i * 97), scene::Texture::Source::Frame};
    assets.beginDrawing({texture});
    ASSERT_TRUE(assets.picture(texture));
    assets.endDrawing();
  }
  // With room for the image and half of its frames, those cut out are let go as the others come in.
  Assets little(art, 4000000 + 200000);
  const scene::Texture texture{"t_5.png", scene::Texture::Source::Frame};
  little.beginDrawing({texture});
  ASSERT_TRUE(little.picture(texture));
  little.endDrawing();
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20));
}

// A damaged picture that many layouts draw is decoded once: a check that drew each of them took a minute for one
// cut 4096×4096 JPEG. Once its file is gone, its fault is still said, so it was not read again.
TEST_F(RealArt, SaysADamagedPictureIsSoWithoutDecodingItAgain) {
  folder.write("art/needLoad/cut.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x10\0\0\0\x10\x08\x06", 26));
  Assets assets(art);
  const scene::Texture texture{"needLoad/cut.png", scene::Texture::Source::File};
  const std::string first = errorOf([&] { assets.picture(texture); });
  EXPECT_THAT(first, HasSubstr("cut.png: the PNG's IHDR chunk is cut short"));
  std::filesystem::remove(art + "/needLoad/cut.png");
  EXPECT_EQ(errorOf([&] { assets.picture(texture); }), first);
}

TEST(Sketch, OnlyAColourTooLikeItsGroundIsShifted) {
  const Paint dark = Paint::hex(0x2B4056);
  const Paint light = Paint::hex(0xE6CB92);
  const Paint brown = Paint::hex(0x6E5348);
  EXPECT_EQ(brown.legibleOn(light).red, brown.red);
  EXPECT_GT(brown.legibleOn(dark).luminance(), 0.35);
  EXPECT_LT(Paint{}.legibleOn(light).luminance(), 0.1);
}

// The top bars set silver, food and gold side by side: a sketch that drew two of them alike would show one twice.
TEST(Sketch, SilverFoodAndGoldAreToldApart) {
  std::vector<unsigned> centres;
  for (const char* picture : {"common_coin.png", "common2_food.png", "common2_gold.png", "worldMapUI_liangcao.png"}) {
    Catalogue catalogue;
    catalogue.add("it", [&] { return node({image("money", picture).size(40, 40).at(50, 50)}); });
    const Surface drawn = Canvas().render(*catalogue.create("it"), {0, 0, kSide, kSide});
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(drawn.get()));
    centres.push_back(pixels[50 * kSide + 50] & 0xFFFFFF);
  }
  EXPECT_NE(centres[0], centres[1]);
  EXPECT_NE(centres[1], centres[2]);
  EXPECT_NE(centres[0], centres[2]);
  EXPECT_EQ(centres[3], centres[1]) << "food is drawn alike under either of its names";
}

// Glows are kept as drawn; one drawn again must look as if drawn afresh, wherever it stands and however it is clipped.
TEST(Sketch, AGlowDrawnAgainIsDrawnAsAfresh) {
  enum class Shown { Nothing, Whole, Clipped };
  const auto tree = [](Shown shown) {
    const Element cloud = sprite("cloud", "#worldMap_cloud.png").size(300, 200).skew(-5, -5);
    Catalogue catalogue;
    catalogue.add("it", [&] {
      switch (shown) {
        case Shown::Nothing: return node({});
        case Shown::Whole: return node({cloud.at(50, 50)});
        case Shown::Clipped:
          return node({panel("window").size(30, 30).at(40, 40).clipping().children({cloud.at(10, 10)})});
      }
      return node({});
    });
    return catalogue.create("it");
  };
  const auto bytes = [](const Surface& surface) {
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    return std::vector<unsigned char>(data, data + cairo_image_surface_get_stride(surface.get()) * kSide);
  };
  const std::unique_ptr<scene::Node> whole = tree(Shown::Whole);
  const scene::Rect view{0, 0, kSide, kSide};
  const scene::Rect moved{0.3, 0.6, kSide, kSide};
  const std::vector<unsigned char> afresh = bytes(Canvas().render(*whole, view));
  ASSERT_NE(afresh, bytes(Canvas().render(*tree(Shown::Nothing), view)));

  const Canvas used;
  used.render(*tree(Shown::Clipped), view);
  EXPECT_EQ(bytes(used.render(*whole, view)), afresh);
  EXPECT_EQ(bytes(used.render(*whole, moved)), bytes(Canvas().render(*whole, moved)));
  EXPECT_EQ(bytes(used.render(*whole, view)), afresh);
}

// A word picture that captions or titles is sketched as its words, as a picture named with those words would be.
TEST(Sketch, AWordPictureWhoseWordsAreKnownShowsThem) {
  const auto drawn = [](const char* picture, double width) {
    Catalogue catalogue;
    catalogue.add("it", [&] { return node({image("words", picture).size(width, 34).at(50, 50)}); });
    const Surface surface = Canvas().render(*catalogue.create("it"), {0, 0, kSide, kSide});
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    return std::vector<unsigned char>(data, data + cairo_image_surface_get_stride(surface.get()) * kSide);
  };
  EXPECT_EQ(drawn("artText2_queding.png", 90), drawn("artText2_확인.png", 90));
  EXPECT_NE(drawn("artText2_queding.png", 90), drawn("artText2_queding2.png", 90));
}

}  // namespace
}  // namespace keel::platform
