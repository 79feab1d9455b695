#include "app/preview.h"

#include <SDL.h>

#include "app/connect.h"
#include "app/placing.h"
#include "app/wiring/shared.h"
#include "platform/art/surface.h"
#include "support/player.h"

namespace keel::app {
namespace {

using namespace layout;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

Element tabButton(std::string_view name, double x) {
  return button(name).size(100, 50).at(x, 700).children({image("Image_an"), image("Image_liang").hidden()});
}

struct OwnContent {
  Catalogue catalogue;
  std::vector<Wiring> wires;
};

class Wired : public testing::Test, protected OwnContent, protected test::Player {
 protected:
  Wired() : Player(test::shippedTables(), catalogue, wires) {
    catalogue.add("home", [] {
      return layout::screen({tabButton("first", 100), tabButton("second", 300), container("content"),
                             container("extra").hidden(), list("list").size(200, 200).at(1000, 0)});
    });
    catalogue.add("page", [] { return node({text("words", "page")}); });
    catalogue.add("row", [] { return node({button("more", "common_btn_1.png").size(180, 80)}); });
    catalogue.add("popup", [] { return layout::screen({button("Button_Close").size(80, 50).at(900, 600)}); });
    wires = {
        {"home",
         false,
         {tabs({page("first", "page"), tab("second", shows("extra"), rows("list", "row", 5))}).into("content")}},
        {"row", false, {opens("more", "popup")}},
    };
    home = &preview.open("home");
  }

  scene::Node* home = nullptr;
};

TEST_F(Wired, ATabSwapsItsContentInAndLightsItself) {
  EXPECT_NE(home->search("words"), nullptr);
  EXPECT_TRUE(home->at("first/Image_liang").visible);

  tapAt({300, 700});
  tapAt({300, 700});
  EXPECT_EQ(home->search("words"), nullptr);
  EXPECT_EQ(home->at("list").children().size(), 5U);
  EXPECT_TRUE(home->at("extra").visible && home->at("first/Image_an").visible);

  tapAt({100, 700});
  EXPECT_TRUE(home->at("list").children().empty());
  EXPECT_FALSE(home->at("extra").visible);
}

// A tab may be a picture: the one on show takes no touch, so that its page stays as it is, and gets it back once
// another tab is chosen. The preview itself may still put the page in again.
TEST_F(Wired, APictureTabOnShowTakesNoPress) {
  catalogue.add("pictures", [] {
    return layout::screen(
        {image("first").size(100, 50).at(100, 700), image("second").size(100, 50).at(300, 700), container("content")});
  });
  wires = {wiring("pictures")};
  wires[0].wires = {tabs({page("first", "page"), tab("second")}).into("content")};
  scene::Node& root = preview.open("pictures");
  const auto words = [&]() -> std::string {
    scene::Node* shown = root.search("words");
    return shown ? shown->as<scene::TextNode>()->text : "";
  };
  root.search("words")->as<scene::TextNode>()->setText("read");
  tap("first");
  EXPECT_EQ(words(), "read");
  tap("second");
  tap("first");
  EXPECT_EQ(words(), "page");
  root.search("words")->as<scene::TextNode>()->setText("read");
  root.at("first").onTap();
  EXPECT_EQ(words(), "page");
}

TEST_F(Wired, LeavingATabUndoesItsWordsPicturesPlacesAndTaps) {
  const Wire changes = group({says("first", "chosen"), paints("first/Image_an", "lit.png", {9, 9}), moves("list", 5, 5),
                              opens("list", "popup"), paints("content", "added.png", {9, 9})});
  wires = {wiring("home")};
  wires[0].wires = {tabs({tab("first"), tab("second", changes)})};
  scene::Node& root = preview.open("home");
  const auto state = [&] {
    const auto& picture = root.at<scene::ImageNode>("first/Image_an");
    return std::tuple(root.at<scene::ButtonNode>("first").title, picture.texture.name, root.at("list").position.x,
                      root.at("list").onTap != nullptr, root.at("content").children().size());
  };
  const auto before = state();
  tap("second");
  tap("second");
  EXPECT_EQ(state(), std::tuple("chosen", "lit.png", 5, true, 1U));
  tap("first");
  EXPECT_EQ(state(), before);
}

// A step set on a tree that was built and dropped unshown never runs, even once a node of a screen opened since stands
// where the node that it was set on stood.
TEST_F(Wired, AStepOnATreeDroppedUnshownNeverRuns) {
  int runs = 0;
  const scene::Node* was =
      preview.build("page", [&](Preview& shown, scene::Node& root) { shown.everyFrame(root, [&](double) { ++runs; }); })
          .get();
  preview.open("page");
  bool taken = false;
  const std::function<void(const scene::Node&)> look = [&](const scene::Node& node) {
    taken |= &node == was;
    for (const auto& child : node.children()) look(*child);
  };
  look(preview.stage());
  // Nodes are made again where dropped ones stood, except under the address sanitizer, which hands out no memory
  // freed a moment ago: there the step's node is plainly gone, and the case shows nothing.
#if !defined(__SANITIZE_ADDRESS__)
  ASSERT_TRUE(taken) << "the screen opened since was to stand where the dropped tree stood";
#endif
  for (int frame = 0; frame < 3; ++frame) preview.advance(1.0 / 60);
  EXPECT_EQ(runs, 0);
}

TEST_F(Wired, APopupBlocksWhatIsUnderItUntilItCloses) {
  tapAt({300, 700});
  tapAt({1100, 160});
  tapAt({1100, 160});
  EXPECT_THAT(preview.openLayouts(), ElementsAre("home", "popup"));
  tapAt({900, 600});
  EXPECT_THAT(preview.openLayouts(), ElementsAre("home"));
}

TEST_F(Wired, OverlaysKeepTheirOrderAndTheBackKeyLeavesTheLastScreen) {
  preview.open("page", 10, Preview::Touches::PassThrough);
  preview.open("popup");
  EXPECT_THAT(preview.openLayouts(), ElementsAre("home", "popup", "page"));
  // As the settings ship, the back key does nothing.
  preview.back();
  EXPECT_THAT(preview.openLayouts(), ElementsAre("home", "popup", "page"));
  const test::BackKeyOn backKey;
  preview.back();
  preview.back();
  EXPECT_THAT(preview.openLayouts(), ElementsAre("home", "page"));
}

TEST_F(Wired, ATimerEndsWithItsScreen) {
  int rings = 0;
  scene::Node& popup = preview.open("popup");
  preview.after(popup, 1, [&] { rings += 10; });
  preview.after(*home, 1, [&] { ++rings; });
  preview.advance(0.6);
  preview.close(popup);
  preview.advance(0.6);
  preview.advance(5);
  EXPECT_EQ(rings, 1);
}

TEST_F(Wired, FaultsBehindTapsAndLaterTabsAreFound) {
  const Wiring faulty{
      "home",
      false,
      {opens("first", "NOSUCHKEY"), onTap("first", shows("gone")), tabs({tab("first"), page("second", "lost")}),
       tabs({tab("first"), tab("second", passesTaps("list"))})}};
  EXPECT_THAT(wiringFaults(preview, faulty),
              ElementsAre(HasSubstr("NOSUCHKEY"), HasSubstr("gone"), HasSubstr("lost"), HasSubstr("cannot be undone")));
}

// A layout that fails as it is built is named with its fault, as one whose wire fails is.
TEST_F(Wired, AFaultAsTheLayoutIsBuiltNamesTheLayout) {
  catalogue.add("broken", [] { return node({text("words", "page")}); });
  wires.push_back({"broken", false, {runs([](Preview&, scene::Node&) { throw std::runtime_error("no rows"); })}});
  EXPECT_THAT(wiringFaults(preview, wires.back()), ElementsAre(AllOf(HasSubstr("broken"), HasSubstr("no rows"))));
}

TEST_F(Wired, AScreenOpensOnTheTabThatATapNames) {
  catalogue.add("launcher", [] { return layout::screen({button("go").size(100, 50).at(600, 300)}); });
  wires.push_back({"launcher", false, {opensOn("go", "home", taps("second"))}});
  test::play(*this, {
                        {"launcher", {"go"}, "home", "list", {}, {}, 5},
                        {"launcher", {"go"}, "home", "second/Image_liang", {}, true},
                        {"launcher", {"go"}, "home", "first/Image_liang", {}, false},
                        {"launcher", {"go", "first"}, "home", "list", {}, {}, 0},
                    });

  const Wiring faulty{"launcher", false, {opensOn("go", "home", taps("content")), opensOn("go", "home", taps("gone"))}};
  EXPECT_THAT(wiringFaults(preview, faulty), ElementsAre(HasSubstr("nothing happens"), HasSubstr("gone")));
}

TEST_F(Wired, AQuantityKeepsToItsBoundsAndShowsWhatFollowsFromIt) {
  catalogue.add("counter", [] {
    return layout::screen({text("num", "수량 3"), text("price", "0"), button("sub").size(50, 50).at(100, 100),
                           button("add").size(50, 50).at(200, 100), button("all").size(50, 50).at(300, 100)});
  });
  const Quantity quantity{"num", 1, 12, [](Preview&, scene::Node& root, int count) {
                            root.at<scene::TextNode>("price").setText(std::to_string(count * 50));
                          }};
  wires.push_back({"counter", false, {quantity.step("sub", -1), quantity.step("add", 10), quantity.max("all")}});
  preview.open("counter");
  const auto shown = [&] { return std::pair(test::textAt(top(), "num"), test::textAt(top(), "price")); };
  const std::pair<const char*, std::pair<std::string, std::string>> taps[] = {
      {"sub", {"수량 2", "100"}},  {"sub", {"수량 1", "50"}},   {"sub", {"수량 1", "50"}},
      {"add", {"수량 11", "550"}}, {"add", {"수량 12", "600"}}, {"sub", {"수량 11", "550"}},
      {"all", {"수량 12", "600"}},
  };
  for (const auto& [button, expected] : taps) {
    tap(button);
    EXPECT_EQ(shown(), expected) << button;
  }
  // Tables that leave less than the least still give the least.
  wires.push_back({"counter", false, {Quantity{"num", 1, 0}.step("add", 1), Quantity{"num", 1, 0}.max("all")}});
  preview.open("counter");
  for (const char* button : {"add", "all"}) {
    tap(button);
    EXPECT_EQ(test::textAt(top(), "num"), "수량 1") << button;
  }

  EXPECT_EQ(trailingNumber("함대 3"), 3);
  EXPECT_EQ(trailingNumber("함대"), std::nullopt);
  EXPECT_EQ(trailingNumber("99999999999"), std::nullopt);
}

// A filling that opens a screen, which moves the screens of the stack, is carried out whole when its screen is filled
// again: what the screen was opened with is held apart while it runs.
TEST_F(Wired, AFillingThatOpensAScreenRunsWholeWhenFilledAgain) {
  bool opening = false;
  std::string read;
  preview.open("page", 0, Preview::Touches::Blocked, [&opening, &read](Preview& owner, scene::Node& root) {
    if (std::exchange(opening, false)) owner.open("popup");
    read = root.at<scene::TextNode>("words").text;
  });
  opening = true;
  read.clear();
  preview.follow();
  EXPECT_EQ(read, "page");
  EXPECT_THAT(preview.openLayouts(), ElementsAre("home", "page", "popup"));
}

// What a toggle shows or hides is the view's, and stays so when its screen is filled again; the screen built afresh
// shows the same.
TEST_F(Wired, AToggleHoldsWhenItsScreenIsFilledAgain) {
  catalogue.add("toggler", [] {
    return layout::screen({button("switch").size(100, 50).at(600, 300), image("mark", "common_red.png").hidden()});
  });
  wires.push_back({"toggler", false, {toggles("switch", "mark")}});
  preview.open("toggler");
  tap("switch");
  preview.follow();
  EXPECT_TRUE(top().at("mark").visible);
  EXPECT_TRUE(preview.builtAfresh(top())->at("mark").visible);
  tap("switch");
  preview.follow();
  EXPECT_FALSE(top().at("mark").visible);
}

// A toggle inside a row that a list places from the state is kept by the object that the row shows: the screen filled
// again marks that object's row, wherever the list now places it, and no row that has come to stand in its place.
TEST_F(Wired, AToggleInsideARowFollowsTheObjectThatTheRowShows) {
  catalogue.add("cards", [] { return layout::screen({list("list").size(300, 600).at(500, 50)}); });
  catalogue.add("card", [] {
    return node(
        {text("who", "?"), button("switch").size(100, 50).at(50, 25), image("mark", "common_red.png").hidden()});
  });
  std::vector<std::string> names{"Ann", "Bo", "Cy"};
  wires.push_back({"card", false, {toggles("switch", "mark")}});
  wires.push_back({"cards", false, {runs([&names](Preview& owner, scene::Node& root) {
                     scene::Node& list = root.at("list");
                     placeRows(owner, list, rows("", "card", static_cast<int>(names.size())));
                     std::size_t at = 0;
                     for (const auto& line : list.children()) {
                       line->at<scene::TextNode>("Node/who").setText(names.at(at++));
                     }
                   })}});
  preview.open("cards");
  // Each line of the list holds one card.
  const auto card = [](scene::Node& root, std::size_t line) -> scene::Node& {
    return root.at("list").children().at(line)->at("Node");
  };
  const auto marked = [&] {
    std::vector<std::string> shown;
    for (const auto& line : top().at("list").children()) {
      if (line->at("Node/mark").visible) shown.push_back(line->at<scene::TextNode>("Node/who").text);
    }
    return shown;
  };
  tap(card(top(), 1).at("switch"));
  ASSERT_THAT(marked(), ElementsAre("Bo"));
  preview.follow();
  EXPECT_THAT(marked(), ElementsAre("Bo"));
  names.insert(names.begin(), "Di");
  preview.follow();
  EXPECT_THAT(marked(), ElementsAre("Bo"));
  EXPECT_TRUE(card(top(), 2).at("mark").visible);
  const std::unique_ptr<scene::Node> afresh = preview.builtAfresh(top());
  EXPECT_TRUE(card(*afresh, 2).at("mark").visible);
  std::erase(names, "Bo");
  preview.follow();
  EXPECT_THAT(marked(), ElementsAre());
}

// A row that fills as its screen's first does so only where it stands by itself: opened as a screen, or built alone. A
// row that a screen holds, that its filling lays out after the screen stands, or that a tap lays out is that screen's,
// though the last two are built at the first depth as a row alone is.
TEST_F(Wired, ARowFillsAsItsScreensFirstOnlyWhenItStandsByItself) {
  catalogue.add("note", [] { return node({text("who", "?")}); });
  catalogue.add("board", [] { return layout::screen({container("held"), button("add").size(100, 50).at(600, 300)}); });
  wires.push_back({"note", false, {fillsAsFirstRow([](Preview&, scene::Node& note) {
                     note.at<scene::TextNode>("who").setText("first");
                   })}});
  wires.push_back({"board", false, {holds("held", "note"), onTap("add", runs([](Preview& owner, scene::Node& root) {
                                                                   root.add(owner.build("note")).name = "tapped";
                                                                 }))}});
  EXPECT_EQ(test::textAt(preview.open("note"), "who"), "first");
  EXPECT_EQ(test::textAt(*preview.build("note"), "who"), "first");
  scene::Node& board = preview.open("board", 0, Preview::Touches::Blocked, {}, [](Preview& owner, scene::Node& root) {
    root.add(owner.build("note")).name = "laidOut";
  });
  // The held note stands a layer or two down, as a slot does in its anchor.
  const std::function<std::string(scene::Node&)> words = [&words](scene::Node& node) -> std::string {
    if (const auto* text = node.as<scene::TextNode>(); text && node.name == "who") return text->text;
    for (const auto& child : node.children()) {
      if (std::string found = words(*child); !found.empty()) return found;
    }
    return "";
  };
  EXPECT_EQ(words(board.at("held")), "?");
  EXPECT_EQ(test::textAt(board, "laidOut/who"), "?");
  tap("add");
  EXPECT_EQ(test::textAt(top(), "tapped/who"), "?");
  preview.follow();
  EXPECT_EQ(test::textAt(top(), "laidOut/who"), "?");
}

// A row stands where its layout puts it: a mark that its filling shows by its rule, above the row's picture, moves
// neither that row nor the rows below it.
TEST_F(Wired, ARowStandsByItsLayoutWhateverMarkItsFillingShows) {
  catalogue.add("heads", [] { return layout::screen({list("list").size(300, 600).at(500, 50)}); });
  catalogue.add("head", [] {
    return node({image("face", "common_red.png").size(80, 80),
                 image("mark", "common_red.png").size(30, 30).at(0, 60).hidden()});
  });
  bool marked = false;
  wires.push_back(
      {"head", false, {runs([&marked](Preview&, scene::Node& head) { head.at("mark").visible = marked; })}});
  wires.push_back({"heads", false, {rows("list", "head", 3)}});
  const auto places = [&] {
    preview.open("heads");
    std::vector<scene::Vec2> at;
    for (const auto& line : top().at("list").children()) at.push_back(line->position + line->at("Node").position);
    preview.close(top());
    return at;
  };
  const std::vector<scene::Vec2> plain = places();
  marked = true;
  EXPECT_EQ(places(), plain);
}

TEST_F(Wired, TheWindowHandsOnTheMouseAndTheKeys) {
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
  const auto window = platform::Window::open("test");
  unsetenv("SDL_VIDEODRIVER");
  ASSERT_NE(window, nullptr);
  const auto send = [&](SDL_Event event) {
    SDL_PushEvent(&event);
    return window->step(preview, 0.016);
  };

  for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    send({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = 300, .y = 50}});
  }
  EXPECT_TRUE(home->at("extra").visible);

  send({.motion = {.type = SDL_MOUSEMOTION, .x = 1100, .y = 650}});
  send({.wheel = {.type = SDL_MOUSEWHEEL, .y = -1}});
  EXPECT_GT(home->at<scene::ListNode>("list").offset(), 0);

  preview.open("popup");
  const test::BackKeyOn backKey;
  EXPECT_TRUE(send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}}));
  EXPECT_THAT(preview.openLayouts(), ElementsAre("home"));
  EXPECT_FALSE(send({.type = SDL_QUIT}));
}

// A frame need not lie in the sheet of its own group, so every sheet of a tree is loaded before it is built.
TEST(PreviewArt, AFrameIsFoundInAnySheetThatTheTreeLoads) {
  const test::TempFolder folder;
  platform::writePng(platform::makeSurface(4, 4).get(), folder.write("ui/rank/rank.png", ""));
  folder.write("ui/rank/rank.pnl",
               R"({"image": "rank.png", "frames": {"rank_bg.png": [0, 0, 4, 4], "paiming1.png": [0, 0, 3, 2]}})");
  Catalogue catalogue;
  catalogue.add("inner", [] { return node({image("bg", "rank_bg.png").size(10, 10)}); });
  catalogue.add("row", [] {
    return node({image("Image_Rank", "paiming1.png").size(54, 54), nested("back", "inner")});
  });
  platform::Canvas canvas(folder.path());
  const std::vector<Wiring> noWiring;
  Preview preview(test::shippedTables(), canvas, catalogue, noWiring);
  const auto row = preview.build("row");
  EXPECT_EQ(canvas.pictureSize(row->at<scene::ImageNode>("Image_Rank").texture), (scene::Size{3, 2}));
}

}  // namespace
}  // namespace keel::app
